// Pipes and wires drawn from the conduits and device ports around them.
#include "Construction/ConstructionTileView.h"

#include "Construction/BuildController.h"
#include "Construction/BuildRotation.h"
#include "Construction/ConduitVisualSetSO.h"
#include "Construction/TileDrawing.h"
#include "Engine/TileLayer.h"
#include "Grid/DirMask4.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::DirMask4;
using Grid::UtilityCell;
using Grid::UtilityType;

// ConduitItemId returns a reference, so its default case needs a string that outlives the call.
const std::string kNoId;

// The four-way join mask of cell c: bit N when the cell above joins c from its south side, and so
// on round the compass. `joins(neighbour, sideOnNeighbourFacingC)` decides each side.
template <typename Joins>
int FourWayMask(CellCoord c, Joins joins) {
    int mask = DirMask4::None;
    // A device above c whose only port faces south sets N; one whose only port faces north does
    // not, since that port points away from c.
    if (joins(CellCoord{c.x, c.y + 1, c.z}, DirMask4::S)) mask |= DirMask4::N;
    if (joins(CellCoord{c.x + 1, c.y, c.z}, DirMask4::W)) mask |= DirMask4::E;
    if (joins(CellCoord{c.x, c.y - 1, c.z}, DirMask4::N)) mask |= DirMask4::S;
    if (joins(CellCoord{c.x - 1, c.y, c.z}, DirMask4::E)) mask |= DirMask4::W;
    return mask;
}

}  // namespace

// May be null, so each user here tests it before reading a cell.
const Grid::UtilityGridData* ConstructionTileView::Utilities() const { return _construction.UtilityGrid(); }

// This switch, ConduitItemId, ConduitLayer and the two port switches below must cover the same
// types. A type missing here counts as no conduit anywhere, and so is never drawn or joined.
bool ConstructionTileView::HasConduitOfType(const UtilityCell& uc, UtilityType type) {
    switch (type) {
        case UtilityType::WaterSupply: return uc.hasSupplyPipe;
        case UtilityType::WaterWaste: return uc.hasWastePipe;
        case UtilityType::Power: return uc.hasWire;
        default: return false;
    }
}

const std::string& ConstructionTileView::ConduitItemId(const UtilityCell& uc, UtilityType type) {
    switch (type) {
        case UtilityType::WaterSupply: return uc.supplyPipeItemId;
        case UtilityType::WaterWaste: return uc.wastePipeItemId;
        case UtilityType::Power: return uc.wireItemId;
        default: return kNoId;
    }
}

// Null means either a layer that was not set or a type without one; RefreshUtilityAt skips both.
Engine::TileLayer* ConstructionTileView::ConduitLayer(UtilityType type) const {
    switch (type) {
        case UtilityType::WaterSupply: return waterPipeLayer;
        case UtilityType::WaterWaste: return wastePipeLayer;
        case UtilityType::Power: return powerWireLayer;
        default: return nullptr;
    }
}

bool ConstructionTileView::HasSupplyPipe(CellCoord c) const {
    const Grid::UtilityGridData* utilities = Utilities();
    return utilities && utilities->IsInsideBounds(c) && utilities->PeekCell(c).hasSupplyPipe;
}

bool ConstructionTileView::HasWastePipe(CellCoord c) const {
    const Grid::UtilityGridData* utilities = Utilities();
    return utilities && utilities->IsInsideBounds(c) && utilities->PeekCell(c).hasWastePipe;
}

bool ConstructionTileView::HasWire(CellCoord c) const {
    const Grid::UtilityGridData* utilities = Utilities();
    return utilities && utilities->IsInsideBounds(c) && utilities->PeekCell(c).hasWire;
}

// True when the device on the cell has a port of this type on requiredSide, a DirMask4 bit seen
// from the device's cell. An empty cell, one out of bounds or an item id not found in the
// catalogue has no ports.
bool ConstructionTileView::HasDevicePort(CellCoord deviceCell, UtilityType type, int requiredSide) const {
    if (!Utilities() || !Utilities()->IsInsideBounds(deviceCell)) return false;
    const UtilityCell& uc = Utilities()->PeekCell(deviceCell);
    if (!uc.hasDevice) return false;
    const BuildItemSO* item = _construction.FindBuildItemById(uc.deviceItemId);
    if (!item) return false;
    int ports = 0;
    switch (type) {
        case UtilityType::WaterSupply: ports = item->waterPorts; break;
        case UtilityType::WaterWaste: ports = item->wastePorts; break;
        case UtilityType::Power: ports = item->powerPorts; break;
        default: return false;
    }
    if (ports == 0) return false;
    // The item lists its ports unturned, so they are turned by the placed device's rotation before
    // the side is tested. Without that, a turned device would join pipes on the wrong sides.
    return (RotateMaskByDegrees(ports, uc.rotation) & requiredSide) != 0;
}

// A conduit joins from whichever side it is asked, so the side matters only for a device, which
// joins through its ports alone.
bool ConstructionTileView::HasConduitOrDevice(CellCoord neighbour, UtilityType type, int sideOnNeighbourFacingMe) const {
    if (Utilities() && Utilities()->IsInsideBounds(neighbour) &&
        HasConduitOfType(Utilities()->PeekCell(neighbour), type))
        return true;
    return HasDevicePort(neighbour, type, sideOnNeighbourFacingMe);
}

// Counts built things only. A built pipe therefore does not reach towards a planned one, while the
// planned one's ghost does reach towards it (see ConduitGhostMask).
int ConstructionTileView::ConduitMask(CellCoord c, UtilityType type) const {
    return FourWayMask(c, [&](CellCoord n, int side) { return HasConduitOrDevice(n, type, side); });
}

void ConstructionTileView::RefreshUtilityAt(CellCoord c) {
    if (!Utilities() || !Utilities()->IsInsideBounds(c)) return;
    const UtilityCell uc = Utilities()->GetCell(c);
    // The types are independent: a cell may carry a wire and both pipes, each on its own layer.
    // That is why a missing layer, conduit or visual skips to the next type instead of returning.
    for (UtilityType type : {UtilityType::Power, UtilityType::WaterSupply, UtilityType::WaterWaste}) {
        Engine::TileLayer* layer = ConduitLayer(type);
        if (!layer) continue;
        // Clearing here lets the same call serve after a conduit has been removed.
        if (!HasConduitOfType(uc, type)) {
            layer->ClearTile(c);
            continue;
        }
        const BuildItemSO* item = _construction.FindBuildItemById(ConduitItemId(uc, type));
        if (!item || !item->conduitVisuals) continue;  // the tile already there stays
        std::string tile;
        int rot = 0;
        item->conduitVisuals->GetVisual(ConduitMask(c, type), true, tile, rot);
        SetConduitTile(layer, c, tile, rot);
    }
}

// A change on one cell alters the joins of the cells beside it. Ghosts are refreshed as well,
// because their masks count built conduits and ports.
void ConstructionTileView::RefreshUtilityAndNeighbours(CellCoord c) {
    for (CellCoord cell : CellThenNeighboursNESW(c)) RefreshUtilityAt(cell);
    RefreshConduitGhostsAround(c);
}

// The conduit item a build blueprint on the cell lays, or null (no blueprint, a deconstruct
// order, a reserved footprint, another kind of item).
const BuildItemSO* ConstructionTileView::ConduitBlueprintItem(CellCoord c) const {
    // Tested before Cells() is read, since callers ask about neighbours that may lie off the grid.
    if (!_construction.IsInsideGrid(c)) return nullptr;
    const Grid::CellData& cd = Cells().PeekCell(c);
    if (!BuildController::IsRealBlueprint(cd) || cd.BlueprintType == Jobs::TaskType::Deconstruct) return nullptr;
    const BuildItemSO* item = _construction.FindBuildItemById(cd.BlueprintItemId);
    return item && item->isConduit ? item : nullptr;
}

// A neighbour joins a conduit blueprint when it holds a conduit of the type or a device port
// facing it, built or as a blueprint.
bool ConstructionTileView::PlansConduitOrPort(CellCoord neighbour, UtilityType type, int sideOnNeighbourFacingMe) const {
    // Built things are asked first, then a planned conduit, then a planned device; the first two
    // can settle the answer alone.
    if (HasConduitOrDevice(neighbour, type, sideOnNeighbourFacingMe)) return true;
    // A planned conduit decides by type alone: beside a water pipe's ghost, a planned wire gives
    // false here and the device test below is not reached.
    if (const BuildItemSO* conduit = ConduitBlueprintItem(neighbour)) return conduit->utilityType == type;
    // Needed again although ConduitBlueprintItem checks it too, because its null also stands for a
    // cell off the grid.
    if (!_construction.IsInsideGrid(neighbour)) return false;
    const Grid::CellData& cd = Cells().PeekCell(neighbour);
    if (!BuildController::IsRealBlueprint(cd) || cd.BlueprintType == Jobs::TaskType::Deconstruct) return false;
    const BuildItemSO* device = _construction.FindBuildItemById(cd.BlueprintItemId);
    if (!device || !device->isDevice) return false;
    int ports = 0;
    switch (type) {
        case UtilityType::WaterSupply: ports = device->waterPorts; break;
        case UtilityType::WaterWaste: ports = device->wastePorts; break;
        case UtilityType::Power: ports = device->powerPorts; break;
        default: return false;
    }
    // The same turn as in HasDevicePort, but by the blueprint's rotation, since a planned device
    // has no utility cell entry to read it from.
    return (RotateMaskByDegrees(ports, cd.BlueprintRot) & sideOnNeighbourFacingMe) != 0;
}

int ConstructionTileView::ConduitGhostMask(CellCoord c, UtilityType type) const {
    return FourWayMask(c, [&](CellCoord n, int side) { return PlansConduitOrPort(n, type, side); });
}

// Draws over the ghost already on the cell and never clears it. A cell whose blueprint is not a
// conduit is left alone, so ghosts of walls or objects beside a new conduit survive the refresh.
void ConstructionTileView::RefreshConduitGhostAt(CellCoord c) {
    if (!blueprintLayer) return;
    const BuildItemSO* item = ConduitBlueprintItem(c);
    if (!item || !item->conduitVisuals) return;
    std::string tile;
    int rot = 0;
    item->conduitVisuals->GetVisual(ConduitGhostMask(c, item->utilityType), true, tile, rot);
    // The empty test is made on the set's own tile, before GhostOf. With no tile for this mask,
    // the picture drawn earlier stays.
    if (!tile.empty()) DrawTile(blueprintLayer, c, GhostOf(tile), BuildController::kBlueprintTint, rot);
}

// The neighbours are included because their ghost masks count what is built or planned on c.
void ConstructionTileView::RefreshConduitGhostsAround(CellCoord c) {
    for (CellCoord cell : CellThenNeighboursNESW(c)) RefreshConduitGhostAt(cell);
}

// Unlike the ghost refresh, this passes an empty tile on, so a visual set without a picture for
// the mask empties the cell and no outdated join remains.
void ConstructionTileView::SetConduitTile(Engine::TileLayer* tm, CellCoord c, const std::string& tile, int rot) {
    if (!tm) return;
    DrawTile(tm, c, tile, Engine::Color::White(), rot);  // no tile leaves the cell empty and unturned
}

}  // namespace Tolvaran::Construction
