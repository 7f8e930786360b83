#pragma once
#include "Engine/Component.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {
class GridLayout;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::UI {

class BuildDockUI;
class CameraController2D;
class TopStripUI;

// Keeps the ship in sight when the build palette opens. Once the open palette has settled in
// its place, a ship that it (or the strip) covers is brought to the middle of the map left
// between the strip and the panels along the bottom edge, zoomed out first when it is taller
// or wider than that room. The view is moved once per opening, so the player can pan and zoom
// freely while the palette stays open.
class ShipViewKeeper : public Engine::Component {
public:
    CameraController2D* cameraController = nullptr;
    const BuildDockUI* buildDock = nullptr;
    const TopStripUI* topStrip = nullptr;
    const Grid::GridData* grid = nullptr;
    const Engine::GridLayout* gridLayout = nullptr;

    void Update() override;

    // The screen shift (pixels) that brings `ship` into `clear`: none on an axis where the ship
    // lies inside already, otherwise the ship's middle goes to the clear rectangle's middle.
    static Engine::Vec2 ShiftIntoView(const Engine::Rect& ship, const Engine::Rect& clear);

    // The screen rectangle of every cell that holds something built or planned; false when
    // the ship has no cell yet.
    bool ShipOnScreen(Engine::Rect& out) const;
    // The map between the strip's bottom and the top of the panels docked along the bottom.
    Engine::Rect ClearOfPanels() const;
    // True when the strip or a panel along the bottom edge covers part of `ship`.
    bool CoveredByPanels(const Engine::Rect& ship) const;

private:
    void BringShipIntoView();

    bool _wasOpen = false;
    bool _pending = false;
    Engine::Rect _lastPaletteRect;  // where the palette was drawn the frame before
};

}  // namespace Tolvaran::UI
