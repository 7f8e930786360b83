#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Json.h"
#include "Save/SaveGameFixture.h"
#include "Sim/Phase1Manager.h"

using namespace Tolvaran;
using Engine::Json;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;

namespace {

void RunToDay(SaveHost& h, int day) {
    for (int frame = 0; frame < 100000 && h.game.dayClock->Day() < day; ++frame) h.host->Step(0.05f);
}

// What the save holds of a run, without the moment it was written and without what follows
// from the workers' state in flight, which no save holds (the task each holds, its path, its
// idle wandering): where each pawn stands and how far the random source has been drawn.
Json SavedState(SaveHost& h) {
    std::string reason;
    EXPECT_TRUE(h.game.save->SaveGame(reason)) << reason;
    std::ifstream in(h.SavePath());
    Json j;
    EXPECT_TRUE(Engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), j, reason)) << reason;
    j.erase("savedAtUtc");
    for (Json& member : j["crew"]) member.erase("pawnCell");
    j["runState"]["hostClock"].erase("random");
    return j;
}

}  // namespace

// Saved on day 1 and loaded in a new session, the run reaches day 3 with the same ship, stores,
// crew needs and skills, clock and figures as the run that never stopped.
TEST(SaveContinuation, ARunSavedAndLoadedGoesOnAsTheUninterruptedRun) {
    const std::string dirA = FreshDataDir();
    SaveHost uninterrupted(dirA);
    uninterrupted.Start(0.1f);
    RunToDay(uninterrupted, 1);
    std::string reason;
    ASSERT_TRUE(uninterrupted.game.save->SaveGame(reason)) << reason;
    SaveHost resumed(dirA, 77);
    ASSERT_TRUE(resumed.Service().QueueLoadFromDisk(reason)) << reason;
    resumed.Start(0.1f);
    RunToDay(uninterrupted, 3);
    RunToDay(resumed, 3);
    const Json a = SavedState(uninterrupted), b = SavedState(resumed);
    EXPECT_TRUE(a == b) << Json::diff(a, b).dump().substr(0, 3000);
}
