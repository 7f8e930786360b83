/*
 * Builds the small real game scene and checks that each tested part of the run's state can be
 * written to JSON and read back. The tests look participants up by name in the run state list,
 * capture a record, then either change the live state or damage the record before calling restore.
 * They judge the result by comparing a fresh capture with the earlier one and, in two tests, the
 * hash of the whole run, which also exposes side effects on other participants. The tests rely on
 * the fixture having stepped the scene and painted its zones first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Jobs/JobManager.h"
#include "Run/RunStateList.h"
#include "Scenes/GameScene.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Alerts/AlertData.h"
#include "Sim/Hazards/FireSystem.h"
#include "UI/Alerts/AlertStackUI.h"
#include "Sim/Phase1Manager.h"
#include "Zones/ZoneManager.h"

using namespace Tolvaran;

namespace {

// The real game scene, a few frames in: the starting floor and stacks are laid and one zone
// is painted, so every participant has something to capture.
struct GameSceneState : ::testing::Test {
    Engine::Host host{Scenes::Testing::QuietGameHostSettings(5)};
    Scenes::GameScene game;

    void SetUp() override {
        Scenes::Testing::RegisterSmallGameScene(host, game);
        host.scenes.LoadScene("Main");
        // Ten steps of 0.05 make half a second of game time, run before the zones are painted so
        // that they go onto a floor that is already laid.
        for (int i = 0; i < 10; ++i) host.Step(0.05f);
        game.zones->SetZone({2, 2, 0}, Zones::ZoneType::Cargo, true);
        game.zones->SetZone({3, 2, 0}, Zones::ZoneType::Dormitory, true);
        game.zones->SetRestrictedAllowed({3, 2, 0}, 4, true);
    }
    // Goes from the first crew member to its pawn, so it can be used only once the scene is loaded
    // and has a crew.
    Agents::PawnAgent& FirstPawn() { return *game.crew->GetPawnFor(game.crew->Crew()[0].get()); }
    Agents::PawnWorker& FirstWorker() { return *FirstPawn().Object().GetComponent<Agents::PawnWorker>(); }
    Run::IRunStateParticipant& Participant(const std::string& name) {
        Run::IRunStateParticipant* p = game.runState->Find(name);
        EXPECT_NE(p, nullptr) << name;
        return *p;
    }
};

// One table row: the participant to look up and how to disturb it. The fixture is passed in, so
// the lambdas need no capture and can reach the game and its helpers.
struct Change {
    const char* participant;
    std::function<void(GameSceneState&)> apply;
};

}  // namespace

TEST_F(GameSceneState, EveryRunStateParticipantIsInTheListInHashOrder) {
    // Comparing vectors checks order as well as content, so adding, renaming or moving a
    // participant fails here until the expected list is changed too.
    std::vector<std::string> names;
    for (auto* p : game.runState->Participants()) names.push_back(p->RunStateName());
    EXPECT_EQ(names, (std::vector<std::string>{"hostClock", "dayClock", "construction", "resourceStacks", "crew",
                                               "jobBoard", "resourceBank", "rooms", "zones", "missions", "launch", "utilities",
                                               "cargoHauls", "hazards", "alerts",
                                               "oxygen", "food", "history"}));
}

// Capture, change, restore: the state and the run's hash are as they were.
TEST_F(GameSceneState, SavedParticipantsRoundTrip) {
    // Each change must touch what its own participant captures. Those for hazards and alerts
    // remove only the entry at (1, 1), so the one at (1, 2) remains and the restore has to cope
    // with a list that is partly there.
    const Change changes[] = {
        {"hostClock", [](GameSceneState& t) { t.host.Step(0.05f); }},
        {"dayClock", [](GameSceneState& t) { t.game.dayClock->ApplySaveState(12, 0.4f); }},
        {"resourceBank", [](GameSceneState& t) { t.game.bank->Spend(Core::ResourceType::Alloys, 7); }},
        {"resourceStacks", [](GameSceneState& t) { t.game.resourceWorld->TakeFromWorld(Core::ResourceType::Alloys, 5); }},
        {"zones", [](GameSceneState& t) { t.game.zones->ClearAllZonesAt({3, 2, 0}); }},
        {"hazards", [](GameSceneState& t) { t.game.fire->ExtinguishAtCell({1, 1, 0}); }},
        {"alerts", [](GameSceneState& t) { t.game.alerts->Remove("Fire:1,1,0"); }},
        {"jobBoard", [](GameSceneState& t) { t.game.jobs->ClearAllTasks(); }},
        {"crew", [](GameSceneState& t) { t.FirstPawn().TeleportTo({5, 5, 0}); }},
    };
    // A task on the board, reserved by the first worker.
    auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::BuildWall, Engine::CellCoord{6, 6, 0},
                                                std::make_shared<Jobs::WorkCellList>(1, Engine::CellCoord{5, 6, 0}),
                                                2, 3.0f);
    game.jobs->AddTask(task);
    Jobs::JobTaskPtr claimed;
    // Claiming puts a reservation on the board before the capture, so restoring after the board is
    // cleared has to bring back more than unclaimed tasks.
    ASSERT_TRUE(game.jobs->TryClaimBestTask({1, 1, 0}, FirstWorker().PawnId(), claimed));
    Sim::Alerts::AlertData alert;
    alert.Type = Sim::Alerts::AlertType::Fire;
    alert.Message = "Fire detected";
    alert.HasCell = true;
    alert.Cell = {1, 1, 0};
    game.alerts->Push(alert);
    alert.Cell = {1, 2, 0};
    game.alerts->Push(alert);
    ASSERT_TRUE(game.fire->TryIgnite({1, 1, 0}));
    ASSERT_TRUE(game.fire->TryIgnite({1, 2, 0}));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.participant);
        Run::IRunStateParticipant& p = Participant(change.participant);
        const Engine::Json saved = p.CaptureState();
        // Taken anew for every row, because the hostClock row leaves the other systems one step
        // further on than they were.
        const std::string hash = game.runState->StateHash();
        change.apply(*this);
        // Without this check a change that did nothing would let a restore that does nothing pass.
        ASSERT_NE(p.CaptureState(), saved);  // the change shows in the capture
        std::string reason;
        ASSERT_TRUE(p.RestoreState(saved, reason)) << reason;
        EXPECT_EQ(p.CaptureState(), saved);
        if (std::string(change.participant) != "hostClock") {  // a step also moves everything else
            EXPECT_EQ(game.runState->StateHash(), hash);
        }
    }
}

TEST_F(GameSceneState, ADamagedRecordIsRefusedAndChangesNothing) {
    // Paired by index with the damaged records below, so both arrays must grow together and keep
    // the same order. The changes are null because this test never applies them. Hazards is listed
    // twice, once for an empty record and once for a fire whose y is text.
    const Change refusals[] = {
        {"resourceBank", nullptr}, {"dayClock", nullptr}, {"hostClock", nullptr}, {"resourceStacks", nullptr},
        {"zones", nullptr}, {"construction", nullptr}, {"crew", nullptr}, {"jobBoard", nullptr},
        {"missions", nullptr}, {"launch", nullptr}, {"hazards", nullptr}, {"hazards", nullptr}, {"alerts", nullptr}};
    // The filled records each carry a bad value, such as an amount of -3, a day given as text or a
    // slot of type 99. The empty ones lack every field.
    const Engine::Json damaged[] = {
        {{"Alloys", -3}, {"Electronics", 1}, {"Substrate", 1}, {"Fuel", 1}},
        {{"day", "three"}, {"collapse", 0.1}, {"secondsIntoDay", 0}},
        {{"frameCount", 3}, {"time", 1.0}, {"random", "12x"}},
        {{"slots", Engine::Json::array({{{"type", 99}, {"amount", 5}, {"x", 1}, {"y", 1}, {"reserved", 0}}})},
         {"free", Engine::Json::array()}},
        Engine::Json::object(),
        Engine::Json::object(),
        Engine::Json::object(),
        Engine::Json::object(),
        Engine::Json::object(),
        Engine::Json::object(),
        Engine::Json::object(),
        {{"fire", {{"day", 3}, {"timer", 0.0}, {"fires", Engine::Json::array({{{"x", 1}, {"y", "one"}, {"strength", 1.0}}})},
                   {"stats", Engine::Json::object()}}},
         {"breach", Engine::Json::object()},
         {"collapse", Engine::Json::object()}},
        Engine::Json::object()};
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        SCOPED_TRACE(refusals[i].participant);
        Run::IRunStateParticipant& p = Participant(refusals[i].participant);
        const Engine::Json before = p.CaptureState();
        const std::string hash = game.runState->StateHash();
        std::string reason;
        EXPECT_FALSE(p.RestoreState(damaged[i], reason));
        EXPECT_FALSE(reason.empty());
        // A restore that wrote some fields before meeting the bad one would show up here, and the
        // hash extends the check to the other participants.
        EXPECT_EQ(p.CaptureState(), before);
        EXPECT_EQ(game.runState->StateHash(), hash);
    }
}

// The day of the lowest air travels with the record; a record saved before that day was kept
// still loads, with the day unknown, and a day below -1 is refused.
TEST_F(GameSceneState, TheLowestAirDayIsRestoredAndMayBeMissingFromOlderRecords) {
    Run::IRunStateParticipant& p = Participant("oxygen");
    Engine::Json saved = p.CaptureState();
    saved["lowestAverageFromDay5"] = 0.25;
    saved["lowestAverageDay"] = 140;
    std::string reason;
    ASSERT_TRUE(p.RestoreState(saved, reason)) << reason;
    EXPECT_EQ(p.CaptureState()["lowestAverageDay"].get<int>(), 140);

    // The live day is 140 at this point, so reading -1 afterwards shows that a missing field
    // resets the day and does not keep the old value.
    saved.erase("lowestAverageDay");
    ASSERT_TRUE(p.RestoreState(saved, reason)) << reason;
    EXPECT_EQ(p.CaptureState()["lowestAverageDay"].get<int>(), -1);
    EXPECT_FLOAT_EQ(p.CaptureState()["lowestAverageFromDay5"].get<float>(), 0.25f);

    saved["lowestAverageDay"] = -7;
    // Captured while the day is still -1, so a refused -7 must leave that -1 and the 0.25 in
    // place.
    const Engine::Json before = p.CaptureState();
    EXPECT_FALSE(p.RestoreState(saved, reason));
    EXPECT_EQ(p.CaptureState(), before);
}
