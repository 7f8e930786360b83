#pragma once
#include <string>
#include <vector>

#include "Engine/CellCoord.h"

namespace Tolvaran::Commands {

// What the player did: one kind per action a player can take on the running game.
enum class CommandKind {
    Place, Cancel, Deconstruct, ToggleDoor, PaintZone, EraseZone, Speed, Pause, Resume, Save, Load, Mission, Launch, SetCrop, CycleAirlock,
    AssignBed, SetPriority, QuickMission, Undo, Redo
};

// The priorities a player can give a blueprint, lowest to highest.
constexpr int kMinPriority = 1;
constexpr int kMaxPriority = 10;

// The name scenario files and logs use for the kind ("place", "toggleDoor", ...).
const char* CommandKindName(CommandKind kind);

// One player action with everything it needs, so it can be queued, checked and carried out
// later, at the frame's fixed point, whoever queued it. Only the fields of its kind are read.
struct Command {
    CommandKind kind = CommandKind::Pause;
    std::string item;        // Place: build item id
    std::vector<Engine::CellCoord> cells;  // Place: these cells in order; empty: the from-to rectangle
    int rotation = 0;        // Place: degrees
    std::string zone;        // PaintZone, EraseZone: zone type name
    Engine::CellCoord from;  // cell actions: one corner (or the cell)
    Engine::CellCoord to;    // the opposite corner (same as from for one cell)
    float speed = 1.0f;      // Speed: a rung of the speed ladder
    int site = 0;            // Mission: the mission site's id
    int days = 0;            // Mission, QuickMission: the duration in days
    std::vector<int> crew;   // Mission: crew members by their place in the roster (0 = first)
    std::string crop;        // SetCrop: crop id, "" to clear the tray
    bool toEVA = false;      // CycleAirlock: open the outer door (else the inner one)
    int member = 0;          // AssignBed: the crew member by its place in the roster (0 = first), -1 frees the bed
    int focus = 0;           // QuickMission: the mission focus (its numeric value)
    int priority = 0;        // SetPriority: kMinPriority..kMaxPriority
    std::string viaScene;    // Load: open this scene to take the save (the window's loading screen); empty: at once
};

}  // namespace Tolvaran::Commands
