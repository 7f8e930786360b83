/*
 * Tests how the build catalogue is read from disk and searched, using small asset folders written
 * for the purpose. A test creates a folder, adds JSON files, loads them into a fresh catalogue
 * with a capturing log sink, and then compares the items, the report and the error lines. Files
 * must be written before the load, and both sink and catalogue belong to the test. The look-up and
 * rule tests at the end need no files and build their items in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Construction/BuildCatalogue.h"
#include "Construction/BuildItemRules.h"
#include "Construction/VisualLibrary.h"
#include "Engine/AssetStore.h"
#include "Engine/Files.h"
#include "Engine/Log.h"

using namespace Tolvaran::Construction;
using Tolvaran::Engine::AssetStore;
using Tolvaran::Engine::CapturingSink;
using Tolvaran::Engine::Log;
using Tolvaran::Jobs::TaskType;
namespace fs = std::filesystem;

namespace {

// A throw-away asset folder with a small catalogue written by each test.
class CatalogueFolder {
public:
    // The process id keeps parallel runs apart, and the name keeps the tests of one process apart,
    // so each test needs a name of its own. A minimal set of visuals is written first, so that
    // items can refer to "hull", "plain" and "wire".
    explicit CatalogueFolder(const std::string& name)
        : _root(fs::temp_directory_path() / ("skyvane_catalogue_" + name + "_" + std::to_string(::getpid()))) {
        // Clears what an interrupted run may have left under the same name; a stale item file
        // would otherwise be loaded and upset the counts.
        fs::remove_all(_root);
        fs::create_directories(_root / "Build");
        // Lists only two of the sixteen masks on purpose: the first test checks how the rest are
        // filled.
        Write("Visuals/WallSets/hull.json", R"({"tilesByMask": ["wall/0", "wall/1"], "fallbackTile": "wall/0"})");
        Write("Visuals/DoorSets/plain.json",
              R"({"closedVertical": "door/v/closed", "closedHorizontal": "door/h/closed",
                  "openVertical": "door/v/open", "openHorizontal": "door/h/open"})");
        Write("Visuals/ConduitSets/wire.json",
              R"({"straightFull": "conduit/power/5", "crossFull": "conduit/power/15"})");
        Write("Visuals/TileSets/basic.json", R"({"FloorTile": "floor", "WallTile": "wall/0"})");
    }
    // Removes the folder even when a fatal assertion leaves the test early, since the destructor
    // still runs.
    ~CatalogueFolder() { fs::remove_all(_root); }

    // Returns void because ASSERT_TRUE needs that. A failed write ends only this call; the test
    // goes on with the failure recorded.
    void Write(const std::string& relative, const std::string& text) {
        // Creates missing parent folders, so a path such as "Build/Costs/default.json" works
        // without preparation.
        fs::create_directories((_root / relative).parent_path());
        std::string reason;
        ASSERT_TRUE(Tolvaran::Engine::WriteTextFile((_root / relative).string(), text, reason)) << reason;
    }

    // Uses a new store and log on each call. The sink is only borrowed from the caller, hence the
    // empty deleter, and stays readable after the log is gone.
    CatalogueLoadReport Load(BuildCatalogue& catalogue, CapturingSink& sink) {
        AssetStore store(_root.string());
        Log log;
        log.AddSink(std::shared_ptr<CapturingSink>(&sink, [](CapturingSink*) {}));
        return catalogue.LoadFromAssets(store, log);
    }

private:
    fs::path _root;
};

// Counts error lines that contain both the file name and the field in double quotes. The quotes
// matter: "huge_size.json" contains the word size, but only a message about the field has it
// quoted. Both are plain substring searches, so file names in one test should not end in one
// another.
int LinesNaming(const CapturingSink& sink, const std::string& file, const std::string& field) {
    int n = 0;
    for (const auto& line : sink.lines)
        if (line.level == Tolvaran::Engine::LogLevel::Error && line.text.find(file) != std::string::npos &&
            line.text.find("\"" + field + "\"") != std::string::npos)
            ++n;
    return n;
}

}  // namespace

// Loads one item that sets a long list of fields and three sparse ones, to cover both reading and
// defaults.
TEST(CatalogueLoader, ReadsEveryKindOfFieldAndResolvesVisualSets) {
    CatalogueFolder folder("good");
    // The values differ from the defaults wherever a default would hide a field that was never
    // read. The ten rates run from 1.5 and 2 up to 10, so two swapped fields are noticed as well.
    folder.Write("Build/pump.json", R"({
        "displayName": "Pump", "icon": "icon/pump", "category": "LifeSupport", "placementKind": "Object",
        "rotatable": true, "size": [2, 3], "pivot": [1, 0], "taskType": "BuildUtilityDevice",
        "placeCellType": "Scaffold", "placeObjectType": "WaterSystem", "objectTile": "object/pump",
        "airTightDoor": true, "blocksWalkability": true, "costAlloys": 5, "costElectronics": 4,
        "costSubstrate": 3, "costFuel": 2, "buildWorkSeconds": 6.5, "deconstructWorkSeconds": 0.25,
        "requiredConstructionSkill": 3, "powerDelta": -2, "tag": "Space_Exposed", "isUtility": true,
        "utilityType": "WaterSupply", "isConduit": false, "isDevice": true, "capacity": 7, "throughput": 12,
        "waterPorts": 5, "wastePorts": 2, "powerPorts": 15, "powerUsePerDay": 1.5, "powerGenPerDay": 2,
        "waterUsePerDay": 3, "waterGenPerDay": 4, "wasteGenPerDay": 5, "wasteUsePerDay": 6,
        "oxygenUsePerDay": 7, "oxygenGenPerDay": 8, "fuelUsePerDay": 9, "fuelCapacity": 10})");
    // A visual set is named by its file name without the extension: "hull" leads to the hull.json
    // written by the constructor.
    folder.Write("Build/wall.json",
                 R"({"displayName": "Wall", "taskType": "BuildWall", "placeCellType": "Wall", "wallVisuals": "hull"})");
    // Leaves out size, cell type and work times so that their defaults can be checked below.
    folder.Write("Build/door.json", R"({"placementKind": "Object", "taskType": "BuildDoor", "doorVisuals": "plain"})");
    folder.Write("Build/wire.json",
                 R"({"taskType": "BuildUtilityConduit", "isConduit": true, "utilityType": "Power", "conduitVisuals": "wire"})");
    folder.Write("Build/Costs/default.json", R"({"Wall_Alloys": 3})");

    BuildCatalogue catalogue;
    CapturingSink sink;
    CatalogueLoadReport report = folder.Load(catalogue, sink);
    EXPECT_TRUE(report.Clean()) << (report.errors.empty() ? "" : report.errors[0]);
    EXPECT_EQ(sink.Count(Tolvaran::Engine::LogLevel::Error), 0);
    // Four files lie directly in Build. The cost table in Build/Costs is read too but does not
    // count as an item.
    EXPECT_EQ(report.itemsLoaded, 4);
    ASSERT_EQ(catalogue.Items().size(), 4u);
    EXPECT_EQ(catalogue.Items()[0]->id, "door");  // asset-store order: by file name
    EXPECT_EQ(catalogue.Items()[3]->id, "wire");

    const BuildItemSO* pump = catalogue.FindBuildItemById("pump");
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->displayName, "Pump");
    EXPECT_EQ(pump->category, BuildCategory::LifeSupport);
    EXPECT_EQ(pump->placementKind, BuildPlacementKind::Object);
    EXPECT_TRUE(pump->rotatable);
    EXPECT_EQ(pump->size, (Vector2Int{2, 3}));
    EXPECT_EQ(pump->pivot, (Vector2Int{1, 0}));
    EXPECT_EQ(pump->taskType, TaskType::BuildUtilityDevice);
    EXPECT_EQ(pump->placeCellType, Tolvaran::Grid::CellType::Scaffold);
    EXPECT_EQ(pump->placeObjectType, Tolvaran::Grid::ObjectType::WaterSystem);
    EXPECT_EQ(pump->objectTile, "object/pump");
    EXPECT_TRUE(pump->airTightDoor);
    EXPECT_TRUE(pump->blocksWalkability);
    // Packs four costs into one number, one decimal digit each: 5 + 4 * 10 + 3 * 100 + 2 * 1000 =
    // 2345. A swap of two costs would change the sum.
    EXPECT_EQ(pump->costAlloys + pump->costElectronics * 10 + pump->costSubstrate * 100 + pump->costFuel * 1000, 2345);
    EXPECT_FLOAT_EQ(pump->buildWorkSeconds, 6.5f);
    EXPECT_FLOAT_EQ(pump->deconstructWorkSeconds, 0.25f);
    EXPECT_EQ(pump->requiredConstructionSkill, 3);
    EXPECT_EQ(pump->powerDelta, -2);
    EXPECT_EQ(pump->tag, "Space_Exposed");
    EXPECT_TRUE(pump->isUtility);
    EXPECT_EQ(pump->utilityType, Tolvaran::Grid::UtilityType::WaterSupply);
    EXPECT_TRUE(pump->isDevice);
    EXPECT_FALSE(pump->isConduit);
    EXPECT_EQ(pump->capacity, 7);
    EXPECT_EQ(pump->throughput, 12);
    EXPECT_EQ(pump->waterPorts, 5);
    EXPECT_EQ(pump->wastePorts, 2);
    EXPECT_EQ(pump->powerPorts, 15);
    const float rates[] = {pump->powerUsePerDay, pump->powerGenPerDay, pump->waterUsePerDay,  pump->waterGenPerDay,
                           pump->wasteGenPerDay, pump->wasteUsePerDay, pump->oxygenUsePerDay, pump->oxygenGenPerDay,
                           pump->fuelUsePerDay,  pump->fuelCapacity};
    // Must keep the order of the array above, as the loop pairs them by index.
    const float expectedRates[] = {1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(rates[i], expectedRates[i]) << "rate " << i;

    // Defaults of fields a file leaves out.
    const BuildItemSO* door = catalogue.FindBuildItemById("door");
    // Fatal, because the pointer is read in the lines that follow.
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->size, (Vector2Int{1, 1}));
    EXPECT_EQ(door->placeCellType, Tolvaran::Grid::CellType::Floor);
    EXPECT_FLOAT_EQ(door->buildWorkSeconds, 2.0f);
    EXPECT_FLOAT_EQ(door->deconstructWorkSeconds, 1.5f);
    ASSERT_NE(door->doorVisuals, nullptr);
    // The first argument false selects the vertical picture and the second, true, the open one.
    EXPECT_EQ(door->doorVisuals->GetTile(false, true), "door/v/open");

    const BuildItemSO* wall = catalogue.FindBuildItemById("wall");
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(wall->wallVisuals, nullptr);
    EXPECT_EQ(wall->wallVisuals->tilesByMask.size(), 16u);  // a short list is padded to one entry per mask
    EXPECT_EQ(wall->wallVisuals->Get(1), "wall/1");
    // Mask 7 lies past the two listed tiles, so it shows the fallback tile.
    EXPECT_EQ(wall->wallVisuals->Get(7), "wall/0");
    ASSERT_NE(catalogue.FindBuildItemById("wire")->conduitVisuals, nullptr);

    ASSERT_NE(catalogue.Visuals().FindTileSet("basic"), nullptr);
    EXPECT_EQ(catalogue.Visuals().FindTileSet("basic")->FloorTile, "floor");
    ASSERT_NE(catalogue.FindBuildCosts("default"), nullptr);
    EXPECT_EQ(catalogue.FindBuildCosts("default")->Wall_Alloys, 3);
    // The cost file names only the wall's alloys, so the door keeps its built-in value.
    EXPECT_EQ(catalogue.FindBuildCosts("default")->Door_Alloys, 2);  // untouched default
}

// Each file has one problem, and each problem must give exactly one error line. Several of the
// broken files also lack a taskType, and the total at the end shows that this is not reported on
// top of the first problem.
TEST(CatalogueLoader, BrokenFilesAreReportedOncePerProblemAndTheRestLoads) {
    CatalogueFolder folder("broken");
    folder.Write("Build/a_good.json", R"({"displayName": "Good", "taskType": "BuildFloor", "costAlloys": 1})");
    // An unknown field is the mild case: it is reported as an error, but the item still loads.
    folder.Write("Build/b_unknown.json", R"({"displayName": "Typo", "taskType": "BuildFloor", "costAloys": 2})");
    folder.Write("Build/c_wrong_type.json", R"({"displayName": "Bad", "costAlloys": "two"})");
    // Capacity is a whole number, so 2.5 is refused and not cut down to 2.
    folder.Write("Build/d_float_for_int.json", R"({"capacity": 2.5})");
    folder.Write("Build/e_bad_enum.json", R"({"category": "Kitchen"})");
    folder.Write("Build/f_unknown_set.json", R"({"wallVisuals": "nope"})");
    // Port masks have four bits, which makes 15 the largest; 16 would need a fifth.
    folder.Write("Build/g_bad_mask.json", R"({"powerPorts": 16})");
    folder.Write("Build/h_bad_size.json", R"({"size": [1]})");
    folder.Write("Build/i_not_json.json", R"({"displayName": )");
    folder.Write("Build/j_array.json", R"([1, 2])");
    // Flags take only true or false; 1 does not stand in for true.
    folder.Write("Build/k_bool_as_int.json", R"({"isDevice": 1})");

    BuildCatalogue catalogue;
    CapturingSink sink;
    CatalogueLoadReport report = folder.Load(catalogue, sink);

    // The good file and the one with only an unknown field load; the others are skipped.
    ASSERT_EQ(catalogue.Items().size(), 2u);
    EXPECT_NE(catalogue.FindBuildItemById("a_good"), nullptr);
    const BuildItemSO* typo = catalogue.FindBuildItemById("b_unknown");
    ASSERT_NE(typo, nullptr);
    EXPECT_EQ(typo->displayName, "Typo");
    // The misspelt cost of 2 is not guessed to be meant for this field, which keeps its default of
    // 0.
    EXPECT_EQ(typo->costAlloys, 0);
    EXPECT_EQ(report.itemsLoaded, 2);
    // The eleven files split into two loaded and nine skipped.
    EXPECT_EQ(report.itemsSkipped, 9);

    EXPECT_EQ(LinesNaming(sink, "b_unknown.json", "costAloys"), 1);
    EXPECT_EQ(LinesNaming(sink, "c_wrong_type.json", "costAlloys"), 1);
    EXPECT_EQ(LinesNaming(sink, "d_float_for_int.json", "capacity"), 1);
    EXPECT_EQ(LinesNaming(sink, "e_bad_enum.json", "category"), 1);
    EXPECT_EQ(LinesNaming(sink, "f_unknown_set.json", "wallVisuals"), 1);
    EXPECT_EQ(LinesNaming(sink, "g_bad_mask.json", "powerPorts"), 1);
    EXPECT_EQ(LinesNaming(sink, "h_bad_size.json", "size"), 1);
    EXPECT_EQ(LinesNaming(sink, "k_bool_as_int.json", "isDevice"), 1);
    // These two fail before a field can be read, so only the file name is looked for.
    EXPECT_TRUE(sink.Contains("i_not_json.json"));
    EXPECT_TRUE(sink.Contains("j_array.json"));
    EXPECT_TRUE(sink.Contains("\"costAloys\" ignored"));
    // Fixes the wording: field, allowed range, the value as written and what happened to the item.
    EXPECT_TRUE(sink.Contains("\"costAlloys\" must be a whole number from 0 to 10000, not \"two\"; item skipped"));
    EXPECT_TRUE(sink.Contains("has unknown value \"Kitchen\""));
    // Nine skipped files and one ignored field make ten. The report must hold the same number of
    // errors as the log.
    EXPECT_EQ(sink.Count(Tolvaran::Engine::LogLevel::Error), 10);
    EXPECT_EQ(report.errors.size(), 10u);
}

// A failure in a visual set carries on to the items that name it. The set is dropped, the door
// that asks for it is skipped with its own line, and the unrelated floor still loads.
TEST(CatalogueLoader, BrokenVisualSetIsSkippedAndItsItemsWithIt) {
    CatalogueFolder folder("brokenset");
    // A number where a picture name is expected.
    folder.Write("Visuals/DoorSets/bad.json", R"({"openHorizontal": 3})");
    folder.Write("Build/door.json", R"({"taskType": "BuildDoor", "doorVisuals": "bad"})");
    folder.Write("Build/floor.json", R"({"taskType": "BuildFloor"})");
    BuildCatalogue catalogue;
    CapturingSink sink;
    folder.Load(catalogue, sink);
    EXPECT_EQ(catalogue.Visuals().FindDoorSet("bad"), nullptr);
    EXPECT_EQ(LinesNaming(sink, "bad.json", "openHorizontal"), 1);
    EXPECT_EQ(LinesNaming(sink, "door.json", "doorVisuals"), 1);
    ASSERT_EQ(catalogue.Items().size(), 1u);
    EXPECT_EQ(catalogue.Items()[0]->id, "floor");
}

// Out-of-range numbers must be caught when a file is read, with the original value in the message.
TEST(CatalogueLoader, ValuesTheGameCannotHoldSkipTheItemWithOneLine) {
    // One bad file: its name without extension, the JSON text to insert, the field to be blamed
    // and a piece of the expected message.
    struct Case {
        const char* file;
        const char* fields;  // after a valid taskType
        const char* field;
        const char* expected;
    };
    // Some values are picked for 32-bit arithmetic. 4294967297 is 2^32 + 1 and would wrap to a
    // cost of 1, which is in range, and 4294967296 would wrap to skill 0. Finding the full number
    // in the message shows that the check came before any narrowing. A size of 100000 by 100000
    // would also overflow as an area.
    const Case cases[] = {
        {"huge_size", R"("size": [100000, 100000])", "size", "from 1 to 120, not [100000,100000]"},
        {"tall_size", R"("size": [1, 2147483647])", "size", "from 1 to 120"},
        {"zero_size", R"("size": [0, 1])", "size", "from 1 to 120"},
        {"negative_size", R"("size": [-1, 1])", "size", "from 1 to 120"},
        {"min_pivot", R"("pivot": [-2147483648, 0])", "pivot", "from -120 to 120"},
        {"max_cost", R"("costAlloys": 2147483647)", "costAlloys", "from 0 to 10000, not 2147483647"},
        {"negative_cost", R"("costFuel": -5)", "costFuel", "not -5"},
        {"wrapping_cost", R"("costElectronics": 4294967297)", "costElectronics", "not 4294967297"},
        {"zero_work", R"("buildWorkSeconds": 0)", "buildWorkSeconds", "from 0.01 to 3600, not 0"},
        {"negative_work", R"("deconstructWorkSeconds": -1)", "deconstructWorkSeconds", "not -1"},
        {"endless_work", R"("buildWorkSeconds": 1e300)", "buildWorkSeconds", "not 1e+300"},
        {"negative_rate", R"("powerUsePerDay": -3)", "powerUsePerDay", "not -3"},
        {"big_skill", R"("requiredConstructionSkill": 4294967296)", "requiredConstructionSkill", "not 4294967296"},
    };
    CatalogueFolder folder("hostile");
    // A valid taskType comes first in each file, so the tested field is the only reason for the
    // refusal.
    for (const auto& c : cases)
        folder.Write(std::string("Build/") + c.file + ".json", std::string(R"({"taskType": "BuildFloor", )") + c.fields + "}");
    folder.Write("Build/empty.json", "{}");
    // Five thousand nested arrays. The expected message is about the depth, not about the wrong
    // type of the field.
    folder.Write("Build/deep.json", "{\"taskType\": " + std::string(5000, '[') + std::string(5000, ']') + "}");
    // The second value alone would be valid, so an item loaded from this file would mean that the
    // later key had silently won.
    folder.Write("Build/twice.json", R"({"taskType": "BuildFloor", "costAlloys": -1, "costAlloys": 1})");

    BuildCatalogue catalogue;
    CapturingSink sink;
    CatalogueLoadReport report = folder.Load(catalogue, sink);
    EXPECT_TRUE(catalogue.Items().empty());
    // Thirteen cases plus the three files written separately: sixteen files, none of which loads.
    EXPECT_EQ(report.itemsSkipped, static_cast<int>(std::size(cases)) + 3);
    for (const auto& c : cases) {
        // Ties the error to its own file; the check after it searches the whole log, where several
        // size cases share the same text.
        EXPECT_EQ(LinesNaming(sink, std::string(c.file) + ".json", c.field), 1) << c.file;
        EXPECT_TRUE(sink.Contains(c.expected)) << c.file << ": " << c.expected;
        // A scenario that asks for the item learns which file failed and why.
        std::string why = catalogue.SkippedFileReason(c.file);
        // The stored reason is found under the file name without its extension, and it names both
        // the file and the field.
        EXPECT_NE(why.find(std::string(c.file) + ".json: field \"" + c.field + "\""), std::string::npos) << why;
    }
    EXPECT_EQ(LinesNaming(sink, "empty.json", "taskType"), 1);
    EXPECT_TRUE(sink.Contains("field \"taskType\" is missing; item skipped."));
    EXPECT_TRUE(sink.Contains("deep.json: nested deeper than 64 levels"));
    EXPECT_TRUE(sink.Contains("twice.json: duplicate key \"costAlloys\""));
    // Files that fail while being parsed keep a reason too, though no field was read.
    EXPECT_NE(catalogue.SkippedFileReason("twice").find("duplicate key"), std::string::npos);
    // An empty reason means that no file of that name was skipped, which sets an unknown id apart
    // from a broken one.
    EXPECT_EQ(catalogue.SkippedFileReason("no_such_item"), "");
    EXPECT_EQ(sink.Count(Tolvaran::Engine::LogLevel::Error), static_cast<int>(std::size(cases)) + 3);
}

// Covers the two ways to find an item: by exact id, and by task kind when the id is no longer
// known.
TEST(CatalogueLookup, ByIdIsExactAndFallbackTakesFirstOfTheKind) {
    BuildItemSO plain;
    plain.id = "door";
    plain.taskType = TaskType::BuildDoor;
    BuildItemSO airlock;
    airlock.id = "door_airlock";
    airlock.taskType = TaskType::BuildDoor;
    BuildItemSO duplicate;
    duplicate.id = "door";  // a later item with the same id never shadows the first
    duplicate.taskType = TaskType::BuildWall;
    BuildCatalogue catalogue;
    // The list takes copies, so the expected pointers below come from Items() and not from the
    // local variables.
    catalogue.SetItems({plain, airlock, duplicate});

    EXPECT_EQ(catalogue.FindBuildItemById("door"), catalogue.Items()[0].get());
    EXPECT_EQ(catalogue.FindBuildItemById("door_airlock"), catalogue.Items()[1].get());
    // Upper and lower case count as different, and the next line shows that an empty id finds
    // nothing.
    EXPECT_EQ(catalogue.FindBuildItemById("Door"), nullptr);
    EXPECT_EQ(catalogue.FindBuildItemById(""), nullptr);

    // A stored id that is gone resolves through the task kind; the first in list order wins.
    const BuildItemSO* stored = catalogue.FindBuildItemById("old_door_v1");
    // The order of steps for a stored id: the exact item first, the kind only if that fails.
    // Trying the kind first would turn a saved airlock into a plain door.
    if (!stored) stored = catalogue.FindBuildItemFallback(TaskType::BuildDoor);
    EXPECT_EQ(stored, catalogue.Items()[0].get());
    // The duplicate stays in the list: its id leads to the first item, but its kind still finds
    // it.
    EXPECT_EQ(catalogue.FindBuildItemFallback(TaskType::BuildWall), catalogue.Items()[2].get());
    // No item has this kind, so the result is null and a caller has to expect that.
    EXPECT_EQ(catalogue.FindBuildItemFallback(TaskType::BuildEngine), nullptr);

    // Reordering changes which one wins.
    catalogue.SetItems({airlock, plain});
    // The second SetItems replaced the whole list, and with the airlock in front it now wins for
    // doors.
    EXPECT_EQ(catalogue.FindBuildItemFallback(TaskType::BuildDoor)->id, "door_airlock");
    // Look-ups must give the same answer through the interface, for callers that know only that.
    const IBuildItemLookup& lookup = catalogue;
    EXPECT_EQ(lookup.FindBuildItemById("door")->id, "door");
}

// Checks two helpers on an item built in memory, whose work times start at the class defaults.
TEST(BuildItemRules, WorkSecondsAndOpenSpaceTags) {
    BuildItemSO item;
    // A null item is allowed and gives the same two seconds as an item with default times.
    EXPECT_FLOAT_EQ(WorkSecondsFor(nullptr, false), 2.0f);
    EXPECT_FLOAT_EQ(WorkSecondsFor(&item, false), 2.0f);
    EXPECT_FLOAT_EQ(WorkSecondsFor(&item, true), 1.5f);
    item.buildWorkSeconds = 0.0f;
    item.deconstructWorkSeconds = -3.0f;
    // Zero and negative times are raised to 0.1, so work on items that did not come through the
    // loader's range check still takes some time.
    EXPECT_FLOAT_EQ(WorkSecondsFor(&item, false), 0.1f);
    EXPECT_FLOAT_EQ(WorkSecondsFor(&item, true), 0.1f);

    // The second tag shows that the marker may be one part of a longer tag.
    for (const char* tag : {"external_only", "Solar;REQUIRES_EXTERNAL", "Space_Exposed"}) {
        item.tag = tag;
        EXPECT_TRUE(RequiresExternalExposure(item)) << tag;
    }
    // Near misses: part of a marker or a space in place of the underscore does not count, nor does
    // an empty tag.
    for (const char* tag : {"", "external", "space exposed", "cargo"}) {
        item.tag = tag;
        EXPECT_FALSE(RequiresExternalExposure(item)) << tag;
    }
}

// Gives each field a file of its own with the value -1, so that one forgotten range check shows up
// under the name of its field.
TEST(CatalogueLoader, NegativeRatesCapacitiesAndFuelAreRefused) {
    // Two whole-number fields followed by ten rates and amounts with fractions; a new field of
    // this sort belongs here too.
    const char* fields[] = {"capacity",       "throughput",     "powerUsePerDay",  "powerGenPerDay",
                            "waterUsePerDay", "waterGenPerDay", "wasteGenPerDay",  "wasteUsePerDay",
                            "oxygenUsePerDay", "oxygenGenPerDay", "fuelUsePerDay", "fuelCapacity"};
    CatalogueFolder folder("negative");
    // The counterpart that must load: zero sits on the lower limit and is accepted, written as 0
    // or as 0.0.
    folder.Write("Build/a_zero.json",
                 R"({"taskType": "BuildUtilityDevice", "capacity": 0, "fuelUsePerDay": 0.0, "powerGenPerDay": 0})");
    for (const char* field : fields)
        folder.Write(std::string("Build/neg_") + field + ".json", std::string(R"({")") + field + R"(": -1})");

    BuildCatalogue catalogue;
    CapturingSink sink;
    CatalogueLoadReport report = folder.Load(catalogue, sink);

    ASSERT_EQ(catalogue.Items().size(), 1u);  // zero is a valid rate
    EXPECT_EQ(catalogue.Items()[0]->id, "a_zero");
    for (const char* field : fields)
        EXPECT_EQ(LinesNaming(sink, std::string("neg_") + field + ".json", field), 1) << field;
    // The upper limit of one million appears as 1e+06 because of the way the number is printed.
    EXPECT_TRUE(sink.Contains("\"fuelCapacity\" must be a number from 0 to 1e+06, not -1; item skipped"));
    // One error per file, although these files also have no taskType: the bad value is the only
    // thing reported.
    EXPECT_EQ(sink.Count(Tolvaran::Engine::LogLevel::Error), static_cast<int>(std::size(fields)));
    EXPECT_EQ(report.itemsSkipped, static_cast<int>(std::size(fields)));
}
