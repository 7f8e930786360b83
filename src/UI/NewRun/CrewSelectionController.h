#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Run/CrewGen/CrewMemberData.h"
#include "UI/NewRun/CrewCandidateCardView.h"
#include "UI/NewRun/MenuKeyboard.h"

namespace Tolvaran::UI {

// The crew selection: eight generated candidates as cards, of which the player picks five.
class CrewSelectionController : public Engine::Component {
public:
    static constexpr int kCrewToPick = 5;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;

    std::string newGameSetupSceneName = "NewGameSetup";
    std::string loadingSceneName = "Loading";

    Engine::Panel header;
    Engine::Label* seedText = nullptr;
    Engine::Label* selectedCountText = nullptr;
    Engine::Label* viabilityText = nullptr;
    // Shown only when the cards take more than one page.
    Engine::Button* prevPageButton = nullptr;
    Engine::Label* pageText = nullptr;
    Engine::Button* nextPageButton = nullptr;
    Engine::Panel footer;
    Engine::Button* backButton = nullptr;
    Engine::Button* rerollButton = nullptr;
    Engine::Button* confirmButton = nullptr;

    std::vector<CrewMemberData> candidates;
    std::set<int> selectedIndices;

    CrewSelectionController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClickBack();
    void OnClickReroll();
    void OnClickConfirm();
    void OnCandidateClicked(int index);

    const std::vector<std::unique_ptr<CrewCandidateCardView>>& Cards() const { return _cards; }

    // The room the cards share, in interface units: the canvas and the band between the
    // header's bottom edge and the footer's top edge.
    struct CardRoom {
        Engine::Vec2 canvas;
        float top = 0.0f;
        float bottom = 0.0f;
        bool operator==(const CardRoom&) const = default;
    };
    // How the cards are laid out in that room: as many columns and rows as fit, at most four
    // by two, centred in the band (middleY: the band's middle below the canvas middle). A card
    // cut shorter than its contents scrolls. No canvas (no display) takes the full four by two.
    struct CardGrid {
        int columns = kColumns;
        int rows = kRows;
        float cardHeight = CrewCandidateCardView::kHeight;
        float middleY = 0.0f;
        int PerPage() const { return columns * rows; }
    };
    static CardGrid FitCardGrid(const CardRoom& room);

    // The cards on show are one page of the grid; the page controls step through them.
    int PageCount() const;
    int Page() const { return _page; }
    void ShowPage(int page);

    // "Green", "Yellow" or "Red" from the chosen crew's construction, engineering and agriculture;
    // "-" until five are chosen.
    static std::string ViabilityLabel(const std::vector<CrewMemberData>& pool, const std::set<int>& selected);

private:
    void RegeneratePool();
    void RebuildCards();
    void RefreshSummary();
    void RefreshKeyboard();
    void LayOutCards();
    CardRoom CurrentRoom() const;

    std::vector<std::unique_ptr<CrewCandidateCardView>> _cards;
    CardGrid _grid;
    int _page = 0;
    CardRoom _laidOutIn{{-1.0f, -1.0f}};  // the room the cards were last laid out in
    MenuKeyboard _keyboard;
};

}  // namespace Tolvaran::UI
