// The doors the ship condition alerts watch: a powered door that is shut while its network
// cannot give it the power to open. Construction shuts every open powered door once power runs
// short, and such a door can split the crew from the fuel that would bring the power back.
#include <string>

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Grid/GridData.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Alerts {

namespace {

std::string PlainCell(Engine::CellCoord cell) { return std::to_string(cell.x) + ", " + std::to_string(cell.y); }

}  // namespace

// Only doors on a power network count: a door not wired up yet has never had power to lose.
std::optional<AlertData> ShipConditionAlerts::DoorNoPowerAlert() const {
    if (!build || !powerSystem || !build->Grid()) return std::nullopt;
    const Grid::GridData& grid = *build->Grid();
    const int radius = Construction::BuildController::kDoorPowerRadius;
    int count = 0;
    Engine::CellCoord first;
    bool allAirTight = true;
    for (Engine::CellCoord cell : grid.AllCellsInBounds()) {
        const Grid::CellData& cd = grid.PeekCell(cell);
        if (cd.Object != Grid::ObjectType::Door || !cd.DoorSealed) continue;
        float perDayUse = 0.0f;
        if (!build->TryGetDoorPowerUsePerDay(cd, perDayUse)) continue;
        if (powerSystem->Networks().FindNear(cell, radius) < 0) continue;
        if (powerSystem->CanDrawNear(cell, perDayUse, radius)) continue;
        if (++count == 1) first = cell;
        allAirTight = allAirTight && cd.DoorAirTight;
    }
    if (count == 0) return std::nullopt;
    AlertData alert;
    alert.Type = AlertType::DoorNoPower;
    alert.Message = count == 1 ? Engine::Format("{0} at {1} has no power: it stays shut",
                                                {allAirTight ? "Airlock door" : "Powered door", PlainCell(first)})
                               : Engine::Format("{0} {1} have no power: they stay shut (one at {2})",
                                                {count, allAirTight ? "airlock doors" : "powered doors", PlainCell(first)});
    alert.Key = kDoorNoPowerKey;
    alert.HasCell = true;
    alert.Cell = first;
    return alert;
}

}  // namespace Tolvaran::Sim::Alerts
