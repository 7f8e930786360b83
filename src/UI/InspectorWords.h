#pragma once
#include <optional>
#include <string>

#include "Construction/BlueprintSupply.h"
#include "Construction/BuildItemSO.h"
#include "Grid/CellData.h"
#include "Sim/Utilities/PowerStats.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/InspectorText.h"

namespace Tolvaran::Agents {
struct CrewMember;
}

namespace Tolvaran::UI {

// The inspector's texts in plain words, from plain figures (no scene needed). The record texts
// of the same views, with the field names and raw figures, are in InspectorText.
namespace InspectorWords {

// The ship overview; `shipOxygen` is the rooms' average oxygen (0..1), absent without a model.
std::string ShipOverview(const InspectorText::Overview& o, std::optional<float> shipOxygen);

// A crew member, in the inspector's crew lines: who, their needs, their skills and bed.
std::string CrewWho(const Agents::CrewMember& m);
std::string CrewNeeds(const Agents::CrewMember& m);
std::string CrewSkills(const Agents::CrewMember& m);

// What a selected cell holds. Names are the catalogue's display names ("" when unknown).
struct CellFacts {
    Grid::CellData cd;
    std::string standingName;  // the object, or the wall item, on the cell
    std::string plannedName;   // the item of a build blueprint on the cell
    std::optional<Construction::BlueprintSupply> supply;
    bool unreachable = false;  // a blueprint that no crew member can reach
};
std::string Cell(const CellFacts& f);

// The tray lines under the crop picker.
std::string Tray(const InspectorText::TrayStatus& t);

// The figures of the networks the cell is joined to; a network the cell is not on is absent.
// A network it is on but that has no figures yet has a default record with `known` false.
template <typename Stats>
struct NetworkFigures {
    bool known = false;
    Stats stats;
};
struct NetworkFacts {
    std::optional<NetworkFigures<Sim::Utilities::PowerStats>> power;
    std::optional<NetworkFigures<Sim::Utilities::WaterStats>> water;
    std::optional<NetworkFigures<Sim::Utilities::WasteStats>> waste;
};
std::string Networks(const NetworkFacts& n);

// A machine or device on the cell: what it does, uses and makes, and whether it is supplied.
struct DeviceFacts {
    const Construction::BuildItemSO* item = nullptr;
    bool hasPower = false;
    bool hasWater = false;
    bool hasWasteTank = false;
    std::optional<std::pair<float, float>> fuel;  // held, capacity
    std::optional<Sim::Utilities::PurifierDebugStats> purifierDay;  // only for a purifier
};
std::string Device(const DeviceFacts& d);

}  // namespace InspectorWords

}  // namespace Tolvaran::UI
