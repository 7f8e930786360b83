#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "Commands/Command.h"
#include "Engine/CellCoord.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {
class BuildController;
}

namespace Tolvaran::Zones {
class ZoneManager;
}

namespace Tolvaran::Commands {

// One blueprint (a build or a take-down order) as the grid holds it.
struct BlueprintMark {
    Engine::CellCoord cell;
    Jobs::TaskType type = Jobs::TaskType::BuildScaffold;
    std::string item;
    int rotation = 0;
    int priority = 0;
    bool SameOrder(const BlueprintMark& other) const {
        return cell == other.cell && type == other.type && item == other.item && rotation == other.rotation;
    }
};

// What one planning command changed, so it can be taken back: the blueprints it added and those
// it removed (placing, cancelling, deconstruction orders), the priorities it changed, and the
// zone cells it turned on or off.
struct UndoStep {
    Command command;
    std::string itemName;  // Place: the item's name as the dock shows it
    std::vector<BlueprintMark> added;
    std::vector<BlueprintMark> removed;
    std::vector<BlueprintMark> priorityBefore;  // the blueprints whose priority changed, as they were
    std::vector<Engine::CellCoord> zoneCellsChanged;
    bool zoneWasOn = false;  // what those cells held before: the command turned them the other way
    bool Empty() const {
        return added.empty() && removed.empty() && priorityBefore.empty() && zoneCellsChanged.empty();
    }
};

// The run's planning commands, for Ctrl+Z and Ctrl+Y (and the scenario's undo and redo). Kept
// for the scene's run only: not saved, and cleared by a load.
class UndoHistory {
public:
    // Placing, cancelling, deconstruction orders, zone paints and priorities can be undone.
    static bool IsUndoable(CommandKind kind);

    void Push(UndoStep step);  // a new step: what was undone before can no longer be redone
    bool CanUndo() const { return !_done.empty(); }
    bool CanRedo() const { return !_undone.empty(); }
    UndoStep TakeUndo();
    UndoStep TakeRedo();
    void PushUndone(UndoStep step) { _undone.push_back(std::move(step)); }
    void PushRedone(UndoStep step) { _done.push_back(std::move(step)); }
    void Clear();

    // What Ctrl+Z would undo ("placing 7 Wall"), or empty with nothing to undo.
    std::string NextUndoText() const;
    static std::string Describe(const UndoStep& step);

private:
    std::vector<UndoStep> _done;
    std::vector<UndoStep> _undone;
};

// The real blueprints on the cells a command may touch (its rectangle or cells, widened by the
// largest footprint so an object anchored nearby is seen), in cell order.
std::vector<BlueprintMark> BlueprintsAround(const Construction::BuildController& build, const Command& command);
// The step between two looks at the same cells.
void CompareBlueprints(const std::vector<BlueprintMark>& before, const std::vector<BlueprintMark>& after,
                       UndoStep& step);
// The cells of the command's rectangle that hold its zone.
std::vector<Engine::CellCoord> ZoneCellsOn(const Zones::ZoneManager& zones, const Command& command);

// Takes a step back by the game's own rules: blueprints it added are cancelled as the player's
// cancel does (what was built meanwhile stays), blueprints it removed are placed again where
// they still may stand, priorities and zone cells go back.
void RevertStep(const UndoStep& step, Construction::BuildController* build, Zones::ZoneManager* zones);

}  // namespace Tolvaran::Commands
