/*
 * Loads the crop files into a catalogue and answers lookups by id. LoadFromAssets passes each file
 * to ReadCrop and hands the good ones to Add, which fills both the ordered list and the id index;
 * Get, and TryGetYield through it, read that index.
 */
#include "Sim/LifeSupport/CropDatabase.h"

#include "Engine/AssetStore.h"
#include "Engine/Log.h"
#include "Sim/LifeSupport/CropReader.h"

namespace Tolvaran::Sim::LifeSupport {

const char* GrowthStageName(GrowthStage stage) {
    switch (stage) {
        case GrowthStage::Seed: return "Seed";
        case GrowthStage::Young: return "Young";
        case GrowthStage::Mature: return "Mature";
        case GrowthStage::Old: return "Old";
        case GrowthStage::Dead: return "Dead";
    }
    return "Seed";
}

const char* HarvestModeName(HarvestMode mode) {
    switch (mode) {
        case HarvestMode::None: return "None";
        case HarvestMode::AutoAtBestStage: return "AutoAtBestStage";
        case HarvestMode::ManualAnytime: return "ManualAnytime";
    }
    return "None";
}

CropLoadReport CropDatabase::LoadFromAssets(const Engine::AssetStore& assets, Engine::Log& log,
                                            const std::string& path) {
    CropLoadReport report;
    std::vector<std::string> storeErrors;
    auto files = assets.LoadAll(path, &storeErrors);
    for (const auto& e : storeErrors) {
        report.errors.push_back("CropDatabase: " + e);
        // The search from position 0 tests for a prefix: a missing folder is an error but no crop
        // was skipped by it.
        if (e.rfind("asset folder not found", 0) != 0) ++report.cropsSkipped;  // a file that is not JSON
    }
    for (const auto& file : files) {
        CropDefSO crop;
        // ReadCrop can add error lines for a crop it accepts, such as an ignored unknown field, so
        // errors may be filled while nothing was skipped.
        if (ReadCrop(file, crop, report.errors)) {
            Add(std::move(crop));
            ++report.cropsLoaded;
        } else {
            ++report.cropsSkipped;
        }
    }
    for (const auto& line : report.errors) log.Error(line);
    return report;
}

// Each crop sits in its own allocation, so the plain pointers in the index stay valid when the
// list grows. With a repeated id both crops stay in the list and the index points to the later
// one; a crop without an id is only in the list.
void CropDatabase::Add(CropDefSO crop) {
    auto stored = std::make_shared<const CropDefSO>(std::move(crop));
    if (!stored->cropId.empty()) _byId[stored->cropId] = stored.get();
    _crops.push_back(std::move(stored));
}

// Pointers handed out by Get are not valid after this unless someone else still shares the crop.
void CropDatabase::Clear() {
    _crops.clear();
    _byId.clear();
}

const CropDefSO* CropDatabase::Get(const std::string& cropId) const {
    if (cropId.empty()) return nullptr;
    auto it = _byId.find(cropId);
    return it == _byId.end() ? nullptr : it->second;
}

StageDef CropDatabase::GetStage(const CropDefSO* crop, GrowthStage stage) {
    if (!crop || crop->stages.empty()) return StageDef{};
    for (const auto& s : crop->stages)
        if (s.stage == stage) return s;
    return crop->stages.front();
}

// Hands over the stage amount and the base amount without choosing between them. For an unknown
// crop `out` is left untouched.
bool CropDatabase::TryGetYield(const std::string& cropId, GrowthStage stage, Agents::WorkerCropYield& out) const {
    const CropDefSO* crop = Get(cropId);
    if (!crop) return false;
    out.stageYieldAmount = GetStage(crop, stage).yieldAmount;
    out.baseYieldAmount = crop->baseYieldAmount;
    out.yieldType = crop->yieldType;
    out.harvestEndsPlant = crop->harvestEndsPlant;
    return true;
}

}  // namespace Tolvaran::Sim::LifeSupport
