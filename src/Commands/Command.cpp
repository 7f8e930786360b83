/*
 * Maps each command kind to its fixed text name; the returned strings are literals, so callers
 * need not free or copy them.
 */
#include "Commands/Command.h"

namespace Tolvaran::Commands {

const char* CommandKindName(CommandKind kind) {
    // Without a default case, compilers can warn when a new kind has no name here.
    switch (kind) {
        case CommandKind::Place: return "place";
        case CommandKind::Cancel: return "cancel";
        case CommandKind::Deconstruct: return "deconstruct";
        case CommandKind::ToggleDoor: return "toggleDoor";
        case CommandKind::PaintZone: return "paintZone";
        case CommandKind::EraseZone: return "eraseZone";
        case CommandKind::Speed: return "speed";
        case CommandKind::Pause: return "pause";
        case CommandKind::Resume: return "resume";
        case CommandKind::Save: return "save";
        case CommandKind::Load: return "load";
        case CommandKind::Mission: return "mission";
        case CommandKind::Launch: return "launch";
        case CommandKind::SetCrop: return "setCrop";
        case CommandKind::AssignBed: return "assignBed";
        case CommandKind::CycleAirlock: return "cycleAirlock";
        case CommandKind::SetPriority: return "setPriority";
        case CommandKind::QuickMission: return "quickMission";
        case CommandKind::Undo: return "undo";
        case CommandKind::Redo: return "redo";
    }
    // Reached only by a value that matches no enumerator, such as one cast from a bad number;
    // callers still get a printable string instead of null.
    return "?";
}

}  // namespace Tolvaran::Commands
