#include "UI/UnreachableBlueprintMarks.h"

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"

namespace Tolvaran::UI {

void UnreachableBlueprintMarks::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

void UnreachableBlueprintMarks::Refresh() {
    std::vector<Engine::CellCoord> cells = build ? build->FindUnreachableBlueprints() : std::vector<Engine::CellCoord>{};
    if (cells == _cells) return;
    _cells = std::move(cells);
    _marked = std::unordered_set<Engine::CellCoord>(_cells.begin(), _cells.end());
    if (!markLayer) return;
    markLayer->ClearAllTiles();
    for (Engine::CellCoord cell : _cells) markLayer->SetTile(cell, kPicture);
}

}  // namespace Tolvaran::UI
