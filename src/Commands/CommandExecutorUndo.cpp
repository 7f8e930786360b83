// Undo and redo of the player's planning commands.
#include <algorithm>
#include <vector>

#include "Commands/CommandExecutor.h"
#include "Commands/UndoHistory.h"
#include "Construction/BuildController.h"
#include "Engine/Scene.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Commands {

namespace {

// Zone cells are listed rows up, x ascending.
bool Earlier(Engine::CellCoord a, Engine::CellCoord b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

bool Holds(const std::vector<Engine::CellCoord>& cells, Engine::CellCoord c) {
    return std::binary_search(cells.begin(), cells.end(), c, Earlier);
}

}  // namespace

// Looks at the cells the command may change before and after it, and keeps what changed as the
// step that takes it back. A command that changed nothing leaves the history as it was.
bool CommandExecutor::CarryOutKeepingStep(const Command& command, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    auto* zones = _scene.FindComponent<Zones::ZoneManager>();
    const bool zoneCommand = command.kind == CommandKind::PaintZone || command.kind == CommandKind::EraseZone;
    UndoStep step;
    step.command = command;
    std::vector<BlueprintMark> before;
    std::vector<Engine::CellCoord> zonedBefore;
    if (zoneCommand && zones) zonedBefore = ZoneCellsOn(*zones, command);
    else if (!zoneCommand && build) before = BlueprintsAround(*build, command);

    const bool carriedOut = CarryOutKind(command, reason);
    if (!carriedOut) return false;

    if (zoneCommand && zones) {
        const std::vector<Engine::CellCoord> zonedAfter = ZoneCellsOn(*zones, command);
        const auto& more = command.kind == CommandKind::PaintZone ? zonedAfter : zonedBefore;
        const auto& fewer = command.kind == CommandKind::PaintZone ? zonedBefore : zonedAfter;
        for (Engine::CellCoord c : more)
            if (!Holds(fewer, c)) step.zoneCellsChanged.push_back(c);
        step.zoneWasOn = command.kind == CommandKind::EraseZone;
    } else if (build) {
        CompareBlueprints(before, BlueprintsAround(*build, command), step);
        if (const auto* item = build->Catalogue().FindBuildItemById(command.item))
            step.itemName = item->displayName.empty() ? item->id : item->displayName;
    }
    if (!step.Empty()) _history->Push(std::move(step));
    return true;
}

bool CommandExecutor::Undo(std::string& reason) {
    if (!_history || !_history->CanUndo()) {
        reason = "nothing to undo";
        return false;
    }
    _history->PushUndone(RevertKeepingOpposite(_history->TakeUndo()));
    return true;
}

// Redo takes back what the undo did, by the same rules: the blueprints it cancelled are placed
// again where they still may stand, those it placed again are cancelled.
bool CommandExecutor::Redo(std::string& reason) {
    if (!_history || !_history->CanRedo()) {
        reason = "nothing to redo";
        return false;
    }
    _history->PushRedone(RevertKeepingOpposite(_history->TakeRedo()));
    return true;
}

// Reverts the step and keeps what the revert itself changed, as the step that takes it back.
UndoStep CommandExecutor::RevertKeepingOpposite(const UndoStep& step) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    auto* zones = _scene.FindComponent<Zones::ZoneManager>();
    const Command& command = step.command;
    UndoStep opposite;
    opposite.command = command;
    opposite.itemName = step.itemName;
    if (!step.zoneCellsChanged.empty()) {
        const std::vector<Engine::CellCoord> before = zones ? ZoneCellsOn(*zones, command) : std::vector<Engine::CellCoord>();
        RevertStep(step, build, zones);
        const std::vector<Engine::CellCoord> after = zones ? ZoneCellsOn(*zones, command) : std::vector<Engine::CellCoord>();
        for (Engine::CellCoord c : step.zoneCellsChanged) {
            if (Holds(before, c) != Holds(after, c)) opposite.zoneCellsChanged.push_back(c);
        }
        opposite.zoneWasOn = !step.zoneWasOn;
        return opposite;
    }
    const std::vector<BlueprintMark> before = build ? BlueprintsAround(*build, command) : std::vector<BlueprintMark>();
    RevertStep(step, build, zones);
    if (build) CompareBlueprints(before, BlueprintsAround(*build, command), opposite);
    return opposite;
}

}  // namespace Tolvaran::Commands
