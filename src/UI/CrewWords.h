#pragma once
#include <string>

namespace Tolvaran::UI::CrewWords {

// Display names and explanations of the crew's backgrounds, traits and skills, for the crew
// cards and the inspector. An id without an entry reads as itself in plain words
// ("some_new_trait" becomes "Some new trait").

std::string BackgroundName(const std::string& id);
// What the background added to the member's skills and mood when they were drawn.
std::string BackgroundTooltip(const std::string& id);

std::string TraitName(const std::string& id);
// What the trait says of them ("" for an unknown id), and that traits change no rule.
std::string TraitSays(const std::string& id);
std::string TraitsNote();
std::string TraitTooltip(const std::string& id);  // both, one line each

// A skill's name and what it changes in play, by index: construction, engineering,
// agriculture, medical, social ("" past the five).
std::string SkillTooltip(int index);
// All five, one line each.
std::string SkillsTooltip();

// "some_id" -> "Some id".
std::string IdInWords(const std::string& id);

}  // namespace Tolvaran::UI::CrewWords
