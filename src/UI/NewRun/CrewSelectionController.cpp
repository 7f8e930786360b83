#include "UI/NewRun/CrewSelectionController.h"

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/CrewGen/CrewGenerator.h"
#include "Run/GameRunContext.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr int kColumns = 4;
constexpr float kCardGap = 10.0f;
// The card grid sits a little below the screen's middle, under the header.
constexpr float kGridDrop = 22.0f;

}  // namespace

CrewSelectionController::CrewSelectionController() {
    header.anchor = Anchor::Top;
    header.offset = {0.0f, 8.0f};
    header.drawOrder = 10;
    header.title = "Choose five crew members";
    seedText = &header.Add<Label>("seed");
    seedText->color = NewRunStyle::kMuted;
    selectedCountText = &header.Add<Label>("selectedCount");
    viabilityText = &header.Add<Label>("viability");
    viabilityText->sameLine = true;
    viabilityText->tooltip = "Construction, engineering and agriculture of the chosen five: 60 or more is Green, "
                             "45 to 59 Yellow, less is Red.";

    footer.anchor = Anchor::Bottom;
    footer.offset = {0.0f, 8.0f};
    footer.drawOrder = 10;
    backButton = &NewRunStyle::AddBigButton(footer, "back", "Back", 220.0f);
    backButton->tooltip = "Back to the run setup (Escape)";
    rerollButton = &NewRunStyle::AddBigButton(footer, "reroll", "Reroll", 220.0f);
    rerollButton->sameLine = true;
    rerollButton->tooltip = "Eight new candidates from the same seed";
    confirmButton = &NewRunStyle::AddBigButton(footer, "confirm", "Confirm", 220.0f);
    confirmButton->sameLine = true;
    confirmButton->tooltip = "Start the run with these five";
    confirmButton->interactable = false;  // until five are chosen, even when no pool could be made
}

void CrewSelectionController::Awake() {
    backButton->onClick.Subscribe([this] { OnClickBack(); });
    rerollButton->onClick.Subscribe([this] { OnClickReroll(); });
    confirmButton->onClick.Subscribe([this] { OnClickConfirm(); });
    _keyboard.SetBack([this] { OnClickBack(); });
    GetScene().AddPanel(&header);
    GetScene().AddPanel(&footer);
}

void CrewSelectionController::Start() { RegeneratePool(); }

void CrewSelectionController::Update() { _keyboard.Handle(GetHost().input); }

void CrewSelectionController::OnDestroy() {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) GetScene().RemovePanel(&(*it)->panel);
    _cards.clear();
    GetScene().RemovePanel(&header);
    GetScene().RemovePanel(&footer);
}

void CrewSelectionController::RegeneratePool() {
    GameRunContext* ctx = GameRunContext::Instance(GetHost());
    if (!ctx) {
        GetHost().log.Error("CrewSelection: GameRunContext missing.");
        return;
    }
    const GameStartConfig& config = ctx->Config();
    seedText->text = Format("Seed {0} (Reroll {1})", {config.seed, config.crewRerollIndex});
    candidates = CrewGenerator::GenerateStartPool(config.seed, config.crewRerollIndex, GetHost().random);
    selectedIndices.clear();
    RebuildCards();
    RefreshSummary();
}

// Old cards go last first, then one card per candidate in order, laid out four to a row.
void CrewSelectionController::RebuildCards() {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) GetScene().RemovePanel(&(*it)->panel);
    _cards.clear();
    const int rows = (static_cast<int>(candidates.size()) + kColumns - 1) / kColumns;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        auto card = std::make_unique<CrewCandidateCardView>();
        card->Bind(i, candidates[i], selectedIndices.count(i) > 0, [this](int index) { OnCandidateClicked(index); });
        const float column = static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f;
        const float row = static_cast<float>(i / kColumns) - (rows - 1) * 0.5f;
        card->panel.offset = {column * (CrewCandidateCardView::kWidth + kCardGap),
                              row * (CrewCandidateCardView::kHeight + kCardGap) + kGridDrop};
        GetScene().AddPanel(&card->panel);
        _cards.push_back(std::move(card));
    }
    RefreshKeyboard();
}

void CrewSelectionController::OnCandidateClicked(int index) {
    if (index < 0 || index >= static_cast<int>(candidates.size())) return;
    if (selectedIndices.count(index)) selectedIndices.erase(index);
    else if (static_cast<int>(selectedIndices.size()) < kCrewToPick) selectedIndices.insert(index);
    for (auto& card : _cards) card->SetSelected(selectedIndices.count(card->Index()) > 0);
    RefreshSummary();
}

void CrewSelectionController::RefreshSummary() {
    const int count = static_cast<int>(selectedIndices.size());
    selectedCountText->text = Format("Selected: {0}/5", {count});
    confirmButton->interactable = count == kCrewToPick;
    const std::string viability = ViabilityLabel(candidates, selectedIndices);
    viabilityText->text = "Viability: " + viability;
    viabilityText->color = viability == "Green"  ? NewRunStyle::kGood
                           : viability == "Red"  ? NewRunStyle::kBad
                           : viability == "-"    ? NewRunStyle::kMuted
                                                 : NewRunStyle::kWarning;
}

std::string CrewSelectionController::ViabilityLabel(const std::vector<CrewMemberData>& pool, const std::set<int>& selected) {
    if (static_cast<int>(selected.size()) < kCrewToPick) return "-";
    int sum = 0;
    for (int index : selected)
        if (index >= 0 && index < static_cast<int>(pool.size())) sum += pool[index].skills.SumCorePhase1();
    if (sum >= 60) return "Green";
    if (sum >= 45) return "Yellow";
    return "Red";
}

void CrewSelectionController::OnClickBack() { GetHost().scenes.LoadScene(newGameSetupSceneName); }

void CrewSelectionController::OnClickReroll() {
    GameRunContext* ctx = GameRunContext::Instance(GetHost());
    if (!ctx) {
        GetHost().log.Error("CrewSelection: GameRunContext missing.");
        return;
    }
    ctx->Config().crewRerollIndex += 1;
    ctx->SetConfig(ctx->ConfigPtr());
    RegeneratePool();
}

void CrewSelectionController::OnClickConfirm() {
    if (static_cast<int>(selectedIndices.size()) != kCrewToPick) return;
    GameRunContext* ctx = GameRunContext::Instance(GetHost());
    if (!ctx) {
        GetHost().log.Error("CrewSelection: GameRunContext missing.");
        return;
    }
    auto crew = std::make_shared<GameRunContext::CrewList>();
    for (int index : selectedIndices) crew->push_back(candidates[index]);
    ctx->SetStartingCrew(crew);
    GetHost().scenes.LoadScene(loadingSceneName);
}

void CrewSelectionController::RefreshKeyboard() {
    std::vector<Button*> order;
    for (auto& card : _cards) order.push_back(card->selectButton);
    order.push_back(backButton);
    order.push_back(rerollButton);
    order.push_back(confirmButton);
    _keyboard.SetButtons(order);
}

}  // namespace Tolvaran::UI
