/*
 * Loads the game's own asset folder once and checks that the build catalogue in it is complete,
 * consistent and affordable. The suite set-up fills a shared catalogue, a log sink and a load
 * report, and the tests then only read them, so they can run in any order. Small predicates over
 * the item fields pick out items by what they can do, so ids and display names can change without
 * touching the tests. Further tests hold picture names to a fixed vocabulary, compare the fields
 * of an item with each other and add up the cost of a minimal ship.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>

#include "Construction/BuildCatalogue.h"
#include "Construction/BuildEnumNames.h"
#include "Construction/BuildItemRules.h"
#include "Engine/AssetStore.h"
#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Engine/Format.h"
#include "Run/RunDifficulty.h"

using namespace Tolvaran::Construction;
using Tolvaran::Engine::AssetStore;
using Tolvaran::Engine::CapturingSink;
using Tolvaran::Grid::CellType;
using Tolvaran::Grid::ObjectType;
using Tolvaran::Grid::UtilityType;
using Tolvaran::Jobs::TaskType;

namespace {

// Fixture whose data is static because loading reads the asset folder: one load serves the whole
// suite. A test that changed the catalogue would change it for the tests after it.
class ShippedCatalogue : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The load result is only stored here, so a bad
    // file shows up as a failure of the first test below and not as a broken set-up.
    static void SetUpTestSuite() {
        catalogue = new BuildCatalogue();
        sink = new CapturingSink();
        AssetStore store(Tolvaran::Engine::DefaultAssetDir());
        Tolvaran::Engine::Log log;
        // The log wants a shared pointer, but the sink belongs to the fixture. The empty deleter
        // keeps the log from freeing it when the local log goes out of scope; without it the tests
        // would read a freed sink and the tear-down would delete it twice.
        log.AddSink(std::shared_ptr<CapturingSink>(sink, [](CapturingSink*) {}));
        report = catalogue->LoadFromAssets(store, log);
    }
    // Frees what the set-up allocated. Item pointers handed out by Matching are dead after this.
    static void TearDownTestSuite() {
        delete catalogue;
        delete sink;
    }

    // Collects the items that satisfy the predicate, in catalogue order, so element 0 is the first
    // match. The pointers are borrowed from the catalogue, and an empty result means that nothing
    // matched.
    static std::vector<const BuildItemSO*> Matching(const std::function<bool(const BuildItemSO&)>& pred) {
        std::vector<const BuildItemSO*> found;
        for (const auto& item : catalogue->Items())
            if (pred(*item)) found.push_back(item.get());
        return found;
    }

    // Raw pointers, so that creation and deletion happen in the suite hooks and not during static
    // initialisation.
    static BuildCatalogue* catalogue;
    static CapturingSink* sink;
    static CatalogueLoadReport report;
};

BuildCatalogue* ShippedCatalogue::catalogue = nullptr;
CapturingSink* ShippedCatalogue::sink = nullptr;
CatalogueLoadReport ShippedCatalogue::report;

bool IsDevice(const BuildItemSO& i) { return i.isUtility && i.isDevice; }
// Wires and pipes differ only in the utility they carry, so the role list and the ship plan both
// select them through this check.
bool IsConduitOf(const BuildItemSO& i, UtilityType utility) {
    return i.isUtility && i.isConduit && i.utilityType == utility;
}

// The shared picture vocabulary; object and icon pictures must name a catalogue item.
bool FollowsPictureVocabulary(const std::string& name, const BuildCatalogue& catalogue) {
    // The number groups accept 0 to 15 without leading zeros, one per neighbour mask. regex_match
    // needs the whole name to fit: "wall_reinforced/15" passes, while "wall/16" and an empty name
    // do not. The adjacent string pieces join into one pattern, so the bar at the end of a piece
    // separates it from the next.
    static const std::regex kFixed(
        R"(solid|floor|scaffold|ghost|fire|wall(_reinforced)?/([0-9]|1[0-5])|(door|airlock)/[hv]/(open|closed)|)"
        R"(conduit/(power|supply|waste)/([0-9]|1[0-5])|resource/(Alloys|Electronics|Substrate|Fuel|RawFood|)"
        R"(MealSimple|MealNice|MealLuxury)|ui/[a-z_]+)");
    // Tried before the fixed names, because a well-formed object or icon name still has to lead to
    // an item.
    static const std::regex kItemPicture(R"((object|icon)/([a-z0-9_]+))");
    std::smatch m;
    // Group 2 is the part after the slash: "icon/pump" is accepted only if an item with the id
    // "pump" exists.
    if (std::regex_match(name, m, kItemPicture)) return catalogue.FindBuildItemById(m[2].str()) != nullptr;
    return std::regex_match(name, kFixed);
}

}  // namespace

TEST_F(ShippedCatalogue, LoadsWithoutErrorsAndIdsAreUnique) {
    EXPECT_TRUE(report.Clean()) << (report.errors.empty() ? "" : report.errors[0]);
    EXPECT_EQ(sink->Count(Tolvaran::Engine::LogLevel::Error), 0);
    EXPECT_EQ(report.itemsSkipped, 0);
    // Stops the test on a nearly empty catalogue, where the loop below would pass without having
    // checked much.
    ASSERT_GE(catalogue->Items().size(), 20u);
    std::set<std::string> ids;
    for (const auto& item : catalogue->Items()) {
        // insert reports false when the id is already in the set, which is how a repeated id is
        // caught.
        EXPECT_TRUE(ids.insert(item->id).second) << item->id;
        // Compares addresses and not just ids: if two items shared an id, the look-up would return
        // the first and the check would fail for the second.
        EXPECT_EQ(catalogue->FindBuildItemById(item->id), item.get()) << item->id;
        EXPECT_FALSE(item->displayName.empty()) << item->id;
    }
}

// Describes each role by the fields that make an item work in it and asks for at least one match.
// One item may fill several roles, and a new item never breaks the test.
TEST_F(ShippedCatalogue, EveryRequiredRoleIsPresent) {
    struct Role {
        const char* name;
        std::function<bool(const BuildItemSO&)> pred;
    };
    // The predicates also keep neighbouring roles apart. Fuel use above zero separates the fuel
    // generator from the solar panel, power use separates the airlock kind of door from the plain
    // one, and a battery must not generate power itself.
    const std::vector<Role> roles = {
        {"scaffold",
         [](auto& i) {
             return !i.isUtility && i.placeCellType == CellType::Scaffold && i.taskType == TaskType::BuildScaffold;
         }},
        {"floor",
         [](auto& i) {
             return !i.isUtility && i.placeCellType == CellType::Floor && i.taskType == TaskType::BuildFloor;
         }},
        {"wall",
         [](auto& i) {
             return i.placeCellType == CellType::Wall && i.taskType == TaskType::BuildWall && i.wallVisuals;
         }},
        {"plain door",
         [](auto& i) { return i.placeObjectType == ObjectType::Door && i.powerUsePerDay <= 0 && i.doorVisuals; }},
        {"air-tight powered door",
         [](auto& i) {
             return i.placeObjectType == ObjectType::Door && i.airTightDoor && i.powerUsePerDay > 0 && i.doorVisuals;
         }},
        {"wire", [](auto& i) { return IsConduitOf(i, UtilityType::Power); }},
        {"fuel generator",
         [](auto& i) {
             return IsDevice(i) && i.powerPorts && i.powerGenPerDay > 0 && i.fuelUsePerDay > 0 && i.fuelCapacity > 0;
         }},
        {"solar panel",
         [](auto& i) {
             return IsDevice(i) && i.powerPorts && i.powerGenPerDay > 0 && i.fuelUsePerDay <= 0 &&
                    RequiresExternalExposure(i);
         }},
        {"battery",
         [](auto& i) {
             return IsDevice(i) && i.powerPorts && i.capacity > 0 && i.throughput > 0 && i.powerGenPerDay <= 0;
         }},
        {"supply pipe", [](auto& i) { return IsConduitOf(i, UtilityType::WaterSupply); }},
        {"waste pipe", [](auto& i) { return IsConduitOf(i, UtilityType::WaterWaste); }},
        {"water tank", [](auto& i) { return IsDevice(i) && i.waterPorts && i.capacity > 0 && !i.wastePorts; }},
        {"water pump", [](auto& i) { return IsDevice(i) && i.waterPorts && i.throughput > 0; }},
        {"waste tank", [](auto& i) { return IsDevice(i) && i.wastePorts && i.capacity > 0 && !i.waterPorts; }},
        {"waste purifier",
         [](auto& i) {
             // The purifier needs both kinds of ports because it takes waste in and gives water
             // out, and it must draw power to do so.
             return IsDevice(i) && i.wastePorts && i.waterPorts && i.wasteUsePerDay > 0 && i.waterGenPerDay > 0 &&
                    i.powerPorts && i.powerUsePerDay > 0;
         }},
        {"oxygen generator",
         [](auto& i) { return IsDevice(i) && i.oxygenGenPerDay > 0 && i.powerPorts && i.powerUsePerDay > 0; }},
        {"hydroponics tray",
         [](auto& i) {
             return i.placeObjectType == ObjectType::Hydroponics && i.taskType == TaskType::BuildHydro &&
                    i.powerUsePerDay > 0 && i.waterUsePerDay > 0 && i.wasteGenPerDay > 0;
         }},
        {"bed", [](auto& i) { return i.placeObjectType == ObjectType::Bed && i.category == BuildCategory::Crew; }},
        {"storage", [](auto& i) { return i.category == BuildCategory::Storage; }},
        {"command core",
         [](auto& i) { return i.placeObjectType == ObjectType::Command && i.taskType == TaskType::BuildCommand; }},
        {"engine",
         [](auto& i) { return i.placeObjectType == ObjectType::Engine && i.taskType == TaskType::BuildEngine; }},
    };
    // A non-fatal check, so one run lists all the missing roles by name.
    for (const auto& role : roles) EXPECT_FALSE(Matching(role.pred).empty()) << "missing: " << role.name;
}

// Checks picture names as text against the vocabulary; no picture is opened here.
TEST_F(ShippedCatalogue, EveryPictureNameFollowsTheVocabulary) {
    for (const auto& item : catalogue->Items()) {
        // The icon is required: an empty name fits neither pattern, so it fails here. The two tile
        // fields below may be empty and are then passed over.
        EXPECT_TRUE(FollowsPictureVocabulary(item->icon, *catalogue)) << item->id << " icon " << item->icon;
        for (const std::string* pic : {&item->tile, &item->objectTile})
            if (!pic->empty()) {
                EXPECT_TRUE(FollowsPictureVocabulary(*pic, *catalogue)) << item->id << " " << *pic;
            }
    }
    const VisualLibrary& v = catalogue->Visuals();
    for (const auto& [id, set] : v.WallSets()) {
        EXPECT_TRUE(FollowsPictureVocabulary(set->fallbackTile, *catalogue)) << id;
        // Four neighbour bits give masks 0 to 15, and each needs its own picture.
        for (int m = 0; m < 16; ++m) {
            // Entry m must be the picture of neighbour mask m, whatever the wall's look.
            const std::string tile = set->Get(m), suffix = "/" + std::to_string(m);
            EXPECT_TRUE(FollowsPictureVocabulary(tile, *catalogue)) << id << " " << tile;
            EXPECT_TRUE(tile.size() > suffix.size() && tile.compare(tile.size() - suffix.size(), suffix.size(), suffix) == 0)
                << id << " mask " << m << " draws " << tile;
        }
    }
    for (const auto& [id, set] : v.DoorSets())
        for (const std::string* pic :
             {&set->closedVertical, &set->closedHorizontal, &set->openVertical, &set->openHorizontal})
            EXPECT_TRUE(FollowsPictureVocabulary(*pic, *catalogue)) << id << " " << *pic;
    for (const auto& [id, set] : v.ConduitSets())
        for (const std::string* pic : {&set->straightEmpty, &set->cornerEmpty, &set->teeEmpty, &set->crossEmpty,
                                       &set->straightFull, &set->cornerFull, &set->teeFull, &set->crossFull})
            EXPECT_TRUE(FollowsPictureVocabulary(*pic, *catalogue)) << id << " " << *pic;
    auto basic = v.FindTileSet("basic");
    // Fatal, because the next lines dereference the set.
    ASSERT_NE(basic, nullptr);
    for (const std::string* pic : {&basic->ScaffoldTile, &basic->FloorTile, &basic->WallTile, &basic->DoorTile,
                                   &basic->HydroTile, &basic->EngineTile, &basic->CommandTile, &basic->BlueprintTile})
        EXPECT_TRUE(FollowsPictureVocabulary(*pic, *catalogue)) << *pic;
    // Two names that must be refused, to show that the checker can fail: 16 is one past the last
    // mask, and the second is well formed but names no item.
    EXPECT_FALSE(FollowsPictureVocabulary("wall/16", *catalogue));
    EXPECT_FALSE(FollowsPictureVocabulary("object/not_an_item", *catalogue));
}

// The conduit pictures at step 0 must show the shape the turning table assumes: straight N-S,
// corner E-S, tee open away from S.
TEST_F(ShippedCatalogue, ConduitPicturesMatchTheirShapeAtStepZero) {
    // Without a conduit set the loops would run zero times and the test would pass on nothing.
    ASSERT_FALSE(catalogue->Visuals().ConduitSets().empty());
    for (const auto& [id, set] : catalogue->Visuals().ConduitSets()) {
        for (bool full : {false, true}) {
            // The bits are N = 1, E = 2, S = 4 and W = 8, so 11 is 1 + 2 + 8, the tee without S.
            // These four masks are one for each shape in the position where no turn is needed.
            for (int mask : {5, 6, 11, 15}) {  // N+S, E+S, all but S, all four
                std::string tile;
                // Starts at a value that is not a valid result, so the check for 0 also proves
                // that GetVisual wrote the step.
                int step = -1;
                set->GetVisual(mask, full, tile, step);
                EXPECT_EQ(step, 0) << id;
                const std::string suffix = "/" + std::to_string(mask);
                EXPECT_TRUE(tile.size() > suffix.size() &&
                            tile.compare(tile.size() - suffix.size(), suffix.size(), suffix) == 0)
                    << id << " mask " << mask << " draws " << tile;
            }
        }
    }
}

// Rules that span several fields of an item. The trace puts the item's id in each failure message,
// since the checks themselves do not name it.
TEST_F(ShippedCatalogue, FieldsAgreeWithEachOther) {
    for (const auto& p : catalogue->Items()) {
        const BuildItemSO& i = *p;
        SCOPED_TRACE(i.id);
        EXPECT_GE(i.costAlloys, 0);
        EXPECT_GE(i.costElectronics, 0);
        EXPECT_GE(i.costSubstrate, 0);
        EXPECT_GE(i.costFuel, 0);
        // With each cost already held to zero or more, a positive sum means that at least one
        // material is paid. A free item fails.
        EXPECT_GT(i.costAlloys + i.costElectronics + i.costSubstrate + i.costFuel, 0);
        // WorkSecondsFor raises shorter times to 0.1, so a smaller number in a file would not be
        // the time the game uses.
        EXPECT_GE(i.buildWorkSeconds, 0.1f);
        EXPECT_GE(i.deconstructWorkSeconds, 0.1f);
        for (float rate : {i.powerUsePerDay, i.powerGenPerDay, i.waterUsePerDay, i.waterGenPerDay, i.wasteGenPerDay,
                           i.wasteUsePerDay, i.oxygenUsePerDay, i.oxygenGenPerDay, i.fuelUsePerDay, i.fuelCapacity})
            EXPECT_GE(rate, 0.0f);
        EXPECT_GE(i.size.x, 1);
        EXPECT_GE(i.size.y, 1);
        // The pivot counts from zero inside the footprint: a 2 x 3 item allows x from 0 to 1 and y
        // from 0 to 2.
        EXPECT_TRUE(i.pivot.x >= 0 && i.pivot.x < i.size.x && i.pivot.y >= 0 && i.pivot.y < i.size.y);

        if (i.isUtility) {
            // Exactly one of the two flags must be set; both or neither fails.
            EXPECT_NE(i.isConduit, i.isDevice);
            if (i.isConduit) {
                EXPECT_NE(i.utilityType, UtilityType::None);
                EXPECT_NE(i.conduitVisuals, nullptr);
                EXPECT_EQ(i.taskType, TaskType::BuildUtilityConduit);
                EXPECT_FALSE(i.tile.empty());
            } else {
                EXPECT_EQ(i.placementKind, BuildPlacementKind::Object);
                EXPECT_EQ(i.taskType, TaskType::BuildUtilityDevice);
                // The port masks are joined with a bitwise or, so one open side on one network is
                // enough.
                EXPECT_NE(i.waterPorts | i.wastePorts | i.powerPorts, 0);
                EXPECT_FALSE(i.objectTile.empty());
                EXPECT_EQ(i.size, (Vector2Int{1, 1}));  // only a device's anchor cell holds its object
                // A device drawing or making power must be able to reach a power network.
                if (i.powerUsePerDay > 0 || i.powerGenPerDay > 0) {
                    EXPECT_NE(i.powerPorts, 0);
                }
                // Throughput with water ports makes a pump; only a device without waste ports may be one.
                if (i.waterPorts && i.throughput > 0) {
                    EXPECT_EQ(i.wastePorts, 0);
                }
            }
        } else if (i.placementKind == BuildPlacementKind::Tile) {
            EXPECT_FALSE(i.tile.empty());
            // Void would mean that the finished tile leaves nothing behind in the cell.
            EXPECT_NE(i.placeCellType, CellType::Void);
            if (i.placeCellType == CellType::Wall) {
                EXPECT_NE(i.wallVisuals, nullptr);
            }
        } else {
            EXPECT_NE(i.placeObjectType, ObjectType::None);
            EXPECT_FALSE(i.objectTile.empty());
            if (i.placeObjectType == ObjectType::Door) {
                EXPECT_NE(i.doorVisuals, nullptr);
            }
        }
    }
    // Fallback look-ups (old saves, refunds by kind) land on the plain variant of a kind.
    ASSERT_NE(catalogue->FindBuildItemFallback(TaskType::BuildDoor), nullptr);
    // The fallback takes the first item of the kind in list order, which follows the file names. A
    // powered door whose file sorts before the plain one would make this fail.
    EXPECT_LE(catalogue->FindBuildItemFallback(TaskType::BuildDoor)->powerUsePerDay, 0.0f);
    ASSERT_NE(catalogue->FindBuildItemFallback(TaskType::BuildFloor), nullptr);
    EXPECT_EQ(catalogue->FindBuildItemFallback(TaskType::BuildFloor)->category, BuildCategory::Structure);
    for (TaskType kind : {TaskType::BuildScaffold, TaskType::BuildWall, TaskType::BuildHydro, TaskType::BuildEngine,
                          TaskType::BuildCommand})
        EXPECT_NE(catalogue->FindBuildItemFallback(kind), nullptr) << Tolvaran::Jobs::TaskTypeName(kind);
}

// The hardest start must still pay for a minimal launchable ship with air and power: the 7x7
// starting floor walled round (32 walls), a fuel generator, three wires, an oxygen generator,
// one hydroponics tray, the Command Core and the Engine.
TEST_F(ShippedCatalogue, HardestStartPaysForAMinimalShip) {
    // Returns the first match in catalogue order, not the cheapest, so the order of files decides
    // which price is counted. The reference outlives the local vector because that holds only
    // pointers into the catalogue. If nothing matches, the failure is recorded and the static
    // placeholder gives the caller something valid to refer to.
    auto first = [&](const std::function<bool(const BuildItemSO&)>& pred) -> const BuildItemSO& {
        auto found = Matching(pred);
        EXPECT_FALSE(found.empty());
        static BuildItemSO none;
        return found.empty() ? none : *found[0];
    };
    // The wall count is the ring around the floor: 9 x 9 cells less the 7 x 7 inside is 81 - 49 =
    // 32.
    const std::pair<const BuildItemSO*, int> plan[] = {
        {&first([](auto& i) { return i.placeCellType == CellType::Wall; }), 32},
        {&first([](auto& i) { return IsDevice(i) && i.fuelUsePerDay > 0; }), 1},
        {&first([](auto& i) { return IsConduitOf(i, UtilityType::Power); }), 3},
        {&first([](auto& i) { return IsDevice(i) && i.oxygenGenPerDay > 0; }), 1},
        {&first([](auto& i) { return i.placeObjectType == ObjectType::Hydroponics; }), 1},
        {&first([](auto& i) { return i.placeObjectType == ObjectType::Command; }), 1},
        {&first([](auto& i) { return i.placeObjectType == ObjectType::Engine; }), 1},
    };
    // Totals of alloys, electronics, substrate and fuel, in that order.
    int a = 0, e = 0, s = 0, f = 0;
    for (const auto& [item, count] : plan) {
        a += item->costAlloys * count;
        e += item->costElectronics * count;
        s += item->costSubstrate * count;
        f += item->costFuel * count;
    }
    DifficultyTuning hard = RunDifficulty::For(DifficultyPreset::CollapseImminent);
    const float m = hard.StartingResourceMultiplier;
    // Each limit is a base amount scaled by the preset and then rounded. With a multiplier of 0.5,
    // for example, the ship could cost at most 300 alloys. The base amounts are repeated here, so
    // they must change together with the real starting stock.
    EXPECT_LE(a, Tolvaran::Engine::RoundToEven(m * 600.0f));
    EXPECT_LE(e, Tolvaran::Engine::RoundToEven(m * 250.0f));
    EXPECT_LE(s, Tolvaran::Engine::RoundToEven(m * 200.0f));
    // Fuel also gets a flat change after scaling, which can push it below zero, so it is held at
    // zero. For example, 75 scaled units with a change of -100 leave 0 and not -25.
    EXPECT_LE(f, std::max(0, Tolvaran::Engine::RoundToEven(m * 150.0f) + hard.StartingFuelFlatDelta));
}
