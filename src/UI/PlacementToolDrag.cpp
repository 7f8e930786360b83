// The placement tool's drag: shaped while the button is down, queued as one place command on
// release.
#include <algorithm>
#include <unordered_set>

#include "Commands/Command.h"
#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Construction/PlacementRefusal.h"
#include "Engine/Format.h"
#include "UI/PlacementTool.h"
#include "UI/PlayerCommands.h"

namespace Tolvaran::UI {

using Construction::BuildController;
using Construction::BuildItemSO;
using Engine::CellCoord;
using Engine::DragShape;

// Utilities and placed objects are tested first, so the modifier changes nothing for them; it only
// switches a wall between its line and the outline.
Engine::DragShape PlacementTool::DragShapeFor(const BuildItemSO& item, bool outlineModifier) {
    if (item.isUtility || BuildController::PlacesObject(item)) return DragShape::Line;
    if (item.placeCellType == Grid::CellType::Wall) return outlineModifier ? DragShape::Outline : DragShape::Line;
    return DragShape::Rectangle;
}

void PlacementTool::BeginDrag(CellCoord cell) {
    if (!_item || !IsInsideGrid(cell)) return;
    // The drag opens with the unmodified shape, a line for a wall.
    _drag.Begin(cell, DragShapeFor(*_item, false));
    PlanDrag();
}

// A cell outside the grid is dropped, so the drag keeps the last inside cell it was moved to.
void PlacementTool::DragTo(CellCoord cell) {
    if (IsInsideGrid(cell)) _drag.MoveTo(cell);
}

// The command carries the item, every cell of the plan (refused ones too: a refused cell is
// checked again when the command is carried out) and the rotation.
void PlacementTool::CommitDrag() {
    if (!IsDragging()) return;
    // DragTo moves the drag without planning, so the plan is made again here or the command could
    // miss the last move.
    PlanDrag();
    // The plan is moved out first because CancelDrag clears _plan.
    const std::vector<PlannedPlacement> plan = std::move(_plan);
    CancelDrag();
    if (!_item || plan.empty()) return;
    Commands::Command command;
    command.kind = Commands::CommandKind::Place;
    command.item = _item->id;
    command.rotation = Construction::DegreesFromRot4(_rotation);
    for (const PlannedPlacement& placement : plan) command.cells.push_back(placement.cell);
    // These are the first and last planned cells, which need not be the drag's ends, as
    // overlapping cells were left out.
    command.from = command.cells.front();
    command.to = command.cells.back();
    QueuePlayerCommand(GetScene(), std::move(command));
}

void PlacementTool::CancelDrag() {
    _drag.End();
    _plan.clear();
}

// Without an open drag, an item or build the plan is left empty, and CommitDrag then queues
// nothing.
void PlacementTool::PlanDrag() {
    _plan.clear();
    if (!IsDragging() || !_item || !build) return;
    const BuildItemSO& item = *_item;
    // The cells the drag's own earlier placements take: a big object along a line goes down
    // wherever it fits beside the one before.
    std::unordered_set<CellCoord, Engine::CellCoordHash> taken;
    for (CellCoord cell : _drag.Cells()) {
        if (!IsInsideGrid(cell)) continue;
        const std::vector<CellCoord> footprint = BuildController::PlacesObject(item)
                                                     ? BuildController::GetFootprintCells(cell, item, _rotation)
                                                     : std::vector<CellCoord>{cell};
        // With a footprint of the anchor and the next cell along the line, and nothing refused, a
        // drag over cells 0 to 4 plans anchors 0, 2 and 4: 0 takes 0 and 1, so 1 is skipped.
        if (std::any_of(footprint.begin(), footprint.end(), [&](CellCoord c) { return taken.count(c) > 0; })) continue;
        std::string refusal = Construction::PlacementRefusal(*build, item, cell, _rotation);
        // A refused placement takes no cells, so the next one is still tried: if 0 is refused, 1
        // can go down and take 1 and 2.
        if (refusal.empty()) taken.insert(footprint.begin(), footprint.end());
        _plan.push_back({cell, std::move(refusal)});
    }
}

int PlacementTool::AcceptedPlacements() const {
    return static_cast<int>(
        std::count_if(_plan.begin(), _plan.end(), [](const PlannedPlacement& p) { return p.refusal.empty(); }));
}

std::string PlacementTool::PointerNote() const {
    if (!_item || !build) return "";
    const BuildItemSO& item = *_item;
    if (!IsDragging()) {
        if (!IsInsideGrid(_hoverCell)) return "";
        const std::string refusal = Construction::PlacementRefusal(*build, item, _hoverCell, _rotation);
        if (!refusal.empty()) return refusal;
        const std::string shortfall = Construction::ShortfallText(item, 1, build->resourceWorld);
        return shortfall.empty() ? "" : "Materials " + shortfall + ": the crew will wait for them";
    }
    // Of five planned placements with two refused, placed is 3 and refused is 2: the cost and the
    // shortfall count the three, and the reason quoted is that of the first refused one.
    const int placed = AcceptedPlacements();
    const int refused = static_cast<int>(_plan.size()) - placed;
    std::string note =
        Engine::Format("{0} x {1}: {2}", {placed, Construction::ItemName(item), Construction::CostText(item, placed)});
    const std::string shortfall = Construction::ShortfallText(item, placed, build->resourceWorld);
    if (!shortfall.empty()) note += ", " + shortfall;
    if (refused > 0) {
        const auto first =
            std::find_if(_plan.begin(), _plan.end(), [](const PlannedPlacement& p) { return !p.refusal.empty(); });
        note += Engine::Format("; {0} refused ({1})", {refused, first->refusal});
    }
    return note + ". Esc or right-click cancels";
}

bool PlacementTool::PointerNoteIsRefusal() const {
    if (!_item || !build) return false;
    // One accepted placement is enough to keep the note from being a refusal, and so is an empty
    // plan.
    if (IsDragging()) return !_plan.empty() && AcceptedPlacements() == 0;
    return IsInsideGrid(_hoverCell) && !Construction::PlacementRefusal(*build, *_item, _hoverCell, _rotation).empty();
}

}  // namespace Tolvaran::UI
