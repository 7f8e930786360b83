#pragma once
#include <array>
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Grid/EnclosureCache.h"

namespace Tolvaran::Build {
class BuildController;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::UI {

// What the ship has done towards the launch, as the objectives card reads it off the grid.
struct ShipProgress {
    bool sealedWithAirlock = false;  // no floor open to space, and an airtight door to get out
    bool airPowered = false;         // an oxygen generator and something that makes power
    bool growsFood = false;          // a hydroponics tray
    bool coreAndEngine = false;      // the command core and the engine both stand
    bool launched = false;
};

// Reads the ship's progress off a grid (the build catalogue tells which machines make power).
ShipProgress ReadShipProgress(const Build::BuildController& build, Grid::EnclosureCache& hull);

// A short card for a new player: what to do before the launch, each line ticked as the ship
// gets there. The player may close it.
class ObjectivesCardUI : public Engine::Component {
public:
    Build::BuildController* build = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    float refreshSeconds = 1.0f;

    Engine::Panel panel;
    Engine::Button* closeButton = nullptr;
    std::array<Engine::Label*, 5> lines{};

    ObjectivesCardUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void Dismiss() { panel.visible = false; }

private:
    float _t = 0.0f;
    Grid::EnclosureCache _hull;
};

}  // namespace Tolvaran::UI
