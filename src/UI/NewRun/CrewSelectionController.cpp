/*
 * Runs the screen where five crew members are picked from a generated pool. RegeneratePool makes
 * the candidates from the run's seed and reroll index, clears the selection and has RebuildCards
 * create one card each; LayOutCards then spreads them over pages between header and footer. Card
 * clicks come back through OnCandidateClicked, which changes selectedIndices and refreshes the
 * cards and the summary. Confirm stores the chosen five in GameRunContext and loads the next
 * scene. Indices into `candidates` link cards and selection, so a new pool has to reset both.
 */
#include "UI/NewRun/CrewSelectionController.h"

#include <algorithm>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/CrewGen/CrewGenerator.h"
#include "Run/GameRunContext.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr float kCardGap = 10.0f;
// Until the header and footer have been drawn once, the room they take is guessed (interface
// units); from then on their drawn rectangles decide where the cards go.
constexpr float kHeaderGuess = 118.0f;
constexpr float kFooterGuess = 78.0f;
constexpr float kSideMargin = 12.0f;
// Nothing shows in a card cut shorter than this; it is the floor of the cut even in a tiny window.
constexpr float kMinCardHeight = 40.0f;

// A panel's drawn edge in interface units, or the fallback while it has not been drawn.
float DrawnEdge(const Panel& panel, bool bottomEdge, float uiScale, float fallback) {
    // A rectangle without height means the panel hasn't been drawn. Otherwise the edge is divided
    // by the scale: y 12 and height 100 at scale 2 put the bottom edge at 112 / 2 = 56 units.
    if (panel.screenRect.h <= 0.0f || uiScale <= 0.0f) return fallback;
    const float edge = bottomEdge ? panel.screenRect.y + panel.screenRect.h : panel.screenRect.y;
    return edge / uiScale;
}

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
    prevPageButton = &header.Add<Button>("prevPage");
    prevPageButton->text = "<";
    prevPageButton->width = 40.0f;
    prevPageButton->sameLine = true;
    prevPageButton->tooltip = "Previous candidates";
    pageText = &header.Add<Label>("page");
    pageText->sameLine = true;
    nextPageButton = &header.Add<Button>("nextPage");
    nextPageButton->text = ">";
    nextPageButton->width = 40.0f;
    nextPageButton->sameLine = true;
    nextPageButton->tooltip = "More candidates";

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

// The handlers and the two fixed panels are set up here, before Start makes the first pool, whose
// layout already works on the paging buttons and the keyboard order.
void CrewSelectionController::Awake() {
    backButton->onClick.Subscribe([this] { OnClickBack(); });
    rerollButton->onClick.Subscribe([this] { OnClickReroll(); });
    confirmButton->onClick.Subscribe([this] { OnClickConfirm(); });
    prevPageButton->onClick.Subscribe([this] { ShowPage(_page - 1); });
    nextPageButton->onClick.Subscribe([this] { ShowPage(_page + 1); });
    _keyboard.SetBack([this] { OnClickBack(); });
    GetScene().AddPanel(&header);
    GetScene().AddPanel(&footer);
}

void CrewSelectionController::Start() { RegeneratePool(); }

void CrewSelectionController::Update() {
    // The window, the interface scale or the header's and footer's drawn size changed: the
    // cards are laid out again for the room left between them.
    if (CurrentRoom() != _laidOutIn) LayOutCards();
    _keyboard.Handle(GetHost().input);
}

// LayOutCards stores this value and Update compares against it, so whatever should trigger a new
// layout has to be part of CardRoom. Without a display a default room is returned, which stays
// equal from frame to frame.
CrewSelectionController::CardRoom CrewSelectionController::CurrentRoom() const {
    const Display& display = GetHost().display;
    CardRoom room;
    if (!display.Present()) return room;
    room.canvas = display.CanvasSize();
    room.top = DrawnEdge(header, true, display.uiScale, kHeaderGuess);
    room.bottom = DrawnEdge(footer, false, display.uiScale, room.canvas.y - kFooterGuess);
    return room;
}

void CrewSelectionController::OnDestroy() {
    // The scene was given the address of each card's panel, so the panels are taken out before
    // clear() destroys the cards.
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) GetScene().RemovePanel(&(*it)->panel);
    _cards.clear();
    GetScene().RemovePanel(&header);
    GetScene().RemovePanel(&footer);
}

void CrewSelectionController::RegeneratePool() {
    GameRunContext* ctx = GameRunContext::Instance(GetHost());
    // Without a run context there is no seed to work from; the pool, the cards and the selection
    // stay as they were.
    if (!ctx) {
        GetHost().log.Error("CrewSelection: GameRunContext missing.");
        return;
    }
    const GameStartConfig& config = ctx->Config();
    seedText->text = Format("Seed {0} (Reroll {1})", {config.seed, config.crewRerollIndex});
    candidates = CrewGenerator::GenerateStartPool(config.seed, config.crewRerollIndex, GetHost().random);
    // The old indices would point at different people in the new pool. They must go before
    // RebuildCards, which reads them to mark the cards as selected.
    selectedIndices.clear();
    RebuildCards();
    RefreshSummary();
}

// Old cards go last first, then one card per candidate in order.
void CrewSelectionController::RebuildCards() {
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) GetScene().RemovePanel(&(*it)->panel);
    _cards.clear();
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        auto card = std::make_unique<CrewCandidateCardView>();
        // The index handed to Bind is the position in `candidates`, and the card returns it on a
        // click. Each card lives in its own unique_ptr, so it keeps its address when _cards grows,
        // as the scene and the button's handler need.
        card->Bind(i, candidates[i], selectedIndices.count(i) > 0, [this](int index) { OnCandidateClicked(index); });
        GetScene().AddPanel(&card->panel);
        _cards.push_back(std::move(card));
    }
    // A new pool starts on its first page, whichever page was open before.
    _page = 0;
    LayOutCards();
}

CrewSelectionController::CardGrid CrewSelectionController::FitCardGrid(const CardRoom& room) {
    CardGrid grid;
    if (room.canvas.x <= 0.0f || room.canvas.y <= 0.0f) return grid;
    const float cardWidth = CrewCandidateCardView::kWidth, cardHeight = CrewCandidateCardView::kHeight;
    const float freeWidth = room.canvas.x - 2.0f * kSideMargin;
    const float freeHeight = room.bottom - room.top - 2.0f * kCardGap;
    // n cards need n widths but n - 1 gaps, hence the extra gap on the free side. On a 1280 x 720
    // canvas with the room from 118 to 642, 1256 units are free across: 1266 / 282 gives 4
    // columns, before the limit of kColumns. Down, 504 are free: 514 / 340 gives 1 row.
    grid.columns = std::clamp(static_cast<int>((freeWidth + kCardGap) / (cardWidth + kCardGap)), 1, kColumns);
    grid.rows = std::clamp(static_cast<int>((freeHeight + kCardGap) / (cardHeight + kCardGap)), 1, kRows);
    // Cards are cut just when not even one full row fits: 504 free units keep the full 330, while
    // 250 give cards of 250. Two rows need 670 units, so their cards have full height.
    grid.cardHeight = std::clamp(freeHeight, kMinCardHeight, cardHeight);
    // The room's middle relative to the canvas's middle, since the cards are anchored at the
    // centre. With the room from 118 to 642 on a height of 720 it is 380 - 360 = 20.
    grid.middleY = (room.top + room.bottom) * 0.5f - room.canvas.y * 0.5f;
    return grid;
}

int CrewSelectionController::PageCount() const {
    const int perPage = std::max(1, _grid.PerPage());
    // Rounds up: 8 cards at 3 per page give (8 + 2) / 3 = 3 pages. An empty pool still counts as
    // one page, which keeps the clamp in LayOutCards valid.
    return std::max(1, (static_cast<int>(_cards.size()) + perPage - 1) / perPage);
}

void CrewSelectionController::ShowPage(int page) {
    // No range check is needed here, because LayOutCards clamps the page.
    _page = page;
    LayOutCards();
}

// The cards of the current page are shown centred between the header and the footer; the
// others are hidden until their page is chosen.
void CrewSelectionController::LayOutCards() {
    // The room is stored first, so Update stays quiet until something changes. If showing or
    // hiding the paging widgets alters the header's drawn size, Update sees the difference and
    // lays the cards out again.
    _laidOutIn = CurrentRoom();
    _grid = FitCardGrid(_laidOutIn);
    const int perPage = std::max(1, _grid.PerPage());
    const int pages = PageCount();
    // A larger window can fit more cards per page and so leave fewer pages than before; the clamp
    // then moves to the last one.
    _page = std::clamp(_page, 0, pages - 1);
    const int first = _page * perPage;
    // The last page may be partly filled. With 8 cards, 3 columns and 1 row, page index 2 starts
    // at card 6 and holds min(3, 2) = 2 cards, so 2 columns and 1 row are used for centring.
    const int onPage = std::min(perPage, static_cast<int>(_cards.size()) - first);
    const int columnsUsed = std::min(_grid.columns, std::max(1, onPage));
    const int rowsUsed = std::max(1, (onPage + _grid.columns - 1) / _grid.columns);
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i) {
        Panel& panel = _cards[i]->panel;
        const int slot = i - first;
        // Cards of earlier pages get a negative slot and those of later pages a slot of at least
        // onPage; both are hidden.
        panel.visible = slot >= 0 && slot < onPage;
        if (!panel.visible) continue;
        // Positions are counted from the middle of the used columns: two cards get -0.5 and 0.5,
        // which at 282 units per step is 141 to the left and right. A short last row keeps the
        // columns of the row above and isn't centred by itself.
        const float column = static_cast<float>(slot % _grid.columns) - (columnsUsed - 1) * 0.5f;
        const float row = static_cast<float>(slot / _grid.columns) - (rowsUsed - 1) * 0.5f;
        panel.size.y = _grid.cardHeight;
        panel.offset = {column * (CrewCandidateCardView::kWidth + kCardGap), row * (_grid.cardHeight + kCardGap) + _grid.middleY};
    }
    const bool paged = pages > 1;
    prevPageButton->visible = paged;
    pageText->visible = paged;
    nextPageButton->visible = paged;
    pageText->text = Format("Candidates {0}-{1} of {2}", {first + 1, first + onPage, static_cast<int>(_cards.size())});
    prevPageButton->interactable = _page > 0;
    nextPageButton->interactable = _page < pages - 1;
    // The visible cards may have changed, and after RebuildCards the buttons themselves have, so
    // the keyboard needs a new list.
    RefreshKeyboard();
}

void CrewSelectionController::OnCandidateClicked(int index) {
    if (index < 0 || index >= static_cast<int>(candidates.size())) return;
    // A click on a chosen card drops it. With five chosen, a click on another card changes nothing
    // until one of the five is dropped.
    if (selectedIndices.count(index)) selectedIndices.erase(index);
    else if (static_cast<int>(selectedIndices.size()) < kCrewToPick) selectedIndices.insert(index);
    for (auto& card : _cards) card->SetSelected(selectedIndices.count(card->Index()) > 0);
    RefreshSummary();
}

void CrewSelectionController::RefreshSummary() {
    const int count = static_cast<int>(selectedIndices.size());
    selectedCountText->text = Format("Selected: {0}/5", {count});
    // Exactly five are needed; OnClickConfirm tests the same condition again before it stores
    // anything.
    confirmButton->interactable = count == kCrewToPick;
    const std::string viability = ViabilityLabel(candidates, selectedIndices);
    viabilityText->text = "Viability: " + viability;
    // The label's text picks the colour, so these strings must match those returned by
    // ViabilityLabel. "Yellow" isn't named here and takes the last branch.
    viabilityText->color = viability == "Green"  ? NewRunStyle::kGood
                           : viability == "Red"  ? NewRunStyle::kBad
                           : viability == "-"    ? NewRunStyle::kMuted
                                                 : NewRunStyle::kWarning;
}

std::string CrewSelectionController::ViabilityLabel(const std::vector<CrewMemberData>& pool, const std::set<int>& selected) {
    // Fewer than five give "-", because the limits below are meant for a full crew's sum.
    if (static_cast<int>(selected.size()) < kCrewToPick) return "-";
    int sum = 0;
    for (int index : selected)
        if (index >= 0 && index < static_cast<int>(pool.size())) sum += pool[index].skills.SumCorePhase1();
    // Both limits belong to the better grade: 60 is Green, 59 and 45 are Yellow, 44 is Red. The
    // numbers are repeated in the tooltip of viabilityText and have to change together with it.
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
    // The index is raised before RegeneratePool reads it, both for the new pool and for the number
    // shown beside the seed. The seed itself stays the same.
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
    // The set is ordered, so the crew is stored in candidate order whatever the order of the
    // clicks. The indices are in range because OnCandidateClicked checks them and a new pool
    // clears them.
    for (int index : selectedIndices) crew->push_back(candidates[index]);
    // The crew must be in the context before the scene change, since this controller's candidates
    // and selection are its own members and don't outlive it.
    ctx->SetStartingCrew(crew);
    GetHost().scenes.LoadScene(loadingSceneName);
}

// The list runs through the current page's cards in candidate order, then the paging buttons, then
// the footer from left to right. It holds plain pointers, so it has to be set again whenever cards
// are rebuilt, which RebuildCards does through LayOutCards.
void CrewSelectionController::RefreshKeyboard() {
    std::vector<Button*> order;
    for (auto& card : _cards)
        if (card->panel.visible) order.push_back(card->selectButton);
    order.push_back(prevPageButton);
    order.push_back(nextPageButton);
    order.push_back(backButton);
    order.push_back(rerollButton);
    order.push_back(confirmButton);
    _keyboard.SetButtons(order);
}

}  // namespace Tolvaran::UI
