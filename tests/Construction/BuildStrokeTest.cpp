// Strokes: a drag or one scripted action over a rectangle announces every placement but
// revalidates the blueprints once, at its end, and leaves the task board that validating after
// every cell would leave.
#include <string>
#include <tuple>
#include <vector>

#include "BuildControllerFixture.h"

namespace Tolvaran::Construction::Testing {

namespace {

// A floored 20 x 20 ship with one crew member in the middle and few alloys: 7 units in two
// stacks, so that only some walls of a stroke get their hauls and the order of reservation shows.
struct StrokeScene : BuildControllerFixture {
    void TestBody() override {}

    void Open() {
        withCrew = true;
        Load();
        FloorRect(0, 0, 20, 20);
        PlaceCrew({{10, 10, 0}});
        Stack(ResourceType::Alloys, 3, {0, 0, 0});
        Stack(ResourceType::Alloys, 4, {19, 0, 0});
    }

    void PlaceRow(int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) build->PlaceItemAt(*Item("wall"), {x, y, 0}, Rot4::R0);
    }

    using TaskRecord = std::tuple<int, int, int, int, int, int, int>;
    // The board in its order: kind, target, pickup cell, units and priority of every task.
    std::vector<TaskRecord> Board() const {
        std::vector<TaskRecord> board;
        for (const auto& t : jobs->Tasks())
            board.emplace_back(static_cast<int>(t->Type), t->Cell.x, t->Cell.y, t->PickupCell.x, t->PickupCell.y,
                               t->HaulRemaining, t->Priority);
        return board;
    }
};

struct PlacementStroke : StrokeScene {};

}  // namespace

TEST_F(PlacementStroke, AnnouncesEveryPlacementAndRevalidatesOnceAtTheEnd) {
    Open();
    build->BeginStroke();
    PlaceRow(5, 2, 4);
    // Each placement raised the mark's change and the announcement at the cell.
    EXPECT_EQ(gridChanges, 6);
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty()) << "no revalidation inside the stroke";
    build->BeginStroke();  // strokes nest: the inner end revalidates nothing
    PlaceRow(6, 2, 2);
    build->EndStroke();
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());
    build->EndStroke();
    // Four walls of 2 alloys, 7 units on hand: one haul per wall, one of them a unit short.
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 4u);
    EXPECT_EQ(gridChanges, 8) << "ending the stroke announces nothing new";
}

TEST_F(PlacementStroke, LeavesTheSameBoardAsRevalidatingAfterEveryCell) {
    // A blueprint from before, then a rectangle: once as one stroke, once cell by cell.
    auto run = [](bool oneStroke) {
        StrokeScene s;
        s.Open();
        s.build->PlaceItemAt(*s.Item("wall"), {3, 15, 0}, Rot4::R0);
        if (oneStroke) s.build->BeginStroke();
        for (int y = 4; y <= 6; ++y) s.PlaceRow(y, 12, 15);
        if (oneStroke) s.build->EndStroke();
        return s.Board();
    };
    const auto cellByCell = run(false);
    EXPECT_EQ(run(true), cellByCell);
    EXPECT_GE(cellByCell.size(), 4u);
}

}  // namespace Tolvaran::Construction::Testing
