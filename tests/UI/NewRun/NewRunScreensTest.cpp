/*
 * Walks the screens that come before a run, from the main menu to the game scene, and checks where
 * each action leads. Every test builds its own Host, loads the boot scene and steps to the main
 * menu; from there it clicks buttons, presses keys, calls controller handlers or loads a scene by
 * name. Choices travel between screens in the config of GameRunContext, so tests read them there
 * or set them there to skip screens. Controllers belong to the active scene, so tests look them up
 * again with Find after a scene change.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Grid/GridData.h"
#include "Run/RunDifficulty.h"
#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Run/CrewGen/CrewGenerator.h"
#include "Run/GameRunContext.h"
#include "Run/SeedUtil.h"
#include "Scenes/Scenes.h"
#include "UI/NewRun/CrewSelectionController.h"
#include "UI/NewRun/LoadingScreenController.h"
#include "UI/NewRun/MainMenuController.h"
#include "UI/NewRun/NewGameSetupController.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;
using namespace Tolvaran::UI;

namespace {

// Tests share this directory on disk although each has its own host, so a test that saved a run
// here would upset the one that expects Continue to be greyed out.
HostSettings Quiet() {
    HostSettings s;
    s.seed = 11;
    s.consoleLog = false;
    s.dataDir = testing::TempDir() + "skyvane-new-run";  // no saved run there
    return s;
}

// A host standing on one of the screens before a run, reached the way a player gets there.
class NewRunFlow : public testing::Test {
protected:
    // Scenes must be registered before one can be loaded by name.
    void SetUp() override {
        Scenes::RegisterAllScenes(host.scenes);
        host.scenes.LoadScene(Scenes::kBootScene);
        Frames(2);  // the boot component moves on to the main menu
    }
    // Steps use a fixed 0.02 s, so Frames(20) stands for 0.4 s of stepped time however fast the
    // machine is.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host.Step(0.02f);
    }
    std::string SceneName() const { return host.scenes.ActiveScene() ? host.scenes.ActiveScene()->Name() : ""; }
    template <typename T>
    T* Find() const {
        // Null when no scene is active. Callers that dereference the result at once rely on the
        // right screen being up.
        return host.scenes.ActiveScene() ? host.scenes.ActiveScene()->FindComponent<T>() : nullptr;
    }
    // Steps one frame after the click so that a scene change it asks for has happened on return. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Click(Button* button) {
        ASSERT_NE(button, nullptr);
        button->Click();
        Frames(1);
    }
    // Exactly one frame runs with the key down. When the same key is pressed twice in a row, no
    // frame runs between the release and the next press.
    void Press(Key key) {
        host.input.PressKey(key);
        Frames(1);
        host.input.ReleaseKey(key);
    }
    // Call it from the main menu only, since the New Game button is looked up on the active scene.
    NewGameSetupController& GoToSetup() {
        Click(Find<MainMenuController>()->newGameButton);
        return *Find<NewGameSetupController>();
    }
    // The seed text must be one the setup screen accepts; a refused text stays on that screen and
    // leaves no crew controller to return.
    CrewSelectionController& GoToCrew(const std::string& seed) {
        NewGameSetupController& setup = GoToSetup();
        setup.seedInput->SetText(seed);
        Click(setup.nextButton);
        return *Find<CrewSelectionController>();
    }

    Host host{Quiet()};
};

// Reduces a pool to comparable strings, one per member in pool order. Skills are left out, so
// equal results mean the same people, not the same numbers.
std::vector<std::string> Names(const std::vector<CrewMemberData>& pool) {
    std::vector<std::string> names;
    for (const auto& c : pool) names.push_back(c.name + "/" + c.backgroundId + "/" + c.visualVariantId);
    return names;
}

}  // namespace

TEST_F(NewRunFlow, EveryActionLeadsToItsScreen) {
    ASSERT_EQ(SceneName(), "MainMenu");
    Click(Find<MainMenuController>()->newGameButton);
    EXPECT_EQ(SceneName(), "NewGameSetup");
    Click(Find<NewGameSetupController>()->backButton);
    EXPECT_EQ(SceneName(), "MainMenu");
    Click(Find<MainMenuController>()->newGameButton);
    Click(Find<NewGameSetupController>()->nextButton);
    EXPECT_EQ(SceneName(), "CrewSelection");
    Click(Find<CrewSelectionController>()->backButton);
    EXPECT_EQ(SceneName(), "NewGameSetup");
    Click(Find<NewGameSetupController>()->nextButton);
    // The crew controller is looked up once and kept, because the next clicks stay on this screen
    // until Confirm.
    auto* crew = Find<CrewSelectionController>();
    ASSERT_NE(crew, nullptr);
    for (int i = 0; i < 5; ++i) crew->OnCandidateClicked(i);
    // The menu music plays on every screen before the run: the phase stays Boot until the game.
    EXPECT_EQ(GameRunContext::Instance(host)->Phase(), RunPhase::Boot);
    Click(crew->confirmButton);
    EXPECT_EQ(SceneName(), "Loading");
    Frames(20);
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_EQ(GameRunContext::Instance(host)->Phase(), RunPhase::Phase1);
}

TEST_F(NewRunFlow, SeedTextBecomesTheRunSeed) {
    NewGameSetupController& setup = GoToSetup();
    setup.seedInput->SetText("abc");
    // The value is ((23 * 31 + 97) * 31 + 98) * 31 + 99, where 97, 98 and 99 are the codes of a, b
    // and c. A change to the hash would give existing seed texts different runs.
    EXPECT_EQ(setup.seedPreviewText->text, "Seed: 781547");
    // Dropdowns take option indices, so reordering the options changes what these two lines
    // choose.
    setup.difficultyDropdown->SetValue(2);
    setup.mapSizeDropdown->SetValue(1);
    Click(setup.nextButton);
    const GameStartConfig& config = GameRunContext::Instance(host)->Config();
    EXPECT_EQ(config.seedString, "abc");
    EXPECT_EQ(config.seed, 781547);
    EXPECT_EQ(config.difficulty, DifficultyPreset::CollapseImminent);
    EXPECT_EQ(config.mapSize, (MapSize{100, 100}));
    EXPECT_EQ(config.crewRerollIndex, 0);

    // An empty field gives a random 32-hex-digit seed text and its hash.
    Click(Find<CrewSelectionController>()->backButton);
    Find<NewGameSetupController>()->seedInput->SetText("");
    EXPECT_EQ(Find<NewGameSetupController>()->seedPreviewText->text, "Seed: random");
    Click(Find<NewGameSetupController>()->nextButton);
    const GameStartConfig& random = GameRunContext::Instance(host)->Config();
    EXPECT_EQ(random.seedString.size(), 32u);
    // The text differs from run to run, so the seed is checked against the hash of the stored
    // text, not a constant.
    EXPECT_EQ(random.seed, SeedUtil::HashToInt(random.seedString));
}

TEST_F(NewRunFlow, HostileSeedTextsAreAcceptedOrRefusedOnScreen) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // The NUL case passes its length, 8, because a plain literal would end at the NUL. In the last
    // case only the final lead byte is completed by the two bytes after it; the 39 before it are
    // broken.
    const std::vector<Case> cases = {
        {"\xF0\x9F\x9A\x80\xF0\x9F\x8C\x8D", true},           // emoji
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", true},           // right-to-left text
        {"tab\there", false},                                 // control character
        {std::string("nul\0byte", 8), false},
        {std::string(10000, 'x'), true},                      // clipped by the field to its limit
        {std::string(40, '\xE2') + "\x82\xAC", true},         // broken UTF-8 still hashes
    };
    for (const Case& c : cases) {
        // Each case starts on the main menu, so both branches below must return there: one Back
        // after a refusal, two after reaching crew selection.
        NewGameSetupController& setup = GoToSetup();
        setup.seedInput->SetText(c.text);
        Click(setup.nextButton);
        if (!c.accepted) {
            EXPECT_EQ(SceneName(), "NewGameSetup") << "refused seed moved on";
            EXPECT_FALSE(Find<NewGameSetupController>()->status->text.empty());
            Click(Find<NewGameSetupController>()->backButton);
            continue;
        }
        ASSERT_EQ(SceneName(), "CrewSelection");
        const GameStartConfig& config = GameRunContext::Instance(host)->Config();
        // size() counts bytes, not characters, so the limit holds for multi-byte text as well.
        EXPECT_LE(config.seedString.size(), 64u);
        // Clipping may shorten what was typed, so the seed must match the text that was kept.
        EXPECT_EQ(config.seed, SeedUtil::HashToInt(config.seedString));
        Click(Find<CrewSelectionController>()->backButton);
        Click(Find<NewGameSetupController>()->backButton);
    }
}

TEST_F(NewRunFlow, FiveOfEightAndTheViabilityLabel) {
    CrewSelectionController& crew = GoToCrew("five");
    ASSERT_EQ(crew.candidates.size(), 8u);
    ASSERT_EQ(crew.Cards().size(), 8u);
    EXPECT_FALSE(crew.confirmButton->interactable);
    for (int i = 0; i < 6; ++i) crew.OnCandidateClicked(i);
    EXPECT_EQ(crew.selectedIndices.size(), 5u);  // the sixth is refused
    EXPECT_FALSE(crew.Cards()[5]->IsSelected());
    EXPECT_EQ(crew.selectedCountText->text, "Selected: 5/5");
    EXPECT_TRUE(crew.confirmButton->interactable);
    // Clicking a selected card deselects it, which frees the place that card 7 then takes.
    crew.OnCandidateClicked(0);
    crew.OnCandidateClicked(7);
    EXPECT_TRUE(crew.Cards()[7]->IsSelected());
    EXPECT_FALSE(crew.Cards()[0]->IsSelected());

    // Viability bands at their edges: five members, each a share of the sum.
    auto pool = [](int total) {
        std::vector<CrewMemberData> p(8);
        // Spreads the total so that the five shares add up to it exactly: 59 gives 12, 12, 12, 12,
        // 11 and 44 gives 9, 9, 9, 9, 8.
        for (int i = 0; i < 5; ++i) p[i].skills.construction = total / 5 + (i < total % 5 ? 1 : 0);
        return p;
    };
    const std::set<int> five = {0, 1, 2, 3, 4};
    EXPECT_EQ(CrewSelectionController::ViabilityLabel(pool(59), five), "Yellow");
    EXPECT_EQ(CrewSelectionController::ViabilityLabel(pool(60), five), "Green");
    EXPECT_EQ(CrewSelectionController::ViabilityLabel(pool(44), five), "Red");
    // Two members get no rating, even from a pool whose five would be Green.
    EXPECT_EQ(CrewSelectionController::ViabilityLabel(pool(60), {0, 1}), "-");
}

TEST_F(NewRunFlow, RerollsAreDeterministicAndReturningKeepsThePool) {
    CrewSelectionController& crew = GoToCrew("reroll");
    const int seed = GameRunContext::Instance(host)->Config().seed;
    // A copy of the names, since rerolling replaces the candidates.
    const auto first = Names(crew.candidates);
    crew.OnCandidateClicked(2);
    crew.OnClickReroll();
    EXPECT_TRUE(crew.selectedIndices.empty());
    EXPECT_NE(Names(crew.candidates), first);
    EXPECT_EQ(crew.seedText->text, "Seed " + std::to_string(seed) + " (Reroll 1)");
    // One reroll was made above, so 998 more bring the count to 999.
    for (int i = 0; i < 998; ++i) crew.OnClickReroll();
    EXPECT_EQ(crew.seedText->text, "Seed " + std::to_string(seed) + " (Reroll 999)");
    const auto late = Names(crew.candidates);
    // Generating reroll 999 directly matches stepping there one by one, so a pool depends on the
    // seed and the count, not on the pools before it.
    EXPECT_EQ(Names(CrewGenerator::GenerateStartPool(seed, 999)), late);

    // Back and forth: the same pool (same seed and reroll count), nothing selected.
    crew.OnCandidateClicked(1);
    Click(crew.backButton);
    Click(Find<NewGameSetupController>()->nextButton);  // Next resets the reroll count
    EXPECT_EQ(Names(Find<CrewSelectionController>()->candidates), first);
    Click(Find<CrewSelectionController>()->rerollButton);
    Click(Find<CrewSelectionController>()->backButton);
    // The count is now 1. Loading crew selection by name avoids Next, which would set it back to
    // 0, so the label below shows that Start left it alone.
    Find<NewGameSetupController>()->Start();  // nothing else changes when the setup is shown again
    host.scenes.LoadScene("CrewSelection");
    Frames(1);
    EXPECT_TRUE(Find<CrewSelectionController>()->selectedIndices.empty());
    EXPECT_EQ(Find<CrewSelectionController>()->seedText->text, "Seed " + std::to_string(seed) + " (Reroll 1)");
}

TEST_F(NewRunFlow, ConfirmedCrewIsTheRosterOfTheGameScene) {
    CrewSelectionController& crew = GoToCrew("roster");
    for (int i : {1, 3, 4, 6, 7}) crew.OnCandidateClicked(i);
    // Names are taken before Confirm, while the crew screen is still up. Both loops run in
    // ascending order, and the roster must keep that order too.
    std::vector<std::string> chosen;
    for (int i : {1, 3, 4, 6, 7}) chosen.push_back(crew.candidates[i].name);
    Click(crew.confirmButton);
    Frames(30);
    ASSERT_EQ(SceneName(), "Main");
    auto* roster = Find<Agents::CrewManager>();
    ASSERT_NE(roster, nullptr);
    std::vector<std::string> spawned;
    for (const auto& member : roster->Crew()) spawned.push_back(member->Name);
    EXPECT_EQ(spawned, chosen);
}

TEST_F(NewRunFlow, LoadingHoldsTheGameSceneUntilItIsReady) {
    // Sets the seed in the context directly, as no earlier screen is visited; the tip expected
    // below is picked from it.
    GameRunContext::Instance(host)->Config().seed = 7;
    host.scenes.LoadScene("Loading");
    Frames(1);
    auto* loading = Find<LoadingScreenController>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->tipText->text, "Launching early is allowed. It\u2019s just dangerous.");
    int framesOnLoading = 0;
    // The cap of 50 keeps a load that never finishes from hanging the test; the scene check after
    // the loop then fails instead.
    while (SceneName() == "Loading" && framesOnLoading < 50) {
        ++framesOnLoading;
        Frames(1);
    }
    EXPECT_EQ(SceneName(), "Main");
    EXPECT_GE(framesOnLoading, 3);  // the load's own frames, then one more to finalise

    EXPECT_EQ(LoadingScreenController::TipForSeed(-7), LoadingScreenController::TipForSeed(7));
    // INT_MIN has no positive counterpart in an int, so it can't simply be negated like -7 and
    // needs a defined tip of its own.
    EXPECT_EQ(LoadingScreenController::TipForSeed(INT_MIN), "Hydro layout is life support.");
    // This controller stands outside any scene, so UpdateProgress has to work without one. The bar
    // shows scaled progress: 0.45 / 0.9 = 0.5.
    LoadingScreenController view;
    view.UpdateProgress(0.45f);
    EXPECT_FLOAT_EQ(view.progressBar->fraction, 0.5f);
    EXPECT_EQ(view.statusText->text, "Loading\u2026 50%");
}

TEST_F(NewRunFlow, ContinueWithoutASaveLooksOffAndSaysWhy) {
    auto capture = std::make_shared<CapturingSink>();
    // Added after SetUp has reached the menu, so it holds only what is logged from here on.
    host.log.AddSink(capture);
    auto* menu = Find<MainMenuController>();
    EXPECT_FALSE(menu->continueButton->interactable) << "no saved run: Continue is greyed out";
    EXPECT_NE(menu->continueButton->tooltip.find("No saved run yet"), std::string::npos);
    // The greyed button must not leave the menu; the refusal itself is reached below by calling
    // the handler directly.
    Click(menu->continueButton);
    EXPECT_EQ(SceneName(), "MainMenu");
    // A file that goes missing after the menu opened is still refused with the reason.
    menu->OnClickContinue();
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_NE(menu->status->text.find("No save file found."), std::string::npos);
    EXPECT_TRUE(capture->Contains("Continue failed: "));
}

TEST_F(NewRunFlow, TheKeyboardAloneStartsARun) {
    Press(Key::Tab);  // focus New Game
    Press(Key::Enter);
    ASSERT_EQ(SceneName(), "NewGameSetup");
    Press(Key::Escape);
    ASSERT_EQ(SceneName(), "MainMenu");
    // The menu has been opened afresh, and Down has to reach New Game just as Tab did.
    Press(Key::Down);
    Press(Key::Enter);
    ASSERT_EQ(SceneName(), "NewGameSetup");
    Press(Key::Enter);  // Next holds the focus on arrival
    ASSERT_EQ(SceneName(), "CrewSelection");
    // Tab moves to the next card and Enter selects it, so the loop ends with the focus on the
    // fifth card, where the Tab count below begins.
    for (int i = 0; i < 5; ++i) {
        Press(Key::Tab);
        Press(Key::Enter);
    }
    EXPECT_EQ(Find<CrewSelectionController>()->selectedIndices.size(), 5u);
    for (int i = 0; i < 3 + 3; ++i) Press(Key::Tab);  // past the last cards, Back and Reroll, onto Confirm
    Press(Key::Enter);
    EXPECT_EQ(SceneName(), "Loading");
}

TEST_F(NewRunFlow, TheChosenMapSizeAndDifficultyReachTheGameScene) {
    // Filled in before the load, because the game scene builds its grid and difficulty from this
    // config.
    GameStartConfig& config = GameRunContext::Instance(host)->Config();
    config.mapSize = {120, 120};
    config.difficulty = DifficultyPreset::CollapseImminent;
    host.scenes.LoadScene("Main");
    Frames(2);
    auto* build = Find<Construction::BuildController>();
    ASSERT_NE(build, nullptr);
    EXPECT_EQ(build->Grid()->Size().x, 120);
    EXPECT_EQ(build->Grid()->Size().y, 120);
    EXPECT_EQ(RunDifficulty::Current(host).Preset, DifficultyPreset::CollapseImminent);
}
