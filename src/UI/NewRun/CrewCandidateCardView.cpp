/*
 * Builds the widgets of one candidate card once, in the constructor, and fills them from crew data
 * each time Bind is called. A click does not change the card itself: it passes the bound index to
 * the handler given to Bind, and the card looks selected only after Bind or SetSelected says so.
 * The skill rows rest on one shared index, which picks the short name, the colour, the tooltip and
 * the value alike.
 */
#include "UI/NewRun/CrewCandidateCardView.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Format.h"
#include "UI/CrewWords.h"
#include "Engine/PictureNames.h"
#include "UI/NewRun/NewRunStyle.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

// The order here must match kSkillColours, SkillValue and the index given to
// CrewWords::SkillTooltip; moving one entry alone would put a value under the wrong name. The
// short names also end up in the widget names, such as "skillCON".
const char* const kSkillShortNames[CrewCandidateCardView::kSkillCount] = {"CON", "ENG", "AGR", "MED", "SOC"};
// Bar colours per skill, so a row of cards reads at a glance.
constexpr Color kSkillColours[CrewCandidateCardView::kSkillCount] = {
    {0.95f, 0.65f, 0.25f, 1.0f}, {0.35f, 0.7f, 1.0f, 1.0f}, {0.45f, 0.85f, 0.4f, 1.0f},
    {0.95f, 0.4f, 0.45f, 1.0f}, {0.8f, 0.6f, 0.95f, 1.0f}};

// Turns a row index into the matching skill field. Index 4 falls to the default, and so would an
// index out of range, which therefore reads as social.
int SkillValue(const CrewSkills& skills, int i) {
    switch (i) {
        case 0: return skills.construction;
        case 1: return skills.engineering;
        case 2: return skills.agriculture;
        case 3: return skills.medical;
        default: return skills.social;
    }
}

// The switch has no default, so a tier value outside the four cases reaches the last return and
// gives an empty text.
const char* TierName(CrewTier tier) {
    switch (tier) {
        case CrewTier::HighSpecialist: return "Specialist";
        case CrewTier::Competent: return "Competent";
        case CrewTier::Rough: return "Rough";
        case CrewTier::Wildcard: return "Wildcard";
    }
    return "";
}

}  // namespace

CrewCandidateCardView::CrewCandidateCardView() {
    panel.anchor = Anchor::Center;
    panel.size = {kWidth, kHeight};
    panel.drawOrder = 10;
    panel.leftAligned = true;
    portrait = &panel.Add<Image>("portrait");
    portrait->size = {44.0f, 44.0f};
    nameText = &panel.Add<Label>("name");
    nameText->sameLine = true;
    nameText->scale = 1.15f;
    nameText->color = NewRunStyle::kTitle;
    ageText = &panel.Add<Label>("age");
    tierText = &panel.Add<Label>("tier");
    tierText->sameLine = true;
    tierText->color = NewRunStyle::kMuted;
    backgroundText = &panel.Add<Label>("background");
    traitsText = &panel.Add<Label>("traits");
    // Each skill gets a name label and, on the same line, its bar. Both carry the same tooltip, so
    // it shows over either one.
    for (int i = 0; i < kSkillCount; ++i) {
        skillNames[i] = &panel.Add<Label>(std::string("skillName") + kSkillShortNames[i]);
        skillNames[i]->text = kSkillShortNames[i];
        skillNames[i]->width = 34.0f;
        skillNames[i]->tooltip = CrewWords::SkillTooltip(i);
        skillBars[i] = &panel.Add<ProgressBar>(std::string("skill") + kSkillShortNames[i]);
        skillBars[i]->sameLine = true;
        skillBars[i]->color = kSkillColours[i];
        skillBars[i]->height = 17.0f;
        skillBars[i]->tooltip = CrewWords::SkillTooltip(i);
    }
    skillsText = &panel.Add<Label>("skills");
    skillsText->color = NewRunStyle::kMuted;
    skillsText->visible = false;  // the bars show it; kept as the plain-text form for tests and logs
    selectButton = &panel.Add<Button>("select");
    selectButton->width = kWidth - 28.0f;
    selectButton->height = 32.0f;
    selectButton->text = "Select";
}

// Keeps its own copy of the data and the handler, so the caller's objects need not outlive the
// call. Binding again replaces the index, data, handler and texts while the widgets stay the same.
void CrewCandidateCardView::Bind(int index, const CrewMemberData& data, bool isSelected, std::function<void(int)> onClicked) {
    _index = index;
    _data = data;
    _onClicked = std::move(onClicked);
    portrait->picture = PortraitPicture(data.visualVariantId);
    nameText->text = data.name;
    ageText->text = Format("Age {0}", {data.age});
    tierText->text = TierName(data.tier);
    // The name alone fits the card's width; the tooltip says it is the background and what it gave.
    backgroundText->text = CrewWords::BackgroundName(data.backgroundId);
    backgroundText->tooltip = "Background: " + CrewWords::BackgroundName(data.backgroundId) + ". " +
                              CrewWords::BackgroundTooltip(data.backgroundId);
    traitsText->text = "Strength: " + CrewWords::TraitName(data.positiveTraitId) + "\nFlaw: " +
                       CrewWords::TraitName(data.negativeTraitId);
    traitsText->tooltip = CrewWords::TraitName(data.positiveTraitId) + ": " + CrewWords::TraitSays(data.positiveTraitId) +
                          "\n" + CrewWords::TraitName(data.negativeTraitId) + ": " +
                          CrewWords::TraitSays(data.negativeTraitId) + "\n" + CrewWords::TraitsNote();
    skillsText->text = Format("CON {0} | ENG {1} | AGR {2} | MED {3} | SOC {4}",
                              {data.skills.construction, data.skills.engineering, data.skills.agriculture,
                               data.skills.medical, data.skills.social});
    for (int i = 0; i < kSkillCount; ++i) {
        int value = SkillValue(data.skills, i);
        // The cast comes before the division because both numbers are integers: 7 / 10 would give
        // 0, not 0.7. The bar stops at full but the overlay does not, so a skill of 12 shows a
        // full bar reading "12".
        skillBars[i]->fraction = std::clamp(static_cast<float>(value) / kSkillBarMax, 0.0f, 1.0f);
        skillBars[i]->overlay = std::to_string(value);
    }
    // A card is bound once per pool; earlier handlers belong to an earlier binding.
    selectButton->onClick.Clear();
    // The lambda holds this and reads _index and _onClicked at the time of the click, so the card
    // must stay at the same address while its button can fire. An empty handler makes the click do
    // nothing.
    selectButton->onClick.Subscribe([this] {
        if (_onClicked) _onClicked(_index);
    });
    SetSelected(isSelected);
}

// The button's selected flag is the card's only record of the choice, and IsSelected reads it
// back. The click handler is not called from here.
void CrewCandidateCardView::SetSelected(bool selected) {
    selectButton->selected = selected;
    selectButton->text = selected ? "Selected" : "Select";
}

std::string CrewCandidateCardView::PortraitPicture(const std::string& visualVariantId) {
    int variant = 0;
    // "v07" gives 7, since atoi reads decimal and ignores the leading zero. An empty id, a lone
    // "v" or an id without the "v" keeps variant 0, as does "vx", where atoi finds no digits.
    if (visualVariantId.size() > 1 && visualVariantId[0] == 'v') variant = std::atoi(visualVariantId.c_str() + 1);
    return Pictures::Pawn(variant, false);
}

}  // namespace Tolvaran::UI
