/*
 * Builds the limits for checking a scenario from a live scene: zone names from the enum's range,
 * grid and item lookups from the BuildController, and the crop lookup from the hydroponics
 * database.
 */
#include "Headless/ScenarioActions.h"

#include "Construction/BuildController.h"
#include "Engine/Scene.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::Headless {

ScenarioLimits LimitsForGameScene(Engine::Scene& scene) {
    ScenarioLimits limits;
    for (int z = Zones::kFirstZoneType; z <= Zones::kLastZoneType; ++z)
        limits.zoneNames.push_back(Zones::ZoneTypeName(static_cast<Zones::ZoneType>(z)));
    auto* build = scene.FindComponent<Construction::BuildController>();
    // Without a build controller the default 80 by 80 grid stays and item and crop ids go
    // unchecked.
    if (!build) return limits;
    limits.gridOrigin = build->originCell;
    limits.gridWidth = build->gridSize.x;
    limits.gridHeight = build->gridSize.y;
    // The lambdas keep raw pointers, so the limits must not outlive the scene's components.
    limits.itemExists = [build](const std::string& id) { return build->Catalogue().FindBuildItemById(id) != nullptr; };
    limits.whyItemMissing = [build](const std::string& id) { return build->Catalogue().SkippedFileReason(id); };
    if (auto* hydro = scene.FindComponent<Sim::LifeSupport::HydroponicsSim>(); hydro && hydro->cropDb) {
        const Sim::LifeSupport::CropDatabase* crops = hydro->cropDb;
        limits.cropExists = [crops](const std::string& id) { return crops->Get(id) != nullptr; };
    }
    return limits;
}

}  // namespace Tolvaran::Headless
