#include <gtest/gtest.h>

#include <string>

#include "Engine/JsonDocument.h"
#include "Grid/CellDataFields.h"
#include "Grid/CellDataJson.h"
#include "Save/SaveGameJson.h"

using namespace Tolvaran;
using Engine::Json;
using Save::SaveGameData;

namespace {

// Far above what the small run needs, so the cap plays no part until the last check, which looks
// for the exact count.
constexpr std::size_t kValueCap = 100000;

Save::SaveLimits Limits() {
    Save::SaveLimits limits;
    // These are the two build items that SmallRun uses, which makes "tower" an unknown one below.
    // The crop "kelp" is accepted without being listed, so crop ids are not held to this rule.
    limits.isKnownItem = [](const std::string& id) { return id == "wall" || id == "door"; };
    return limits;
}

// A small 6 x 4 run whose cells use every kind of value, negative coordinates included.
SaveGameData SmallRun() {
    SaveGameData d;
    d.savedAtUtc = "2026-12-24T04:00:00.0000000Z";
    d.config.seedString = "seed";
    d.config.mapSize = {6, 4};
    d.dayClock.day = 3;
    for (int i = 0; i < 5; ++i) {
        Construction::SavedCell c;
        c.cell = {i - 3, -2 + i % 3, 0};
        c.data.Type = static_cast<Grid::CellType>(i % 4);
        c.data.RoomId = i - 1;
        c.data.ObjectItemId = i == 2 ? "door" : "";
        c.data.Object = static_cast<Grid::ObjectType>(i == 2 ? 1 : 0);
        c.data.DoorSealed = i == 2;
        c.data.HasBlueprint = i == 4;
        c.data.BlueprintItemId = i == 4 ? "wall" : "";
        c.data.BlueprintPriority = i - 1;
        c.data.HydroCropId = i == 3 ? "kelp" : "";
        c.data.HydroStageT = 0.1f * static_cast<float>(i);
        c.data.HydroMaintenanceT = -2.5e-7f;
        c.data.BedAssignedCrewId = -1;
        c.data.BedRootX = i;
        d.layout.cells.push_back(c);
    }
    // Neighbours holding the same record, as the floor of a room does.
    for (int i = 0; i < 3; ++i) {
        Construction::SavedCell same = d.layout.cells[i == 1 ? 4 : 0];
        same.cell = {2, i - 1, 0};
        d.layout.cells.push_back(same);
    }
    Core::Resources::SavedResourceStack stack;
    stack.amount = 12;
    stack.cell = {1, 1, 0};
    d.resources.stacks.push_back(stack);
    return d;
}

// What the general read makes of the text: the record's file text, or the refusal.
std::string GeneralRead(const std::string& text) {
    Engine::JsonDocument document;
    Json tree;
    std::string reason;
    // The document parser goes first. Where it does not read the text, ParseJson decides whether
    // it is valid JSON at all, and its tree is turned into a document so that both routes end in
    // the same SaveGameFromJson.
    if (document.Parse(text, kValueCap) != Engine::JsonDocument::ParseResult::Read) {
        if (!Engine::ParseJson(text, tree, reason)) return "refused: " + reason;
        document = Engine::JsonDocument::FromTree(tree);
    }
    SaveGameData d;
    if (!Save::SaveGameFromJson(document.Root(), Limits(), d, reason)) return "refused: " + reason;
    // Writing the record back gives one string to compare. A refusal starts with "refused: "
    // instead, so it cannot pass for a file and its reason shows in the failed check.
    return Save::SaveGameToText(d);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // Without this check a pattern that no longer matches would leave the text intact, and the
    // case would test a good file. Only the first match is replaced, which for most cell keys lies
    // in the first cell.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(SaveGameFastReader, ReadsAWrittenFileToTheRecordTheGeneralReadMakes) {
    const std::string text = Save::SaveGameToText(SmallRun());
    SaveGameData fast;
    ASSERT_TRUE(Save::SaveGameFromWrittenText(text, Limits(), kValueCap, fast));
    EXPECT_EQ(fast.layout.cells, SmallRun().layout.cells);
    EXPECT_EQ(Save::SaveGameToText(fast), GeneralRead(text));
    EXPECT_EQ(Save::SaveGameToText(fast), text);

    // Text other than plain ASCII outside the cells (a seed typed with accents) is read too.
    SaveGameData accented = SmallRun();
    accented.config.seedString = "Zo\xc3\xab";
    const std::string accentedText = Save::SaveGameToText(accented);
    ASSERT_TRUE(Save::SaveGameFromWrittenText(accentedText, Limits(), kValueCap, fast));
    EXPECT_EQ(fast.config.seedString, "Zo\xc3\xab");
    EXPECT_EQ(Save::SaveGameToText(fast), GeneralRead(accentedText));

    // No cells at all is a written file too.
    SaveGameData empty = SmallRun();
    empty.layout.cells.clear();
    ASSERT_TRUE(Save::SaveGameFromWrittenText(Save::SaveGameToText(empty), Limits(), kValueCap, fast));
    EXPECT_TRUE(fast.layout.cells.empty());
    EXPECT_EQ(fast.resources.stacks.size(), 1u);
}

// Every text that is not a written file the general read takes is left to the general read:
// the quick read never takes what it refuses, nor reads a value otherwise.
TEST(SaveGameFastReader, LeavesEveryOtherTextToTheGeneralRead) {
    const std::string good = Save::SaveGameToText(SmallRun());
    const std::string firstCell = "{\"cell\":{\"x\":-3,\"y\":-2,\"z\":0},\"data\":{\"Type\":0,";
    ASSERT_NE(good.find(firstCell), std::string::npos);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a whole number where a float goes", Replaced(good, "\"HydroMaintenanceT\":-2.5e-07", "\"HydroMaintenanceT\":0")},
        {"a float where a whole number goes", Replaced(good, "\"RoomId\":-1", "\"RoomId\":-1.0")},
        {"a whole number past 32 bits", Replaced(good, "\"RoomId\":-1", "\"RoomId\":2147483648")},
        {"a leading zero", Replaced(good, "\"RoomId\":-1", "\"RoomId\":01")},
        {"a float past the saved range", Replaced(good, "\"HydroMaintenanceT\":-2.5e-07", "\"HydroMaintenanceT\":1e31")},
        {"a float past a double", Replaced(good, "\"HydroMaintenanceT\":-2.5e-07", "\"HydroMaintenanceT\":1e400")},
        {"a cell type past the last", Replaced(good, "\"Type\":0,", "\"Type\":4,")},
        {"a negative enumeration", Replaced(good, "\"Type\":0,", "\"Type\":-1,")},
        {"text where a flag goes", Replaced(good, "\"IsBed\":false", "\"IsBed\":\"no\"")},
        {"an unknown build item", Replaced(good, "\"BlueprintItemId\":\"wall\"", "\"BlueprintItemId\":\"tower\"")},
        {"an escape in a text", Replaced(good, "\"kelp\"", "\"ke\\u006cp\"")},
        {"text past its length", Replaced(good, "\"kelp\"", "\"" + std::string(5000, 'k') + "\"")},
        {"a cell off the map's reach", Replaced(good, "{\"x\":-3,\"y\":-2", "{\"x\":-7,\"y\":-2")},
        {"a cell off the ship's plane", Replaced(good, "\"y\":-2,\"z\":0", "\"y\":-2,\"z\":1")},
        {"a repeated key", Replaced(good, "\"IsBed\":false,", "\"IsBed\":false,\"IsBed\":true,")},
        {"keys in another order", Replaced(good, "{\"x\":-3,\"y\":-2,\"z\":0}", "{\"y\":-2,\"x\":-3,\"z\":0}")},
        {"a key left out", Replaced(good, "\"RoomId\":-1,", "")},
        {"a record cut short", Replaced(good, firstCell, "{\"cell\":{\"x\":-3,\"y\":-2,\"z\":0}},\n    " + firstCell)},
        {"the text cut short", good.substr(0, good.size() / 2)},
        {"something after the root", good + "]"},
        {"cells twice", Replaced(good, "\"utilityCells\":", "\"cells\": [],\n  \"utilityCells\":")},
        {"cells inside another value", Replaced(Replaced(good, "\"cells\":", "\"cellz\":"), "\"seed\":",
                                                "\"cells\":[" + firstCell + "}}],\"seed\":")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameData fast;
        EXPECT_FALSE(Save::SaveGameFromWrittenText(c.text, Limits(), kValueCap, fast));
    }

    // More cells than the map holds, every one of them within its reach.
    SaveGameData crowded = SmallRun();
    crowded.config.mapSize = {2, 2};
    crowded.layout.cells.assign(5, crowded.layout.cells[4]);
    for (Construction::SavedCell& c : crowded.layout.cells) c.cell = {0, 0, 0};
    SaveGameData fast;
    EXPECT_FALSE(Save::SaveGameFromWrittenText(Save::SaveGameToText(crowded), Limits(), kValueCap, fast));
    crowded.layout.cells.resize(4);
    EXPECT_TRUE(Save::SaveGameFromWrittenText(Save::SaveGameToText(crowded), Limits(), kValueCap, fast));

    // Values past the cap are counted across the list and the rest of the file.
    Engine::JsonDocument document;
    std::size_t values = 0;
    for (std::size_t cap = 1; cap < kValueCap; ++cap)
        if (document.Parse(good, cap) == Engine::JsonDocument::ParseResult::Read) {
            values = cap;
            break;
        }
    EXPECT_TRUE(Save::SaveGameFromWrittenText(good, Limits(), values, fast));
    EXPECT_FALSE(Save::SaveGameFromWrittenText(good, Limits(), values - 1, fast));
}

namespace {

// Gives every field of a cell record a value of its own, none the default, each at the top of
// its range where it has one, so a field a reader or writer drops or reads as another shows.
struct DistinctValues {
    int next = 1;
    template <typename E>
    void Enum(std::string_view, E& value, int last) { value = static_cast<E>(last); }
    void Int(std::string_view, int& value, int min, int max) { value = max < 1000000 ? max : min < 0 ? -(next++) : next++; }
    void Bool(std::string_view, bool& value) { value = true; }
    void Float(std::string_view, float& value) { value = 0.25f * static_cast<float>(next++); }
    void ItemId(std::string_view, std::string& value) { value = "door"; }
    void Text(std::string_view, std::string& value) { value = "text" + std::to_string(next++); }
};

}  // namespace

// One list describes the cell record to the writer, both reads and the record's JSON: each of
// them gives back every field as it was written.
TEST(SaveGameFastReader, EveryFieldOfACellRecordComesBackThroughEachRead) {
    SaveGameData run = SmallRun();
    Grid::CellData full;
    Grid::VisitCellDataFields(full, DistinctValues{});
    ASSERT_NE(full, Grid::CellData{});
    run.layout.cells[1].data = full;
    const std::string text = Save::SaveGameToText(run);

    SaveGameData fast;
    ASSERT_TRUE(Save::SaveGameFromWrittenText(text, Limits(), kValueCap, fast));
    EXPECT_EQ(fast.layout.cells[1].data, full);
    EXPECT_EQ(GeneralRead(text), text);

    Grid::CellData fromJson;
    Grid::from_json(Json(full), fromJson);
    EXPECT_EQ(fromJson, full);
}
