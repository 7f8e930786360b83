// Walls and doors drawn from the pattern of their neighbours, and the ghosts of blueprints.
#include "Construction/ConstructionTileView.h"

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Construction/DoorVisualSetSO.h"
#include "Construction/TileDrawing.h"
#include "Construction/WallVisualSetSO.h"
#include "Engine/TileLayer.h"
#include "Grid/DirMask4.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::DirMask4;
using Jobs::TaskType;

}  // namespace

// Dereferences the controller's grid pointer unchecked, so a grid must exist by the time this
// runs. The methods here first pass IsInsideGrid for the cell they read.
const Grid::GridData& ConstructionTileView::Cells() const { return *_construction.Grid(); }

// The bounds test has to come first, because the masks ask about neighbours of edge cells. A cell
// outside the grid counts as no wall.
bool ConstructionTileView::IsWallAt(CellCoord c) const {
    return _construction.IsInsideGrid(c) && Cells().PeekCell(c).Type == Grid::CellType::Wall;
}

int ConstructionTileView::WallMask(CellCoord c) const {
    int mask = DirMask4::None;
    if (IsWallAt({c.x, c.y + 1, c.z})) mask |= DirMask4::N;
    if (IsWallAt({c.x + 1, c.y, c.z})) mask |= DirMask4::E;
    if (IsWallAt({c.x, c.y - 1, c.z})) mask |= DirMask4::S;
    if (IsWallAt({c.x - 1, c.y, c.z})) mask |= DirMask4::W;
    return mask;
}

// Serves building and removal alike: a cell that is no longer a wall has its tile cleared. The
// passed set is only the fallback look.
void ConstructionTileView::RefreshWallVisual(CellCoord c, const WallVisualSetSO* visuals) {
    if (!wallLayer) return;
    if (!IsWallAt(c)) {
        wallLayer->ClearTile(c);
        return;
    }
    // A wall that records its item keeps that item's look when a neighbour redraws it.
    const std::string& ownId = Cells().PeekCell(c).ObjectItemId;
    const BuildItemSO* own = ownId.empty() ? nullptr : _construction.FindBuildItemById(ownId);
    // The look is chosen in order: the set of the wall's own item, then the caller's set, then the
    // tile set's WallTile if both gave no tile.
    if (own && own->wallVisuals) visuals = own->wallVisuals.get();
    std::string tile = visuals ? visuals->Get(WallMask(c)) : std::string();
    if (tile.empty() && _construction.tileSet) tile = _construction.tileSet->WallTile;
    DrawTile(wallLayer, c, tile);
}

// A wall changes the mask of each neighbour as well as its own, and doors take their direction
// from walls, so they are redrawn too.
void ConstructionTileView::RefreshWallAndNeighbours(CellCoord c, const WallVisualSetSO* visuals) {
    for (CellCoord cell : CellThenNeighboursNESW(c)) RefreshWallVisual(cell, visuals);
    RefreshDoorAndNeighbours(c);
}

bool ConstructionTileView::IsDoorAt(CellCoord c) const {
    return _construction.IsInsideGrid(c) && Cells().PeekCell(c).Object == Grid::ObjectType::Door;
}

// Walls to the east or west win. With walls only north and south the door is not horizontal; with
// a wall east and another north it is, and so is a door with no walls around it.
bool ConstructionTileView::DoorIsHorizontal(CellCoord c) const {
    if (IsWallAt({c.x + 1, c.y, c.z}) || IsWallAt({c.x - 1, c.y, c.z})) return true;
    return !IsWallAt({c.x, c.y + 1, c.z}) && !IsWallAt({c.x, c.y - 1, c.z});
}

// A cell without a door is left untouched, not cleared, so a removed door's tile does not go away
// through this call.
void ConstructionTileView::RefreshDoorVisual(CellCoord c) {
    if (!objectLayer || !IsDoorAt(c)) return;
    const Grid::CellData& cd = Cells().PeekCell(c);
    const BuildItemSO* item = _construction.FindBuildItemById(cd.ObjectItemId);
    if (!item) return;
    std::string tile = item->doorVisuals ? item->doorVisuals->GetTile(DoorIsHorizontal(c), !cd.DoorSealed) : std::string();
    if (tile.empty()) tile = item->objectTile;
    if (tile.empty()) return;
    DrawTile(objectLayer, c, tile);  // doors are always drawn unturned
}

void ConstructionTileView::RefreshDoorAndNeighbours(CellCoord c) {
    for (CellCoord cell : CellThenNeighboursNESW(c)) RefreshDoorVisual(cell);
}

// The picture is drawn as given, so callers pass it through GhostOf themselves. A null item is
// allowed and covers one cell.
void ConstructionTileView::DrawBlueprintGhost(CellCoord cell, const BuildItemSO* item, const std::string& picture,
                                              int rotStep) {
    const Engine::Color tint = BuildController::kBlueprintTint;
    if (item && BuildController::PlacesObject(*item)) DrawItemTile(blueprintLayer, cell, *item, picture, tint, rotStep);
    else DrawTile(blueprintLayer, cell, picture, tint, rotStep);
}

void ConstructionTileView::DrawLoadedBlueprintGhost(CellCoord cell, const Grid::CellData& cd) {
    if (!blueprintLayer) return;
    const BuildItemSO* item = _construction.FindBuildItemById(cd.BlueprintItemId);
    std::string tile;
    if (item) tile = item->placementKind == BuildPlacementKind::Object ? item->objectTile : item->tile;
    if (tile.empty()) {
        const int kind = static_cast<int>(cd.BlueprintType);
        // Compares enum values, so the build tasks must stay contiguous from BuildScaffold to
        // BuildCommand. A task in that range without a tile set leaves the tile empty;
        // blueprintTile is used only for tasks outside it.
        const bool hasKindTile = kind >= static_cast<int>(TaskType::BuildScaffold) &&
                                 kind <= static_cast<int>(TaskType::BuildCommand);
        if (hasKindTile) tile = _construction.tileSet ? _construction.tileSet->TileForTask(cd.BlueprintType) : std::string();
        else tile = _construction.blueprintTile;
    }
    DrawBlueprintGhost(cell, item, GhostOf(tile), RotationStepFromDegrees(cd.BlueprintRot));
    // Must follow the plain ghost: for a conduit with visuals it draws the joined picture over it.
    // It reads the blueprint from the grid, not from cd, so the grid must already hold it.
    RefreshConduitGhostsAround(cell);
}

}  // namespace Tolvaran::Construction
