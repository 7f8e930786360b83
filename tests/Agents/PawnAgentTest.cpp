#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Agents/PawnAgent.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridFixture.h"

using namespace Tolvaran;
using Agents::PawnAgent;
using Agents::Pathing::Pathfinder;
using Engine::CellCoord;
using Engine::Vec2;

namespace {

// Restricted cells that only one crew id may enter.
class FakeZones : public Agents::Pathing::CrewZoneAccess {
public:
    std::set<std::pair<int, int>> restricted;
    int allowedCrewId = 1000;
    bool IsCellAllowedForCrew(CellCoord cell, int crewId) const override {
        return restricted.count({cell.x, cell.y}) == 0 || crewId == allowedCrewId;
    }
};

// A scene with a grid layout, a floor layer and one pawn whose picture sits on a child object.
// The pawn is initialised on `start` the way the crew roster does it.
class PawnScene {
public:
    explicit PawnScene(const std::vector<std::string>& map, CellCoord start = {1, 1, 0}, bool withFloorLayer = true)
        : host(Settings()), grid(Grid::Testing::GridFromMap(map)), log(std::make_shared<Engine::CapturingSink>()) {
        host.log.AddSink(log);
        host.scenes.Register("T", [this](Engine::Scene& s) {
            layout = &s.CreateObject("Grid").AddComponent<Engine::GridLayout>();
            floor = &s.CreateObject("Floor").AddComponent<Engine::TileLayer>();
            floor->layout = layout;
            Engine::SceneObject& pawnObject = s.CreateObject("Pawn");
            sprite = &s.CreateObject("Picture", &pawnObject).AddComponent<Engine::SpriteRenderer>();
            sprite->picture = "pawn/3";
            pawn = &pawnObject.AddComponent<PawnAgent>();
            pawn->suitSprite = "pawn_suit/3";
        });
        host.scenes.LoadScene("T");
        pawn->Initialise(layout, withFloorLayer ? floor : nullptr, &grid, start);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host.Step(1.0f / 60.0f);
    }
    // Steps frames, starting the next path step whenever the pawn stands, until it stops for good.
    std::vector<CellCoord> WalkPath(int maxFrames = 600) {
        std::vector<CellCoord> visited{pawn->Cell()};
        for (int i = 0; i < maxFrames && (pawn->HasPath() || pawn->IsMoving()); ++i) {
            if (!pawn->IsMoving()) pawn->StepAlongPath();
            Frames(1);
            if (!pawn->IsMoving() && pawn->Cell() != visited.back()) visited.push_back(pawn->Cell());
        }
        return visited;
    }
    Vec2 Position() const { return pawn->Object().position; }

    Engine::Host host;
    Grid::GridData grid;
    std::shared_ptr<Engine::CapturingSink> log;
    Engine::GridLayout* layout = nullptr;
    Engine::TileLayer* floor = nullptr;
    Engine::SpriteRenderer* sprite = nullptr;
    PawnAgent* pawn = nullptr;

private:
    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }
};

const std::vector<std::string> kOpenRoom = {
    ".....",
    ".....",
    ".....",
};

}  // namespace

TEST(PawnAgent, InitialiseStandsOnTheFloorLayersCellCentre) {
    PawnScene scene(kOpenRoom, {2, 1, 0});
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{2, 1, 0}));
    EXPECT_EQ(scene.Position(), (Vec2{2.5f, 1.5f}));
    EXPECT_FALSE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.log->Count(Engine::LogLevel::Error), 0);

    // A floor layer over a shifted layout: the floor layer's centres win over the grid layout.
    Engine::GridLayout shifted;
    shifted.origin = {10.0f, 0.0f};
    scene.floor->layout = &shifted;
    scene.pawn->TeleportTo({0, 0, 0});
    EXPECT_EQ(scene.Position(), (Vec2{10.5f, 0.5f}));
}

TEST(PawnAgent, InitialiseWithoutFloorLayerLogsAndUsesTheGridLayout) {
    PawnScene scene(kOpenRoom, {2, 1, 0}, false);
    ASSERT_EQ(scene.log->Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(scene.log->lines[0].text.rfind("PawnAgent: ", 0), 0u);
    EXPECT_EQ(scene.Position(), (Vec2{2.5f, 1.5f}));
}

TEST(PawnAgent, CrossesOneCellInTwoTenthsOfASecond) {
    PawnScene scene(kOpenRoom);
    scene.pawn->AllowWander = false;
    scene.pawn->BeginMoveToCell({2, 1, 0});
    scene.Frames(11);  // 0.183 s
    EXPECT_TRUE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{1, 1, 0}));  // the cell changes only when the step ends
    EXPECT_GT(scene.Position().x, 2.3f);
    scene.Frames(1);  // 0.2 s
    EXPECT_FALSE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{2, 1, 0}));
    EXPECT_EQ(scene.Position(), (Vec2{2.5f, 1.5f}));

    // Paused game time: no progress.
    scene.host.time.timeScale = 0.0f;
    scene.pawn->BeginMoveToCell({3, 1, 0});
    scene.Frames(30);
    EXPECT_EQ(scene.Position(), (Vec2{2.5f, 1.5f}));
}

TEST(PawnAgent, FollowsItsPathOneStepAtATime) {
    PawnScene scene({
        "#####",
        "#...#",
        "#.#.#",
        "#...#",
    }, {1, 0, 0});
    scene.pawn->AllowWander = false;
    ASSERT_TRUE(scene.pawn->SetPathTo({3, 2, 0}));
    const std::vector<CellCoord> expected{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}};
    EXPECT_EQ(scene.pawn->Path(), expected);
    EXPECT_EQ(scene.pawn->PathCount(), 5);
    // The path's first entry is the pawn's own cell; the first step goes to the second entry.
    scene.pawn->StepAlongPath();
    EXPECT_EQ(scene.pawn->TargetCell(), (CellCoord{2, 0, 0}));
    EXPECT_EQ(scene.WalkPath(), expected);
    EXPECT_FALSE(scene.pawn->HasPath());
    EXPECT_EQ(scene.pawn->PathIndex(), 5);

    // A failed request drops the path and leaves the index alone.
    EXPECT_FALSE(scene.pawn->SetPathTo({2, 1, 0}));  // a wall
    EXPECT_EQ(scene.pawn->PathCount(), 0);
    EXPECT_EQ(scene.pawn->PathIndex(), 5);
    EXPECT_TRUE(scene.pawn->SetPathTo(scene.pawn->Cell()));
    EXPECT_EQ(scene.pawn->PathIndex(), 0);
    EXPECT_EQ(scene.pawn->PathCount(), 1);
}

TEST(PawnAgent, WallBuiltUnderAStepStopsThePawnWhereItIs) {
    PawnScene scene(kOpenRoom, {0, 1, 0});
    scene.pawn->AllowWander = false;
    ASSERT_TRUE(scene.pawn->SetPathTo({4, 1, 0}));
    scene.pawn->StepAlongPath();
    scene.Frames(5);
    const Vec2 midStep = scene.Position();
    scene.grid.SetCell({1, 1, 0}, Grid::CellType::Wall);
    scene.Frames(1);
    EXPECT_FALSE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{0, 1, 0}));
    EXPECT_EQ(scene.Position(), midStep);
    EXPECT_EQ(scene.pawn->PathCount(), 0);
    EXPECT_EQ(scene.pawn->PathIndex(), 0);
}

TEST(PawnAgent, DoorClosedAheadDropsThePathAtTheNextStep) {
    PawnScene scene({
        "#####",
        "..D..",
        "#####",
    }, {0, 1, 0});
    scene.pawn->AllowWander = false;
    ASSERT_TRUE(scene.pawn->SetPathTo({4, 1, 0}));
    scene.pawn->StepAlongPath();
    scene.Frames(15);
    ASSERT_EQ(scene.pawn->Cell(), (CellCoord{1, 1, 0}));
    scene.grid.ToggleDoor({2, 1, 0});
    scene.pawn->StepAlongPath();
    EXPECT_FALSE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.pawn->PathCount(), 0);
    EXPECT_FALSE(scene.pawn->SetPathTo({4, 1, 0}));
}

TEST(PawnAgent, WanderingDrawsFromTheHostsRandomSource) {
    PawnScene scene(kOpenRoom, {2, 1, 0});
    for (int step = 0; step < 5; ++step) {
        Engine::Random mirror(scene.host.random.State());
        const CellCoord from = scene.pawn->Cell();
        scene.Frames(1);
        ASSERT_TRUE(scene.pawn->IsMoving());
        // Every neighbour is open here except the room's edge, so the first draw that stays
        // inside the grid decides the step.
        CellCoord expected = CellCoord::None();
        for (int attempt = 0; attempt < 6 && expected.IsNone(); ++attempt) {
            CellCoord c = from + Pathfinder::Neighbours[mirror.Range(0, 4)];
            if (scene.grid.IsInsideBounds(c)) expected = c;
        }
        EXPECT_EQ(scene.pawn->TargetCell(), expected);
        while (scene.pawn->IsMoving()) scene.Frames(1);
    }
}

TEST(PawnAgent, WanderingKeepsOutOfClosedDoorsAndForbiddenZones) {
    struct Case {
        const char* name;
        bool doorOpen;
        bool zoneOnDoor;
        int crewId;
        bool reachesDoor;
    };
    const Case cases[] = {
        {"closed door", false, false, 7, false},
        {"open door", true, false, 7, true},
        {"open door in a forbidden zone", true, true, 7, false},
        {"forbidden zone, crew allowed", true, true, 1000, true},
        {"forbidden zone, no crew id", true, true, -1, true},
    };
    for (const Case& c : cases) {
        PawnScene scene({
            "#####",
            "#.S.#",
            "#####",
        });
        if (c.doorOpen) scene.grid.ToggleDoor({2, 1, 0});
        FakeZones zones;
        if (c.zoneOnDoor) zones.restricted.insert({2, 1});
        scene.pawn->SetZones(&zones);
        scene.pawn->SetCrewId(c.crewId);
        bool reached = false;
        for (int i = 0; i < 600 && !reached; ++i) {
            scene.Frames(1);
            reached = scene.pawn->TargetCell() == CellCoord{2, 1, 0};
        }
        EXPECT_EQ(reached, c.reachesDoor) << c.name;
        EXPECT_EQ(scene.pawn->SetPathTo({3, 1, 0}), c.reachesDoor) << c.name;
    }
}

TEST(PawnAgent, ZonesShapePlansButNotAStepAlreadyTaken) {
    PawnScene scene({
        "...",
        "...",
    }, {0, 0, 0});
    scene.pawn->AllowWander = false;
    FakeZones zones;
    zones.restricted.insert({1, 0});
    scene.pawn->SetZones(&zones);
    scene.pawn->SetCrewId(7);
    ASSERT_TRUE(scene.pawn->SetPathTo({2, 0, 0}));
    EXPECT_EQ(scene.pawn->Path(), (std::vector<CellCoord>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}));

    // A step begun before the zone was painted is finished.
    scene.pawn->StepAlongPath();
    scene.Frames(2);
    zones.restricted = {{0, 1}};
    scene.Frames(13);
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{0, 1, 0}));
}

TEST(PawnAgent, TeleportStopsAndDropsThePath) {
    PawnScene scene(kOpenRoom, {0, 0, 0});
    scene.pawn->AllowWander = false;
    ASSERT_TRUE(scene.pawn->SetPathTo({4, 2, 0}));
    scene.pawn->StepAlongPath();
    scene.Frames(3);
    scene.pawn->TeleportTo({3, 2, 0});
    EXPECT_EQ(scene.pawn->Cell(), (CellCoord{3, 2, 0}));
    EXPECT_EQ(scene.pawn->TargetCell(), (CellCoord{3, 2, 0}));
    EXPECT_EQ(scene.Position(), (Vec2{3.5f, 2.5f}));
    EXPECT_FALSE(scene.pawn->IsMoving());
    EXPECT_EQ(scene.pawn->PathCount(), 0);
    scene.Frames(30);
    EXPECT_EQ(scene.Position(), (Vec2{3.5f, 2.5f}));
}

TEST(PawnAgent, CurrentRoomIdLooksBesideDoorsEastWestNorthSouth) {
    //  y=2  . D .      rooms 4 and 5 on the floors
    //  y=1  D D D
    //  y=0  . D _      room 6 on the floor; _ is void
    PawnScene scene({
        ".D.",
        "DDD",
        ".D_",
    });
    auto setRoom = [&](CellCoord c, int room) {
        Grid::CellData d = scene.grid.GetCell(c);
        d.RoomId = room;
        scene.grid.OverwriteCellData(c, d);
    };
    setRoom({0, 2, 0}, 4);
    setRoom({2, 2, 0}, 5);
    setRoom({0, 0, 0}, 6);
    struct Case {
        CellCoord cell;
        int room;
    };
    const Case cases[] = {
        {{0, 2, 0}, 4},   // its own room
        {{1, 2, 0}, 5},   // door: east before west
        {{1, 0, 0}, 6},   // door: the void on its east reads RoomId 0 but is no room
        {{0, 1, 0}, 4},   // door at the grid's west edge: east is a door, then north
        {{2, 1, 0}, 5},   // door at the east edge: west is a door, north before south
        {{1, 1, 0}, -1},  // door surrounded by doors
        {{2, 0, 0}, -1},  // void under the pawn is no room either
    };
    for (const Case& c : cases) {
        scene.pawn->TeleportTo(c.cell);
        EXPECT_EQ(scene.pawn->CurrentRoomId(), c.room) << c.cell.x << "," << c.cell.y;
    }
}

TEST(PawnAgent, SuitPictureSwitchesOnTheRendererFoundOnCreation) {
    PawnScene scene(kOpenRoom);
    ASSERT_EQ(scene.pawn->spriteRenderer, scene.sprite);
    EXPECT_EQ(scene.pawn->normalSprite, "pawn/3");
    scene.pawn->SetSuitVisual(true);
    EXPECT_EQ(scene.sprite->picture, "pawn_suit/3");
    scene.pawn->SetSuitVisual(false);
    EXPECT_EQ(scene.sprite->picture, "pawn/3");

    // Without a suit picture the picture stays, and the request is still remembered.
    scene.pawn->suitSprite.clear();
    scene.pawn->SetSuitVisual(true);
    EXPECT_EQ(scene.sprite->picture, "pawn/3");
    scene.sprite->picture = "other";
    scene.pawn->SetSuitVisual(false);
    EXPECT_EQ(scene.sprite->picture, "pawn/3");
}
