#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "Agents/PawnWorker.h"
#include "CrewManagerFixture.h"

using namespace Tolvaran;
using namespace Tolvaran::Agents;
using Agents::Testing::CrewManagerFixture;
using Engine::CellCoord;

namespace {

// A two-cell room behind an air-tight door (x 1-2), and a strip of floor outside it (x 4-9)
// that belongs to no room. The crew spawn in the room.
struct BackToAir : CrewManagerFixture {
    static constexpr CellCoord kFarEnd{9, 1, 0};

    void SetUpShip(const char* door) {
        map = {
            "##########",
            std::string("#..") + door + "......",
            "##########",
        };
        configure = [](CrewManager& c) { c.startingCrew = 1; };
        LoadAndSpawn();
        for (CellCoord cell : Grid().AllCellsInBounds()) {
            Grid::CellData data = Grid().GetCell(cell);
            if (data.Type != Grid::CellType::Floor) continue;
            data.RoomId = cell.x <= 2 ? 0 : -1;
            Grid().OverwriteCellData(cell, data);
        }
        oxygen.perTile = 1.0f;
    }

    PawnWorker& Worker(int index) { return *PawnOf(index).Object().GetComponent<PawnWorker>(); }

    // Work that takes longer than any suit lasts, at the far end of the strip.
    Jobs::JobTaskPtr PostLongWorkOutside(float work = 100000.0f) {
        auto cells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{kFarEnd});
        auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::ExtinguishFire, kFarEnd, cells, 5, work);
        jobs->AddTask(task);
        return task;
    }

    // Runs whole days of frames, each ending with the day's settlement, calling `watch` after
    // every frame.
    template <typename Watch>
    void RunDays(int days, Watch watch) {
        const int framesPerDay = static_cast<int>(crew->secondsPerDay / kDt + 0.5f);
        for (int d = 0; d < days; ++d) {
            for (int f = 0; f < framesPerDay; ++f) {
                host.Step(kDt);
                watch();
            }
            crew->TickDay();
        }
    }
};

// Out on the strip the worker works until the suit holds just the walk back with room to
// spare, goes in, fills the suit and goes out again: six days on, alive with full breath.
TEST_F(BackToAir, AWorkerOutsideTurnsBackInTimeAndGoesOutAgainWithAFullSuit) {
    SetUpShip("A");
    PostLongWorkOutside();
    PawnWorker& worker = Worker(0);
    CrewMember& member = Member(0);

    // The way back from the far end: seven steps to the first cell of the room's air.
    const float wayBack = 7.0f / PawnOf(0).moveSpeed;
    const float turnBackSuit = (wayBack * 1.5f + 4.0f) * crew->SuitDrainPerSecond();

    int tripsOut = 0;
    bool wasOut = false, wasHeadingBack = false;
    float lowestSuit = 1.0f, suitAtTurn = -1.0f;
    RunDays(6, [&] {
        const bool out = PawnOf(0).Cell().x >= 4;
        if (out && !wasOut) ++tripsOut;
        wasOut = out;
        if (worker.IsHeadingBackToAir() && !wasHeadingBack && suitAtTurn < 0.0f) suitAtTurn = member.SuitOxygen;
        wasHeadingBack = worker.IsHeadingBackToAir();
        lowestSuit = std::min(lowestSuit, member.SuitOxygen);
    });

    EXPECT_TRUE(member.IsAlive);
    EXPECT_FLOAT_EQ(member.Breath, 1.0f) << "the suit never ran out";
    EXPECT_GT(lowestSuit, 0.0f);
    EXPECT_NEAR(suitAtTurn, turnBackSuit, 0.01f) << "turned back with the walk back and the margin left";
    EXPECT_GE(tripsOut, 2) << "a suit lasts four days: in six the worker has gone out again";
    EXPECT_FALSE(worker.IsCutOffFromAir());
}

// With the door shut behind it the worker finds no way back: it waits at the cell nearest to
// air, says it is cut off, and dies on the sixth day (four days of suit, then breath).
TEST_F(BackToAir, AWorkerCutOffFromAirWaitsNearestToItAndDiesOnTheSixthDay) {
    SetUpShip("S");
    PawnOf(0).TeleportTo({7, 1, 0});
    RunDays(5, [] {});
    EXPECT_TRUE(Member(0).IsAlive);
    EXPECT_TRUE(Worker(0).IsCutOffFromAir());
    EXPECT_EQ(PawnOf(0).Cell(), (CellCoord{4, 1, 0})) << "beside the shut door, the nearest cell to the air";
    EXPECT_FLOAT_EQ(Member(0).SuitOxygen, 0.0f);
    RunDays(1, [] {});
    EXPECT_FALSE(Member(0).IsAlive);
}

// A task outside air is taken only when the suit covers the way there and back and a few
// seconds of work; inside air any task is taken, and from air a worker goes out only with a
// full suit.
TEST_F(BackToAir, ATaskOutsideIsTakenOnlyWhenTheSuitCoversItThereAndBack) {
    SetUpShip("A");
    PawnWorker& worker = Worker(0);
    struct Case {
        const char* name;
        float suit;
        float work;
        bool covered;
    };
    // The far end is seven steps from air: the walk there and back (3 + 2 x 7 steps at 5 a
    // second) counted half again, plus up to five seconds of the work, plus eight seconds kept
    // in hand; a full suit holds 72 s.
    const Case cases[] = {
        {"full suit, work longer than the suit: done over several trips", 1.0f, 500.0f, true},
        {"a quarter of a suit, two seconds of work", 0.25f, 2.0f, true},
        {"a fifth of a suit, longer work", 0.2f, 10.0f, false},
        {"a tenth of a suit", 0.1f, 1.0f, false},
    };
    // Out on the strip already (three steps from air), the suit decides; from the room only a
    // full suit goes out.
    PawnOf(0).TeleportTo({5, 1, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Member(0).SuitOxygen = c.suit;
        auto cells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{kFarEnd});
        Jobs::JobTask task(Jobs::TaskType::ExtinguishFire, kFarEnd, cells, 5, c.work);
        EXPECT_EQ(worker.SuitCovers(task), c.covered);
    }
    PawnOf(0).TeleportTo({1, 1, 0});
    Member(0).SuitOxygen = 0.99f;
    EXPECT_FALSE(worker.SuitCovers(Jobs::JobTask(Jobs::TaskType::ExtinguishFire, kFarEnd,
                                                 std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{kFarEnd}), 5, 1.0f)));
    Member(0).SuitOxygen = 0.05f;
    auto inside = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{{2, 1, 0}});
    EXPECT_TRUE(worker.SuitCovers(Jobs::JobTask(Jobs::TaskType::ExtinguishFire, {2, 1, 0}, inside, 5, 1000.0f)));

    // Posted for real: the worker with a low suit leaves it on the board until its suit is
    // full again, then goes.
    auto task = PostLongWorkOutside(10.0f);
    float suitWhenTaken = -1.0f;
    for (int frame = 0; frame < 200 && suitWhenTaken < 0.0f; ++frame) {
        host.Step(kDt);
        if (task->ReservedByPawnId != 0) suitWhenTaken = Member(0).SuitOxygen;
    }
    EXPECT_FLOAT_EQ(suitWhenTaken, 1.0f) << "taken once the suit was full, not before";
}

// Two crew far out with little left in their suits come back through the one door together.
TEST_F(BackToAir, TwoCrewComeBackThroughOneDoorAtOnce) {
    configure = [](CrewManager& c) { c.startingCrew = 2; };
    map = {"##########", "#..A......", "##########"};
    Load();
    RunSeconds(0.2f);
    for (CellCoord cell : Grid().AllCellsInBounds()) {
        Grid::CellData data = Grid().GetCell(cell);
        if (data.Type != Grid::CellType::Floor) continue;
        data.RoomId = cell.x <= 2 ? 0 : -1;
        Grid().OverwriteCellData(cell, data);
    }
    PawnOf(0).TeleportTo({8, 1, 0});
    PawnOf(1).TeleportTo({9, 1, 0});
    Member(0).SuitOxygen = Member(1).SuitOxygen = 0.08f;  // under six seconds each
    RunSeconds(5.0f);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(PawnOf(i).Cell().x, 3) << "back inside, or in the doorway";
        EXPECT_GT(Member(i).SuitOxygen, 0.08f) << "filling up again";
    }
}

}  // namespace
