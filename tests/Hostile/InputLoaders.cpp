/*
 * Feeds text held in memory to the game's own file readers and judges how they answer. KindOfPath
 * picks the reader, LoadInput runs it and collects acceptance and error lines, and CheckOutcome
 * turns a badly reported result into a sentence. The shipped build catalogue is loaded once and
 * shared by later calls.
 */
#include "Hostile/InputLoaders.h"

#include <cctype>
#include <filesystem>

#include "Construction/BuildCatalogue.h"
#include "Construction/BuildItemReader.h"
#include "Core/Resources/ResourceDefLoader.h"
#include "Engine/AssetStore.h"
#include "Engine/Host.h"
#include "Engine/Json.h"
#include "Engine/Log.h"
#include "Headless/Scenario.h"
#include "Zones/ZoneType.h"

namespace Hostile {

namespace fs = std::filesystem;
using namespace Tolvaran;

namespace {

// The static is filled on the first call and reused after that, so a long series of inputs does
// not read the asset folder again each time.
const Construction::BuildCatalogue& ShippedCatalogue() {
    static const Construction::BuildCatalogue catalogue = [] {
        Construction::BuildCatalogue c;
        Engine::Log quiet;
        c.LoadFromAssets(Engine::AssetStore(Engine::DefaultAssetDir()), quiet);
        return c;
    }();
    return catalogue;
}

// The callbacks hold a pointer to the static catalogue, not to a local, so they stay valid after
// the limits are returned.
Headless::ScenarioLimits ShippedLimits() {
    Headless::ScenarioLimits limits;
    const Construction::BuildCatalogue* catalogue = &ShippedCatalogue();
    limits.itemExists = [catalogue](const std::string& id) { return catalogue->FindBuildItemById(id) != nullptr; };
    limits.whyItemMissing = [catalogue](const std::string& id) { return catalogue->SkippedFileReason(id); };
    for (int z = Zones::kFirstZoneType; z <= Zones::kLastZoneType; ++z)
        limits.zoneNames.push_back(Zones::ZoneTypeName(static_cast<Zones::ZoneType>(z)));
    return limits;
}

// As the asset store does: a file that does not parse is one line naming it.
bool ParseAsset(const std::string& path, const std::string& text, Engine::AssetFile& file, LoadOutcome& outcome) {
    std::string reason;
    if (!Engine::ParseJson(text, file.data, reason)) {
        outcome.lines.push_back(path + ": " + reason);
        return false;
    }
    // The id is the file name without its extension: "Build/bed.json" gives "bed".
    file.id = fs::path(path).stem().string();
    file.path = path;
    return true;
}

}  // namespace

// Only the folder directly above the file counts, in any letter case: "mods/BUILD/x.json" is a
// build item. A bare file name has no folder and is taken as a scenario.
InputKind KindOfPath(const std::string& path) {
    std::string folder = fs::path(path).parent_path().filename().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // non-ASCII bytes can be.
    for (char& c : folder) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (folder == "build") return InputKind::BuildItem;
    if (folder == "resources") return InputKind::ResourceDef;
    return InputKind::Scenario;
}

LoadOutcome LoadInput(InputKind kind, const std::string& path, const std::string& text) {
    LoadOutcome outcome;
    // Scenarios are handed over as raw text because their parser does its own JSON reading; the
    // other two kinds go through ParseAsset first.
    if (kind == InputKind::Scenario) {
        Headless::Scenario scenario;
        std::string error;
        outcome.accepted = Headless::ParseScenario(text, path, ShippedLimits(), scenario, error);
        if (!outcome.accepted) outcome.lines.push_back(error);
        return outcome;
    }
    Engine::AssetFile file;
    if (!ParseAsset(path, text, file, outcome)) return outcome;
    if (kind == InputKind::BuildItem) {
        Construction::BuildItemSO item;
        outcome.accepted = Construction::ReadBuildItem(file, ShippedCatalogue().Visuals(), item, outcome.lines);
    } else {
        Core::Resources::ResourceDefSO def;
        outcome.accepted = Core::Resources::ReadResourceDef(file, def, outcome.lines);
    }
    return outcome;
}

std::string CheckOutcome(InputKind kind, const std::string& path, const LoadOutcome& outcome) {
    // This runs for accepted inputs too, so a reader that accepts a file but still reports
    // something must name the file as well.
    for (const auto& line : outcome.lines)
        if (line.find(path) == std::string::npos) return "an error line does not name the file: " + line;
    if (outcome.accepted) return {};
    if (outcome.lines.empty()) return "refused without a word";
    if (kind == InputKind::Scenario && outcome.lines.front().find('\n') != std::string::npos)
        return "a scenario refusal of more than one line: " + outcome.lines.front();
    return {};
}

}  // namespace Hostile
