/*
 * Generates one candidate as a chain of seeded draws in which earlier results steer later ones.
 * The tier sets the skill budget and the template odds, the template steers the skills and the
 * background, and the finished skills limit the negative trait. Adding, removing or moving a draw
 * on `rng` shifts what follows it, so the order of statements is part of the result.
 */
#include "Run/CrewGen/CrewGenerator.h"

#include <algorithm>
#include <utility>

#include "Engine/Format.h"
#include "Run/CrewGen/CrewIdSource.h"
#include "Run/CrewGen/CrewSkillMath.h"
#include "Run/CrewGen/RngExtensions.h"

namespace CrewGenerator {
namespace {

using Tolvaran::Engine::SeededRandom;

// The limits are cumulative: 15% HighSpecialist, 55% Competent, 25% Rough and 5% Wildcard.
CrewTier RollTier(SeededRandom& rng) {
    const float r = RngExtensions::NextFloat01(rng);
    if (r < 0.15f) return CrewTier::HighSpecialist;
    if (r < 0.7f) return CrewTier::Competent;
    if (r < 0.95f) return CrewTier::Rough;
    return CrewTier::Wildcard;
}

// The upper bound is exclusive: HighSpecialist gets 22 to 28 points, Competent 16 to 22, Rough 10
// to 16 and Wildcard 14 to 24.
int RollBudget(SeededRandom& rng, CrewTier tier) {
    switch (tier) {
        case CrewTier::HighSpecialist: return rng.Next(22, 29);
        case CrewTier::Competent: return rng.Next(16, 23);
        case CrewTier::Rough: return rng.Next(10, 17);
        default: return rng.Next(14, 25);
    }
}

// Wildcards lean to lopsided skills; everyone else spreads over the regular templates.
SkillTemplate RollTemplate(SeededRandom& rng, CrewTier tier) {
    using T = SkillTemplate;
    // Both tables add up to 100, so the weights read as percentages. Entry order matters for a
    // seed as well as the weights.
    static const std::vector<std::pair<T, float>> wildcard = {
        {T::LopsidedWildcard, 55.0f}, {T::Generalist, 10.0f}, {T::Builder, 10.0f}, {T::Engineer, 10.0f},
        {T::Grower, 7.0f},            {T::Medic, 4.0f},       {T::Officer, 4.0f}};
    static const std::vector<std::pair<T, float>> regular = {
        {T::Builder, 20.0f}, {T::Engineer, 20.0f},   {T::Grower, 15.0f},         {T::Medic, 10.0f},
        {T::Officer, 10.0f}, {T::Generalist, 20.0f}, {T::LopsidedWildcard, 5.0f}};
    return RngExtensions::PickWeighted(rng, tier == CrewTier::Wildcard ? wildcard : regular);
}

// The background bonus in the template's key skill; 0 for templates without one.
int KeySkillBonus(const BackgroundDef& bg, SkillTemplate t) {
    switch (t) {
        case SkillTemplate::Builder: return bg.con;
        case SkillTemplate::Engineer: return bg.eng;
        case SkillTemplate::Grower: return bg.agr;
        case SkillTemplate::Medic: return bg.med;
        case SkillTemplate::Officer: return bg.soc;
        default: return 0;
    }
}

// Backgrounds that help the template's key skill are twice as likely.
const BackgroundDef& RollBackground(SeededRandom& rng, SkillTemplate t) {
    // For a Builder, three backgrounds have a construction bonus, so the total is 3 x 2 + 7 x 1 =
    // 13 and each of those three has a 2 in 13 chance. A Generalist has no key skill, so all ten
    // weigh the same.
    std::vector<std::pair<int, float>> weighted;
    const auto& table = Backgrounds();
    for (std::size_t i = 0; i < table.size(); ++i)
        weighted.emplace_back(static_cast<int>(i), KeySkillBonus(table[i], t) > 0 ? 2.0f : 1.0f);
    return table[static_cast<std::size_t>(RngExtensions::PickWeighted(rng, weighted))];
}

void AddBackgroundBonus(CrewSkills& s, const BackgroundDef& bg) {
    s.construction += bg.con;
    s.engineering += bg.eng;
    s.agriculture += bg.agr;
    s.medical += bg.med;
    s.social += bg.soc;
}

}  // namespace

CrewMemberData GenerateCandidate(SeededRandom& rng) { return GenerateCandidate(rng, CrewIdSource::ProcessWide()); }

CrewMemberData GenerateCandidate(SeededRandom& rng, Tolvaran::Engine::Random& idSource) {
    const CrewTier tier = RollTier(rng);
    const int budget = RollBudget(rng, tier);
    const SkillTemplate skillTemplate = RollTemplate(rng, tier);

    CrewMemberData c;
    c.tier = tier;
    c.skills = AllocateSkills(rng, budget, skillTemplate);
    // Clamping before the bonus matters: an allocated 10 with a -1 background becomes 8, then 7.
    // With the later clamp alone it would be 9, then 8.
    CrewSkillMath::ClampAll(c.skills, 0, 8);
    const BackgroundDef& background = RollBackground(rng, skillTemplate);
    AddBackgroundBonus(c.skills, background);
    // The bonus can push a skill to 9 or -1, so the range is enforced again before the trait rule
    // reads the skills.
    CrewSkillMath::ClampAll(c.skills, 0, 8);
    c.backgroundId = background.id;

    c.positiveTraitId = PositiveTraits()[static_cast<std::size_t>(rng.Next(0, 8))];
    // Clashes use up extra draws, so the number of draws before the mood, name and age varies by
    // candidate.
    c.negativeTraitId = PickNegativeTrait([&rng] { return rng.Next(0, 8); }, tier, c.skills);
    // The draw gives -5 to 5; a private contractor's +2 with a draw of 5 makes 7, which is cut to
    // 5.
    c.moodBias = std::clamp(background.moodBias + rng.Next(-5, 6), -5, 5);
    c.id = CrewIdSource::NewId(idSource);
    // Drawn in its own statement because C++ does not fix the evaluation order of the operands of
    // +; two draws in one expression could swap.
    const std::string& first = FirstNames()[static_cast<std::size_t>(rng.Next(0, 81))];
    c.name = first + " " + LastNames()[static_cast<std::size_t>(rng.Next(0, 73))];
    c.age = rng.Next(20, 56);
    // Sixteen variants, padded to two digits: "v00" to "v15".
    c.visualVariantId = Tolvaran::Engine::Format("v{0:00}", {rng.Next(0, 16)});
    return c;
}

std::string PickNegativeTrait(const std::function<int()>& drawIndex, CrewTier tier, const CrewSkills& skills) {
    const auto& ids = NegativeTraits();
    // An index outside 0 to 7 from the caller's function is pulled to the nearest end instead of
    // reading past the array.
    const auto draw = [&] { return ids[static_cast<std::size_t>(std::clamp(drawIndex(), 0, 7))]; };
    for (int attempt = 0; attempt < NegativeTraitAttempts; ++attempt) {
        std::string id = draw();
        // The limit is strict: construction 6 may still get "work_shy", while 7 draws again.
        const bool clashes = tier != CrewTier::Wildcard && ((skills.construction > 6 && id == "work_shy") ||
                                                             (skills.agriculture > 6 && id == "glutton"));
        if (!clashes) return id;
    }
    // Accepted without a clash check, which guarantees an end even if the draw function keeps
    // returning a clashing index.
    return draw();
}

}  // namespace CrewGenerator
