/*
 * Finds which object a cell belongs to when that object is anchored on another cell. An empty
 * result means there is nothing to point to: the cell is off the grid, bare, or the anchor itself.
 */
#include "UI/FootprintOwner.h"

#include "Construction/BuildController.h"

namespace Tolvaran::UI {

namespace {

std::string NameOf(const Construction::BuildItemSO* item) {
    if (!item) return "object";
    return item->displayName.empty() ? item->id : item->displayName;
}

}  // namespace

std::string FootprintOwner::PartOfLine() const {
    return std::string(planned ? "Part of the planned " : "Part of the ") + name + ".";
}

FootprintOwner FindFootprintOwner(const Construction::BuildController& build, Engine::CellCoord cell) {
    const Grid::GridData* grid = build.Grid();
    if (!grid || !grid->IsInsideBounds(cell)) return {};
    const Grid::CellData& cd = grid->PeekCell(cell);
    // Planned footprints are tested first, since they name their item through the blueprint id,
    // not through a built object.
    if (Construction::BuildController::IsReservedFootprint(cd)) {
        const Engine::CellCoord anchor = build.FindFootprintAnchor(cell, cd);
        if (anchor.IsNone()) return {};
        return {anchor, NameOf(build.FindBuildItemById(cd.BlueprintItemId)), true};
    }
    if (cd.Object == Grid::ObjectType::None) return {};
    const Construction::BuiltObject object = build.ObjectAt(cell);
    // A one-cell object has no other part.
    if (object.cells.size() <= 1 || object.anchor == cell) return {};
    return {object.anchor, NameOf(object.item), false};
}

}  // namespace Tolvaran::UI
