#include "Sim/Hazards/HullBreachEvent.h"

#include <algorithm>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Grid/GridNeighbours.h"
#include "Grid/ShipEnclosureChecker.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Hazards/DisasterRamp.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Hazards {

using Engine::CellCoord;
using Jobs::TaskType;

float HullBreachEvent::BreachChance(int day, float collapseLevel) const {
    return (1.0f + Clamp01(collapseLevel)) * DisasterRamp(day) * chancePerDay;
}

void HullBreachEvent::OnNewDay(float collapseLevel) {
    _breached = PendingRebuilds();  // rebuilt or cancelled ones are done with
    currentDay = phase1 ? phase1->Day() : 0;
    if (currentDay < noDisastersBeforeDay) return;
    const float chance = BreachChance(currentDay, collapseLevel);
    const float r = GetHost().random.Value();
    if (chance <= 0.0f || r > chance) return;
    TryBreachOuterWall();
    if (alerts && build && build->Grid() && Grid::ShipEnclosureChecker::IsFullyEnclosed(*build->Grid()))
        alerts->RemoveByKey(kBreachShipKey);
}

bool HullBreachEvent::IsAdjacentToVoid(const Grid::GridData& grid, CellCoord cell) {
    for (CellCoord offset : Grid::kOrthogonalNeighbours) {
        const CellCoord n = cell + offset;
        if (!grid.IsInsideBounds(n) || grid.PeekCell(n).Type == Grid::CellType::Void) return true;
    }
    return false;
}

bool HullBreachEvent::TryBreachOuterWall() {
    if (!build || !build->Grid()) return false;
    const Grid::GridData& grid = *build->Grid();
    std::vector<CellCoord> outerWalls;
    for (CellCoord c : grid.AllCellsInBounds())
        if (grid.PeekCell(c).Type == Grid::CellType::Wall && IsAdjacentToVoid(grid, c)) outerWalls.push_back(c);
    if (outerWalls.empty()) return false;
    const CellCoord cell = outerWalls[GetHost().random.Range(0, static_cast<int>(outerWalls.size()))];

    // An order to take the wall down has nothing left to do once the wall is gone.
    const Grid::CellData& before = grid.PeekCell(cell);
    if (before.HasBlueprint && before.BlueprintType == TaskType::Deconstruct) build->CancelBlueprintAt(cell);
    const Construction::BuildItemSO* wall = build->WallItemAt(cell);
    build->RemoveWallAt(cell);
    ++_stats.breaches;
    _stats.lastBreachDay = currentDay;

    if (alerts) {
        Alerts::AlertData alert;
        alert.Type = Alerts::AlertType::HullBreach;
        alert.Message = "Hull breach";
        alert.HasCell = true;
        alert.Cell = cell;
        alert.Key = kBreachShipKey;
        alerts->Push(alert);
    }
    OrderRebuild(cell, wall);
    return true;
}

// The rebuild is an ordinary wall blueprint with its supply record: the crew haul its
// materials and build it, and a saved run restores it the same way. The wall that was lost
// comes back as the same item (a reinforced wall as a reinforced one). A blueprint already on
// the cell (the player's own order) is left as it is.
void HullBreachEvent::OrderRebuild(CellCoord cell, const Construction::BuildItemSO* wall) {
    if (build->Grid()->PeekCell(cell).HasBlueprint) return;
    if (wall) {
        // Walls join their neighbours whatever the turn: the rebuild is unturned.
        build->MarkBlueprint(cell, TaskType::BuildWall, kRebuildPriority, wall, Construction::Rot4::R0);
    } else {
        build->CreateBlueprintForTask(cell, TaskType::BuildWall, kRebuildPriority, "");
    }
    if (std::find(_breached.begin(), _breached.end(), cell) == _breached.end()) _breached.push_back(cell);
}

std::vector<CellCoord> HullBreachEvent::PendingRebuilds() const {
    std::vector<CellCoord> pending;
    if (!build || !build->Grid()) return pending;
    for (CellCoord c : _breached) {
        const Grid::CellData& cd = build->Grid()->PeekCell(c);
        if (Construction::BuildController::IsRealBlueprint(cd) && cd.BlueprintType == TaskType::BuildWall) pending.push_back(c);
    }
    return pending;
}

}  // namespace Tolvaran::Sim::Hazards
