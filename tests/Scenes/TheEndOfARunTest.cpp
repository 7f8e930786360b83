#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Engine/Json.h"
#include "Jobs/JobTask.h"
#include "Run/RunStateList.h"
#include "Save/SaveGameFixture.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"
#include "UI/Launch/CrewLostSummaryUI.h"
#include "UI/MainMenu.h"
#include "UI/TopStripUI.h"

// The end of a run whose crew is lost, in the real game scene (16 x 16, two crew): the summary
// screen, the run's outcome, crew away on a mission, and the save slot's finished mark.

using namespace Tolvaran;
using Save::Testing::FreshDataDir;
using Save::Testing::SaveHost;

namespace {

struct RunEnd : ::testing::Test {
    SaveHost h{FreshDataDir()};

    void SetUp() override {
        h.Start(0.5f);
        ASSERT_EQ(h.game.crew->Crew().size(), 2u);
        h.game.menu->loadingSceneName = "Main";  // this host has no loading screen
    }
    Agents::CrewMember& Member(std::size_t i) { return *h.game.crew->Crew()[i]; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) h.host->Step(0.05f);
    }
    void Suffocate(std::size_t i) {
        Member(i).Breath = 0.0f;
        h.game.crew->KillCrewMember(&Member(i), "Need failure");
    }
    std::string Outcome() {
        Engine::Json report = Engine::Json::object();
        h.game.runState->AddToRunReport(report);
        return report.value("outcome", std::string());
    }
    std::string SlotMark() {
        std::string outcome;
        return h.Service().SlotFinished(outcome) ? outcome : "";
    }
    UI::Launch::CrewLostSummaryUI& Summary() { return *h.game.screen.crewLostSummary; }
    // Sends member i away alone on a ten-day fuel raid, as the launch task at the core does.
    void SendAway(std::size_t i) {
        Jobs::JobTask task(Jobs::TaskType::LaunchMission, {}, nullptr, 8, 2.0f);
        task.MissionDurationDays = 10;
        task.MissionFocus = Sim::MissionFocus::FuelRaid;
        h.game.missions->LaunchFromTask(task, Member(i));
        ASSERT_TRUE(Member(i).IsOnMission);
    }
};

TEST_F(RunEnd, TheLastDeathEndsTheRunWithItsSummary) {
    h.game.dayClock->ApplySaveState(12, 0.1f);
    Member(1).Hunger = 0.0f;
    h.game.crew->KillCrewMember(&Member(1), "Need failure");
    Frames(2);
    EXPECT_FALSE(h.game.crewLost->CrewLost()) << "one member still lives";
    EXPECT_EQ(Outcome(), "running");

    h.game.menu->OpenMenu();
    Suffocate(0);
    Frames(1);
    ASSERT_TRUE(h.game.crewLost->CrewLost());
    EXPECT_EQ(Outcome(), "crewLost");
    EXPECT_FALSE(h.game.menu->IsOpen()) << "the summary takes the in-game menu's place";
    EXPECT_EQ(h.host->time.timeScale, 0.0f);
    EXPECT_TRUE(h.log->Contains("has died. Reason: Need failure"));

    UI::Launch::CrewLostSummaryUI& s = Summary();
    EXPECT_TRUE(s.summaryPanel.visible);
    EXPECT_TRUE(s.backdrop.visible && s.backdrop.modal);
    EXPECT_EQ(s.txtHeadline->text, "The crew is lost");
    EXPECT_EQ(s.txtDay->text, "Day 12");
    EXPECT_EQ(s.txtLosses->text,
              Member(1).Name + ": starved on day 12\n" + Member(0).Name + ": out of air on day 12");
    EXPECT_EQ(s.mainMenuButton->text, "Main Menu");
    EXPECT_EQ(s.loadButton->text, "Load");
    EXPECT_EQ(s.quitButton->text, "Quit");
    EXPECT_FALSE(s.loadButton->interactable) << "nothing saved to load";
    EXPECT_EQ(s.loadButton->tooltip, "No saved run to load.");
    EXPECT_EQ(h.game.screen.topStrip->txtCrew->text, "0") << "the strip shows the end, though paused";
    EXPECT_EQ(h.game.screen.topStrip->txtDay->text, "Day 12/300");

    // Space and the speed keys do not start the game again behind the summary.
    h.host->input.PressKey(Engine::Key::Space);
    Frames(1);
    h.host->input.ReleaseKey(Engine::Key::Space);
    h.game.gameTime->SpeedUp();
    Frames(2);
    EXPECT_EQ(h.host->time.timeScale, 0.0f);
}

// A save of this run is marked finished at the end; the summary's Load takes the in-game menu's
// way back into it, and the loaded run plays on from the save.
TEST_F(RunEnd, TheSaveIsMarkedFinishedAndLoadGoesBackIntoIt) {
    h.game.dayClock->ApplySaveState(7, 0.1f);
    h.game.menu->OnSaveGame();
    Frames(1);  // saved at the start of the frame
    EXPECT_EQ(SlotMark(), "");
    Suffocate(0);
    Suffocate(1);
    Frames(1);
    ASSERT_TRUE(h.game.crewLost->CrewLost());
    EXPECT_EQ(SlotMark(), "crewLost");
    EXPECT_TRUE(std::filesystem::exists(h.SavePath() + ".1")) << "the unmarked save is kept as a backup";

    ASSERT_TRUE(Summary().loadButton->interactable);
    Summary().loadButton->Click();
    Frames(3);
    EXPECT_EQ(h.game.dayClock->Day(), 7);
    EXPECT_EQ(h.game.crew->AliveCount(), 2);
    EXPECT_FALSE(h.game.crewLost->CrewLost());
    EXPECT_GT(h.host->time.timeScale, 0.0f) << "the loaded run is not over";
    EXPECT_EQ(SlotMark(), "crewLost") << "loading does not clear the mark; saving again does";
    h.game.menu->OnSaveGame();
    Frames(1);
    EXPECT_EQ(SlotMark(), "");
}

// The slot holds another run (saved, then a new run started without saving): its save is left
// for Continue when this run's crew is lost.
TEST_F(RunEnd, AnotherRunsSaveIsLeftUnmarked) {
    h.game.menu->OnSaveGame();
    h.host->scenes.LoadScene("Main");
    Frames(3);
    Suffocate(0);
    Suffocate(1);
    Frames(1);
    ASSERT_TRUE(h.game.crewLost->CrewLost());
    EXPECT_EQ(SlotMark(), "");
}

// Crew away are alive: the run goes on while they are out, and they come home to the ship where
// everyone else died and carry the run on.
TEST_F(RunEnd, CrewAwayOnAMissionKeepTheRunGoing) {
    SendAway(0);
    Suffocate(1);
    Frames(5);
    EXPECT_FALSE(h.game.crewLost->CrewLost());
    EXPECT_GT(h.host->time.timeScale, 0.0f);

    for (int day = 1; day <= 10; ++day) h.game.missions->OnNewDay(h.game.missions->CurrentDay() + 1);
    ASSERT_TRUE(h.game.missions->ActiveMissions().empty());
    EXPECT_FALSE(Member(0).IsOnMission);
    EXPECT_TRUE(Member(0).IsAlive);
    Frames(5);
    EXPECT_FALSE(h.game.crewLost->CrewLost());
    EXPECT_EQ(Outcome(), "running");

    Suffocate(0);
    Frames(1);
    EXPECT_TRUE(h.game.crewLost->CrewLost());
}

// A crew member lost on a mission is named so in the report's losses, whatever the needs say.
TEST_F(RunEnd, EachLossKeepsItsCause) {
    h.game.crew->KillCrewMember(&Member(0), "Mission casualty", Agents::DeathCause::LostOnMission);
    Member(1).Hunger = 0.0f;
    h.game.crew->KillCrewMember(&Member(1), "Need failure");
    Frames(1);
    Engine::Json report = Engine::Json::object();
    h.game.runState->AddToRunReport(report);
    ASSERT_EQ(report["crewLosses"].size(), 2u) << report["crewLosses"].dump();
    EXPECT_EQ(report["crewLosses"][0]["cause"], "mission");
    EXPECT_EQ(report["crewLosses"][1]["cause"], "food");
    EXPECT_EQ(Summary().txtLosses->text.find(Member(0).Name + ": lost on a mission on day "), 0u)
        << Summary().txtLosses->text;
}

}  // namespace
