/*
 * Turns asset files into build items and cost tables and answers lookups on them. A load runs
 * visuals, then cost tables, then items, gathering problems in one report that is logged at the
 * end. A file that fails is left out and the rest goes on; for item files the reason is kept by
 * id. Items enter through AddItem, which keeps the ordered list and the id index in step.
 */
#include "Construction/BuildCatalogue.h"

#include "Construction/BuildItemReader.h"
#include "Construction/CatalogueJson.h"
#include "Engine/AssetStore.h"
#include "Engine/Log.h"

namespace Tolvaran::Construction {

namespace {

const std::vector<FieldReader<BuildCostsSO>>& BuildCostFields() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const std::vector<FieldReader<BuildCostsSO>> kFields = {
        IntField("Scaffold_Alloys", &BuildCostsSO::Scaffold_Alloys, 0, kMaxBuildCost),
        IntField("Floor_Alloys", &BuildCostsSO::Floor_Alloys, 0, kMaxBuildCost),
        IntField("Wall_Alloys", &BuildCostsSO::Wall_Alloys, 0, kMaxBuildCost),
        IntField("Door_Alloys", &BuildCostsSO::Door_Alloys, 0, kMaxBuildCost),
        IntField("Door_Electronics", &BuildCostsSO::Door_Electronics, 0, kMaxBuildCost),
        IntField("Hydro_Alloys", &BuildCostsSO::Hydro_Alloys, 0, kMaxBuildCost),
        IntField("Hydro_Electronics", &BuildCostsSO::Hydro_Electronics, 0, kMaxBuildCost),
        IntField("Hydro_Substrate", &BuildCostsSO::Hydro_Substrate, 0, kMaxBuildCost),
        IntField("Engine_Alloys", &BuildCostsSO::Engine_Alloys, 0, kMaxBuildCost),
        IntField("Command_Alloys", &BuildCostsSO::Command_Alloys, 0, kMaxBuildCost),
        IntField("Command_Electronics", &BuildCostsSO::Command_Electronics, 0, kMaxBuildCost),
    };
    return kFields;
}

// The line that made an item unusable (the last one), without the log prefix and the verdict:
// "<file>: field \"size\" must be ...".
std::string WhySkipped(std::string line) {
    const std::string prefix = "BuildCatalogue: ";
    const std::string verdict = "; item skipped.";
    if (line.rfind(prefix, 0) == 0) line.erase(0, prefix.size());
    // The size test comes first because the subtraction is unsigned and would wrap on a line
    // shorter than the verdict. A line without the prefix or the verdict keeps that part as it is.
    if (line.size() >= verdict.size() && line.compare(line.size() - verdict.size(), verdict.size(), verdict) == 0)
        line.erase(line.size() - verdict.size());
    return line;
}

// Matches only at the start of the store's message, so the check depends on that exact wording.
bool IsMissingFolder(const std::string& storeError) { return storeError.rfind("asset folder not found", 0) == 0; }

}  // namespace

CatalogueLoadReport BuildCatalogue::LoadFromAssets(const Engine::AssetStore& assets, Engine::Log& log,
                                                   const std::string& buildPath, const std::string& visualsPath) {
    CatalogueLoadReport report;
    // The visuals must be in place before the item loop, because ReadBuildItem is handed them.
    _visuals.Load(assets, visualsPath, report.errors);
    LoadBuildCosts(assets, buildPath + "/Costs", report.errors);

    std::vector<std::string> storeErrors;
    std::vector<Engine::AssetFileProblem> unreadable;
    auto files = assets.LoadAll(buildPath, &storeErrors, &unreadable);
    for (const auto& e : storeErrors) report.errors.push_back("BuildCatalogue: " + e);
    for (const auto& problem : unreadable) {  // a file that cannot be read or is not valid JSON
        // These files never reach the loop below, so they are counted as skipped here.
        _skippedById[problem.id] = problem.reason;
        ++report.itemsSkipped;
    }
    for (const auto& file : files) {
        BuildItemSO item;
        std::vector<std::string> itemErrors;
        bool usable = ReadBuildItem(file, _visuals, item, itemErrors);
        if (usable) {
            AddItem(std::move(item));
            ++report.itemsLoaded;
        } else {
            // Read before the loop below moves the lines out of itemErrors. With no line to quote,
            // the file path stands in as the reason.
            _skippedById[file.id] = itemErrors.empty() ? file.path : WhySkipped(itemErrors.back());
            ++report.itemsSkipped;
        }
        // Runs for usable items too, so an item can load and still leave errors in the report.
        for (auto& line : itemErrors) report.errors.push_back(std::move(line));
    }
    for (const auto& line : report.errors) log.Error(line);
    return report;
}

void BuildCatalogue::LoadBuildCosts(const Engine::AssetStore& assets, const std::string& folder,
                                    std::vector<std::string>& errors) {
    std::vector<std::string> storeErrors;
    auto files = assets.LoadAll(folder, &storeErrors);
    for (const auto& e : storeErrors)
        if (!IsMissingFolder(e)) errors.push_back("BuildCatalogue: " + e);
    for (const auto& file : files) {
        BuildCostsSO costs;
        RecordReadResult result = ReadRecord(file.data, BuildCostFields(), costs);
        for (auto& line : DescribeRecordProblems("BuildCatalogue", file.path, result, "cost table"))
            errors.push_back(std::move(line));
        if (!result.Usable()) continue;
        costs.id = file.id;
        // A later table with the same id replaces the earlier one, unlike items, where the first
        // keeps the id.
        _costs[file.id] = std::make_shared<const BuildCostsSO>(std::move(costs));
    }
}

void BuildCatalogue::SetItems(std::vector<BuildItemSO> items) {
    Clear();
    for (auto& item : items) AddItem(std::move(item));
}

void BuildCatalogue::AddItem(BuildItemSO item) {
    auto owned = std::make_shared<const BuildItemSO>(std::move(item));
    // The index holds a raw pointer into the shared object, which stays put when _items grows.
    // try_emplace leaves an existing entry alone: of two items with id "wall", both are listed but
    // the first is the one found by id.
    _firstById.try_emplace(owned->id, owned.get());
    _items.push_back(std::move(owned));
}

// List and index must be emptied together, or the index would point at freed items. Visuals and
// cost tables are kept.
void BuildCatalogue::Clear() {
    _items.clear();
    _firstById.clear();
    _skippedById.clear();
}

std::string BuildCatalogue::SkippedFileReason(const std::string& id) const {
    auto it = _skippedById.find(id);
    if (it == _skippedById.end()) return {};
    return "its catalogue file was skipped: " + it->second;
}

const BuildItemSO* BuildCatalogue::FindBuildItemById(const std::string& id) const {
    auto it = _firstById.find(id);
    return it == _firstById.end() ? nullptr : it->second;
}

// Walks the list, so the order in which items were added decides which one stands in for a task
// kind.
const BuildItemSO* BuildCatalogue::FindBuildItemFallback(Jobs::TaskType taskType) const {
    for (const auto& item : _items)
        if (item->taskType == taskType) return item.get();
    return nullptr;
}

std::shared_ptr<const BuildCostsSO> BuildCatalogue::FindBuildCosts(const std::string& id) const {
    auto it = _costs.find(id);
    return it == _costs.end() ? nullptr : it->second;
}

}  // namespace Tolvaran::Construction
