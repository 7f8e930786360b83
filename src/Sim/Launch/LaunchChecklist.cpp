/*
 * Scans the grid to decide whether the ship may launch by hand and which message the player gets.
 * Evaluate runs all the checks, CanLaunch reduces them to a yes or no with a message, and
 * LaunchChecksCache keeps the last result for callers that ask often.
 */
#include "Sim/Launch/LaunchChecklist.h"

#include "Grid/GridData.h"
#include "Grid/ShipEnclosureChecker.h"

namespace Tolvaran::Sim::Launch {

bool LaunchChecklist::HasObject(const Grid::GridData& grid, Grid::ObjectType obj) {
    for (auto cell : grid.AllCellsInBounds())
        if (grid.PeekCell(cell).Object == obj) return true;
    return false;
}

int LaunchChecklist::CountObject(const Grid::GridData& grid, Grid::ObjectType obj) {
    int count = 0;
    for (auto cell : grid.AllCellsInBounds())
        if (grid.PeekCell(cell).Object == obj) ++count;
    return count;
}

LaunchChecks LaunchChecklist::Evaluate(const Grid::GridData& grid) {
    LaunchChecks checks;
    checks.hullSealed = Grid::ShipEnclosureChecker::IsFullyEnclosed(grid);
    checks.hasCommandCore = HasObject(grid, Grid::ObjectType::Command);
    checks.hasEngine = HasObject(grid, Grid::ObjectType::Engine);
    checks.hasHydroponics = CountObject(grid, Grid::ObjectType::Hydroponics) >= 1;
    checks.ok = checks.hullSealed && checks.hasCommandCore && checks.hasEngine && checks.hasHydroponics;
    // The order sets the priority: with an open hull and no engine, the player reads only about
    // the hull.
    if (!checks.hullSealed) checks.message = kHullNotSealed;
    else if (!checks.hasCommandCore) checks.message = kMissingCommand;
    else if (!checks.hasEngine) checks.message = kMissingEngine;
    else if (!checks.hasHydroponics) checks.message = kNeedHydroponics;
    else checks.message = kReady;
    return checks;
}

bool LaunchChecklist::CanLaunch(const Grid::GridData& grid, std::string& message) {
    LaunchChecks checks = Evaluate(grid);
    message = checks.message;
    return checks.ok;
}

const LaunchChecks& LaunchChecksCache::Evaluate(const Grid::GridData& grid) {
    // Both numbers are needed: another grid could carry the same version, and the same grid
    // changes its version when edited. The returned reference is overwritten by a later
    // re-evaluation.
    if (grid.InstanceId() != _gridInstance || grid.Version() != _gridVersion) {
        _checks = LaunchChecklist::Evaluate(grid);
        _gridInstance = grid.InstanceId();
        _gridVersion = grid.Version();
    }
    return _checks;
}

}  // namespace Tolvaran::Sim::Launch
