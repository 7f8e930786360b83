#pragma once
#include "Engine/CellCoord.h"
#include "Grid/CellData.h"

namespace Tolvaran::Agents {
class PawnAgent;
}

namespace Tolvaran::UI {

// The side panel that shows what is selected. The inspector implements it; the selection
// manager only tells it what to show.
class IInspectorView {
public:
    virtual ~IInspectorView() = default;
    virtual void ShowCell(Engine::CellCoord cell, const Grid::CellData& cd) = 0;
    virtual void ShowPawn(Agents::PawnAgent* pawn) = 0;
    virtual void ShowShipOverview() = 0;
};

}  // namespace Tolvaran::UI
