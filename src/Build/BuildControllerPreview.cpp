// The ghost of the active item under the pointer, on the preview layer.
#include "Build/BuildController.h"
#include "Build/ConduitVisualSetSO.h"
#include "Build/PlacementRefusal.h"
#include "Build/TileDrawing.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Build {

namespace {

constexpr Engine::Color kRefusedTint{1.0f, 0.3f, 0.25f, 0.9f};
constexpr Engine::Color kShortTint{1.0f, 0.78f, 0.3f, 0.9f};

}  // namespace

Engine::Color BuildController::PreviewTint(const BuildItemSO& item, Engine::CellCoord cell) const {
    if (!PlacementRefusal(*this, item, cell, _placementRot).empty()) return kRefusedTint;
    if (!ShortageWarning(item, resourceWorld).empty()) return kShortTint;
    return previewColor;
}

void BuildController::UpdatePreview() {
    if (!previewLayer) return;
    if (!_activeBuildItem) {
        ClearPreview();
        return;
    }

    const Engine::Input& input = GetHost().input;
    Engine::Vec2 pointer = input.MousePosition();
    if (input.TouchCount() > 0) {
        const Engine::Touch& primary = input.Touches().front();
        if (primary.phase != Engine::TouchPhase::Ended && primary.phase != Engine::TouchPhase::Canceled)
            pointer = primary.position;
    }
    const Engine::CellCoord cell = ScreenToCell(pointer);
    if (!IsInsideGrid(cell)) {
        ClearPreview();
        return;
    }
    // The ghost shows whether the placement would go down, every frame, since the cell under
    // it may change while the pointer rests.
    const BuildItemSO& item = *_activeBuildItem;
    const Engine::Color tint = PreviewTint(item, cell);
    // The item is compared too, so that picking another item redraws the ghost in place.
    const Engine::Tile* shown = previewLayer->GetTile(cell);
    if (cell == _pointer.previewCell && _placementRot == _pointer.previewRot && _activeBuildItem == _pointer.previewItem &&
        shown && shown->color == tint)
        return;

    ClearPreview();
    const bool objectLike = item.placementKind == BuildPlacementKind::Object || item.isDevice;
    std::string picture = objectLike ? item.objectTile : item.tile;
    int rotation = static_cast<int>(_placementRot);
    // A conduit under the pointer already shows how it would join what is built or planned.
    if (item.isConduit && item.conduitVisuals) {
        std::string joined;
        item.conduitVisuals->GetVisual(ConduitGhostMask(cell, item.utilityType), true, joined, rotation);
        if (!joined.empty()) picture = joined;
        else rotation = static_cast<int>(_placementRot);
    }
    DrawTile(previewLayer, cell, GhostOf(picture), tint, rotation);
    _pointer.previewCell = cell;
    _pointer.previewRot = _placementRot;
    _pointer.previewItem = _activeBuildItem;
}

void BuildController::ClearPreview() {
    if (previewLayer && !_pointer.previewCell.IsNone()) ClearTile(previewLayer, _pointer.previewCell);
    _pointer.previewCell = Engine::CellCoord::None();
    _pointer.previewItem = nullptr;
}

}  // namespace Tolvaran::Build
