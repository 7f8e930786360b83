#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/UtilityGridData.h"
#include "Run/RunStateList.h"
#include "Scenes/GameScene.h"
#include "Sim/Alerts/AlertData.h"
#include "Sim/Alerts/ShipConditionAlerts.h"
#include "Sim/History/DailyHistory.h"
#include "Sim/History/DayRecordJson.h"
#include "Sim/LifeSupport/OxygenSim.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/Alerts/AlertStackUI.h"

namespace Tolvaran::Sim::History {
namespace {

using Engine::CellCoord;
using Engine::Json;

constexpr float kFrame = 0.05f;
constexpr CellCoord kGenerator{5, 4, 0};

// What the systems themselves say about the ship at one moment.
struct SystemFigures {
    Utilities::GlobalPowerSummary power;
    float fuel = 0.0f;
    int fuelStock = 0;
    float water = 0.0f;
    float waste = 0.0f;
    float oxygen = 0.0f;
    int rawFood = 0;
    float foodPerDay = 0.0f;
    int alive = 0;
    float collapse = 0.0f;
};

// The real game scene on a small grid with two crew, a fuel generator and a battery on one wire,
// and two-second days.
class DailyHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { host = MakeScene(game); }

    static std::unique_ptr<Engine::Host> MakeScene(Scenes::GameScene& into) {
        Engine::HostSettings settings;
        settings.seed = 11;
        settings.consoleLog = false;
        auto made = std::make_unique<Engine::Host>(settings);
        made->scenes.Register("Main", [&into](Engine::Scene& scene) {
            Scenes::GameSceneSettings s;
            s.gridWidth = 12;
            s.gridHeight = 12;
            s.defaultCrewSize = 2;
            into = Scenes::BuildGameScene(scene, s);
        });
        made->scenes.LoadScene("Main");
        for (int i = 0; i < 4; ++i) made->Step(kFrame);  // the starting floor, stacks and crew
        into.dayClock->secondsPerDay = 2.0f;
        Grid::UtilityGridData& layer = *into.build->UtilityGrid();
        layer.SetDevice({2, 4, 0}, "battery", 0);
        layer.SetWire({3, 4, 0}, "power_wire");
        layer.SetWire({4, 4, 0}, "power_wire");
        layer.SetDevice(kGenerator, "fuel_generator", 0);
        return made;
    }

    SystemFigures Figures() const {
        SystemFigures f;
        f.power = game.powerSystem->GetGlobalSummary();
        f.fuel = game.powerSystem->GetFuelSummary().fuel;
        f.fuelStock = game.resourceWorld->GetTotal(Core::ResourceType::Fuel);
        f.water = game.waterSystem->GetGlobalSummary().stored;
        f.waste = game.wasteSystem->GetGlobalSummary().stored;
        f.oxygen = game.oxygen->AverageOxygenPerTile();
        f.rawFood = game.resourceWorld->GetTotal(Core::ResourceType::RawFood);
        f.foodPerDay = game.shipConditionAlerts->FoodNeededFor(1.0f);
        f.alive = game.crew->AliveCount();
        f.collapse = game.dayClock->CollapseLevel();
        return f;
    }

    // Runs to the end of the day in progress; returns the figures of its last frame.
    SystemFigures RunToEndOfDay(const std::function<void()>& duringDay = {}) {
        const int day = game.dayClock->Day();
        if (duringDay) duringDay();
        SystemFigures last = Figures();
        while (game.dayClock->Day() == day) {
            last = Figures();
            host->Step(kFrame);
        }
        return last;
    }

    Alerts::AlertData FireAt(CellCoord cell) const {
        Alerts::AlertData alert;
        alert.Type = Alerts::AlertType::Fire;
        alert.Message = "Fire!";
        alert.HasCell = true;
        alert.Cell = cell;
        return alert;
    }

    Run::IRunStateParticipant& Participant(Scenes::GameScene& of) const { return *of.runState->Find("history"); }

    std::unique_ptr<Engine::Host> host;
    Scenes::GameScene game;
};

// Each record holds what the systems said as its day ended, before the next morning settled:
// that day's production and draws, the fuel before the next burn, the crew then alive.
TEST_F(DailyHistoryTest, EachDayIsRecordedWithTheSystemsFiguresAsItEnded) {
    RunToEndOfDay();  // day 0: nothing had settled yet
    ASSERT_EQ(game.history->Days().size(), 1u);
    EXPECT_EQ(game.history->Days()[0].day, 0);

    for (int day = 1; day <= 3; ++day) {
        const float draw = 4.0f * static_cast<float>(day);
        SystemFigures end = RunToEndOfDay([&] {
            ASSERT_TRUE(game.powerSystem->TryConsumePowerNear(kGenerator, draw, 1));
            if (day == 2) game.crew->KillCrewMember(game.crew->Crew()[0].get(), "test");
        });
        ASSERT_EQ(game.history->Days().size(), static_cast<std::size_t>(day + 1));
        const DayRecord& r = game.history->Days().back();
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(r.day, day);
        EXPECT_FLOAT_EQ(r.powerProduced, 30.0f);
        EXPECT_FLOAT_EQ(r.powerProduced, end.power.producedInitial);
        EXPECT_NEAR(r.powerConsumed, draw, 1e-4f);
        EXPECT_FLOAT_EQ(r.powerStored, end.power.stored);
        EXPECT_FLOAT_EQ(r.fuel, end.fuel);
        // The next morning burnt a day's fuel after the record was taken.
        EXPECT_NEAR(r.fuel - game.powerSystem->GetFuelSummary().fuel, 1.0f, 1e-4f);
        EXPECT_EQ(r.fuelStock, end.fuelStock);
        EXPECT_FLOAT_EQ(r.water, end.water);
        EXPECT_FLOAT_EQ(r.waste, end.waste);
        EXPECT_FLOAT_EQ(r.oxygenPerCell, end.oxygen);
        EXPECT_EQ(r.rawFood, end.rawFood);
        EXPECT_GT(r.rawFood, 0);
        EXPECT_NEAR(r.foodDaysLeft, static_cast<float>(end.rawFood) / end.foodPerDay, 1e-3f);
        EXPECT_EQ(r.crewAlive, day >= 2 ? 1 : 2);
        EXPECT_EQ(r.crewAlive, end.alive);
        EXPECT_FLOAT_EQ(r.collapse, end.collapse);
        EXPECT_LT(r.collapse, game.dayClock->CollapseLevel());
    }
}

// The alerts the stack accepted during a day are in that day's record, each once; the stack's
// cool-down and a condition pushed again and again add nothing more.
TEST_F(DailyHistoryTest, AlertsAreKeptOnTheDayTheyCameOnceEach) {
    RunToEndOfDay([&] {
        game.alerts->Push(FireAt({1, 1, 0}));
        game.alerts->Push(FireAt({1, 1, 0}));  // within the stack's cool-down: dropped
        game.alerts->Push(FireAt({2, 1, 0}));
        for (int i = 0; i < 120; ++i) host->Step(kFrame * 0.1f);  // past the cool-down, still day 0
        ASSERT_EQ(game.dayClock->Day(), 0);
        game.alerts->Push(FireAt({1, 1, 0}));  // accepted again by the stack, same key
        EXPECT_EQ(game.history->TodayAlerts().size(), 2u);
    });
    RunToEndOfDay();
    ASSERT_EQ(game.history->Days().size(), 2u);
    const auto& first = game.history->Days()[0].alerts;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].type, Alerts::AlertType::Fire);
    EXPECT_EQ(first[0].message, "Fire!");
    EXPECT_NE(first[0].key, first[1].key);
    EXPECT_TRUE(game.history->Days()[1].alerts.empty());
    EXPECT_TRUE(game.history->TodayAlerts().empty());
}

// Saved and loaded with the run: the records, today's alerts and the morning pool come back in a
// fresh scene; a save written before the history was kept loads with an empty one.
TEST_F(DailyHistoryTest, HistoryTravelsWithTheRunAndOlderSavesLoadWithout) {
    for (int i = 0; i < 3; ++i) RunToEndOfDay([&] { game.powerSystem->TryConsumePowerNear(kGenerator, 5.0f, 1); });
    game.alerts->Push(FireAt({1, 1, 0}));
    const Json saved = Participant(game).CaptureState();

    Scenes::GameScene loaded;
    auto other = MakeScene(loaded);
    loaded.dayClock->ApplySaveState(game.dayClock->Day(), game.dayClock->CollapseLevel());
    std::string reason;
    ASSERT_TRUE(Participant(loaded).RestoreState(saved, reason)) << reason;
    ASSERT_EQ(loaded.history->Days().size(), game.history->Days().size());
    for (std::size_t i = 0; i < game.history->Days().size(); ++i)
        EXPECT_EQ(DayRecordJson(loaded.history->Days()[i], true), DayRecordJson(game.history->Days()[i], true)) << i;
    ASSERT_EQ(loaded.history->TodayAlerts().size(), 1u);
    EXPECT_FLOAT_EQ(loaded.history->MorningPowerPool(), game.history->MorningPowerPool());
    // Today's key came back: the same fire again is not a second alert of the day.
    loaded.history->Push(FireAt({1, 1, 0}));
    loaded.alerts->Push(FireAt({1, 1, 0}));
    EXPECT_EQ(loaded.history->TodayAlerts().size(), 1u);
    EXPECT_EQ(Participant(loaded).CaptureState(), saved);

    Scenes::GameScene older;
    auto third = MakeScene(older);
    Json run = game.runState->CaptureAll();
    run.erase("history");
    ASSERT_TRUE(older.runState->RestoreAll(run, reason)) << reason;
    EXPECT_TRUE(older.history->Days().empty());
}

// A broken history entry is refused whole, and the history is left as it was.
TEST_F(DailyHistoryTest, BrokenHistoryEntriesAreRefusedAndChangeNothing) {
    for (int i = 0; i < 3; ++i) RunToEndOfDay();
    const Json good = Participant(game).CaptureState();
    const struct {
        const char* what;
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"days out of order", [](Json& s) { std::swap(s["days"][0], s["days"][1]); }},
        {"a day twice", [](Json& s) { s["days"][1]["day"] = 0; }},
        {"negative water", [](Json& s) { s["days"][1]["water"] = -1.0; }},
        {"collapse above 1", [](Json& s) { s["days"][1]["collapse"] = 1.5; }},
        {"figure missing", [](Json& s) { s["days"][2].erase("fuel"); }},
        {"figure of the wrong type", [](Json& s) { s["days"][2]["rawFood"] = "lots"; }},
        {"unknown alert type", [](Json& s) { s["today"] = Json::array({{{"type", "Meteor"}, {"message", "x"}, {"key", "k"}}}); }},
        {"a record of a day not ended", [](Json& s) { s["days"].push_back(s["days"][2]); s["days"][3]["day"] = 3; }},
        {"no list of days", [](Json& s) { s.erase("days"); }},
        {"not an object", [](Json& s) { s = Json::array(); }},
    };
    for (const auto& c : cases) {
        Json spoilt = good;
        c.spoil(spoilt);
        std::string reason;
        EXPECT_FALSE(Participant(game).RestoreState(spoilt, reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
        EXPECT_EQ(Participant(game).CaptureState(), good) << c.what;
    }
}

}  // namespace
}  // namespace Tolvaran::Sim::History
