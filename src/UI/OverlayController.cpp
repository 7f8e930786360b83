/*
 * Repaints the floor overlay for the current mode and keeps the utility layers and room labels in
 * line with it. SetMode is the way in for keys and callers: it stores the mode, switches the
 * layers and labels, then redraws. Redraw clears the layer, tints each floor cell, and lays the
 * utility networks on top. Between redraws Update refreshes just the oxygen labels, so the floor
 * tints wait for the next Redraw.
 */
#include "UI/OverlayController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "UI/RoomOxygenLabels.h"

namespace Tolvaran::UI {

using namespace Engine;

void OverlayController::Awake() {
    EnsureLabels();
    SetLabelsVisible(false);
}

// Labels made here take a grid and rooms stored earlier; when those come later, Initialise passes
// them on.
void OverlayController::EnsureLabels() {
    if (roomOxygenLabels) return;
    SceneObject* parent = roomOxygenLabelsParent ? roomOxygenLabelsParent : &Object();
    roomOxygenLabels = &GetScene().CreateObject("RoomOxygenLabels", parent).AddComponent<RoomOxygenLabels>();
    if (_grid && _rooms) roomOxygenLabels->Initialise(_grid, _rooms);
}

void OverlayController::SetLabelsVisible(bool visible) {
    if (roomOxygenLabels) roomOxygenLabels->SetVisible(visible);
}

void OverlayController::Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) {
    _grid = grid;
    _rooms = rooms;
    if (!roomOxygenLabels) return;
    roomOxygenLabels->Initialise(grid, rooms);
    SetLabelsVisible(_mode == OverlayMode::Oxygen);
}

void OverlayController::ShowUtilityLayers() {
    if (waterTileLayer) waterTileLayer->visible = _mode == OverlayMode::Water;
    if (wasteTileLayer) wasteTileLayer->visible = _mode == OverlayMode::Waste;
    if (powerTileLayer) powerTileLayer->visible = _mode == OverlayMode::Power;
}

void OverlayController::SetMode(OverlayMode mode) {
    _mode = mode;
    ShowUtilityLayers();
    SetLabelsVisible(mode == OverlayMode::Oxygen);
    Redraw();
}

const Grid::RoomData* OverlayController::FindRoom(int roomId) const {
    if (!_rooms) return nullptr;
    auto it = _rooms->find(roomId);
    return it == _rooms->end() ? nullptr : &it->second;
}

Color OverlayController::CellColor(const Grid::CellData& cd) const {
    switch (_mode) {
        case OverlayMode::Rooms:
            // Tested first because a negative id would give a negative remainder and index outside
            // the array. Ids from 0 up wrap round the six colours, so room 8 takes colour 2, the
            // same as room 2.
            if (cd.RoomId < 0) return {1.0f, 1.0f, 1.0f, 0.2f};
            return kRoomColors[static_cast<std::size_t>(cd.RoomId % 6)];
        case OverlayMode::Oxygen: {
            const Grid::RoomData* room = FindRoom(cd.RoomId);
            if (!room) return {1.0f, 1.0f, 1.0f, 0.15f};
            float o = room->OxygenPerTile();
            // NaN counts as no oxygen, since clamp would let it through. Red falls as green rises:
            // 1.0 and 0.3 at no oxygen, 0.65 each at 0.5, 0.3 and 1.0 when full.
            o = std::isnan(o) ? 0.0f : std::clamp(o, 0.0f, 1.0f);
            return {1.0f - 0.7f * o, 0.3f + 0.7f * o, 0.3f, 0.35f};
        }
        case OverlayMode::None: return {1.0f, 1.0f, 1.0f, 0.0f};
        default:
            // The utility layer shows over a dimmed ship, its networks tinted on top.
            return kUtilityDim;
    }
}

void OverlayController::Redraw() {
    if (!_grid || !overlayTileLayer || overlayTile.empty()) return;
    // Old tiles go first, which is also all the tile work that mode None needs.
    overlayTileLayer->ClearAllTiles();
    if (_mode == OverlayMode::None) {
        SetLabelsVisible(false);
        return;
    }
    for (CellCoord cell : _grid->AllCellsInBounds()) {
        const Grid::CellData& cd = _grid->PeekCell(cell);
        if (cd.Type != Grid::CellType::Floor) continue;
        overlayTileLayer->SetTile(cell, Tile{overlayTile, CellColor(cd), 0});
    }
    // Runs after the floor pass so that network tiles replace the dimmed ones on their cells. It
    // relies on the layer check made at the top of Redraw.
    DrawUtilityNetworks();
    if (_mode == OverlayMode::Oxygen && roomOxygenLabels) {
        roomOxygenLabels->Initialise(_grid, _rooms);
        roomOxygenLabels->RefreshAll();
    } else {
        SetLabelsVisible(false);
    }
}

// In the water, waste and power modes each network of the kind gets its own tint: a fill over
// its conduits and a frame around its devices.
void OverlayController::DrawUtilityNetworks() {
    if (!utilityGrid) return;
    UtilityOverlayTint* tint = _mode == OverlayMode::Water   ? &_waterTint
                               : _mode == OverlayMode::Waste ? &_wasteTint
                               : _mode == OverlayMode::Power ? &_powerTint
                                                             : nullptr;
    if (!tint) return;
    for (const UtilityOverlayTint::CellTint& t : tint->Compute(*utilityGrid, catalogue))
        overlayTileLayer->SetTile(t.cell, Tile{t.device ? deviceFrameTile : overlayTile, t.color, 0});
}

void OverlayController::Update() {
    HandleKeys();
    if (_mode != OverlayMode::Oxygen) return;
    _oxygenLabelTimer += GetHost().time.deltaTime;
    // The wait is at least 0.1 seconds, even with a setting of 0 or less.
    if (_oxygenLabelTimer < std::max(0.1f, oxygenLabelRefreshSeconds)) return;
    _oxygenLabelTimer = 0.0f;
    if (roomOxygenLabels) roomOxygenLabels->RefreshAll();
}

// F1 clears the overlay, F2 shows the rooms, F3 their oxygen.
void OverlayController::HandleKeys() {
    const Input& input = GetHost().input;
    // The keys are tested one by one, so with several pressed in one frame the last test wins.
    if (input.GetKeyDown(Key::F1)) SetMode(OverlayMode::None);
    if (input.GetKeyDown(Key::F2)) SetMode(OverlayMode::Rooms);
    if (input.GetKeyDown(Key::F3)) SetMode(OverlayMode::Oxygen);
}

}  // namespace Tolvaran::UI
