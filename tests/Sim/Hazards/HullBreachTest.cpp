/*
 * Checks hull breaches from the daily chance, through the choice of wall, to the rebuild order
 * left on the lost cell. Tests that need a hull paint a small one, then either set the day clock
 * and call OnNewDay for the daily roll, or call TryBreachOuterWall to breach without it. The
 * outcome is read back from the grid, the build controller's supplies and tasks, the recorded
 * alerts and the breach's own stats.
 */
#include <gtest/gtest.h>

#include "Grid/ShipEnclosureChecker.h"
#include "HazardsFixture.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Sim::Hazards::Testing {
namespace {

using Jobs::TaskType;

struct BreachTest : HazardsFixture {
    void SetUp() override { LoadHazards(); }

    // A sealed 3 x 3 room in walls, lower-left corner at (2, 2).
    void SealedRoom() {
        Paint({"#####",
               "#...#",
               "#...#",
               "#...#",
               "#####"},
              {2, 2, 0});
    }
    // Counts over the whole grid, each comparison adding 0 or 1, so a test can compare before and
    // after without knowing which wall went.
    int WallCount() {
        int walls = 0;
        for (CellCoord c : G().AllCellsInBounds()) walls += G().PeekCell(c).Type == CellType::Wall;
        return walls;
    }
};

TEST_F(BreachTest, ChanceFollowsTheDayAndTheCollapse) {
    EXPECT_FLOAT_EQ(breach->BreachChance(100, 0.5f), 0.0f);
    // The expected values fit 0.03 x ramp x (1 + collapse), where the ramp is (day - 100) / 200,
    // held at 1 from day 300. Here that is 0.03 x 0.75 x 1.4 = 0.0315; on day 350 at full collapse
    // it is 0.03 x 1 x 2 = 0.06.
    EXPECT_NEAR(breach->BreachChance(250, 0.4f), 0.0315f, 1e-6f);
    EXPECT_NEAR(breach->BreachChance(200, 0.0f), 0.015f, 1e-6f);
    EXPECT_NEAR(breach->BreachChance(350, 1.0f), 0.06f, 1e-6f);
}

TEST_F(BreachTest, NoRollBeforeDay100AndNoBreachOnIt) {
    SealedRoom();
    // Scaled so far up that even day 101's small ramp is certain to breach, while day 100's zero
    // chance stays zero.
    breach->chancePerDay = 1e6f;
    SetDay(99);
    // An unchanged generator state shows that no number was drawn, which a breach count of zero
    // could not tell apart from a failed roll.
    const auto before = host.random.State();
    breach->OnNewDay(1.0f);
    EXPECT_EQ(host.random.State(), before) << "day 99 does not even roll";
    SetDay(100);
    breach->OnNewDay(1.0f);
    EXPECT_EQ(breach->GetStats().breaches, 0) << "day 100 has no chance";
    SetDay(101);
    breach->OnNewDay(1.0f);
    EXPECT_EQ(breach->GetStats().breaches, 1);
}

TEST_F(BreachTest, OnlyWallsBesideTheVoidOrTheRimCount) {
    Paint({"#.#",
           "...",
           ".,#"},
          {0, 0, 0});
    Paint({"...",
           ".#.",
           "..."},
          {10, 10, 0});
    EXPECT_TRUE(HullBreachEvent::IsAdjacentToVoid(G(), {0, 2, 0})) << "on the rim";
    EXPECT_TRUE(HullBreachEvent::IsAdjacentToVoid(G(), {2, 0, 0})) << "void to the east";
    EXPECT_FALSE(HullBreachEvent::IsAdjacentToVoid(G(), {11, 11, 0})) << "floor all round";
}

TEST_F(BreachTest, AWallWithNoVoidNeighbourIsNeverBreached) {
    Paint({"...",
           ".#.",
           ",.."},
          {10, 10, 0});
    // Tried repeatedly so that a wrong breach depending on a random pick would be unlikely to slip
    // through.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(breach->TryBreachOuterWall());
    EXPECT_EQ(G().PeekCell({11, 11, 0}).Type, CellType::Wall);
    EXPECT_TRUE(alerts.pushed.empty());
}

TEST_F(BreachTest, ABreachOpensTheHullAndOrdersASuppliedWallRebuild) {
    SealedRoom();
    // Without this check the leak asserted below could have been there before the breach.
    ASSERT_TRUE(Grid::ShipEnclosureChecker::IsFullyEnclosed(G()));
    const int walls = WallCount();
    ASSERT_TRUE(breach->TryBreachOuterWall());
    EXPECT_EQ(WallCount(), walls - 1);
    EXPECT_FALSE(Grid::ShipEnclosureChecker::IsFullyEnclosed(G())) << "the room leaks";

    ASSERT_EQ(alerts.pushed.size(), 1u);
    const auto& alert = alerts.pushed[0];
    EXPECT_EQ(alert.Type, Sim::Alerts::AlertType::HullBreach);
    EXPECT_EQ(alert.Message, "Hull breach");
    EXPECT_EQ(alert.Key, "BreachShip");
    ASSERT_TRUE(alert.HasCell);

    // Any wall of the ring may be the one lost, so the cell is taken from the alert.
    const CellCoord cell = alert.Cell;
    const Grid::CellData& cd = G().PeekCell(cell);
    // The cell is already void and carries the rebuild only as a blueprint; the wall returns when
    // that order is supplied and built.
    EXPECT_EQ(cd.Type, CellType::Void);
    EXPECT_TRUE(Construction::BuildController::IsRealBlueprint(cd));
    EXPECT_EQ(cd.BlueprintType, TaskType::BuildWall);
    EXPECT_EQ(cd.BlueprintPriority, 10);
    const Construction::BlueprintSupply* supply = build->FindSupply(cell);
    ASSERT_NE(supply, nullptr) << "the rebuild needs its materials like any wall";
    EXPECT_GT(supply->NeedTotal(), 0);
    EXPECT_EQ(breach->PendingRebuilds(), std::vector<CellCoord>{cell});
    EXPECT_TRUE(Tasks(TaskType::BuildWall).empty()) << "no building before the materials are in";
}

// The lost wall comes back as the item it was: a reinforced hull stays reinforced.
TEST_F(BreachTest, TheRebuildIsTheSameWallItem) {
    SealedRoom();
    // All the walls are marked, since the one to be breached isn't known in advance. Each cell is
    // changed as a copy and written back whole.
    for (CellCoord c : G().AllCellsInBounds()) {
        Grid::CellData cd = G().GetCell(c);
        if (cd.Type != CellType::Wall) continue;
        cd.ObjectItemId = "wall_reinforced";
        G().OverwriteCellData(c, cd);
    }
    ASSERT_TRUE(breach->TryBreachOuterWall());
    const Grid::CellData& cd = G().PeekCell(alerts.pushed.at(0).Cell);
    EXPECT_TRUE(cd.ObjectItemId.empty()) << "the id went with the wall";
    EXPECT_EQ(cd.BlueprintItemId, "wall_reinforced");
}

TEST_F(BreachTest, AWallHoldingAnOrderOrADoorIsBreachedCleanly) {
    // One outer wall only: a 1-cell wall on the rim of an otherwise floor patch.
    FloorRect(0, 1, 3, 2);
    Paint({"#"}, {1, 0, 0});
    build->RequestDeconstruct({1, 0, 0}, 5);
    ASSERT_EQ(Tasks(TaskType::Deconstruct).size(), 1u);
    ASSERT_TRUE(breach->TryBreachOuterWall());
    EXPECT_TRUE(Tasks(TaskType::Deconstruct).empty()) << "the order on the lost wall is withdrawn";
    EXPECT_EQ(G().PeekCell({1, 0, 0}).BlueprintType, TaskType::BuildWall);
    EXPECT_NE(build->FindSupply({1, 0, 0}), nullptr);

    // A wall that was built over a door keeps the door record when breached and rebuilt.
    build->CancelBlueprintAt({1, 0, 0});
    Grid::CellData walledDoor = G().GetCell({1, 0, 0});
    walledDoor.Type = CellType::Wall;
    walledDoor.Object = Grid::ObjectType::Door;
    G().OverwriteCellData({1, 0, 0}, walledDoor);
    ASSERT_TRUE(breach->TryBreachOuterWall());
    EXPECT_EQ(G().PeekCell({1, 0, 0}).Type, CellType::Void);
    EXPECT_EQ(G().PeekCell({1, 0, 0}).BlueprintType, TaskType::BuildWall);
}

// The breach leaves a cell's existing player blueprint alone: the floor order and its supply
// remain, and no rebuild is listed as pending for the breach.
TEST_F(BreachTest, APlayerBlueprintOnTheWallIsKept) {
    FloorRect(0, 1, 3, 2);
    Paint({"#"}, {1, 0, 0});
    ASSERT_TRUE(Designate("floor", {1, 0, 0}));
    ASSERT_TRUE(breach->TryBreachOuterWall());
    const Grid::CellData& cd = G().PeekCell({1, 0, 0});
    EXPECT_EQ(cd.BlueprintType, TaskType::BuildFloor) << "the player's order stands";
    EXPECT_NE(build->FindSupply({1, 0, 0}), nullptr);
    EXPECT_TRUE(breach->PendingRebuilds().empty());
}

}  // namespace
}  // namespace Tolvaran::Sim::Hazards::Testing
