/*
 * Checks how a run gets its seed, difficulty, config and phase, from the text hash up to the boot
 * scene that creates the run context. The GameRunContext tests register a scene whose builder adds
 * the component, load it, and then fetch the live context with GameRunContext::Instance.
 * RunDifficulty::Current reads its preset from that same context, and BootManager creates the
 * context and moves on to the menu. The tests call Step before they look for a removed object or a
 * changed scene.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/BootManager.h"
#include "Run/GameRunContext.h"
#include "Run/RunDifficulty.h"
#include "Run/SeedUtil.h"

using namespace Tolvaran::Engine;

namespace {
HostSettings Quiet() {
    HostSettings s;
    s.seed = 3;
    s.consoleLog = false;
    return s;
}
}  // namespace

TEST(SeedUtil, HashToIntValues) {
    // Empty text gives 0 rather than the starting value 23. Otherwise the sum is multiplied by 31
    // before each unit is added: "a" is 23 * 31 + 97 = 810, "ab" is 810 * 31 + 98 = 25208, and
    // "abc" is 25208 * 31 + 99 = 781547.
    EXPECT_EQ(SeedUtil::HashToInt(""), 0);
    EXPECT_EQ(SeedUtil::HashToInt("a"), 810);
    EXPECT_EQ(SeedUtil::HashToInt("abc"), 781547);
    EXPECT_EQ(SeedUtil::HashToInt("12345"), 705263228);
    EXPECT_LT(SeedUtil::HashToInt("zzzzzzzz"), 0);  // wraps to a negative value
    // Non-ASCII text hashes by UTF-16 code units: "é" is one unit 0xE9, an emoji two surrogates.
    EXPECT_EQ(SeedUtil::HashToInt("\xC3\xA9"), 23 * 31 + 0xE9);
    EXPECT_EQ(SeedUtil::HashToInt("\xF0\x9F\x9A\x80"), (23 * 31 + 0xD83D) * 31 + 0xDE80);
}

TEST(RunDifficulty, TableAndFallbacks) {
    auto stable = RunDifficulty::For(DifficultyPreset::StableOrbit);
    auto standard = RunDifficulty::For(DifficultyPreset::UnstableEarth);
    auto last = RunDifficulty::For(DifficultyPreset::CollapseImminent);
    EXPECT_EQ(stable.Label, "Stabilisation Protocol");
    EXPECT_FLOAT_EQ(stable.StartingResourceMultiplier, 1.5f);
    EXPECT_EQ(stable.StartingFuelFlatDelta, 50);
    EXPECT_FLOAT_EQ(stable.CollapseRateMultiplier, 0.75f);
    EXPECT_EQ(standard.Label, "Evacuation Standard");
    EXPECT_FLOAT_EQ(standard.BreakDurationMaxSeconds, 60.0f);
    EXPECT_EQ(last.Label, "Last Window");
    EXPECT_EQ(last.CollapseRiskStartDay, 120);
    EXPECT_FLOAT_EQ(last.LaunchScoreMultiplier, 1.15f);
    // 42 names no preset. The fallback rewrites Preset as well as the values, so the odd number
    // does not come back to the caller.
    auto odd = RunDifficulty::For(static_cast<DifficultyPreset>(42));
    EXPECT_EQ(odd.Preset, DifficultyPreset::UnstableEarth);
    EXPECT_EQ(odd.Label, "Evacuation Standard");

    Host host(Quiet());
    // This host has no run context, so there is no config to read and the same fallback applies.
    EXPECT_EQ(RunDifficulty::Current(host).Preset, DifficultyPreset::UnstableEarth);

    // The break durations are passed as 30 then 10, and the larger must come out as the maximum.
    DifficultyTuning swapped(DifficultyPreset::StableOrbit, "x", 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0.1f, 30, 10, 1);
    EXPECT_FLOAT_EQ(swapped.BreakDurationMaxSeconds, 30.0f);
}

TEST(GameRunContext, CreationRulesAndPhaseEvents) {
    Host host(Quiet());

    // A listener bound before the context wakes hears Boot even though the phase already is Boot.
    std::vector<RunPhase> heard;
    host.scenes.Register("Ctx", [&](Scene& s) {
        auto& c = s.CreateObject("RunContext").AddComponent<GameRunContext>();
        c.PhaseChanged.Subscribe([&](RunPhase p) { heard.push_back(p); });
    });
    host.scenes.LoadScene("Ctx");
    Scene& scene = *host.scenes.ActiveScene();
    GameRunContext& live = *GameRunContext::Instance(host);
    EXPECT_EQ(heard, (std::vector<RunPhase>{RunPhase::Boot}));
    heard.clear();
    EXPECT_EQ(live.Config().seedString.size(), 32u);  // a random seed was drawn at creation
    EXPECT_EQ(live.Config().seed, SeedUtil::HashToInt(live.Config().seedString));

    live.SetPhase(RunPhase::Boot);  // same phase: nothing raised
    live.SetPhase(RunPhase::Phase1);
    live.SetPhase(RunPhase::Phase1);
    // Three calls but one real change, so one event.
    EXPECT_EQ(heard, (std::vector<RunPhase>{RunPhase::Phase1}));

    // A second context removes itself and leaves the first in place.
    auto& second = scene.CreateObject("RunContext");
    second.AddComponent<GameRunContext>();
    host.Step(0.1f);
    EXPECT_EQ(GameRunContext::Instance(host), &live);
    // Both objects are named RunContext, so null covers two things at once: the duplicate is gone
    // and the first has left this scene.
    EXPECT_EQ(scene.FindObject("RunContext"), nullptr);  // the first lives in the kept scene now

    // Unlike creation, a reset draws no seed and leaves 0 with empty text. The phase was Phase1,
    // so going back to Boot raises an event, which the last check hears.
    live.ResetForNewRun();
    EXPECT_EQ(live.Config().seed, 0);
    EXPECT_TRUE(live.Config().seedString.empty());
    EXPECT_TRUE(live.StartingCrew().empty());
    EXPECT_EQ(live.Phase(), RunPhase::Boot);
    EXPECT_EQ(heard.back(), RunPhase::Boot);
}

TEST(GameRunContext, SetConfigAndCrewReplaceEmptyArguments) {
    Host host(Quiet());
    host.scenes.Register("A", [](Scene& s) { s.CreateObject("RunContext").AddComponent<GameRunContext>(); });
    host.scenes.LoadScene("A");
    GameRunContext& ctx = *GameRunContext::Instance(host);

    auto typed = std::make_shared<GameStartConfig>();
    typed->seedString = "typed";
    typed->seed = 0;  // a typed text whose hash is 0 keeps seed 0
    ctx.SetConfig(typed);
    EXPECT_EQ(ctx.ConfigPtr(), typed);  // the record itself, not a copy
    // SetConfig takes the seed as given and does not hash the text again.
    EXPECT_EQ(ctx.Config().seed, 0);
    EXPECT_EQ(ctx.Config().seedString, "typed");

    // Null is replaced by a fresh record with its own random seed, so Config() still has a record
    // to refer to.
    ctx.SetConfig(nullptr);
    EXPECT_EQ(ctx.Config().seedString.size(), 32u);

    ctx.SetStartingCrew(nullptr);
    EXPECT_TRUE(ctx.StartingCrew().empty());
    auto crew = std::make_shared<GameRunContext::CrewList>(2);
    ctx.SetStartingCrew(crew);
    // The addresses match, so the context holds the caller's own list.
    EXPECT_EQ(&ctx.StartingCrew(), crew.get());

    // Config() gives write access to the live record, and Current looks the difficulty up when
    // called, so the change shows without another SetConfig.
    ctx.Config().difficulty = DifficultyPreset::CollapseImminent;
    EXPECT_EQ(RunDifficulty::Current(host).Preset, DifficultyPreset::CollapseImminent);
}

TEST(BootManager, CreatesContextAndLoadsMenu) {
    Host host(Quiet());
    auto log = std::make_shared<CapturingSink>();
    host.log.AddSink(log);
    host.scenes.Register("Boot", [](Scene& s) { s.CreateObject("Boot").AddComponent<BootManager>(); });
    host.scenes.Register("MainMenu", [](Scene&) {});
    host.scenes.LoadScene("Boot");
    // The context must exist as soon as the load returns, before a frame has run.
    ASSERT_NE(GameRunContext::Instance(host), nullptr);
    host.Step(0.1f);
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "MainMenu");

    // The name is cleared after AddComponent returns and still counts, so BootManager reads it
    // later than its own creation.
    host.scenes.Register("BadBoot", [](Scene& s) { s.CreateObject("Boot").AddComponent<BootManager>().mainMenuSceneName = ""; });
    // Phase1 is set first so that the return to Boot can be seen. The context from the first boot
    // outlived the scene change, and the second boot resets its phase even though the empty name
    // keeps it from loading a menu.
    GameRunContext::Instance(host)->SetPhase(RunPhase::Phase1);
    host.scenes.LoadScene("BadBoot");
    EXPECT_EQ(GameRunContext::Instance(host)->Phase(), RunPhase::Boot);
    host.Step(0.1f);
    EXPECT_EQ(host.scenes.ActiveScene()->Name(), "BadBoot");
    EXPECT_TRUE(log->Contains("BootManager: mainMenuSceneName is empty."));
}
