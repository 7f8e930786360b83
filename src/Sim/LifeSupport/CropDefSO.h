#pragma once
#include <string>
#include <vector>

#include "Core/ResourceType.h"
#include "Sim/GrowthStageType.h"

namespace Tolvaran::Sim::LifeSupport {

// One growth stage of a crop.
struct StageDef {
    GrowthStage stage = GrowthStage::Seed;
    float durationSeconds = 0.0f;      // stage timer value at which the stage ends; 0: never ends
    float o2PerTick = 0.0f;            // oxygen the planted crop adds to its room per oxygen tick
    float maintenanceInterval = 0.0f;  // maintenance timer value at which care is asked for; 0: never
    int yieldAmount = 0;               // harvest yield in this stage; 0: the crop's base yield
};

// A crop a hydroponics tray can grow, from the crop catalogue.
struct CropDefSO {
    std::string cropId;  // the key trays store
    std::string displayName;
    std::string icon;
    std::vector<StageDef> stages;
    HarvestMode harvestMode = HarvestMode::None;
    GrowthStage bestHarvestStage = GrowthStage::Mature;
    bool harvestEndsPlant = true;
    Core::ResourceType yieldType = Core::ResourceType::RawFood;
    int baseYieldAmount = 1;
};

const char* GrowthStageName(GrowthStage stage);
const char* HarvestModeName(HarvestMode mode);

}  // namespace Tolvaran::Sim::LifeSupport
