// The ghost of the active item under the pointer, on the preview layer.
#include "Build/BuildController.h"
#include "Build/TileDrawing.h"
#include "Engine/Host.h"

namespace Tolvaran::Build {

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
    // The item is compared too, so that picking another item redraws the ghost in place.
    if (cell == _pointer.previewCell && _placementRot == _pointer.previewRot && _activeBuildItem == _pointer.previewItem) return;

    ClearPreview();
    const BuildItemSO& item = *_activeBuildItem;
    const bool objectLike = item.placementKind == BuildPlacementKind::Object || item.isDevice;
    DrawTile(previewLayer, cell, objectLike ? item.objectTile : item.tile, previewColor,
             static_cast<int>(_placementRot));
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
