#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Construction/BuildController.h"
#include "Engine/Json.h"
#include "Jobs/JobManager.h"
#include "Run/RunStateList.h"
#include "Run/StateHasher.h"
#include "Save/SaveGameFixture.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/TrayTasks.h"

using namespace Tolvaran;
using Engine::Json;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;

namespace {

// Each participant's own hash, by name: a run that parts ways names where it did.
std::vector<std::pair<std::string, std::string>> HashesByParticipant(const Run::RunStateList& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto* p : list.Participants()) {
        Run::StateHasher hash;
        p->AddToStateHash(hash);
        out.emplace_back(p->RunStateName(), hash.Hex());
    }
    return out;
}

std::string Differences(const Run::RunStateList& a, const Run::RunStateList& b) {
    const auto ha = HashesByParticipant(a), hb = HashesByParticipant(b);
    std::string names;
    for (std::size_t i = 0; i < ha.size() && i < hb.size(); ++i)
        if (ha[i] != hb[i]) names += " " + ha[i].first;
    return names;
}

// The whole saved file but the moment it was written, which no two saves share.
Json SavedState(SaveHost& h) {
    std::string reason;
    EXPECT_TRUE(h.game.save->SaveGame(reason)) << reason;
    std::ifstream in(h.SavePath());
    Json j;
    EXPECT_TRUE(Engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), j, reason)) << reason;
    j.erase("savedAtUtc");
    return j;
}

// A small ship under construction: a walled room round the starting floor, a bed and a tray,
// so the crew haul, build and later farm.
void DesignateShip(Scenes::GameScene& g) {
    auto place = [&g](const char* item, Engine::CellCoord c) {
        g.build->Designate(*g.build->FindBuildItemById(item), c, Construction::Rot4::R0);
    };
    for (int i = -1; i <= 7; ++i)
        for (Engine::CellCoord c : {Engine::CellCoord{i, -1, 0}, Engine::CellCoord{i, 7, 0}, Engine::CellCoord{-1, i, 0},
                                    Engine::CellCoord{7, i, 0}})
            place("wall", c);
    place("bed", {1, 1, 0});
    place("hydroponics_tray", {5, 5, 0});
}

void RunTo(SaveHost& h, float seconds) {
    while (h.host->time.time < seconds) h.host->Step(0.05f);
}

// Steps both runs side by side and fails at the first check where their state hashes part,
// naming the systems that parted. Every fourth frame is compared: the run's hash reads the
// whole ship, and a parting shows well within four frames.
void ExpectSameRunFor(SaveHost& a, SaveHost& b, float seconds) {
    for (int frame = 1; frame * 0.05f <= seconds; ++frame) {
        a.host->Step(0.05f);
        b.host->Step(0.05f);
        if (frame % 4 != 0) continue;
        if (a.game.runState->StateHash() != b.game.runState->StateHash()) {
            ADD_FAILURE() << "the runs part " << frame * 0.05f << " s after the load in:"
                          << Differences(*a.game.runState, *b.game.runState) << "\n"
                          << Json::diff(a.game.runState->CaptureAll(), b.game.runState->CaptureAll()).dump().substr(0, 2000);
            return;
        }
    }
}

}  // namespace

// Saved in the middle of building (early in day 1) and later with hauls under way and a crop
// to plant, then loaded in a new session, the run goes on as the run that never stopped: the
// same state hash at once and for the half minute after, and the same saved file at the end.
TEST(SaveContinuation, ARunSavedAndLoadedGoesOnAsTheUninterruptedRun) {
    constexpr float kCropAt = 95.0f;  // the tray is built by then
    for (float saveAt : {4.0f, 100.0f}) {
        SCOPED_TRACE("saved at " + std::to_string(saveAt) + " s");
        const std::string dir = FreshDataDir();
        SaveHost uninterrupted(dir);
        uninterrupted.Start(1.0f);
        Scenes::GameScene& g = uninterrupted.game;
        DesignateShip(g);
        if (saveAt > kCropAt) {
            RunTo(uninterrupted, kCropAt);
            ASSERT_TRUE(Sim::LifeSupport::AssignCropToTray(*g.build, g.jobs, {5, 5, 0}, g.crops->Get("lettuce")));
        }
        RunTo(uninterrupted, saveAt);
        std::string reason;
        ASSERT_TRUE(g.save->SaveGame(reason)) << reason;
        SaveHost resumed(dir, 77);
        // The new session made more objects before the load than the saved one had (menus,
        // another scene): the ids after the load are still those of the run that never stopped.
        for (int i = 0; i < 200; ++i) resumed.host->scenes.PersistentScene().CreateObject("Menu");
        ASSERT_TRUE(resumed.Service().QueueLoadFromDisk(reason)) << reason;
        resumed.host->scenes.LoadScene("Main");
        while (resumed.Service().HasPendingLoad()) resumed.host->Step(0.05f);
        EXPECT_EQ(resumed.game.runState->StateHash(), g.runState->StateHash())
            << "right after the load:" << Differences(*g.runState, *resumed.game.runState);
        EXPECT_EQ(resumed.host->LastObjectId(), uninterrupted.host->LastObjectId());
        ExpectSameRunFor(uninterrupted, resumed, 30.0f);
        const Json a = SavedState(uninterrupted), b = SavedState(resumed);
        EXPECT_TRUE(a == b) << Json::diff(a, b).dump().substr(0, 3000);
    }
}
