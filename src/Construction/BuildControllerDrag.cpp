// The drag that places blueprints: shaped while the button is down, placed on release.
#include <algorithm>
#include <unordered_set>

#include "Construction/BuildController.h"
#include "Construction/PlacementRefusal.h"
#include "Engine/Format.h"

namespace Tolvaran::Construction {

using Engine::CellCoord;
using Engine::DragShape;

// Utilities and objects are tested first, so the modifier changes only walls: a wall drag becomes
// an outline, while an item that places an object stays a line even with the modifier held.
Engine::DragShape BuildController::DragShapeFor(const BuildItemSO& item, bool outlineModifier) {
    if (item.isUtility || PlacesObject(item)) return DragShape::Line;
    if (item.placeCellType == Grid::CellType::Wall) return outlineModifier ? DragShape::Outline : DragShape::Line;
    return DragShape::Rectangle;
}

void BuildController::BeginDrag(CellCoord cell) {
    if (!_activeBuildItem || !IsInsideGrid(cell)) return;
    // Starts without the outline; HandleMouse sets the shape again from the Shift keys while the
    // drag lasts.
    _pointer.drag.Begin(cell, DragShapeFor(*_activeBuildItem, false));
    PlanDrag();
}

// A cell off the grid is ignored, so the drag keeps its last end on the grid. The plan is not
// rebuilt here: it stays as the last PlanDrag left it.
void BuildController::DragTo(CellCoord cell) {
    if (IsInsideGrid(cell)) _pointer.drag.MoveTo(cell);
}

void BuildController::CommitDrag() {
    if (!IsDragging()) return;
    // Planned again because the drag may have moved or changed shape since the last plan.
    PlanDrag();
    // Taken out before CancelDrag, which clears the plan.
    const std::vector<PlannedPlacement> plan = std::move(_pointer.plan);
    CancelDrag();
    if (!_activeBuildItem) return;
    BuildStroke stroke(*this);  // the whole drag is revalidated once, at its end
    for (const PlannedPlacement& placement : plan) PlaceActiveItemAt(placement.cell);
}

void BuildController::CancelDrag() {
    _pointer.drag.End();
    _pointer.plan.clear();
}

void BuildController::PlanDrag() {
    _pointer.plan.clear();
    if (!IsDragging() || !_activeBuildItem) return;
    const BuildItemSO& item = *_activeBuildItem;
    // The cells the drag's own earlier placements take: a big object along a line goes down
    // wherever it fits beside the one before.
    std::unordered_set<CellCoord, Engine::CellCoordHash> taken;
    for (CellCoord cell : _pointer.drag.Cells()) {
        if (!IsInsideGrid(cell)) continue;
        const std::vector<CellCoord> footprint =
            PlacesObject(item) ? GetFootprintCells(cell, item, _placementRot) : std::vector<CellCoord>{cell};
        // With a footprint of the cell and the next one along the line, a placement at x=0 takes 0
        // and 1, x=1 is skipped and x=2 is tried. A skipped cell gets no plan entry, so it never
        // counts as refused.
        if (std::any_of(footprint.begin(), footprint.end(), [&](CellCoord c) { return taken.count(c) > 0; })) continue;
        std::string refusal = PlacementRefusal(*this, item, cell, _placementRot);
        // Only an accepted placement claims its cells; a refused one leaves them free for the next
        // cell of the drag.
        if (refusal.empty()) taken.insert(footprint.begin(), footprint.end());
        _pointer.plan.push_back({cell, std::move(refusal)});
    }
}

int BuildController::AcceptedPlacements() const {
    return static_cast<int>(std::count_if(_pointer.plan.begin(), _pointer.plan.end(),
                                          [](const PlannedPlacement& p) { return p.refusal.empty(); }));
}

std::string BuildController::PointerNote() const {
    if (!_activeBuildItem) return "";
    const BuildItemSO& item = *_activeBuildItem;
    if (!IsDragging()) {
        if (!IsInsideGrid(_pointer.hoverCell)) return "";
        const std::string refusal = PlacementRefusal(*this, item, _pointer.hoverCell, _placementRot);
        if (!refusal.empty()) return refusal;
        const std::string shortfall = ShortfallText(item, 1, resourceWorld);
        return shortfall.empty() ? "" : "Materials " + shortfall + ": the crew will wait for them";
    }
    const int placed = AcceptedPlacements();
    // A plan of five entries with two refusals gives placed 3 and refused 2.
    const int refused = static_cast<int>(_pointer.plan.size()) - placed;
    std::string note = Engine::Format("{0} x {1}: {2}", {placed, ItemName(item), CostText(item, placed)});
    const std::string shortfall = ShortfallText(item, placed, resourceWorld);
    if (!shortfall.empty()) note += ", " + shortfall;
    if (refused > 0) {
        // With refused above zero some entry has a refusal, so the search cannot return end().
        const auto first = std::find_if(_pointer.plan.begin(), _pointer.plan.end(),
                                        [](const PlannedPlacement& p) { return !p.refusal.empty(); });
        note += Engine::Format("; {0} refused ({1})", {refused, first->refusal});
    }
    return note + ". Esc or right-click cancels";
}

bool BuildController::PointerNoteIsRefusal() const {
    if (!_activeBuildItem) return false;
    // A drag counts as refused only when no planned cell is accepted: one accepted out of five
    // gives false, and so does an empty plan.
    if (IsDragging()) return !_pointer.plan.empty() && AcceptedPlacements() == 0;
    return IsInsideGrid(_pointer.hoverCell) &&
           !PlacementRefusal(*this, *_activeBuildItem, _pointer.hoverCell, _placementRot).empty();
}

}  // namespace Tolvaran::Construction
