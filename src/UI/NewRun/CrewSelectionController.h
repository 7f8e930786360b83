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

    std::string newGameSetupSceneName = "NewGameSetup";
    std::string loadingSceneName = "Loading";

    Engine::Panel header;
    Engine::Label* seedText = nullptr;
    Engine::Label* selectedCountText = nullptr;
    Engine::Label* viabilityText = nullptr;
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

    // "Green", "Yellow" or "Red" from the chosen crew's construction, engineering and agriculture;
    // "-" until five are chosen.
    static std::string ViabilityLabel(const std::vector<CrewMemberData>& pool, const std::set<int>& selected);

private:
    void RegeneratePool();
    void RebuildCards();
    void RefreshSummary();
    void RefreshKeyboard();

    std::vector<std::unique_ptr<CrewCandidateCardView>> _cards;
    MenuKeyboard _keyboard;
};

}  // namespace Tolvaran::UI
