/*
 * Tests that CheckInvariants stays silent on a sound job board and describes planted faults. The
 * fixture loads its own scene for each test. Post puts a task on the board and returns the same
 * shared pointer, so a test can alter the posted task directly before calling Check.
 */
#include <gtest/gtest.h>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"

using namespace Tolvaran;

namespace {

struct JobBoardInvariants : ::testing::Test {
    // The lambda is called on the spot because the host takes its settings at construction, before
    // SetUp runs.
    Engine::Host host{[] {
        Engine::HostSettings s;
        s.consoleLog = false;
        return s;
    }()};
    Jobs::JobManager* jobs = nullptr;

    void SetUp() override {
        host.scenes.Register("T", [this](Engine::Scene& s) { jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>(); });
        host.scenes.LoadScene("T");
    }
    std::vector<std::string> Check() {
        std::vector<std::string> broken;
        jobs->CheckInvariants(broken);
        return broken;
    }
    Jobs::JobTaskPtr Post(Engine::CellCoord cell) {
        auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::BuildWall, cell, nullptr, 2, 1.0f);
        jobs->AddTask(task);
        return task;
    }
};

}  // namespace

TEST_F(JobBoardInvariants, CleanBoardPassesAndAPlantedCancelledTaskIsCaught) {
    Post({1, 1, 0});
    EXPECT_TRUE(Check().empty());
    Post({4, 2, 0})->Cancelled = true;
    auto broken = Check();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], "cancelled task on the board at (4, 2)");
}

TEST_F(JobBoardInvariants, AReservationByAnUnregisteredPawnGetsOneFrameToBeFreed) {
    jobs->RegisterPawn(7);
    auto held = Post({2, 2, 0});
    held->ReservedByPawnId = 7;
    EXPECT_TRUE(Check().empty());
    jobs->UnregisterPawn(7);
    held->ReservedByPawnId = 7;  // as if the clean-up had not run yet
    EXPECT_TRUE(Check().empty());  // the first frame is allowed
    // Nothing changes between the two calls, so this report depends on what the manager remembers
    // from the previous check.
    auto broken = Check();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_NE(broken[0].find("still reserved by unregistered pawn 7"), std::string::npos);
}
