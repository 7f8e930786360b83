#pragma once
#include <array>
#include <string>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Grid/EnclosureCache.h"
#include "Grid/RoomData.h"
#include "UI/CardFold.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Utilities {
class WaterSystem;
}

namespace Tolvaran::UI {

// What the ship has done towards the launch, as the objectives card reads it off the grid.
struct ShipProgress {
    bool sealedWithAirlock = false;  // a room that holds air, and an airtight door to get out
    bool airPowered = false;         // an oxygen generator and something that makes power
    bool growsFood = false;          // a tray with a crop planted and water reaching it
    bool grewBeyondStart = false;    // a sealed room holds floor beyond the starting floor
    bool coreAndEngine = false;      // the command core and the engine both stand
    bool launched = false;
};

// The floor a new ship starts with; growing the ship means sealing a room beyond it.
struct StartFloor {
    Grid::CellCoord corner{0, 0, 0};
    int width = 7;
    int height = 7;
    bool Contains(Grid::CellCoord c) const {
        return c.x >= corner.x && c.x < corner.x + width && c.y >= corner.y && c.y < corner.y + height;
    }
};

// Reads the ship's progress off a grid (the build catalogue tells which machines make power),
// its rooms (absent: the ship has not grown) and the water system (whether a tray gets water;
// absent: no tray does).
ShipProgress ReadShipProgress(const Construction::BuildController& build, Grid::EnclosureCache& hull,
                              const Grid::RoomMap* rooms = nullptr, const StartFloor& start = {},
                              const Sim::Utilities::WaterSystem* water = nullptr);

// A short card for a new player: what to do before the launch, each line ticked as the ship
// gets there. The player may close it, or fold it to its header and the next goal still open.
// While a new run waits for the player, it says how to start.
class ObjectivesCardUI : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    const Grid::RoomMap* rooms = nullptr;
    StartFloor startFloor;
    const Sim::Utilities::WaterSystem* waterSystem = nullptr;
    float refreshSeconds = 1.0f;

    Engine::Panel panel;
    Engine::Button* header = nullptr;      // the title with the goals met; folds and opens the card
    Engine::Label* startPrompt = nullptr;  // shown while a new run waits for the player
    Engine::Button* closeButton = nullptr;
    std::array<Engine::Label*, 6> lines{};

    ObjectivesCardUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    void Dismiss() { panel.visible = false; }
    void Open() { panel.visible = true; }
    void ShowStartPrompt(bool shown) { startPrompt->visible = shown; }
    bool IsFolded() const { return _fold.folded; }
    void ToggleFold();
    // Folds the card when the side column is short of room, unless the player opened it.
    bool FoldForRoom();

private:
    float _t = 0.0f;
    Grid::EnclosureCache _hull;
    CardFold _fold;
};

}  // namespace Tolvaran::UI
