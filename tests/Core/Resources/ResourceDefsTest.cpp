/*
 * Runs the definition loader over the shipped assets and over a temporary folder of good and
 * broken files. The broken inputs sit in a table that pairs each JSON text with the message it
 * must produce, and the row index becomes part of the file name. That lets the last loop tie every
 * message to the file that caused it. An unknown field is only reported, while a bad value, a
 * missing kind or a repeated key drops the whole definition.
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
    ASSERT_EQ(defs.size(), static_cast<size_t>(kResourceTypeCount));
    std::set<ResourceType> kinds;
    for (const auto& def : defs) {
        const std::string name = ResourceTypeName(def->resourceType);
        // insert gives false in second when the kind was already seen, so a duplicate is reported
        // by name.
        EXPECT_TRUE(kinds.insert(def->resourceType).second) << name;
        EXPECT_EQ(def->id, name);
        EXPECT_EQ(def->icon, "resource/" + name);
        EXPECT_FALSE(def->displayName.empty());
        EXPECT_TRUE(def->stackable);
        EXPECT_GE(def->StackLimit(), 10);
        EXPECT_FLOAT_EQ(def->tint.a, 1.0f);
        EXPECT_EQ(FindDefOfType(defs, def->resourceType), def);
    }
}

TEST(ResourceDefs, BrokenFieldsAndEmptyStacksAreRefusedNamingFileAndField) {
    // The process id separates test processes running at the same time; clearing the folder first
    // keeps stale files out of the load.
    fs::path root = fs::temp_directory_path() / ("skyvane_resdefs_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Resources");
    std::string reason;
    auto write = [&](const std::string& name, const std::string& text) {
        ASSERT_TRUE(Tolvaran::Engine::WriteTextFile((root / "Resources" / name).string(), text, reason));
    };
    write("Crate.json", R"({"resourceType": "MealLuxury", "stackable": false, "stackLimit": 9, "tint": [1, 0, 0]})");
    // 1 is the lowest limit accepted, next to the refused 0 below.
    write("Odd.json", R"({"resourceType": "Fuel", "stackLimit": 1, "colour": "red"})");
    // Each of these is skipped with the line it gives.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"resourceType": "Fuel", "stackLimit": "many"})",
         "field \"stackLimit\" must be a whole number from 1 to 10000, not \"many\"; definition skipped."},
        {R"({"resourceType": "Fuel", "stackLimit": 0})", "field \"stackLimit\" must be a whole number from 1 to 10000, not 0"},
        {R"({"resourceType": "Fuel", "stackLimit": -1})", "field \"stackLimit\" must be a whole number from 1 to 10000, not -1"},
        {R"({"resourceType": "Fuel", "stackLimit": 4294967346})", "field \"stackLimit\" must be a whole number from 1 to 10000, not 4294967346"},
        {R"({"resourceType": "Gold"})", "field \"resourceType\" has unknown value \"Gold\""},
        {R"({})", "field \"resourceType\" is missing; definition skipped."},
        {R"({"resourceType": "Fuel", "tint": [1e300, 0, 0]})", "field \"tint\" must be a colour"},
        {R"({"resourceType": "Fuel", "resourceType": "Alloys"})", "duplicate key \"resourceType\""},
    };
    // Row i becomes Bad<i>.json. The limit 4294967346 is 2^32 + 50: cut to 32 bits it would pass
    // as a valid 50, so the range has to be checked on the full value. Likewise 1e300 is a valid
    // JSON number but too large for a float colour channel.
    for (std::size_t i = 0; i < std::size(refused); ++i) write("Bad" + std::to_string(i) + ".json", refused[i].first);
    auto sink = std::make_shared<CapturingSink>();
    Log log;
    log.AddSink(sink);
    auto defs = LoadResourceDefs(AssetStore(root.string()), log);
    // The definitions are already in memory, and removing the folder here cleans up even if an
    // ASSERT below stops the test.
    fs::remove_all(root);

    ASSERT_EQ(defs.size(), 2u);
    EXPECT_EQ(defs[0]->id, "Crate");
    EXPECT_EQ(defs[0]->StackLimit(), 1);  // not stackable
    EXPECT_FLOAT_EQ(defs[0]->tint.g, 0.0f);
    EXPECT_FLOAT_EQ(defs[0]->tint.a, 1.0f);
    EXPECT_EQ(defs[1]->id, "Odd");
    // One error for each of the eight refused files, plus one for the unknown field in Odd.json,
    // makes 9.
    EXPECT_EQ(sink->Count(Tolvaran::Engine::LogLevel::Error), static_cast<int>(std::size(refused)) + 1);
    EXPECT_TRUE(sink->Contains("Odd.json: unknown field \"colour\" ignored."));
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        const std::string file = "Bad" + std::to_string(i) + ".json: ";
        bool found = false;
        // A substring search is used because some table rows hold only the start of the message.
        // The file prefix must match in the same line, so a right message about the wrong file
        // does not count.
        for (const auto& line : sink->lines) found = found || line.text.find(file + refused[i].second) != std::string::npos;
        EXPECT_TRUE(found) << file << refused[i].second;
    }
    // The only file naming Alloys is the one with the repeated key, so this also shows that a
    // refused file leaves no definition behind.
    EXPECT_EQ(FindDefOfType(defs, ResourceType::Alloys), nullptr);
}
