// Life support in the game scene: the crop catalogue, air per room, hydroponics, food and the
// airlocks, wired to construction, the crew and the ship utilities.
#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneLifeSupport.h"
#include "Sim/LifeSupport/Airlocks.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/CrewRosterBreathing.h"
#include "Sim/LifeSupport/FoodSim.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Sim/LifeSupport/LifeSupportRecord.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Phase1Manager.h"
#include "Sim/ShipSimBootstrap.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Scenes {

namespace LS = Sim::LifeSupport;

namespace {

// The utilities as life support draws on them; an absent system leaves its callable empty.
LS::LifeSupportUtilities UtilitiesOf(const GameScene& game) {
    LS::LifeSupportUtilities u;
    if (Sim::Utilities::PowerSystem* power = game.powerSystem)
        u.tryConsumePowerNear = [power](Engine::CellCoord c, float amount, int r) { return power->TryConsumePowerNear(c, amount, r); };
    if (Sim::Utilities::WaterSystem* water = game.waterSystem)
        u.tryConsumeWaterNear = [water](Engine::CellCoord c, float amount, int r) { return water->TryConsumeWaterNear(c, amount, r); };
    if (Sim::Utilities::WasteSystem* waste = game.wasteSystem)
        u.addWasteNear = [waste](Engine::CellCoord c, float amount, int r) { return waste->AddWasteNear(c, amount, r); };
    return u;
}

}  // namespace

void AddLifeSupport(Engine::Scene& scene, GameScene& game) {
    Engine::Host& host = scene.GetHost();
    auto& crops = scene.CreateObject("Crops").AddComponent<LS::CropDatabase>();
    crops.LoadFromAssets(host.assets, host.log);
    game.crops = &crops;

    auto& breathing = game.crew->Object().AddComponent<LS::CrewRosterBreathing>();
    breathing.crew = game.crew;

    auto& oxygen = scene.CreateObject("Oxygen").AddComponent<LS::OxygenSim>();
    oxygen.crewManager = &breathing;
    oxygen.buildController = game.build;
    oxygen.cropDb = &crops;
    oxygen.utilities = UtilitiesOf(game);
    oxygen.secondsPerDay = game.dayClock->secondsPerDay;
    game.oxygen = &oxygen;

    auto& hydro = scene.CreateObject("Hydroponics").AddComponent<LS::HydroponicsSim>();
    hydro.build = game.build;
    hydro.jobManager = game.jobs;
    hydro.cropDb = &crops;
    hydro.utilities = UtilitiesOf(game);
    game.hydroponics = &hydro;

    auto& food = scene.CreateObject("Food").AddComponent<LS::FoodSim>();
    food.resourceWorld = game.resourceWorld;
    food.grid = game.grid;
    game.food = &food;

    auto& airlocks = scene.CreateObject("Airlocks").AddComponent<LS::Airlocks>();
    airlocks.build = game.build;
    game.airlocks = &airlocks;

    auto& record = scene.CreateObject("LifeSupportRecord").AddComponent<LS::LifeSupportRecord>();
    record.dayClock = game.dayClock;
    record.oxygen = &oxygen;
    record.crew = game.crew;
    game.lifeSupportRecord = &record;

    // The crew breathe the rooms' air, harvest by the catalogue and report what they bring in;
    // the room rebuild hands the rooms to the air. The crops and the food record are daily systems
    // (see ListDailySystems in the root).
    game.crew->oxygenSim = &oxygen;
    game.crew->pawnTemplate.cropDb = &crops;
    game.crew->pawnTemplate.harvestLog = &food;
    game.shipSim->oxygenSim = &oxygen;
}

}  // namespace Tolvaran::Scenes
