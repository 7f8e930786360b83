#include <string>
#include <vector>

#include "Construction/BuildControllerFixture.h"
#include "Construction/ConstructionRunState.h"

// Hauls are posted only where a crew member aboard can walk, and leave the board (giving their
// units back) once nobody can: a door shut, a wall closed, the only crew member on that side gone.

namespace Tolvaran::Construction::Testing {
namespace {

using BuildHaulReach = BuildControllerFixture;

std::vector<std::string> Broken(BuildController& build) {
    ConstructionRunState state(build);
    std::vector<std::string> broken;
    state.CheckInvariants(broken);
    return broken;
}

// The stack the haul counted on is shut in a closet: the haul is cancelled at the change, its
// units are free again, and it is posted again from the stack the crew can still reach.
TEST_F(BuildHaulReach, AHaulWhoseStackIsShutInIsPostedAgainFromAReachableStack) {
    withCrew = true;
    Load();
    Paint({"..........",
           "..........",
           "##........",
           ".D........",
           "##........"});
    PlaceCrew({{6, 2, 0}});
    auto* closet = Stack(ResourceType::Alloys, 10, {0, 1, 0});
    auto* far = Stack(ResourceType::Alloys, 10, {9, 4, 0});
    ASSERT_TRUE(Designate("wall", {3, 1, 0}));
    ASSERT_EQ(Tasks(TaskType::HaulResource).size(), 1u);
    const Jobs::JobTaskPtr first = Tasks(TaskType::HaulResource)[0];
    ASSERT_EQ(first->PickupCell, (CellCoord{0, 1, 0})) << "the nearest stack, through the open door";
    EXPECT_TRUE(Broken(*build).empty());

    Grid::CellData door = G().GetCell({1, 1, 0});
    door.DoorSealed = true;
    G().OverwriteCellData({1, 1, 0}, door);
    // Before anyone is told, the invariant sees a haul nobody can take.
    const std::vector<std::string> broken = Broken(*build);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0].find("no crew member can reach"), std::string::npos) << broken[0];

    build->NotifyGridChanged({1, 1, 0});
    EXPECT_TRUE(first->Cancelled);
    EXPECT_EQ(closet->ReservedUnits(), 0);
    const auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    EXPECT_EQ(hauls[0]->PickupCell, (CellCoord{9, 4, 0}));
    EXPECT_EQ(far->ReservedUnits(), hauls[0]->HaulRemaining);
    EXPECT_TRUE(Broken(*build).empty());
}

// A haul to a device drops where the crew can stand, not on the first cell beside it; a device
// nobody can get next to gets no haul at all, and its fuel stays free.
TEST_F(BuildHaulReach, ADropCellIsOneTheCrewCanReach) {
    withCrew = true;
    Load();
    Paint({"#######",
           "#..#..#",
           "#..#..#",
           "#..#..#",
           "#######"});
    PlaceCrew({{1, 2, 0}});
    auto* fuel = Stack(ResourceType::Fuel, 20, {1, 1, 0});
    // East of the target (tried first) is the shut room on the right; west is the crew's side.
    ASSERT_TRUE(build->EnsureHaulTaskToCell({3, 2, 0}, ResourceType::Fuel, 10, 4));
    const auto hauls = Tasks(TaskType::HaulResource);
    ASSERT_EQ(hauls.size(), 1u);
    EXPECT_EQ(hauls[0]->DropCell, (CellCoord{2, 2, 0}));

    EXPECT_FALSE(build->EnsureHaulTaskToCell({5, 2, 0}, ResourceType::Fuel, 5, 4)) << "inside the shut room";
    EXPECT_EQ(fuel->ReservedUnits(), 10);
}

// The only crew member on the stack's side dies: no grid change, but the haul leaves the board
// at the next frame, since the one left aboard cannot get there.
TEST_F(BuildHaulReach, HaulsAreRecheckedWhenTheCrewAboardChanges) {
    withCrew = true;
    crewCount = 2;
    Load();
    Paint({"....#.....",
           "....#.....",
           "....#.....",
           "....#....."});
    PlaceCrew({{1, 1, 0}, {8, 1, 0}});
    auto* stack = Stack(ResourceType::Alloys, 10, {0, 0, 0});
    ASSERT_TRUE(Designate("wall", {2, 3, 0}));
    ASSERT_EQ(Tasks(TaskType::HaulResource).size(), 1u);
    Frame();
    EXPECT_EQ(Tasks(TaskType::HaulResource).size(), 1u) << "nothing changed";

    crew->KillCrewMember(crew->CrewRuntime()[0].Data, "test");
    Frame();
    EXPECT_TRUE(Tasks(TaskType::HaulResource).empty());
    EXPECT_EQ(stack->ReservedUnits(), 0);
    EXPECT_TRUE(Broken(*build).empty());
}

}  // namespace
}  // namespace Tolvaran::Construction::Testing
