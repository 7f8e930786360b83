#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Run/CrewGen/CrewGenEnums.h"
#include "Run/CrewGen/CrewMemberData.h"

// Procedural crew candidates for the crew selection screen. Everything that shapes a candidate
// is drawn from one seeded generator in a fixed order, so a seed and reroll index always give
// the same people; only the ids come from a separate, unseeded source.
namespace CrewGenerator {

// A background: skill bonuses added after allocation and a mood offset.
struct BackgroundDef {
    std::string id;
    std::string displayName;
    int con = 0;
    int eng = 0;
    int agr = 0;
    int med = 0;
    int soc = 0;
    int moodBias = 0;
};

constexpr int PoolSize = 8;
constexpr int MaxViabilityReplacements = 50;
constexpr int NegativeTraitAttempts = 12;
constexpr int RerollSeedStride = 9973;

const std::vector<BackgroundDef>& Backgrounds();
const std::array<std::string, 8>& PositiveTraits();
const std::array<std::string, 8>& NegativeTraits();
const std::array<std::string, 81>& FirstNames();
const std::array<std::string, 73>& LastNames();

// The eight candidates for a seed and reroll index, made viable where 50 replacements allow.
// The overload without an id source draws ids from a process-wide, OS-seeded source.
std::vector<CrewMemberData> GenerateStartPool(int seed, int rerollIndex);
std::vector<CrewMemberData> GenerateStartPool(int seed, int rerollIndex, Tolvaran::Engine::Random& idSource);

// One candidate; the ids come from idSource (or the process-wide source), never from rng.
CrewMemberData GenerateCandidate(Tolvaran::Engine::SeededRandom& rng);
CrewMemberData GenerateCandidate(Tolvaran::Engine::SeededRandom& rng, Tolvaran::Engine::Random& idSource);

// --- steps of a candidate, exposed so they can be checked on their own ---------------------

// Primary and secondary points for a budget and the two share rolls (clamped to [0, 1]).
struct ShareSplit {
    int primary = 0;
    int secondary = 0;
};
ShareSplit SplitShares(int budget, float primaryRoll, float secondaryRoll);

// The template's skill points before any background bonus, each skill in [0, 99].
CrewSkills AllocateSkills(Tolvaran::Engine::SeededRandom& rng, int budget, SkillTemplate skillTemplate);

// The negative trait: drawIndex yields an index 0..7 per draw. Strong builders and growers of
// every tier but Wildcard re-draw "work_shy" and "glutton" up to 12 times; the 13th draw stands.
std::string PickNegativeTrait(const std::function<int()>& drawIndex, CrewTier tier, const CrewSkills& skills);

// At least 2 builders (construction > 4), an engineer and a grower (> 4) and a social member (> 3).
bool IsViable(const std::vector<CrewMemberData>& pool);

// Up to 50 times while the pool is not viable, replaces the candidate with the smallest skill
// sum (the first on ties) by generate(). Returns the number of replacements made.
int EnsureViable(std::vector<CrewMemberData>& pool, const std::function<CrewMemberData()>& generate);

}  // namespace CrewGenerator
