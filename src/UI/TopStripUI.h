#pragma once
#include <string>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"
#include "Grid/EnclosureCache.h"

namespace Tolvaran::Agents {
class CrewManager;
class IRoomOxygen;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core {
class ResourceBank;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}

namespace Tolvaran::Sim::Utilities {
class PowerSystem;
class WaterSystem;
class WasteSystem;
}  // namespace Tolvaran::Sim::Utilities

namespace Tolvaran::UI {

// The strip along the top of the game screen: day, materials, food, ship and suit oxygen with
// warning colours, crew count, collapse level and whether the hull is sealed. The deadlines
// stand beside their figures: the days the food and the fuel last, and while anyone is outside
// breathable air, the time until the first suit runs empty. It is one row at every size: the
// least needed figures give way first and are listed in the tooltip of a mark at its end.
class TopStripUI : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Core::ResourceBank* resourceBank = nullptr;
    const Agents::IRoomOxygen* oxygenSim = nullptr;
    Agents::CrewManager* crewManager = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    const Sim::Utilities::PowerSystem* powerSystem = nullptr;
    const Sim::Utilities::WaterSystem* waterSystem = nullptr;
    const Sim::Utilities::WasteSystem* wasteSystem = nullptr;

    Engine::Panel panel;
    Engine::Label* txtDay = nullptr;
    Engine::Label* txtAlloys = nullptr;
    Engine::Label* txtElectronics = nullptr;
    Engine::Label* txtSubstrate = nullptr;
    Engine::Label* txtFuel = nullptr;
    Engine::Label* txtOxygen = nullptr;
    Engine::Label* txtOxygenSuit = nullptr;
    Engine::Label* txtSuitTime = nullptr;  // shown only while someone is outside breathable air
    Engine::Label* txtFood = nullptr;
    Engine::Label* txtCrew = nullptr;
    Engine::Label* txtCollapse = nullptr;
    Engine::Label* txtHull = nullptr;
    Engine::Label* txtPower = nullptr;  // power still to draw today / produced today
    Engine::Label* txtWater = nullptr;  // clean water in the tanks
    Engine::Label* txtWaste = nullptr;  // waste water in the waste tanks
    Engine::Label* txtMore = nullptr;   // closes the row when figures are left out; they are in its tooltip
    Engine::Image* iconAlloys = nullptr;
    Engine::Image* iconElectronics = nullptr;
    Engine::Image* iconSubstrate = nullptr;
    Engine::Image* iconFuel = nullptr;
    std::string alloysSprite = "resource/Alloys";
    std::string electronicsSprite = "resource/Electronics";
    std::string substrateSprite = "resource/Substrate";
    std::string fuelSprite = "resource/Fuel";

    Engine::Color hullSealedCol{0.7f, 1.0f, 0.7f, 1.0f};
    Engine::Color hullLeakingCol{1.0f, 0.75f, 0.2f, 1.0f};
    Engine::Color hullBreachCol{1.0f, 0.25f, 0.25f, 1.0f};
    Engine::Color o2Good{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color o2Warn{1.0f, 0.75f, 0.2f, 1.0f};
    Engine::Color o2Bad{1.0f, 0.25f, 0.25f, 1.0f};
    Engine::Color utilityGood{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color utilityOut{1.0f, 0.25f, 0.25f, 1.0f};  // no power left today, or dry tanks
    float o2WarnThreshold = 0.4f;
    float o2BadThreshold = 0.1f;
    float suitWarnDays = 1.0f;      // a suit countdown below this is shown in the bad colour
    float deadlineWarnDays = 3.0f;  // food or fuel days below this are shown in the warning colour
    float refreshSeconds = 0.25f;

    TopStripUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    // A fraction in [0, 1] as a whole percentage (halves to even) with its warning colour.
    void ShowOxygen(Engine::Label& label, float value) const;
    Engine::Color OxygenColor(float value) const;
    // What the hull value means in the state it shows.
    static std::string HullTooltip(bool sealed);

private:
    void RefreshResources();
    void RefreshOxygen();
    void RefreshHull();
    void RefreshUtilities();
    void RefreshSuitTime();
    void RefreshFoodDays();
    void RefreshFuelDays();
    void RefreshMore();
    float LowestSuitOxygen() const;

    float _t = 1e9f;  // the first frame refreshes at once, paused or not
    Grid::EnclosureCache _hull;
};

}  // namespace Tolvaran::UI
