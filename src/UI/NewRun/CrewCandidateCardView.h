#pragma once
#include <functional>

#include "Engine/Widgets.h"
#include "Run/CrewGen/CrewMemberData.h"

namespace Tolvaran::UI {

// One candidate on the crew selection screen: portrait, name, age, tier, background, traits,
// skills as bars and a select button. The card is its own small panel; the screen places it.
class CrewCandidateCardView {
public:
    static constexpr float kWidth = 272.0f;
    static constexpr float kHeight = 330.0f;
    static constexpr int kSkillCount = 5;

    Engine::Panel panel;
    Engine::Image* portrait = nullptr;
    Engine::Label* nameText = nullptr;
    Engine::Label* ageText = nullptr;
    Engine::Label* tierText = nullptr;
    Engine::Label* backgroundText = nullptr;
    Engine::Label* traitsText = nullptr;
    Engine::Label* skillsText = nullptr;
    Engine::Label* skillNames[kSkillCount] = {};
    Engine::ProgressBar* skillBars[kSkillCount] = {};
    Engine::Button* selectButton = nullptr;

    CrewCandidateCardView();

    void Bind(int index, const CrewMemberData& data, bool isSelected, std::function<void(int)> onClicked);
    void SetSelected(bool selected);

    int Index() const { return _index; }
    const CrewMemberData& Data() const { return _data; }
    bool IsSelected() const { return selectButton->selected; }

    // The portrait picture of a look id such as "v07": the crew member's own pawn picture.
    static std::string PortraitPicture(const std::string& visualVariantId);
    // Skill points shown by a full bar.
    static constexpr int kSkillBarMax = 10;

private:
    int _index = -1;
    CrewMemberData _data;
    std::function<void(int)> _onClicked;
};

}  // namespace Tolvaran::UI
