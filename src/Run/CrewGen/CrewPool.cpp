/*
 * Builds the starting crew candidates for a run seed and reroll number, then repairs the pool
 * until it covers the basic jobs. Candidates come from one seeded generator, and replacements
 * continue its sequence, so their order is part of the result. Ids come from a separate source and
 * do not disturb those draws.
 */
#include <cstdint>

#include "Run/CrewGen/CrewGenerator.h"
#include "Run/CrewGen/CrewIdSource.h"
#include "Run/CrewGen/CrewSkillMath.h"

namespace CrewGenerator {
namespace {

int CountWhere(const std::vector<CrewMemberData>& pool, bool (*test)(const CrewSkills&)) {
    int n = 0;
    for (const CrewMemberData& c : pool)
        if (test(c.skills)) ++n;
    return n;
}

std::size_t WeakestIndex(const std::vector<CrewMemberData>& pool) {
    std::size_t weakest = 0;
    // The strict comparison keeps the earliest candidate on a tie. An empty pool also yields 0, so
    // callers check for emptiness first.
    for (std::size_t i = 1; i < pool.size(); ++i)
        if (CrewSkillMath::Sum(pool[i].skills) < CrewSkillMath::Sum(pool[weakest].skills)) weakest = i;
    return weakest;
}

// seed + rerollIndex * 9973, wrapping in 32 bits like the rest of the seed arithmetic.
int PoolSeed(int seed, int rerollIndex) {
    // Unsigned arithmetic wraps, where signed overflow would be undefined.
    const auto stride = static_cast<std::uint32_t>(RerollSeedStride);
    return static_cast<int>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(rerollIndex) * stride);
}

}  // namespace

bool IsViable(const std::vector<CrewMemberData>& pool) {
    // One candidate may count towards several conditions: construction 5 and engineering 5 serve
    // both.
    return CountWhere(pool, [](const CrewSkills& s) { return s.construction > 4; }) >= 2 &&
           CountWhere(pool, [](const CrewSkills& s) { return s.engineering > 4; }) >= 1 &&
           CountWhere(pool, [](const CrewSkills& s) { return s.agriculture > 4; }) >= 1 &&
           CountWhere(pool, [](const CrewSkills& s) { return s.social > 3; }) >= 1;
}

int EnsureViable(std::vector<CrewMemberData>& pool, const std::function<CrewMemberData()>& generate) {
    int replaced = 0;
    // The cap ends the loop even if the pool is still not viable, so the returned count does not
    // prove success.
    while (!pool.empty() && replaced < MaxViabilityReplacements && !IsViable(pool)) {
        pool[WeakestIndex(pool)] = generate();
        ++replaced;
    }
    return replaced;
}

std::vector<CrewMemberData> GenerateStartPool(int seed, int rerollIndex, Tolvaran::Engine::Random& idSource) {
    Tolvaran::Engine::SeededRandom rng(PoolSeed(seed, rerollIndex));
    std::vector<CrewMemberData> pool;
    for (int i = 0; i < PoolSize; ++i) pool.push_back(GenerateCandidate(rng, idSource));
    EnsureViable(pool, [&rng, &idSource] { return GenerateCandidate(rng, idSource); });
    return pool;
}

std::vector<CrewMemberData> GenerateStartPool(int seed, int rerollIndex) {
    return GenerateStartPool(seed, rerollIndex, CrewIdSource::ProcessWide());
}

}  // namespace CrewGenerator
