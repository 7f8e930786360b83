/*
 * Loads resource definitions from JSON through an AssetStore and checks both the results and the
 * errors logged on the way. One test reads the shipped assets, the other a temporary folder of
 * deliberately odd files. A capturing sink is attached to the log before each load, since the
 * loader reports problems there while still returning the definitions it could use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "Core/Resources/ResourceDefLoader.h"
#include "Engine/AssetStore.h"
#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Engine/Log.h"

using namespace Tolvaran::Core;
using namespace Tolvaran::Core::Resources;
using Tolvaran::Engine::AssetStore;
using Tolvaran::Engine::CapturingSink;
using Tolvaran::Engine::Log;
namespace fs = std::filesystem;

TEST(ResourceDefs, ShippedCatalogueHasOneDefinitionPerKind) {
    auto sink = std::make_shared<CapturingSink>();
    Log log;
    log.AddSink(sink);
    auto defs = LoadResourceDefs(AssetStore(Tolvaran::Engine::DefaultAssetDir()), log);
    EXPECT_EQ(sink->Count(Tolvaran::Engine::LogLevel::Error), 0);
    // With the count equal to the number of kinds, the uniqueness check in the loop proves that
    // each kind has exactly one definition.
    ASSERT_EQ(defs.size(), static_cast<size_t>(kResourceTypeCount));
    std::set<ResourceType> kinds;
    for (const auto& def : defs) {
        const std::string name = ResourceTypeName(def->resourceType);
        EXPECT_TRUE(kinds.insert(def->resourceType).second) << name;
        EXPECT_EQ(def->id, name);
        EXPECT_EQ(def->icon, "resource/" + name);
        EXPECT_FALSE(def->displayName.empty());
        EXPECT_TRUE(def->stackable);
        EXPECT_GE(def->StackLimit(), 10);
        EXPECT_FLOAT_EQ(def->tint.a, 1.0f);
        // This compares pointers, so the lookup must return the very object in the list, not an
        // equal one.
        EXPECT_EQ(FindDefOfType(defs, def->resourceType), def);
    }
}

TEST(ResourceDefs, BrokenFieldsAreReportedAndLimitsStayPositive) {
    // The process id keeps test processes running at the same time out of each other's folder, and
    // remove_all clears leftovers from a run with the same id.
    fs::path root = fs::temp_directory_path() / ("skyvane_resdefs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Resources");
    std::string reason;
    // ASSERT_TRUE returns from the enclosing function, here the lambda, which must therefore
    // return void.
    auto write = [&](const char* name, const char* text) {
        ASSERT_TRUE(Tolvaran::Engine::WriteTextFile((root / "Resources" / name).string(), text, reason));
    };
    write("Crate.json", R"({"resourceType": "MealLuxury", "stackable": false, "stackLimit": 9, "tint": [1, 0, 0]})");
    write("Odd.json", R"({"resourceType": "Fuel", "stackLimit": 0, "colour": "red"})");
    write("Bad.json", R"({"resourceType": "Fuel", "stackLimit": "many"})");
    write("Worse.json", R"({"resourceType": "Gold"})");
    auto sink = std::make_shared<CapturingSink>();
    Log log;
    log.AddSink(sink);
    auto defs = LoadResourceDefs(AssetStore(root.string()), log);
    // The folder goes before the assertions, so a failing ASSERT cannot leave it behind.
    fs::remove_all(root);

    ASSERT_EQ(defs.size(), 2u);
    // The JSON holds no id, so "Crate" comes from the file name.
    EXPECT_EQ(defs[0]->id, "Crate");
    EXPECT_EQ(defs[0]->StackLimit(), 1);  // not stackable
    EXPECT_FLOAT_EQ(defs[0]->tint.g, 0.0f);
    // The tint lists three numbers, so alpha takes its default of 1.
    EXPECT_FLOAT_EQ(defs[0]->tint.a, 1.0f);
    EXPECT_EQ(defs[1]->id, "Odd");
    EXPECT_EQ(defs[1]->StackLimit(), 1);  // a stackable kind holds at least one unit
    // Odd.json logs one error for its unknown field yet still loads; Bad.json and Worse.json log
    // one each and are skipped.
    EXPECT_EQ(sink->Count(Tolvaran::Engine::LogLevel::Error), 3);
    EXPECT_TRUE(sink->Contains("Odd.json: unknown field \"colour\" ignored."));
    EXPECT_TRUE(sink->Contains("Bad.json: field \"stackLimit\" must be an integer; definition skipped."));
    EXPECT_TRUE(sink->Contains("Worse.json: field \"resourceType\" has unknown value \"Gold\""));
    EXPECT_EQ(FindDefOfType(defs, ResourceType::Alloys), nullptr);
}
