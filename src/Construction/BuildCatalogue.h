#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Construction/BuildCostsSO.h"
#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Construction/VisualLibrary.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Engine {
class AssetStore;
class Log;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Construction {

// What one catalogue load did; every error line was also written to the log.
struct CatalogueLoadReport {
    int itemsLoaded = 0;
    int itemsSkipped = 0;
    std::vector<std::string> errors;

    bool Clean() const { return errors.empty(); }
};

// The loaded build items in list order, with the visual sets and cost tables they came with.
class BuildCatalogue : public IBuildItemLookup {
public:
    // Loads the visual sets (visualsPath), the cost tables (buildPath/Costs) and then every
    // item file directly under buildPath, appended in the order the asset store returns them.
    // Each problem is one error line naming the file and the field; the rest still loads.
    CatalogueLoadReport LoadFromAssets(const Engine::AssetStore& assets, Engine::Log& log,
                                       const std::string& buildPath = "Build",
                                       const std::string& visualsPath = "Visuals");

    // The list set directly (a scene that does not load from assets, tests).
    void SetItems(std::vector<BuildItemSO> items);
    void AddItem(BuildItemSO item);
    void Clear();

    const std::vector<std::shared_ptr<const BuildItemSO>>& Items() const { return _items; }

    // The first item in list order whose id equals `id` exactly, or nullptr.
    const BuildItemSO* FindBuildItemById(const std::string& id) const override;
    // The first item in list order whose taskType equals `taskType`, or nullptr. Used when a
    // stored id finds nothing.
    const BuildItemSO* FindBuildItemFallback(Jobs::TaskType taskType) const;

    // Why no item of this id loaded, when its catalogue file was skipped ("its catalogue file
    // was skipped: assets/Build/wall.json: field \"size\" ..."); empty otherwise.
    std::string SkippedFileReason(const std::string& id) const;

    const VisualLibrary& Visuals() const { return _visuals; }
    VisualLibrary& Visuals() { return _visuals; }
    // A cost table by id, or nullptr.
    std::shared_ptr<const BuildCostsSO> FindBuildCosts(const std::string& id) const;

private:
    void LoadBuildCosts(const Engine::AssetStore& assets, const std::string& folder, std::vector<std::string>& errors);

    std::vector<std::shared_ptr<const BuildItemSO>> _items;
    std::unordered_map<std::string, const BuildItemSO*> _firstById;  // first item per id, for fast lookups
    std::unordered_map<std::string, std::string> _skippedById;      // item files that did not load, and why
    VisualLibrary _visuals;
    std::unordered_map<std::string, std::shared_ptr<const BuildCostsSO>> _costs;
};

}  // namespace Tolvaran::Construction
