/*
 * Turns the ids of backgrounds and traits, and the index of a skill, into names and tooltips.
 * Trait wording comes from a table here, while background names and numbers come from the crew
 * generator's own list, so a changed background shows its new values without an edit here. A name
 * lookup that finds nothing falls back to IdInWords; a tooltip falls back to a general sentence.
 */
#include "UI/CrewWords.h"

#include <cctype>
#include <utility>

#include "Engine/Format.h"
#include "Run/CrewGen/CrewGenerator.h"

namespace Tolvaran::UI::CrewWords {

namespace {

// The id is the key FindTrait compares, letter for letter; the other two are shown to the player.
struct TraitWords {
    const char* id;
    const char* name;
    const char* says;  // who the trait makes them
};

// Traits are who a crew member is; nothing in the ship's rules reads them.
constexpr TraitWords kTraits[] = {
    {"industrious", "Industrious", "Likes to keep busy."},
    {"mechanically_inclined", "Mechanically inclined", "At home among machines."},
    {"green_thumb", "Green thumb", "Loves growing things."},
    {"steady_nerves", "Steady nerves", "Keeps calm when things go wrong."},
    {"well_rested", "Well rested", "Wakes up fresh."},
    {"lightfoot", "Light on their feet", "Quick and nimble."},
    {"team_oriented", "Team player", "Works well with others."},
    {"frugal", "Frugal", "Wastes nothing."},
    {"claustrophobic", "Claustrophobic", "Dislikes tight spaces."},
    {"glutton", "Glutton", "Always hungry."},
    {"hothead", "Hothead", "Quick to anger."},
    {"light_sleeper", "Light sleeper", "Wakes at every sound."},
    {"pyrophobic", "Afraid of fire", "Dreads open flames."},
    {"messy", "Messy", "Leaves things lying about."},
    {"isolationist", "Loner", "Prefers their own company."},
    {"work_shy", "Work-shy", "Would rather not."},
    {"stressed", "Stressed", "Shaken by the evacuation."},
};

constexpr const char* kTraitNote = "A part of who they are: it does not change how they work.";

const TraitWords* FindTrait(const std::string& id) {
    for (const TraitWords& t : kTraits)
        if (id == t.id) return &t;
    return nullptr;
}

// Hands out a pointer to the list's own entry, so it is good only as long as the list that
// Backgrounds() gives.
const CrewGenerator::BackgroundDef* FindBackground(const std::string& id) {
    for (const CrewGenerator::BackgroundDef& b : CrewGenerator::Backgrounds())
        if (b.id == id) return &b;
    return nullptr;
}

// Only the plus needs adding, as to_string writes the minus itself: 2 gives "+2", -1 gives "-1"
// and 0 stays "0".
std::string Signed(int v) { return v > 0 ? "+" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string IdInWords(const std::string& id) {
    std::string text = id;
    for (char& c : text)
        if (c == '_') c = ' ';
    // The empty check guards text[0]. The cast to unsigned char matters because toupper is
    // undefined for negative values, which a plain char outside ASCII can have.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string BackgroundName(const std::string& id) {
    // Tested before the lookup, so this wording wins even if the generator lists the same id.
    if (id == "recently_evacuated") return "Recently evacuated";
    const CrewGenerator::BackgroundDef* b = FindBackground(id);
    return b ? b->displayName : IdInWords(id);
}

std::string BackgroundTooltip(const std::string& id) {
    if (id == "recently_evacuated") return "Picked up from the collapsing world with no trade to speak of.";
    const CrewGenerator::BackgroundDef* b = FindBackground(id);
    if (!b) return "Where they come from.";
    // Pairs each value with its word in the order shown. With construction 2, mood -1 and the rest
    // 0, the tooltip reads "Where they come from: +2 construction, -1 mood when they joined."
    const std::pair<const char*, int> changes[] = {{"construction", b->con}, {"engineering", b->eng},
                                                   {"agriculture", b->agr}, {"medical", b->med},
                                                   {"social", b->soc},      {"mood", b->moodBias}};
    std::string list;
    for (const auto& [name, value] : changes) {
        if (value == 0) continue;
        if (!list.empty()) list += ", ";
        list += Signed(value) + " " + name;
    }
    // A background that changes nothing reads the same as an unknown one.
    if (list.empty()) return "Where they come from.";
    return "Where they come from: " + list + " when they joined.";
}

std::string TraitName(const std::string& id) {
    const TraitWords* t = FindTrait(id);
    return t ? t->name : IdInWords(id);
}

std::string TraitSays(const std::string& id) {
    const TraitWords* t = FindTrait(id);
    return t ? t->says : "";
}

std::string TraitsNote() { return kTraitNote; }

// An unknown trait has no sentence of its own, so the note stands alone without a blank line
// before it.
std::string TraitTooltip(const std::string& id) {
    const std::string says = TraitSays(id);
    return says.empty() ? TraitsNote() : says + "\n" + TraitsNote();
}

std::string SkillTooltip(int index) {
    // The position in this array is the skill's index, so a new entry has to keep the order, and
    // the bound below and the loop in SkillsTooltip have to grow with it.
    static const char* const kSkills[] = {
        "Construction: 5% faster per level at building, taking down and every other job worked on the spot but "
        "hull repairs and fires, and fewer failed builds.",
        "Engineering: 5% faster per level at repairing the hull and putting out fires.",
        "Agriculture: fewer botched jobs at the hydroponics trays.",
        "Medical: first aid; no job aboard needs it yet.",
        "Social: a mission team averaging 6 or more sometimes talks trouble down a step.",
    };
    return index >= 0 && index < 5 ? kSkills[index] : "";
}

std::string SkillsTooltip() {
    std::string text = "Skills from 0 to 10:";
    for (int i = 0; i < 5; ++i) text += "\n" + SkillTooltip(i);
    return text;
}

}  // namespace Tolvaran::UI::CrewWords
