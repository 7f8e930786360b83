#include <memory>
#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Construction/ConduitVisualSetSO.h"
#include "Construction/WallVisualSetSO.h"
#include "Grid/DirMask4.h"

namespace Tolvaran::Construction::Testing {
namespace {

using Grid::DirMask4;
using BuildTiles = BuildControllerFixture;

WallVisualSetSO NumberedWalls() {
    WallVisualSetSO set;
    for (int m = 0; m < 16; ++m) set.tilesByMask[m] = "m" + std::to_string(m);
    set.tilesByMask[5] = "";  // N + S has no picture of its own
    set.fallbackTile = "fallback";
    return set;
}

TEST_F(BuildTiles, WallsPickTheirPictureFromTheWallsAroundThem) {
    Load();
    const WallVisualSetSO set = NumberedWalls();
    Paint({"#..#",
           "##.#",
           "#..#"},
          {5, 5, 0});
    G().SetCell({5, 7, 0}, CellType::Floor);  // leaves (5, 6) with walls east and south
    build->Tiles().RefreshWallVisual({5, 6, 0}, &set);
    EXPECT_EQ(Picture(walls, {5, 6, 0}), "m6");  // E + S
    build->Tiles().RefreshWallVisual({8, 6, 0}, &set);
    EXPECT_EQ(Picture(walls, {8, 6, 0}), "fallback");  // N + S: empty entry

    Paint({"#"}, {12, 12, 0});
    build->Tiles().RefreshWallVisual({12, 12, 0}, &set);
    EXPECT_EQ(Picture(walls, {12, 12, 0}), "m0");
    build->Tiles().RefreshWallVisual({12, 12, 0}, nullptr);
    EXPECT_EQ(Picture(walls, {12, 12, 0}), tileSet.WallTile) << "no visual set: the tile set's wall";

    G().SetCell({12, 12, 0}, CellType::Floor);
    build->Tiles().RefreshWallVisual({12, 12, 0}, &set);
    EXPECT_FALSE(walls->HasTile({12, 12, 0}));
    EXPECT_EQ(build->Tiles().WallMask({6, 6, 0}), DirMask4::W);
}

TEST_F(BuildTiles, BuildingAWallRedrawsItsNeighbours) {
    Load();
    FloorRect(0, 0, 8, 8);
    Paint({"#"}, {3, 3, 0});
    walls->SetTile({3, 3, 0}, "stale");
    ASSERT_TRUE(Designate("wall", {4, 3, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({4, 3, 0}));
    const WallVisualSetSO& hull = *Item("wall")->wallVisuals;
    EXPECT_EQ(Picture(walls, {4, 3, 0}), hull.Get(DirMask4::W));
    EXPECT_EQ(Picture(walls, {3, 3, 0}), hull.Get(DirMask4::E));
}

TEST_F(BuildTiles, DoorsStandVerticalOnlyBetweenWallsAboveAndBelow) {
    Load();
    struct Case {
        std::vector<std::string> map;  // the door is the centre cell
        bool horizontal;
    };
    const Case cases[] = {
        {{".#.", ".D.", ".#."}, false},
        {{"...", ".D.", "..."}, true},
        {{"...", ".D#", "..."}, true},
        {{".#.", "#D.", ".#."}, true},
        {{".#.", ".D.", "..."}, false},
    };
    for (const Case& c : cases) {
        Paint(c.map, {0, 0, 0});
        CellData door = G().GetCell({1, 1, 0});
        door.ObjectItemId = "door";
        G().OverwriteCellData({1, 1, 0}, door);
        EXPECT_EQ(build->Tiles().DoorIsHorizontal({1, 1, 0}), c.horizontal) << c.map[0] << "/" << c.map[1] << "/" << c.map[2];
        build->Tiles().RefreshDoorVisual({1, 1, 0});
        EXPECT_EQ(Picture(objects, {1, 1, 0}), Item("door")->doorVisuals->GetTile(c.horizontal, true));
        EXPECT_EQ(Rotation(objects, {1, 1, 0}), 0);
    }
}

TEST_F(BuildTiles, AWallBuiltBesideAVerticalDoorTurnsItHorizontal) {
    Load();
    FloorRect(0, 0, 6, 6);
    Paint({"#", ".", "#"}, {2, 1, 0});
    ASSERT_TRUE(Designate("door", {2, 2, 0}, Rot4::R90));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({2, 2, 0}));
    const DoorVisualSetSO& visuals = *Item("door")->doorVisuals;
    EXPECT_EQ(Picture(objects, {2, 2, 0}), visuals.GetTile(false, true));
    EXPECT_EQ(Rotation(objects, {2, 2, 0}), 0) << "doors are drawn unturned";

    ASSERT_TRUE(Designate("wall", {3, 2, 0}));
    ASSERT_TRUE(build->TryBuildNowFromBlueprint({3, 2, 0}));
    EXPECT_EQ(Picture(objects, {2, 2, 0}), visuals.GetTile(true, true));
}

struct BuildConduits : BuildControllerFixture {
    void AddConduitItems() {
        auto visuals = std::make_shared<ConduitVisualSetSO>();
        visuals->straightFull = "straight";
        visuals->cornerFull = "corner";
        visuals->teeFull = "tee";
        visuals->crossFull = "cross";
        visuals->straightEmpty = "empty";
        BuildItemSO pipe;
        pipe.id = "test_pipe";
        pipe.isUtility = true;
        pipe.isConduit = true;
        pipe.utilityType = Grid::UtilityType::WaterSupply;
        pipe.conduitVisuals = visuals;
        AddItem(pipe);
        BuildItemSO bare = pipe;
        bare.id = "bare_pipe";
        bare.conduitVisuals = nullptr;
        AddItem(bare);
        for (int ports : {DirMask4::S, DirMask4::N}) {
            BuildItemSO pump;
            pump.id = ports == DirMask4::S ? "pump_s" : "pump_n";
            pump.isUtility = true;
            pump.isDevice = true;
            pump.waterPorts = ports;
            AddItem(pump);
        }
    }
};

TEST_F(BuildConduits, PipesJoinNeighbouringPipesAndFacingDevicePorts) {
    Load();
    AddConduitItems();
    struct Case {
        const char* pump;
        int rotation;
        const char* tile;
        int degrees;
    };
    // The pump stands north of the pipe; only a water port on its south side joins it.
    const Case cases[] = {
        {"pump_s", 0, "tee", 0},
        {"pump_n", 0, "straight", 90},
        {"pump_n", 180, "tee", 0},
        {"pump_s", 90, "straight", 90},
    };
    Grid::UtilityGridData& layer = *build->UtilityGrid();
    for (CellCoord c : {CellCoord{4, 5, 0}, CellCoord{5, 5, 0}, CellCoord{6, 5, 0}}) layer.SetSupplyPipe(c, "test_pipe");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pump) + " at " + std::to_string(c.rotation));
        layer.SetDevice({5, 6, 0}, c.pump, c.rotation);
        build->Tiles().RefreshUtilityAt({5, 5, 0});
        EXPECT_EQ(Picture(water, {5, 5, 0}), c.tile);
        EXPECT_EQ(Rotation(water, {5, 5, 0}), c.degrees);
    }
    EXPECT_EQ(build->Tiles().ConduitMask({5, 5, 0}, Grid::UtilityType::Power), 0) << "other networks do not join";
}

TEST_F(BuildConduits, TilesFollowTheConduitsOfTheirOwnLayer) {
    Load();
    AddConduitItems();
    Grid::UtilityGridData& layer = *build->UtilityGrid();
    layer.SetSupplyPipe({2, 2, 0}, "test_pipe");
    layer.SetWire({2, 2, 0}, "bare_pipe");  // its item has no conduit pictures
    power->SetTile({2, 2, 0}, "old_wire");
    build->Tiles().RefreshUtilityAndNeighbours({2, 2, 0});
    EXPECT_EQ(Picture(water, {2, 2, 0}), "straight");
    EXPECT_EQ(Picture(power, {2, 2, 0}), "old_wire") << "a conduit item without visuals keeps the tile";
    EXPECT_FALSE(waste->HasTile({2, 2, 0}));

    // Removing the last pipe clears the pipe layer and leaves the wire's.
    Grid::UtilityCell onlyWire = layer.GetCell({2, 2, 0});
    onlyWire.ClearSupplyPipe();
    layer.SetCell({2, 2, 0}, onlyWire);
    build->Tiles().RefreshUtilityAt({2, 2, 0});
    EXPECT_FALSE(water->HasTile({2, 2, 0}));
    EXPECT_EQ(Picture(power, {2, 2, 0}), "old_wire");
}

// Planned pipes show as one run: each ghost joins the blueprints, built pipes and device
// ports of its own kind around it, and follows when a neighbour is planned, cancelled or built.
TEST_F(BuildConduits, PipeBlueprintsJoinTheirNeighboursLikeBuiltPipes) {
    Load();
    AddConduitItems();
    const BuildItemSO* pipe = build->FindBuildItemById("test_pipe");
    ASSERT_NE(pipe, nullptr);
    auto plan = [&](CellCoord c) { build->MarkBlueprint(c, TaskType::BuildUtilityConduit, 1, pipe); };
    auto expectGhost = [&](CellCoord c, const std::string& tile, int degrees, const char* why) {
        EXPECT_EQ(Picture(blueprints, c), "ghost/" + tile) << why;
        EXPECT_EQ(Rotation(blueprints, c), degrees) << why;
    };
    for (int x = 4; x <= 6; ++x) plan({x, 5, 0});
    for (int x = 4; x <= 6; ++x) expectGhost({x, 5, 0}, "straight", 90, "a row of blueprints runs east-west");

    plan({6, 6, 0});
    expectGhost({6, 5, 0}, "corner", 180, "a blueprint planned later turns its neighbour's end");
    expectGhost({6, 6, 0}, "straight", 0, "and joins it itself");

    build->CancelBlueprintAt({5, 5, 0});
    expectGhost({4, 5, 0}, "straight", 0, "a cancelled neighbour leaves a lone stub");
    expectGhost({6, 5, 0}, "straight", 0, "joined only north now");

    // A built pipe and a device port facing the ghost join it; a wire does not.
    build->UtilityGrid()->SetSupplyPipe({3, 5, 0}, "test_pipe");
    build->UtilityGrid()->SetDevice({4, 4, 0}, "pump_n", 0);
    build->UtilityGrid()->SetWire({4, 6, 0}, "test_pipe");
    build->Tiles().RefreshUtilityAndNeighbours({3, 5, 0});
    build->Tiles().RefreshUtilityAndNeighbours({4, 4, 0});
    expectGhost({4, 5, 0}, "corner", 270, "joined west to the built pipe and south to the pump's port");
}

TEST_F(BuildTiles, InitialFloorSkipsWallsAndDrawsTheWallsBesideIt) {
    Load();
    Paint({"#"}, {3, 3, 0});
    Paint({"#"}, {7, 3, 0});
    gridChanges = 0;
    build->PlaceInitialFloorRect({0, 0, 0}, 7, 7);
    EXPECT_EQ(gridChanges, 1);
    int floors = 0;
    for (CellCoord c : G().AllCellsInBounds()) floors += G().GetCell(c).Type == CellType::Floor;
    EXPECT_EQ(floors, 48);
    EXPECT_EQ(G().GetCell({3, 3, 0}).Type, CellType::Wall);
    EXPECT_EQ(Picture(floor, {6, 6, 0}), tileSet.FloorTile);
    EXPECT_FALSE(floor->HasTile({3, 3, 0}));
    EXPECT_EQ(Picture(walls, {3, 3, 0}), tileSet.WallTile);
    EXPECT_EQ(Picture(walls, {7, 3, 0}), tileSet.WallTile);

    build->PlaceInitialFloorRect({18, 18, 0}, 7, 7);  // clipped by the grid's edge
    EXPECT_EQ(G().GetCell({19, 19, 0}).Type, CellType::Floor);
}

TEST_F(BuildTiles, InitialFloorRefusesWithoutItsPieces) {
    Load();
    Engine::TileLayer* floorLayer = build->Tiles().floorLayer;
    struct Case {
        std::function<void()> remove;
        std::function<void()> restore;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[&] { build->Tiles().floorLayer = nullptr; }, [&] { build->Tiles().floorLayer = floorLayer; },
         "PlaceInitialFloorRect: floorLayer is null. Floor tile layer not assigned."},
        {[&] { build->tileSet = nullptr; }, [&] { build->tileSet = &tileSet; },
         "PlaceInitialFloorRect: tileSet/FloorTile not assigned."},
        {[&] { tileSet.FloorTile.clear(); }, [&] { tileSet.FloorTile = "floor"; },
         "PlaceInitialFloorRect: tileSet/FloorTile not assigned."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        c.remove();
        log->Clear();
        gridChanges = 0;
        build->PlaceInitialFloorRect({0, 0, 0}, 7, 7);
        EXPECT_EQ(log->CountText(c.line), 1);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1);
        EXPECT_EQ(G().EntryCount(), 0);
        EXPECT_EQ(gridChanges, 0);
        c.restore();
    }
}

TEST_F(BuildTiles, LoadedBlueprintGhostsUseTheItemTheKindOrTheControllersTile) {
    Load();
    struct Case {
        std::string id;
        TaskType kind;
        int rot;
        std::string tile;
    };
    const Case cases[] = {
        // Build ghosts are the item's picture, see-through ("ghost/<picture>").
        {"wall", TaskType::BuildWall, 0, "ghost/wall/0"},
        {"command_core", TaskType::BuildCommand, 90, "ghost/object/command_core"},  // its objectTile
        {"gone", TaskType::BuildHydro, 180, "ghost/object/hydroponics_tray"},
        {"", TaskType::Deconstruct, 270, "ghost"},
    };
    for (const Case& c : cases) {
        CellData cd;
        cd.HasBlueprint = true;
        cd.BlueprintItemId = c.id;
        cd.BlueprintType = c.kind;
        cd.BlueprintRot = c.rot;
        build->Tiles().DrawLoadedBlueprintGhost({1, 1, 0}, cd);
        EXPECT_EQ(Picture(blueprints, {1, 1, 0}), c.tile);
        EXPECT_EQ(Rotation(blueprints, {1, 1, 0}), c.rot);
        EXPECT_EQ(blueprints->GetTile({1, 1, 0})->color, BuildController::kBlueprintTint);
    }
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing

namespace Tolvaran::Construction::Testing {
namespace {

// Asked for the floor while the scene is still being built, before the grid exists.
TEST(BuildInitialFloor, RefusedBeforeTheControllerHasItsGrid) {
    Engine::HostSettings s;
    s.consoleLog = false;
    Engine::Host host(s);
    auto log = std::make_shared<Engine::CapturingSink>();
    host.log.AddSink(log);
    host.scenes.Register("T", [](Engine::Scene& scene) {
        scene.CreateObject("Build").AddComponent<BuildController>().PlaceInitialFloorRect({0, 0, 0}, 7, 7);
    });
    host.scenes.LoadScene("T");
    EXPECT_TRUE(log->Contains("PlaceInitialFloorRect: _gridData is null. BuildController not initialised yet."));
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
