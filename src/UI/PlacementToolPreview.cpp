// The ghosts of the item in hand: under the pointer, or over everything an open drag would
// place, each over its item's whole footprint, on the preview layer.
#include "Construction/BuildController.h"
#include "Construction/ConduitVisualSetSO.h"
#include "Construction/PlacementRefusal.h"
#include "Construction/TileDrawing.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"
#include "UI/PlacementTool.h"

namespace Tolvaran::UI {

namespace {

using Construction::BuildController;
using Construction::BuildItemSO;

constexpr Engine::Color kRefusedTint{1.0f, 0.3f, 0.25f, 0.9f};
constexpr Engine::Color kShortTint{1.0f, 0.78f, 0.3f, 0.9f};

}  // namespace

Engine::Color PlacementTool::PreviewTint(bool refused, bool shortOfMaterials) const {
    if (refused) return kRefusedTint;
    if (shortOfMaterials) return kShortTint;
    return previewColor;
}

// Drawn again every frame: whether a placement would go down may change while the pointer rests.
void PlacementTool::UpdatePreview() {
    const Engine::Input& input = GetHost().input;
    Engine::Vec2 pointer = input.MousePosition();
    if (input.TouchCount() > 0) {
        const Engine::Touch& primary = input.Touches().front();
        if (primary.phase != Engine::TouchPhase::Ended && primary.phase != Engine::TouchPhase::Canceled)
            pointer = primary.position;
    }
    _hoverCell = ScreenToCell(pointer);
    if (!previewLayer) return;
    ClearPreview();
    if (!_item || !build) return;
    // Over a panel the pointer places nothing, so no ghost shows through the panel either.
    if (!IsDragging() && IsPointerOverUI(kMousePointerId)) return;

    const BuildItemSO& item = *_item;
    if (IsDragging()) {
        const bool shortOfMaterials = !Construction::ShortfallText(item, AcceptedPlacements(), build->resourceWorld).empty();
        for (const PlannedPlacement& p : _plan) DrawPreviewGhost(item, p.cell, PreviewTint(!p.refusal.empty(), shortOfMaterials));
        return;
    }
    if (!IsInsideGrid(_hoverCell)) return;
    const bool refused = !Construction::PlacementRefusal(*build, item, _hoverCell, _rotation).empty();
    DrawPreviewGhost(item, _hoverCell,
                     PreviewTint(refused, !Construction::ShortfallText(item, 1, build->resourceWorld).empty()));
}

void PlacementTool::DrawPreviewGhost(const BuildItemSO& item, Engine::CellCoord cell, Engine::Color tint) {
    const bool placesObject = BuildController::PlacesObject(item);
    std::string picture = placesObject ? item.objectTile : item.tile;
    int rotation = static_cast<int>(_rotation);
    // A conduit under the pointer already shows how it would join what is built or planned.
    if (item.isConduit && item.conduitVisuals) {
        std::string joined;
        item.conduitVisuals->GetVisual(build->Tiles().ConduitGhostMask(cell, item.utilityType), true, joined, rotation);
        if (!joined.empty()) picture = joined;
        else rotation = static_cast<int>(_rotation);
    }
    if (placesObject) Construction::DrawItemTile(previewLayer, cell, item, Construction::GhostOf(picture), tint, rotation);
    else Construction::DrawTile(previewLayer, cell, Construction::GhostOf(picture), tint, rotation);
    _previewCells.push_back(cell);
}

void PlacementTool::ClearPreview() {
    for (Engine::CellCoord cell : _previewCells) Construction::ClearTile(previewLayer, cell);
    _previewCells.clear();
}

}  // namespace Tolvaran::UI
