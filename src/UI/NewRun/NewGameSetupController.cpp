/*
 * Lets the player choose seed, difficulty and map size for a new run. Start fills the widgets from
 * the run context's configuration, and edits after that refresh only the texts and the Next
 * button. Next reads the widgets, stores a new configuration in the context and opens crew
 * selection; Back leaves without storing the edits. SeedTextProblem is the one rule for seed text,
 * used both for the live preview and on Next.
 */
#include "UI/NewRun/NewGameSetupController.h"

#include <algorithm>
#include <memory>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/GameRunContext.h"
#include "Run/RunDifficulty.h"
#include "Run/SeedUtil.h"
#include "UI/NewRun/DifficultyText.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// The dropdown index is cast straight to DifficultyPreset, so this order has to follow the enum's
// values.
const char* const kDifficultyLabels[] = {"Easy - Stabilisation Protocol", "Normal - Evacuation Standard",
                                         "Hard - Last Window"};
// Paired by index with kMapSizes, and IndexForMapSize repeats the same order; a new size has to be
// added in all three places.
const char* const kMapSizeLabels[] = {"80 x 80", "100 x 100", "120 x 120"};
const MapSize kMapSizes[] = {{80, 80}, {100, 100}, {120, 120}};
constexpr int kSeedTextLimit = 64;

}  // namespace

NewGameSetupController::NewGameSetupController() {
    panel.anchor = Anchor::Center;
    panel.size = {640.0f, 0.0f};
    panel.drawOrder = 10;
    panel.title = "New run";

    panel.Add<Label>("seedCaption").text = "Seed";
    seedInput = &panel.Add<TextField>("seed");
    seedInput->placeholder = "type any text, or leave empty for a random seed";
    seedInput->characterLimit = kSeedTextLimit;
    seedInput->width = 380.0f;
    randomSeedButton = &panel.Add<Button>("randomSeed");
    randomSeedButton->text = "Random";
    randomSeedButton->sameLine = true;
    randomSeedButton->tooltip = "Pick a new random seed";
    seedPreviewText = &panel.Add<Label>("seedPreview");
    seedPreviewText->color = NewRunStyle::kMuted;

    panel.Add<Separator>("sep1");
    difficultyDropdown = &panel.Add<Dropdown>("difficulty");
    difficultyDropdown->text = "Difficulty";
    difficultyDropdown->width = 380.0f;
    difficultyDescription = &panel.Add<Label>("difficultyDescription");
    difficultyDescription->wrap = true;
    difficultyDescription->width = 600.0f;
    difficultyDescription->color = NewRunStyle::kMuted;

    panel.Add<Separator>("sep2");
    mapSizeDropdown = &panel.Add<Dropdown>("mapSize");
    mapSizeDropdown->text = "Map size";
    mapSizeDropdown->width = 380.0f;

    panel.Add<Separator>("sep3");
    status = &panel.Add<Label>("status");
    status->color = NewRunStyle::kWarning;
    status->wrap = true;
    status->width = 600.0f;
    backButton = &NewRunStyle::AddBigButton(panel, "back", "Back", 296.0f);
    backButton->tooltip = "Back to the main menu (Escape)";
    nextButton = &NewRunStyle::AddBigButton(panel, "next", "Next", 296.0f);
    nextButton->sameLine = true;
    nextButton->tooltip = "Choose the crew";
}

void NewGameSetupController::Awake() {
    seedInput->onValueChanged.Subscribe([this](const std::string& text) { OnSeedChanged(text); });
    randomSeedButton->onClick.Subscribe([this] { OnClickRandomSeed(); });
    difficultyDropdown->onValueChanged.Subscribe([this](int) { RefreshDifficultyDescription(); });
    backButton->onClick.Subscribe([this] { OnClickBack(); });
    nextButton->onClick.Subscribe([this] { OnClickNext(); });
    // Only buttons take part in the keyboard focus; the text field and the dropdowns are not in
    // this list.
    _keyboard.SetButtons({randomSeedButton, backButton, nextButton});
    _keyboard.SetBack([this] { OnClickBack(); });
    // Starting on Next lets a player accept the values shown by pressing Enter.
    _keyboard.Focus(nextButton);
    GetScene().AddPanel(&panel);
}

void NewGameSetupController::Start() {
    ShowDifficultyOptions();
    // Options that are already present are kept, unlike the difficulty names, which are
    // overwritten.
    if (mapSizeDropdown->options.empty())
        mapSizeDropdown->options.assign(std::begin(kMapSizeLabels), std::end(kMapSizeLabels));

    GameRunContext& ctx = GameRunContext::Ensure(GetScene());
    GameStartConfig& config = ctx.Config();
    // config refers to the context's own configuration, so the random seed is stored there too. A
    // seed already chosen is kept, which lets the player come back to this screen without losing
    // it.
    if (config.seedString.empty()) config.SetRandomSeed(GetHost().random);
    seedInput->text = config.seedString;
    // Set without notifying, so the change handler does not run halfway through the setup; the two
    // refresh calls below bring the texts up to date once all widgets are filled.
    difficultyDropdown->SetValueWithoutNotify(std::clamp(static_cast<int>(config.difficulty), 0, 2));
    mapSizeDropdown->SetValueWithoutNotify(IndexForMapSize(config.mapSize));
    RefreshPreview();
    RefreshDifficultyDescription();
}

void NewGameSetupController::Update() { _keyboard.Handle(GetHost().input); }

void NewGameSetupController::OnDestroy() { GetScene().RemovePanel(&panel); }

// A dropdown that came with fewer than three options gets exactly ours; a longer one keeps its
// extra entries and only has its first three renamed.
void NewGameSetupController::ShowDifficultyOptions() {
    auto& options = difficultyDropdown->options;
    if (options.size() < 3) options.assign(std::begin(kDifficultyLabels), std::end(kDifficultyLabels));
    else
        for (int i = 0; i < 3; ++i) options[i] = kDifficultyLabels[i];
    // Keeps the selection inside the list: a value of 5 with three options becomes 2.
    difficultyDropdown->SetValueWithoutNotify(std::clamp(difficultyDropdown->value, 0, static_cast<int>(options.size()) - 1));
}

// The argument is ignored because RefreshPreview reads the field itself.
void NewGameSetupController::OnSeedChanged(const std::string&) { RefreshPreview(); }

void NewGameSetupController::OnClickRandomSeed() {
    // A temporary configuration produces the seed, so the run context stays unchanged until Next
    // is clicked.
    GameStartConfig fresh;
    fresh.SetRandomSeed(GetHost().random);
    seedInput->SetText(fresh.seedString);
    RefreshPreview();
}

void NewGameSetupController::OnClickBack() { GetHost().scenes.LoadScene(mainMenuSceneName); }

void NewGameSetupController::OnClickNext() {
    // Tests the text itself and does not rely on the button being disabled. With a problem,
    // nothing is stored and the screen stays open.
    std::string problem = SeedTextProblem(seedInput->text);
    if (!problem.empty()) {
        status->text = problem;
        return;
    }
    // A new object replaces the context's configuration as a whole, so nothing set in the old one
    // carries over.
    auto config = std::make_shared<GameStartConfig>();
    config->SetSeedFromString(seedInput->text);
    config->difficulty = static_cast<DifficultyPreset>(std::clamp(difficultyDropdown->value, 0, 2));
    config->mapSize = MapSizeForIndex(mapSizeDropdown->value);
    // The crew of a newly set up run starts from the first pool, not from a reroll count left by
    // an earlier visit.
    config->crewRerollIndex = 0;
    // Has to come before the scene change, so the configuration is in place when crew selection
    // opens.
    GameRunContext::Ensure(GetScene()).SetConfig(config);
    GetHost().scenes.LoadScene(crewSelectionSceneName);
}

MapSize NewGameSetupController::MapSizeForIndex(int index) {
    // An index outside the table, such as -1, falls back to the first size, 80 x 80.
    if (index < 0 || index >= static_cast<int>(std::size(kMapSizes))) return kMapSizes[0];
    return kMapSizes[index];
}

// Only exact pairs match: 120 x 100 is not in the table and gives 0, the 80 x 80 entry.
int NewGameSetupController::IndexForMapSize(const MapSize& size) {
    if (size.x == 120 && size.y == 120) return 2;
    if (size.x == 100 && size.y == 100) return 1;
    return 0;
}

std::string NewGameSetupController::SeedTextProblem(const std::string& text) {
    if (static_cast<int>(text.size()) > kSeedTextLimit)
        return Format("The seed is too long: at most {0} characters.", {kSeedTextLimit});
    // Read as unsigned because plain char may be signed: the bytes of a UTF-8 letter such as é
    // would then be negative, fall below 0x20 and be refused as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return "The seed may not hold control characters such as tabs or line breaks.";
    // An empty result means the text is acceptable, and that includes an empty seed.
    return {};
}

void NewGameSetupController::RefreshPreview() {
    std::string problem = SeedTextProblem(seedInput->text);
    status->text = problem;
    // A disabled Next is also skipped by the keyboard focus, so Enter cannot press it.
    nextButton->interactable = problem.empty();
    if (!problem.empty()) {
        seedPreviewText->text = "Seed: -";
        return;
    }
    // An empty field becomes a random seed on Next, so there is no number to show yet.
    seedPreviewText->text = seedInput->text.empty() ? "Seed: random"
                                                    : Format("Seed: {0}", {SeedUtil::HashToInt(seedInput->text)});
}

void NewGameSetupController::RefreshDifficultyDescription() {
    // The dropdown may hold more than three entries; index 3 or above is treated as 2, the same
    // clamp that OnClickNext applies, so the description matches what will be stored.
    auto preset = static_cast<DifficultyPreset>(std::clamp(difficultyDropdown->value, 0, 2));
    difficultyDescription->text = DifficultyText::Describe(RunDifficulty::For(preset));
}

}  // namespace Tolvaran::UI
