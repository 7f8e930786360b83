#include <algorithm>
#include <array>

#include "Engine/Format.h"
#include "Run/CrewGen/CrewGenerator.h"
#include "Run/CrewGen/CrewSkillMath.h"
#include "Run/CrewGen/RngExtensions.h"

namespace CrewGenerator {
namespace {

// Skill indices a template pours points into: primary, secondary, then the three others.
struct Sinks {
    int primary;
    int secondary;
    std::array<int, 3> others;
};

Sinks SinksFor(SkillTemplate t) {
    switch (t) {
        case SkillTemplate::Engineer: return {1, 0, {2, 3, 4}};
        case SkillTemplate::Grower: return {2, 4, {0, 1, 3}};
        case SkillTemplate::Medic: return {3, 4, {0, 1, 2}};
        case SkillTemplate::Officer: return {4, 0, {1, 2, 3}};
        default: return {0, 1, {2, 3, 4}};  // Builder, Generalist, LopsidedWildcard
    }
}

// a + (b - a) * t with t clamped to [0, 1], in single precision.
float Lerp01(float a, float b, float t) {
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * clamped;
}

// Scatters the points left after the two shares over the other skills in pieces of 1 to 3.
void SpreadRemainder(Tolvaran::Engine::SeededRandom& rng, CrewSkills& skills, const Sinks& sinks, int remaining) {
    while (remaining > 0) {
        const int piece = rng.Next(1, 4);
        const int other = sinks.others[static_cast<std::size_t>(rng.Next(0, 3))];
        const int added = std::min(piece, remaining);
        CrewSkillMath::At(skills, other) += added;
        remaining -= added;
    }
}

// One skill spikes, two others dip: what makes a wildcard lopsided.
void ApplyLopsidedSwing(Tolvaran::Engine::SeededRandom& rng, CrewSkills& skills) {
    const int spike = rng.Next(0, 5);
    CrewSkillMath::At(skills, spike) += rng.Next(2, 6);
    for (int i = 0; i < 2; ++i) {
        const int dip = rng.Next(0, 5);
        CrewSkillMath::At(skills, dip) -= rng.Next(1, 3);
    }
}

}  // namespace

ShareSplit SplitShares(int budget, float primaryRoll, float secondaryRoll) {
    const float points = static_cast<float>(budget);
    const float primary = Lerp01(0.35f, 0.45f, primaryRoll) * points;
    const float secondary = Lerp01(0.2f, 0.3f, secondaryRoll) * points;
    return {Tolvaran::Engine::RoundToEven(primary), Tolvaran::Engine::RoundToEven(secondary)};
}

CrewSkills AllocateSkills(Tolvaran::Engine::SeededRandom& rng, int budget, SkillTemplate skillTemplate) {
    const Sinks sinks = SinksFor(skillTemplate);
    const float primaryRoll = RngExtensions::NextFloat01(rng);
    const float secondaryRoll = RngExtensions::NextFloat01(rng);
    const ShareSplit split = SplitShares(budget, primaryRoll, secondaryRoll);

    CrewSkills skills;
    CrewSkillMath::At(skills, sinks.primary) += split.primary;
    CrewSkillMath::At(skills, sinks.secondary) += split.secondary;
    SpreadRemainder(rng, skills, sinks, std::max(0, budget - split.primary - split.secondary));
    if (skillTemplate == SkillTemplate::LopsidedWildcard) ApplyLopsidedSwing(rng, skills);
    CrewSkillMath::ClampAll(skills, 0, 99);
    return skills;
}

}  // namespace CrewGenerator
