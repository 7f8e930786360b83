/*
 * Works out what a planning command changed, keeps it as a step, and takes steps back. The
 * executor lists the blueprints or zone cells in the command's area before and after carrying it
 * out; the difference between the two lists becomes the step, which goes on the done stack. An
 * undo takes the newest step, reverts it and stores the opposite step for redo, found by the same
 * comparison. Reverting checks the grid as it is now, so a blueprint order that has since changed
 * is left alone.
 */
#include "Commands/UndoHistory.h"

#include <algorithm>
#include <utility>

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Zones/ZoneManager.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::Commands {

namespace {

using Engine::CellCoord;

// Both corners belong to the area, so loops over it run to high inclusive.
struct Area {
    CellCoord low, high;
};

// The corners may come in any order: from (5, 2) to (3, 4) gives low (3, 2) and high (5, 4).
// Listed cells only stretch that box, so a cell at (7, 1) makes it (3, 1) to (7, 4).
Area CommandArea(const Command& command) {
    Area area{{std::min(command.from.x, command.to.x), std::min(command.from.y, command.to.y), 0},
              {std::max(command.from.x, command.to.x), std::max(command.from.y, command.to.y), 0}};
    for (CellCoord c : command.cells) {
        area.low = {std::min(area.low.x, c.x), std::min(area.low.y, c.y), 0};
        area.high = {std::max(area.high.x, c.x), std::max(area.high.y, c.y), 0};
    }
    return area;
}

// The widest footprint of the catalogue, less one: how far an object's anchor can lie from a
// cell its footprint covers.
int FootprintReach(const Construction::BuildController& build) {
    // An item of size 3 by 1 gives a reach of 2; an empty catalogue or one of single-cell items
    // gives 0.
    int reach = 0;
    for (const auto& item : build.Catalogue().Items()) reach = std::max({reach, item->size.x - 1, item->size.y - 1});
    return reach;
}

std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The blueprint on the cell when it is still the same order as the mark, else nullptr.
bool HoldsOrder(const Grid::GridData& grid, const BlueprintMark& mark) {
    if (!grid.IsInsideBounds(mark.cell)) return false;
    const Grid::CellData& cd = grid.PeekCell(mark.cell);
    // Priority is left out of the comparison, so an order whose priority alone has changed still
    // counts as the same one.
    return Construction::BuildController::IsRealBlueprint(cd) && cd.BlueprintType == mark.type &&
           cd.BlueprintItemId == mark.item && cd.BlueprintRot == mark.rotation;
}

// The priority is kept in the grid cell and by the job manager, so both are told. The caller makes
// sure the grid exists.
void SetPriority(Construction::BuildController& build, const BlueprintMark& mark) {
    Grid::GridData& grid = *build.Grid();
    Grid::CellData cd = grid.GetCell(mark.cell);
    if (cd.BlueprintPriority == mark.priority) return;
    cd.BlueprintPriority = mark.priority;
    grid.OverwriteCellData(mark.cell, cd);
    if (build.jobManager) build.jobManager->SetPriorityAtCell(mark.cell, mark.priority);
}

// A removed blueprint placed again as the player would place it, then given its old priority.
void PlaceAgain(Construction::BuildController& build, const BlueprintMark& mark) {
    // A deconstruct order has no item to place; it is requested on the cell with its old priority
    // directly.
    if (mark.type == Jobs::TaskType::Deconstruct) {
        build.RequestDeconstruct(mark.cell, mark.priority);
        return;
    }
    const Construction::BuildItemSO* item = build.Catalogue().FindBuildItemById(mark.item);
    if (!item) return;
    build.PlaceItemAt(*item, mark.cell, Construction::Rot4FromDegrees(mark.rotation));
    // Placing may not have put this order back, so the priority is set only if the cell now holds
    // it; otherwise another order there would get it.
    if (HoldsOrder(*build.Grid(), mark)) SetPriority(build, mark);
}

}  // namespace

bool UndoHistory::IsUndoable(CommandKind kind) {
    switch (kind) {
        case CommandKind::Place:
        case CommandKind::Cancel:
        case CommandKind::Deconstruct:
        case CommandKind::PaintZone:
        case CommandKind::EraseZone:
        case CommandKind::SetPriority: return true;
        default: return false;
    }
}

// A new command makes the undone steps out of date, as they were taken from a state that no longer
// follows, so they are dropped.
void UndoHistory::Push(UndoStep step) {
    _done.push_back(std::move(step));
    _undone.clear();
}

// There must be a step to take, since back() on an empty vector is undefined; Undo asks CanUndo
// first.
UndoStep UndoHistory::TakeUndo() {
    UndoStep step = std::move(_done.back());
    _done.pop_back();
    return step;
}

// Needs a step as well; Redo asks CanRedo first.
UndoStep UndoHistory::TakeRedo() {
    UndoStep step = std::move(_undone.back());
    _undone.pop_back();
    return step;
}

void UndoHistory::Clear() {
    _done.clear();
    _undone.clear();
}

std::string UndoHistory::NextUndoText() const { return _done.empty() ? std::string() : Describe(_done.back()); }

// The counts are of what really changed, not of what was asked for: one blueprint added reads
// "placing Bed", three read "placing Bed (3)".
std::string UndoHistory::Describe(const UndoStep& step) {
    const Command& c = step.command;
    switch (c.kind) {
        case CommandKind::Place:
            return "placing " + step.itemName + (step.added.size() == 1 ? "" : " (" + std::to_string(step.added.size()) + ")");
        case CommandKind::Cancel: return "cancelling " + Count(step.removed.size(), "blueprint", "blueprints");
        case CommandKind::Deconstruct:
            return "ordering " + Count(step.added.size(), "cell", "cells") + " taken down";
        case CommandKind::PaintZone:
            return "painting " + c.zone + " on " + Count(step.zoneCellsChanged.size(), "cell", "cells");
        case CommandKind::EraseZone:
            return "erasing " + c.zone + " from " + Count(step.zoneCellsChanged.size(), "cell", "cells");
        case CommandKind::SetPriority:
            return "priority " + std::to_string(c.priority) + " on " +
                   Count(step.priorityBefore.size(), "blueprint", "blueprints");
        default: return CommandKindName(c.kind);
    }
}

std::vector<BlueprintMark> BlueprintsAround(const Construction::BuildController& build, const Command& command) {
    std::vector<BlueprintMark> marks;
    const Grid::GridData* grid = build.Grid();
    if (!grid) return marks;
    const Area area = CommandArea(command);
    const int reach = FootprintReach(build);
    // The margin catches objects anchored outside the area that cover a cell in it. With a reach
    // of 2, columns 4 to 6 are searched as 2 to 8, which may pass the map's edge, hence the bounds
    // check.
    for (int y = area.low.y - reach; y <= area.high.y + reach; ++y)
        for (int x = area.low.x - reach; x <= area.high.x + reach; ++x) {
            const CellCoord c{x, y, 0};
            if (!grid->IsInsideBounds(c)) continue;
            const Grid::CellData& cd = grid->PeekCell(c);
            if (!Construction::BuildController::IsRealBlueprint(cd)) continue;
            marks.push_back({c, cd.BlueprintType, cd.BlueprintItemId, cd.BlueprintRot, cd.BlueprintPriority});
        }
    return marks;
}

// Both looks list the cells of one area in the same order (rows up, x ascending) with at most one
// blueprint a cell, so one walk through both pairs them up.
void CompareBlueprints(const std::vector<BlueprintMark>& before, const std::vector<BlueprintMark>& after,
                       UndoStep& step) {
    auto earlier = [](CellCoord a, CellCoord b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < after.size()) {
        // The index tests come first so that neither list is read past its end. With before at x
        // 1, 2 and after at x 2, 3 in one row, 1 is removed, 2 is paired and 3 is added.
        if (j >= after.size() || (i < before.size() && earlier(before[i].cell, after[j].cell))) {
            step.removed.push_back(before[i++]);
        } else if (i >= before.size() || earlier(after[j].cell, before[i].cell)) {
            step.added.push_back(after[j++]);
        } else if (!before[i].SameOrder(after[j])) {  // another order took the cell
            step.removed.push_back(before[i++]);
            step.added.push_back(after[j++]);
        } else {
            // The mark from before is kept, as it holds the priority to go back to.
            if (before[i].priority != after[j].priority) step.priorityBefore.push_back(before[i]);
            ++i;
            ++j;
        }
    }
}

// Row by row, x ascending: the executor searches these lists by bisection and needs that order. A
// zone name that gives None yields an empty list.
std::vector<CellCoord> ZoneCellsOn(const Zones::ZoneManager& zones, const Command& command) {
    std::vector<CellCoord> cells;
    const Zones::ZoneType type = Zones::ZoneTypeFromName(command.zone.c_str());
    if (type == Zones::ZoneType::None) return cells;
    const Area area = CommandArea(command);
    for (int y = area.low.y; y <= area.high.y; ++y)
        for (int x = area.low.x; x <= area.high.x; ++x)
            if (zones.HasZone({x, y, 0}, type)) cells.push_back({x, y, 0});
    return cells;
}

void RevertStep(const UndoStep& step, Construction::BuildController* build, Zones::ZoneManager* zones) {
    if (build && build->Grid()) {
        Construction::BuildStroke stroke(*build);
        // New orders are cancelled before old ones are placed again, because a replaced order is
        // in both lists for the same cell and the cell must be free first. Priorities come last.
        for (const BlueprintMark& mark : step.added)
            if (HoldsOrder(*build->Grid(), mark)) build->CancelBlueprintAt(mark.cell);
        for (const BlueprintMark& mark : step.removed) PlaceAgain(*build, mark);
        for (const BlueprintMark& mark : step.priorityBefore)
            if (HoldsOrder(*build->Grid(), mark)) SetPriority(*build, mark);
    }
    if (zones && !step.zoneCellsChanged.empty()) {
        const Zones::ZoneType type = Zones::ZoneTypeFromName(step.command.zone.c_str());
        // Only cells the command really changed are set, so undoing a paint leaves cells that were
        // zoned before it as they were.
        for (CellCoord c : step.zoneCellsChanged) zones->SetZone(c, type, step.zoneWasOn);
    }
}

}  // namespace Tolvaran::Commands
