#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Agents/PawnWorkerSeams.h"
#include "Engine/Component.h"
#include "Sim/LifeSupport/CropDefSO.h"

namespace Tolvaran::Engine {
class AssetStore;
class Log;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Sim::LifeSupport {

// What one crop catalogue load did; every error line was also written to the log.
struct CropLoadReport {
    int cropsLoaded = 0;
    int cropsSkipped = 0;
    std::vector<std::string> errors;
};

// The crop catalogue: every crop a tray can grow, in catalogue order, found by id. Harvests
// read their yields through it. The game scene holds one, loaded when the scene is made.
class CropDatabase : public Engine::Component, public Agents::WorkerCropCatalogue {
public:
    // Appends every crop file directly under `path` (file-name order). An unknown field is
    // reported and ignored; a field of the wrong type or a negative amount skips the crop.
    // Each problem is one error line naming the file and the field.
    CropLoadReport LoadFromAssets(const Engine::AssetStore& assets, Engine::Log& log, const std::string& path = "Crops");

    void Add(CropDefSO crop);
    void Clear();

    // Catalogue order, as the inspector's crop choice lists them.
    const std::vector<std::shared_ptr<const CropDefSO>>& AllCrops() const { return _crops; }
    // The crop with that id (a later entry with the same id wins), or nullptr; nullptr for "".
    const CropDefSO* Get(const std::string& cropId) const;
    // The crop's first definition of `stage`; its first stage when none matches; all zero
    // without a crop or stages.
    static StageDef GetStage(const CropDefSO* crop, GrowthStage stage);

    bool TryGetYield(const std::string& cropId, GrowthStage stage, Agents::WorkerCropYield& out) const override;

private:
    std::vector<std::shared_ptr<const CropDefSO>> _crops;
    std::unordered_map<std::string, const CropDefSO*> _byId;
};

}  // namespace Tolvaran::Sim::LifeSupport
