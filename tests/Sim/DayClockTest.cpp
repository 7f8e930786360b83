#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Agents/CrewManagerFixture.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"

using namespace Tolvaran;
using Sim::Phase1Manager;

namespace {

Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.seed = 5;
    s.consoleLog = false;
    return s;
}

// Writes "<name>(<day>, <collapse>)" into a shared call list.
class RecordingSystem : public Run::IDailySystem {
public:
    RecordingSystem(std::vector<std::string>& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void OnDay(const Run::NewDay& day) override {
        _calls.push_back(_name + "(" + std::to_string(day.day) + ", " + std::to_string(day.collapse) + ")");
    }

private:
    std::vector<std::string>& _calls;
    std::string _name;
};

// A game scene with a day clock and, optionally, a run context of a given difficulty.
struct DayClockScene {
    // A null preset means that no run context is created. The load callback captures both
    // parameters by reference, so the scene has to be loaded inside this constructor.
    explicit DayClockScene(const DifficultyPreset* preset, bool applyDifficulty = true) : host(QuietHost()) {
        log = std::make_shared<Engine::CapturingSink>();
        host.log.AddSink(log);
        host.scenes.Register("Day", [&](Engine::Scene& s) {
            if (preset) s.CreateObject("RunContext").AddComponent<GameRunContext>().Config().difficulty = *preset;
            clock = &s.CreateObject("Phase1").AddComponent<Phase1Manager>();
            clock->applyDifficultyFromRunContext = applyDifficulty;
        });
        host.scenes.LoadScene("Day");
        // The zero length keeps this frame from using up part of the first day.
        host.Step(0.0f);  // Start: difficulty applied
    }

    // One frame of exactly one day at 1x.
    void StepDay() { host.Step(clock->secondsPerDay); }

    Engine::Host host;
    std::shared_ptr<Engine::CapturingSink> log;
    Phase1Manager* clock = nullptr;
};

}  // namespace

TEST(DayClock, CollapseByPreset) {
    struct Case {
        const char* name;
        bool hasContext;
        DifficultyPreset preset;
        float afterDay199;
        int dayReachingOne;
        const char* logLine;
    };
    // At 0.002 a day, 199 days give 0.398; the missing 0.602 takes 61 days at 0.01, counted from
    // day 200, so the top is reached on day 260. At 0.0015 and 0.0075 it is 0.2985, then 0.7015 in
    // 94 days, hence day 293.
    const Case cases[] = {
        {"UnstableEarth", true, DifficultyPreset::UnstableEarth, 0.398f, 260,
         "Phase1 difficulty applied: UnstableEarth | ForcedLaunchDay=300 | EscalationDay=200 | Collapse/day=0.002/0.01"},
        {"CollapseImminent", true, DifficultyPreset::CollapseImminent, 0.398f, 260,
         "Phase1 difficulty applied: CollapseImminent | ForcedLaunchDay=300 | EscalationDay=200 | Collapse/day=0.002/0.01"},
        {"StableOrbit", true, DifficultyPreset::StableOrbit, 0.2985f, 293,
         "Phase1 difficulty applied: StableOrbit | ForcedLaunchDay=300 | EscalationDay=200 | Collapse/day=0.0015/0.0075"},
        // Without a run context the clock counts as the mildest preset.
        {"no context", false, DifficultyPreset::UnstableEarth, 0.2985f, 293,
         "Phase1 difficulty applied: StableOrbit | ForcedLaunchDay=300 | EscalationDay=200 | Collapse/day=0.0015/0.0075"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayClockScene scene(c.hasContext ? &c.preset : nullptr);
        EXPECT_TRUE(scene.log->Contains(c.logLine));
        EXPECT_EQ(scene.clock->ActiveDifficulty(), c.hasContext ? c.preset : DifficultyPreset::StableOrbit);

        float atDay199 = 0.0f;
        float atDay200 = 0.0f;
        int reachedOne = -1;
        while (scene.clock->Day() < 300) {
            scene.StepDay();
            if (scene.clock->Day() == 199) atDay199 = scene.clock->CollapseLevel();
            if (scene.clock->Day() == 200) atDay200 = scene.clock->CollapseLevel();
            if (reachedOne < 0 && scene.clock->CollapseLevel() >= 1.0f) reachedOne = scene.clock->Day();
        }
        EXPECT_NEAR(atDay199, c.afterDay199, 1e-5f);
        EXPECT_NEAR(atDay200 - atDay199, scene.clock->escalatedCollapsePerDay, 1e-6f);  // day 200 escalates
        EXPECT_EQ(reachedOne, c.dayReachingOne);
        // Exact equality holds because of the cap: the loop runs on to day 300, past the day on
        // which 1.0 was reached.
        EXPECT_EQ(scene.clock->CollapseLevel(), 1.0f);  // held at the top
    }
}

TEST(DayClock, DifficultyNeverCompoundsAndCanBeSwitchedOff) {
    const DifficultyPreset stable = DifficultyPreset::StableOrbit;
    DayClockScene scene(&stable);
    // The scene has already applied the preset once, so these are the second and third times.
    // Scaling the current rate by 0.75 again would give 0.001125; it must stay at 0.75 * 0.002 =
    // 0.0015.
    scene.clock->ApplyRunContextDifficulty();
    scene.clock->ApplyRunContextDifficulty();
    EXPECT_FLOAT_EQ(scene.clock->baseCollapsePerDay, 0.0015f);
    EXPECT_FLOAT_EQ(scene.clock->escalatedCollapsePerDay, 0.0075f);

    DayClockScene unscaled(&stable, false);
    EXPECT_FLOAT_EQ(unscaled.clock->baseCollapsePerDay, 0.002f);
    EXPECT_EQ(unscaled.log->CountText("Phase1 difficulty applied"), 0);
}

TEST(DayClock, OneDayPerFrameAndOnlyOnGameTime) {
    DayClockScene scene(nullptr);
    // A day lasts 18 s. Had the spare 82 s been kept, the 17 s frame below would have brought day
    // 2.
    scene.host.Step(100.0f);  // several days long: one day, the rest dropped
    EXPECT_EQ(scene.clock->Day(), 1);
    scene.host.Step(17.0f);
    EXPECT_EQ(scene.clock->Day(), 1);
    scene.host.Step(1.0f);
    EXPECT_EQ(scene.clock->Day(), 2);

    scene.host.time.timeScale = 0.0f;
    for (int i = 0; i < 5; ++i) scene.host.Step(20.0f);
    EXPECT_EQ(scene.clock->Day(), 2);
    scene.host.time.timeScale = 4.0f;  // 4.5 s of real time per day
    scene.host.Step(4.5f);
    EXPECT_EQ(scene.clock->Day(), 3);
}

// Each daily system is called once a day in the list's order, with the new day's number and
// the collapse level it rose to.
TEST(DayClock, DailySystemsInTheListsOrder) {
    DayClockScene scene(nullptr);
    std::vector<std::string> calls;
    RecordingSystem power(calls, "power"), crew(calls, "crew"), fire(calls, "fire");
    Phase1Manager& clock = *scene.clock;
    clock.ApplySaveState(0, 0.5f);
    clock.dailySystems = {&power, &crew, &fire};
    scene.StepDay();
    const std::string day1 = "(1, " + std::to_string(clock.CollapseLevel()) + ")";  // after today's rise
    EXPECT_GT(clock.CollapseLevel(), 0.5f);
    scene.StepDay();
    const std::string day2 = "(2, " + std::to_string(clock.CollapseLevel()) + ")";
    EXPECT_EQ(calls, (std::vector<std::string>{"power" + day1, "crew" + day1, "fire" + day1, "power" + day2,
                                               "crew" + day2, "fire" + day2}));
}

TEST(DayClock, ForcedLaunchFromItsDayOnEveryDay) {
    DayClockScene scene(nullptr);
    std::vector<int> raisedOn;
    scene.clock->OnForcedLaunch.Subscribe([&] { raisedOn.push_back(scene.clock->Day()); });
    scene.clock->ApplySaveState(298, 0.9f);
    // The four days are 299, 300, 301 and 302, and the event is silent on the first. The handler
    // sees the new day in Day(), so the count goes up before the event is raised.
    for (int i = 0; i < 4; ++i) scene.StepDay();
    EXPECT_EQ(raisedOn, (std::vector<int>{300, 301, 302}));
}

TEST(DayClock, ApplySaveStateClampsAndRestartsTheDay) {
    DayClockScene scene(nullptr);
    scene.host.Step(10.0f);
    scene.clock->ApplySaveState(-4, 1.5f);
    EXPECT_EQ(scene.clock->Day(), 0);
    EXPECT_EQ(scene.clock->CollapseLevel(), 1.0f);
    scene.host.Step(10.0f);  // 20 s in total, but only 10 into the restarted day
    EXPECT_EQ(scene.clock->Day(), 0);
    scene.clock->ApplySaveState(42, -0.5f);
    EXPECT_EQ(scene.clock->Day(), 42);
    EXPECT_EQ(scene.clock->CollapseLevel(), 0.0f);
}

namespace {

// Reads the first crew member's hunger when the day clock calls it.
class HungerProbe : public Run::IDailySystem {
public:
    HungerProbe(std::vector<float>& seen, const Agents::CrewMember*& member) : _seen(seen), _member(member) {}
    void OnDay(const Run::NewDay&) override { _seen.push_back(_member->Hunger); }

private:
    std::vector<float>& _seen;
    const Agents::CrewMember*& _member;
};

struct DayClockWithCrew : Agents::Testing::CrewManagerFixture {};

}  // namespace

// The crew roster settles its day as one of the daily systems: its place in the list shows in
// the hunger that the systems before and after it read.
TEST_F(DayClockWithCrew, CrewSettlesAfterFoodAndBeforeCollapseEvents) {
    std::vector<float> seen;
    const Agents::CrewMember* member = nullptr;
    HungerProbe food(seen, member), collapse(seen, member);
    Phase1Manager* clock = nullptr;
    configure = [&](Agents::CrewManager& roster) {
        clock = &roster.Object().GetScene().CreateObject("Phase1").AddComponent<Phase1Manager>();
        clock->applyDifficultyFromRunContext = false;
        clock->dailySystems = {&food, &roster, &collapse};
    };
    LoadAndSpawn();
    member = &Member(0);
    const float before = member->Hunger;
    clock->AdvanceDay();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], before);
    EXPECT_FLOAT_EQ(seen[1], before - crew->hungerDecayPerDay);
}

// The missions' escalation counter is kept and saved, but the day's collapse gain follows the
// day clock's own rate however many personnel extractions raised it.
TEST(DayClockEscalation, TheMissionsEscalationCounterDoesNotChangeTheCollapseGain) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    host.Step(0.05f);
    auto* clock = scene.FindComponent<Sim::Phase1Manager>();
    auto* missions = scene.FindComponent<Sim::Missions::MissionManager>();
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(missions, nullptr);
    Sim::Missions::MissionSaveState state;
    missions->CaptureSaveState(state);
    state.collapseEscalationModifier = 2.5f;
    missions->ApplySaveState(state);
    ASSERT_FLOAT_EQ(missions->CollapseEscalationModifier(), 2.5f);
    const float before = clock->CollapseLevel();
    clock->AdvanceDay();
    EXPECT_FLOAT_EQ(clock->CollapseLevel() - before, clock->baseCollapsePerDay);
}
