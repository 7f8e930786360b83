// The ghosts of the active item: under the pointer, or over everything an open drag would
// place, each over its item's whole footprint, on the preview layer.
#include "Construction/BuildController.h"
#include "Construction/ConduitVisualSetSO.h"
#include "Construction/PlacementRefusal.h"
#include "Construction/TileDrawing.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::Construction {

namespace {

constexpr Engine::Color kRefusedTint{1.0f, 0.3f, 0.25f, 0.9f};
constexpr Engine::Color kShortTint{1.0f, 0.78f, 0.3f, 0.9f};

}  // namespace

Engine::Color BuildController::PreviewTint(bool refused, bool shortOfMaterials) const {
    if (refused) return kRefusedTint;
    if (shortOfMaterials) return kShortTint;
    return previewColor;
}

// Drawn again every frame: whether a placement would go down may change while the pointer rests.
void BuildController::UpdatePreview() {
    const Engine::Input& input = GetHost().input;
    Engine::Vec2 pointer = input.MousePosition();
    if (input.TouchCount() > 0) {
        const Engine::Touch& primary = input.Touches().front();
        if (primary.phase != Engine::TouchPhase::Ended && primary.phase != Engine::TouchPhase::Canceled)
            pointer = primary.position;
    }
    _pointer.hoverCell = ScreenToCell(pointer);
    if (!previewLayer) return;
    ClearPreview();
    if (!_activeBuildItem) return;
    // Over a panel the pointer places nothing, so no ghost shows through the panel either.
    if (!IsDragging() && IsPointerOverUI(kMousePointerId)) return;

    const BuildItemSO& item = *_activeBuildItem;
    if (IsDragging()) {
        const bool shortOfMaterials = !ShortfallText(item, AcceptedPlacements(), resourceWorld).empty();
        for (const PlannedPlacement& p : _pointer.plan)
            DrawPreviewGhost(item, p.cell, PreviewTint(!p.refusal.empty(), shortOfMaterials));
        return;
    }
    if (!IsInsideGrid(_pointer.hoverCell)) return;
    const bool refused = !PlacementRefusal(*this, item, _pointer.hoverCell, _placementRot).empty();
    DrawPreviewGhost(item, _pointer.hoverCell, PreviewTint(refused, !ShortfallText(item, 1, resourceWorld).empty()));
}

void BuildController::DrawPreviewGhost(const BuildItemSO& item, Engine::CellCoord cell, Engine::Color tint) {
    std::string picture = PlacesObject(item) ? item.objectTile : item.tile;
    int rotation = static_cast<int>(_placementRot);
    // A conduit under the pointer already shows how it would join what is built or planned.
    if (item.isConduit && item.conduitVisuals) {
        std::string joined;
        item.conduitVisuals->GetVisual(ConduitGhostMask(cell, item.utilityType), true, joined, rotation);
        if (!joined.empty()) picture = joined;
        else rotation = static_cast<int>(_placementRot);
    }
    if (PlacesObject(item)) DrawItemTile(previewLayer, cell, item, GhostOf(picture), tint, rotation);
    else DrawTile(previewLayer, cell, GhostOf(picture), tint, rotation);
    _pointer.previewCells.push_back(cell);
}

void BuildController::ClearPreview() {
    for (Engine::CellCoord cell : _pointer.previewCells) ClearTile(previewLayer, cell);
    _pointer.previewCells.clear();
}

}  // namespace Tolvaran::Construction
