/*
 * Checks what the heads-up widgets show: the figures and colours of the top strip, the time
 * buttons, the task list and the wording of its rows. The strip tests share TopStripFixture, which
 * puts the strip into a small crewed ship and wires it to its sources through public fields; a
 * test changes a source, then calls Refresh, or steps the host where the timing of the refresh
 * matters. The task list runs against a real job board in a scene of its own and is brought up to
 * date by stepping. The wording is tested without a scene, by handing single JobTask objects to
 * the text functions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Agents/CrewManagerFixture.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"
#include "Sim/GameTimeController.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "Agents/OxygenSeams.h"
#include "UI/TaskListUI.h"
#include "UI/TaskText.h"
#include "UI/TimeControlsUI.h"
#include "UI/TopStripUI.h"

using namespace Tolvaran;
using Engine::Color;

namespace {

Engine::HostSettings Quiet() {
    Engine::HostSettings s;
    s.seed = 1;
    s.consoleLog = false;
    return s;
}

// The ship average the strip reads, set by the test.
struct FakeOxygenReadout : Engine::Component, Agents::IRoomOxygen {
    // Handed out unchanged for both the room and the average, so a test can feed in figures
    // outside 0 to 1, such as 1.7 or -0.3.
    float value = 0.0f;
    void Initialise(Grid::GridData*, Grid::RoomMap*) override {}
    float OxygenPerTileForRoom(int) const override { return value; }
    float AverageOxygenPerTile() const override { return value; }
};

// The crew roster's small walled ship with the strip, a day clock and an oxygen figure.
struct TopStripFixture : Agents::Testing::CrewManagerFixture {
    // These stay null until LoadStrip has run, so each test on this fixture calls it first.
    UI::TopStripUI* strip = nullptr;
    FakeOxygenReadout* oxygenFigure = nullptr;
    Sim::Phase1Manager* phase1 = nullptr;

    void LoadStrip() {
        // Load runs this while it sets the scene up, so it has to be assigned before Load is
        // called.
        configure = [this](Agents::CrewManager& crewManager) {
            Engine::Scene& s = crewManager.Object().GetScene();
            oxygenFigure = &s.CreateObject("Oxygen").AddComponent<FakeOxygenReadout>();
            phase1 = &s.CreateObject("Phase1").AddComponent<Sim::Phase1Manager>();
            strip = &s.CreateObject("Strip").AddComponent<UI::TopStripUI>();
            // The power, water and waste systems are not set here. The tests that need them create
            // them and set them on the strip themselves.
            strip->build = build;
            strip->phase1 = phase1;
            strip->oxygenSim = oxygenFigure;
            strip->crewManager = &crewManager;
        };
        Load();
    }
};

// A job board and its task list, in a scene of their own.
struct TaskListScene {
    Engine::Host host{Quiet()};
    Jobs::JobManager* jobs = nullptr;
    UI::TaskListUI* list = nullptr;
    // LoadScene runs the registered function, so jobs and list are set by the time the constructor
    // returns.
    TaskListScene() {
        host.scenes.Register("T", [this](Engine::Scene& s) {
            jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            list = &s.CreateObject("Tasks").AddComponent<UI::TaskListUI>();
            list->jobs = jobs;
        });
        host.scenes.LoadScene("T");
    }
};

}  // namespace

TEST_F(TopStripFixture, OxygenShowsRoundedPercentagesColouredByTheUnroundedValue) {
    LoadStrip();
    struct Case {
        float value;
        const char* text;
        Color color;
    };
    // The text comes from the rounded percentage, held between 0 and 100, while the colour comes
    // from the raw value. That is why 0.0999 prints as 10% and is already bad, and why 0.4 and
    // 0.399 share a text but not a colour. The tie at 12.5 goes to the even 12.
    const Case cases[] = {
        {0.405f, "40%", strip->o2Good},  // 40.5 rounds to the even 40, but it is not below 0.4
        {0.4f, "40%", strip->o2Good},    // exactly the threshold is not below it
        {0.399f, "40%", strip->o2Warn},
        {0.125f, "12%", strip->o2Warn},
        {0.0999f, "10%", strip->o2Bad},
        {1.7f, "100%", strip->o2Good},
        {-0.3f, "0%", strip->o2Bad},
    };
    for (const Case& c : cases) {
        oxygenFigure->value = c.value;
        strip->Refresh();
        EXPECT_EQ(strip->txtOxygen->text, c.text) << c.value;
        EXPECT_EQ(strip->txtOxygen->color, c.color) << c.value;
    }
}

TEST_F(TopStripFixture, SuitOxygenIsTheLowestAmongTheLivingAndFullWhenNobodyLives) {
    LoadStrip();
    ASSERT_GE(crew->Crew().size(), 2u);
    Member(0).SuitOxygen = 0.35f;
    Member(1).SuitOxygen = 0.05f;
    strip->Refresh();
    EXPECT_EQ(strip->txtOxygenSuit->text, "5%");
    EXPECT_EQ(strip->txtOxygenSuit->color, strip->o2Bad);

    // The dead member stays in the roster with 0.05 in the suit. The strip has to pass over it,
    // which leaves 0.35 as the lowest.
    crew->KillCrewMember(&Member(1), "test");
    strip->Refresh();
    EXPECT_EQ(strip->txtOxygenSuit->text, "35%");
    EXPECT_EQ(strip->txtOxygenSuit->color, strip->o2Warn);

    // Going through the roster while killing its members relies on the dead staying listed in it.
    for (const auto& m : crew->Crew()) crew->KillCrewMember(m.get(), "test");
    strip->Refresh();
    // With nobody alive there is no lowest value to take, and the strip falls back to full rather
    // than to 0%.
    EXPECT_EQ(strip->txtOxygenSuit->text, "100%");
    EXPECT_EQ(strip->txtCrew->text, "0");
}

TEST_F(TopStripFixture, DayCollapseAndHullShowFromTheFirstFrameAndWhilePaused) {
    LoadStrip();
    host.time.timeScale = 0.0f;  // a run that opens paused
    // One short frame has to be enough: the strip fills its texts on its first frame and does not
    // wait for a refresh interval to pass.
    host.Step(0.016f);
    EXPECT_EQ(strip->txtDay->text, "Day 0/300") << "the first paused frame shows the day";

    phase1->ApplySaveState(12, 0.125f);
    // At a time scale of 0 no game time passes, so this update shows that the strip's refresh runs
    // on real time.
    host.Step(0.3f);
    EXPECT_EQ(strip->txtDay->text, "Day 12/300");
    EXPECT_EQ(strip->txtCollapse->text, "Collapse 12%");  // 12.5 to the even 12
    EXPECT_EQ(strip->txtHull->text, "SEALED");
    EXPECT_EQ(strip->txtHull->color, strip->hullSealedCol);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the tooltip begins with this word.
    EXPECT_EQ(strip->txtHull->tooltip.rfind("SEALED:", 0), 0u) << strip->txtHull->tooltip;

    Grid().SetCell({0, 1, 0}, Grid::CellType::Void);  // a hole in the west wall, still paused
    host.Step(0.3f);
    EXPECT_EQ(strip->txtHull->text, "LEAKING");
    EXPECT_EQ(strip->txtHull->color, strip->hullLeakingCol);
    // The tooltip tells the state the strip shows, not the sealed text.
    EXPECT_EQ(strip->txtHull->tooltip.rfind("LEAKING:", 0), 0u) << strip->txtHull->tooltip;
}

TEST_F(TopStripFixture, PowerWaterAndWasteShowTheDaysFigures) {
    LoadStrip();
    // The catalogue and the utility layer are tied together by id: each SetDevice call below names
    // an item added here. An id that differed would leave the device without its figures.
    Construction::BuildItemSO gen, battery, tank, wasteTank;
    gen.id = "gen";
    gen.powerPorts = 15;
    gen.powerGenPerDay = 10.0f;
    battery.id = "battery";
    battery.powerPorts = 15;
    battery.capacity = 50;
    battery.throughput = 20;
    tank.id = "tank";
    tank.waterPorts = 15;
    tank.capacity = 80;
    wasteTank.id = "waste_tank";
    wasteTank.wastePorts = 15;
    wasteTank.capacity = 40;
    for (const auto& item : {gen, battery, tank, wasteTank}) build->Catalogue().AddItem(item);
    Grid::UtilityGridData& layer = *build->UtilityGrid();
    layer.SetDevice({1, 1, 0}, "gen", 0);
    layer.SetDevice({2, 1, 0}, "battery", 0);
    layer.SetDevice({1, 3, 0}, "tank", 0);
    layer.SetDevice({3, 3, 0}, "waste_tank", 0);

    // The strip is given only the addresses of these systems, so they have to live through the
    // last Refresh of the test.
    Sim::Utilities::PowerSystem power;
    Sim::Utilities::WaterSystem water;
    Sim::Utilities::WasteSystem waste;
    power.Connect(&layer, build, nullptr);
    water.Connect(&layer, build);
    waste.Connect(&layer, build, &power, &water);
    strip->powerSystem = &power;
    strip->waterSystem = &water;
    strip->wasteSystem = &waste;
    strip->Refresh();
    EXPECT_EQ(strip->txtPower->text, "0/0");  // before the first day nothing is settled
    EXPECT_EQ(strip->txtPower->color, strip->utilityOut);

    power.TickDay();
    water.TickDay();
    waste.TickDay();
    // The 7.4 units put in here are shown as a whole number, 7.
    waste.AddWasteNear({3, 3, 0}, 7.4f, 0);
    // Drawing 4 of the day's 10 units shows that the first figure is what is still available,
    // while the second stays at the day's output. The battery adds its throughput of 20, not its
    // capacity of 50. This has to follow TickDay, which fills the pool.
    ASSERT_TRUE(power.TryConsumePowerNear({1, 1, 0}, 4.0f, 0));
    strip->Refresh();
    EXPECT_EQ(strip->txtPower->text, "26/10");  // 6 left in the pool + 20 the battery may give
    EXPECT_EQ(strip->txtPower->color, strip->utilityGood);
    EXPECT_EQ(strip->txtWater->text, "80");
    EXPECT_EQ(strip->txtWaste->text, "7");
}

TEST_F(TopStripFixture, FuelShowsItsDaysAtTodaysBurn) {
    LoadStrip();
    Construction::BuildItemSO gen;
    gen.id = "fuelgen";
    gen.powerPorts = 15;
    gen.powerGenPerDay = 30.0f;
    gen.fuelUsePerDay = 2.0f;
    gen.fuelCapacity = 25.0f;
    build->Catalogue().AddItem(gen);
    build->UtilityGrid()->SetDevice({1, 1, 0}, "fuelgen", 0);
    Sim::Utilities::PowerSystem power;
    power.Connect(build->UtilityGrid(), build, nullptr);
    strip->powerSystem = &power;
    // The 11.5 days are cut to 11, not rounded up, so the strip does not promise a day that the
    // fuel will not last.
    power.TickDay();  // a full tank, one day burnt: 23 for 11.5 days
    strip->Refresh();
    EXPECT_EQ(strip->txtFuel->text, "0 (11d)") << "none in stock, the tanks' fuel counted in the days";
    EXPECT_EQ(strip->txtFuel->color, strip->utilityGood);
    EXPECT_NE(strip->txtFuel->tooltip.find("fuel for 11d at today's burn"), std::string::npos);
    EXPECT_EQ(strip->txtPower->text, "30/30") << "the power figure keeps its own texts short";

    Sim::Utilities::PowerSaveState state;
    // The current state is captured first and only the fuel entry replaced, so that everything
    // else in the power system is put back as it was. With 5 units left at 2 a day the tank lasts
    // 2.5 days, shown as 2d.
    power.CaptureSaveState(state);
    state.powerDeviceFuel = {{{1, 1, 0}, 5.0f}};
    power.ApplySaveState(state);
    strip->Refresh();
    EXPECT_EQ(strip->txtFuel->text, "0 (2d)");
    EXPECT_EQ(strip->txtFuel->color, strip->o2Warn) << "under three days";
}

TEST_F(TopStripFixture, TheSuitCountdownShowsWhileAnyoneIsOutsideAir) {
    LoadStrip();
    RunSeconds(0.2f);  // the pawns are placed
    strip->Refresh();
    EXPECT_FALSE(strip->txtSuitTime->visible) << "everybody breathes room air";

    // The air the crew breathes comes from the fixture's own oxygen object. The oxygenFigure is
    // wired only to the strip, so changing that would not put anyone outside air.
    oxygen.perTile = 0.0f;  // the room loses its air: every suit drains
    Member(0).SuitOxygen = 0.5f;
    // The strip follows whoever runs out first: 0.5 would last two days, 0.3 only 1.2. The 0.2 of
    // a day left over is 4.8 hours, cut to 4h.
    Member(1).SuitOxygen = 0.3f;  // 1.2 days at a quarter a day
    strip->Refresh();
    EXPECT_TRUE(strip->txtSuitTime->visible);
    EXPECT_EQ(strip->txtSuitTime->text, "1d 4h");
    EXPECT_EQ(strip->txtSuitTime->color, strip->o2Warn);
    EXPECT_NE(strip->txtSuitTime->tooltip.find(Member(1).Name + "'s suit runs empty first"), std::string::npos)
        << strip->txtSuitTime->tooltip;

    // 0.2 at a quarter a day is 0.8 of a day, or 19.2 hours. Below one day the day part is left
    // out and the colour turns from warning to bad.
    Member(1).SuitOxygen = 0.2f;  // under a day
    strip->Refresh();
    EXPECT_EQ(strip->txtSuitTime->text, "19h");
    EXPECT_EQ(strip->txtSuitTime->color, strip->o2Bad);
    // An empty suit gets a word of its own instead of a count of zero hours.
    Member(1).SuitOxygen = 0.0f;
    strip->Refresh();
    EXPECT_EQ(strip->txtSuitTime->text, "empty");
}

TEST(TimeControls, SlowerAndFasterResumeFromPauseBeforeStepping) {
    Engine::Host host(Quiet());
    UI::TimeControlsUI* controls = nullptr;
    host.scenes.Register("T", [&controls](Engine::Scene& s) {
        s.CreateObject("GameTime").AddComponent<Sim::GameTimeController>();
        controls = &s.CreateObject("Controls").AddComponent<UI::TimeControlsUI>();
    });
    host.scenes.LoadScene("T");
    // The speed text is filled in by a frame, so a step comes before each check of it. The time
    // scale changes with the click itself and is read without one.
    host.Step(1.0f / 60);
    EXPECT_EQ(controls->txtSpeed->text, "x1");

    controls->btnPause->Click();
    host.Step(1.0f / 60);
    EXPECT_EQ(controls->txtSpeed->text, "Paused");
    // Paused at x1, faster goes back to 1 and then up to 2. Had it stepped from the paused scale
    // of 0, the speed before the pause would be lost.
    controls->btnFaster->Click();
    EXPECT_FLOAT_EQ(host.time.timeScale, 2.0f);
    controls->btnPause->Click();
    // The same the other way: paused at x2, slower returns to 2 and then steps down to 1.
    controls->btnSlower->Click();
    EXPECT_FLOAT_EQ(host.time.timeScale, 1.0f);
    controls->btnPause->Click();
    controls->btnPause->Click();
    EXPECT_FLOAT_EQ(host.time.timeScale, 1.0f) << "pause toggles";
}

TEST(TaskList, RowsGrowWithTheBoardAndAreHiddenNotRemovedWhenItShrinksAlsoWhilePaused) {
    TaskListScene scene;
    Engine::Host& host = scene.host;
    Jobs::JobManager* jobs = scene.jobs;
    UI::TaskListUI* list = scene.list;
    host.time.timeScale = 0.0f;  // blueprints placed while paused are listed at once
    std::vector<Jobs::JobTaskPtr> tasks;
    for (int i = 0; i < 30; ++i) {
        // The tasks are kept here as well, because RemoveTask below needs the same pointers again.
        tasks.push_back(std::make_shared<Jobs::JobTask>(Jobs::TaskType::BuildWall, Engine::CellCoord{i, 0, 0}, nullptr, 2, 1.0f));
        jobs->AddTask(tasks.back());
    }
    // The list has to refresh on real time too, since the time scale is 0.
    host.Step(0.3f);
    EXPECT_EQ(list->titleText->text, "Tasks (30)");
    ASSERT_EQ(list->contentRoot->rows.size(), 30u);

    for (int i = 5; i < 30; ++i) jobs->RemoveTask(tasks[i]);
    host.Step(0.3f);
    EXPECT_EQ(list->titleText->text, "Tasks (5)");
    // The 25 rows no longer needed stay in place, hidden, so the row count alone does not tell how
    // many tasks there are. The title and the visible flags do.
    ASSERT_EQ(list->contentRoot->rows.size(), 30u);
    int shown = 0;
    for (const auto& row : list->contentRoot->rows) shown += row->visible ? 1 : 0;
    EXPECT_EQ(shown, 5);
    // The expected texts are built with the host's clock, as the list's own are, because
    // cool-downs are worded relative to the current time.
    auto now = static_cast<float>(host.time.time);
    for (int i = 0; i < 5; ++i) {
        // Tasks 5 to 29 were removed, so the first five are left and row i still belongs to task i
        // on the board.
        EXPECT_EQ(list->Rows()[i]->text, UI::TaskRowText(*jobs->Tasks()[i], {"", "", now})) << i;
        // The board's own summary stays in reach, in the tooltip.
        EXPECT_NE(list->Rows()[i]->tooltip.find(jobs->Tasks()[i]->DebugString(now)), std::string::npos) << i;
    }
    EXPECT_EQ(list->Rows()[2]->text, "Build a wall at 2, 0");
    EXPECT_TRUE(list->Rows()[0]->wrap) << "long rows wrap inside the panel";
}

// A long board fills in only the rows in the list's window and a few beside it; when the list
// is scrolled, the rows that come into the window are filled in at the next refresh.
TEST(TaskList, OnlyTheRowsInTheListsWindowAreFilledIn) {
    TaskListScene scene;
    Engine::Host& host = scene.host;
    Jobs::JobManager* jobs = scene.jobs;
    UI::TaskListUI* list = scene.list;
    for (int i = 0; i < 300; ++i)
        jobs->AddTask(std::make_shared<Jobs::JobTask>(Jobs::TaskType::BuildWall, Engine::CellCoord{i, 0, 0}, nullptr, 2, 1.0f));
    host.Step(0.3f);
    // A row counts as filled once it has text. This relies on rows being created blank, and it is
    // why the row count is checked separately.
    const auto filled = [&](std::size_t row) { return !list->Rows()[row]->text.empty(); };
    // All 300 rows exist from the start; only the filling in is limited to the window.
    ASSERT_EQ(list->Rows().size(), 300u);
    EXPECT_TRUE(filled(0));
    EXPECT_TRUE(filled(8));
    EXPECT_FALSE(filled(150)) << "a row far below the window";
    EXPECT_FALSE(filled(299));

    // As the screen reports it after a scroll down to row 150 with ten rows shown.
    list->contentRoot->firstShownRow = 150;
    // The window is now rows 150 to 159. Four more are filled in on each side, so 146 and 163 are
    // the outermost with text, while 145 and 164 stay blank.
    list->contentRoot->shownRowCount = 10;
    host.Step(0.3f);
    const auto now = static_cast<float>(host.time.time);
    for (std::size_t row : {146u, 150u, 159u, 163u})
        EXPECT_EQ(list->Rows()[row]->text, UI::TaskRowText(*jobs->Tasks()[row], {"", "", now})) << row;
    EXPECT_FALSE(filled(145));
    EXPECT_FALSE(filled(164));
    EXPECT_FALSE(list->Rows()[150]->tooltip.empty());
}

// Every kind of task reads as what the crew do, where and who; no record names or figures.
TEST(TaskText, EveryTaskTypeReadsInPlainWords) {
    using T = Jobs::TaskType;
    struct Case {
        T type;
        std::string item;
        std::string expected;
    };
    // With an item name the row speaks of that item in lower case, as in "the hull wall". With an
    // empty name it falls back to a general word for the task type, such as "a floor" or "an
    // item", so some types are tried both ways.
    const Case cases[] = {
        {T::BuildScaffold, "Scaffold", "Build the scaffold at 4, 7"},
        {T::BuildFloor, "", "Build a floor at 4, 7"},
        {T::BuildWall, "Hull Wall", "Build the hull wall at 4, 7"},
        {T::BuildDoor, "Airlock Door", "Build the airlock door at 4, 7"},
        {T::BuildHydro, "", "Build a hydroponics tray at 4, 7"},
        {T::BuildEngine, "Engine", "Build the engine at 4, 7"},
        {T::BuildCommand, "Command Core", "Build the command core at 4, 7"},
        {T::BuildUtilityConduit, "", "Build a conduit at 4, 7"},
        {T::BuildUtilityDevice, "Water Pump", "Build the water pump at 4, 7"},
        {T::BuildItem, "", "Build an item at 4, 7"},
        {T::PlantCrop, "", "Plant a crop in the tray at 4, 7"},
        {T::MaintainHydro, "", "Tend the tray at 4, 7"},
        {T::HarvestCrop, "", "Harvest the tray at 4, 7"},
        {T::ClearDeadPlant, "", "Clear the dead plant from the tray at 4, 7"},
        {T::Deconstruct, "Bed", "Take down the bed at 4, 7"},
        {T::Deconstruct, "", "Take down what stands at 4, 7"},
        {T::RepairHull, "", "Repair the hull at 4, 7"},
        {T::ExtinguishFire, "", "Put out the fire at 4, 7"},
        {T::LaunchMission, "", "Leave on a 3-day mission at 4, 7"},
        {T::HaulResource, "Hull Wall", "Carry 10 alloys to the hull wall at 4, 7"},
        {T::HaulResource, "", "Carry 10 alloys to a blueprint at 4, 7"},
        {T::HaulToCargoZone, "", "Carry 10 alloys to the cargo zone at 4, 7"},
        {T::Eat, "", "Eat at 4, 7"},
        {T::Sleep, "", "Sleep in the dormitory at 4, 7"},
        {T::Recreate, "", "Take a break at 4, 7"},
        {T::GoToBreathable, "", "Get to breathable air at 4, 7"},
    };
    // Marks the task types that had a case. A type added to the enum and its count without a line
    // in the table fails the loop at the end.
    bool seen[Jobs::kTaskTypeCount] = {};
    for (const Case& c : cases) {
        Jobs::JobTask task(c.type, Engine::CellCoord{4, 7, 0}, nullptr, 2, 1.0f);
        // Set on every task, whatever its type, since only some wordings use them: the amount in
        // "10 alloys", the length in "3-day mission" and the dormitory for sleeping. The resource
        // is left at its default, which reads as alloys.
        task.HaulRemaining = 10;
        task.MissionDurationDays = 3;
        task.SleepSpotKind = 1;
        const std::string row = UI::TaskRowText(task, {c.item, "", 0.0f});
        EXPECT_EQ(row, c.expected);
        for (const char* record : {"tgt:", "Done:", "CD:"}) EXPECT_EQ(row.find(record), std::string::npos) << row;
        const std::string kind = Jobs::TaskTypeName(c.type);  // "HaulResource"; "Eat" is a plain word
        // Looks for a second capital, starting after the first letter. A name made of several
        // words must not show up in the row, but one such as "Eat" is also the plain word the row
        // rightly uses.
        if (kind.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1) != std::string::npos) {
            EXPECT_EQ(row.find(kind), std::string::npos) << row;
        }
        seen[static_cast<int>(c.type)] = true;
    }
    for (int i = 0; i < Jobs::kTaskTypeCount; ++i) EXPECT_TRUE(seen[i]) << "no case for " << Jobs::TaskTypeName(static_cast<T>(i));
}

TEST(TaskText, TheRowNamesWhoHoldsItOrWhyItWaitsAndAHaulShowsItsResource) {
    Jobs::JobTask haul(Jobs::TaskType::HaulResource, Engine::CellCoord{4, 7, 0}, nullptr, 3, 0.0f);
    haul.HaulType = Core::ResourceType::RawFood;
    haul.HaulRemaining = 12;
    EXPECT_EQ(UI::TaskRowPicture(haul), "resource/RawFood");
    // The braces hold the name of the item concerned, the name of the crew member and the current
    // time, in that order.
    EXPECT_EQ(UI::TaskRowText(haul, {"Bed", "", 0.0f}), "Carry 12 raw food to the bed at 4, 7");
    EXPECT_NE(UI::TaskRowTooltip(haul, {"Bed", "", 0.0f}).find("waiting for a free crew member"), std::string::npos);

    // Being reserved is what makes the row name a holder. If the name is not known, as in the
    // second check, the row still says the task is taken.
    haul.ReservedByPawnId = 9;
    EXPECT_EQ(UI::TaskRowText(haul, {"Bed", "Ines", 0.0f}), "Carry 12 raw food to the bed at 4, 7 \xE2\x80\x94 Ines");
    EXPECT_EQ(UI::TaskRowText(haul, {"Bed", "", 0.0f}), "Carry 12 raw food to the bed at 4, 7 \xE2\x80\x94 taken");
    EXPECT_NE(UI::TaskRowTooltip(haul, {"Bed", "Ines", 0.0f}).find("Ines is on it."), std::string::npos);

    Jobs::JobTask fire(Jobs::TaskType::ExtinguishFire, Engine::CellCoord{1, 1, 0}, nullptr, 8, 1.0f);
    // The cool-down ends at time 12. Asked at 10, the row says that nobody could get there and the
    // tooltip counts 12 - 10 = 2 seconds; asked at 13, the row is back to its plain text.
    fire.UnreachableUntilTime = 12.0f;
    EXPECT_EQ(UI::TaskRowPicture(fire), "");
    EXPECT_EQ(UI::TaskRowText(fire, {"", "", 10.0f}), "Put out the fire at 1, 1 \xE2\x80\x94 nobody could get there");
    EXPECT_NE(UI::TaskRowTooltip(fire, {"", "", 10.0f}).find("try again in 2 s"), std::string::npos);
    EXPECT_EQ(UI::TaskRowText(fire, {"", "", 13.0f}), "Put out the fire at 1, 1") << "cool-down over";
}
