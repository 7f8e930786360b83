/*
 * Checks the crew generator from whole pools down to the single rules they are built from. Pool
 * tests compare or range-check generated people by seed, while the later ones feed skill
 * splitting, trait picking, viability repair and weighted choice with fixed inputs. Several tests
 * run a twin generator from the same seed, which reveals the draws the code under test is about to
 * take. That makes the number and order of draws part of what is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <regex>
#include <set>

#include "Run/CrewGen/CrewGenerator.h"
#include "Run/CrewGen/RngExtensions.h"

using namespace CrewGenerator;
using Tolvaran::Engine::SeededRandom;

namespace {

// Everything of a candidate that the seed decides (the id does not).
std::string SeededFields(const CrewMemberData& c) {
    // Two candidates count as the same person when these strings match. A new field that depends
    // on the seed must be added here, or the comparisons will not notice it. The separators keep
    // neighbouring numbers apart, so 1 and 12 cannot read like 11 and 2.
    const CrewSkills& s = c.skills;
    return c.name + "|" + std::to_string(c.age) + "|" + std::to_string(s.construction) + "," +
           std::to_string(s.engineering) + "," + std::to_string(s.agriculture) + "," + std::to_string(s.medical) +
           "," + std::to_string(s.social) + "|" + c.positiveTraitId + "|" + c.negativeTraitId + "|" +
           c.backgroundId + "|" + std::to_string(c.moodBias) + "|" + c.visualVariantId;
}

std::vector<std::string> SeededFields(const std::vector<CrewMemberData>& pool) {
    std::vector<std::string> out;
    for (const auto& c : pool) out.push_back(SeededFields(c));
    return out;
}

template <std::size_t N>
bool Contains(const std::array<std::string, N>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

CrewMemberData WithSkills(int con, int eng, int agr, int med, int soc) {
    CrewMemberData c;
    // The values are given in the order construction, engineering, agriculture, medical, social,
    // the order of the members in CrewSkills.
    c.skills = CrewSkills{con, eng, agr, med, soc};
    return c;
}

// A pool that just passes the check: two builders, an engineer, a grower, a social member.
std::vector<CrewMemberData> BarelyViablePool() {
    // Each role holder sits exactly on the bar, 5 for the first three roles and 4 for the social
    // one, so lowering any of the first five members by one point breaks the pool. The three
    // fillers cover no role.
    return {WithSkills(5, 0, 0, 0, 0), WithSkills(5, 0, 0, 0, 0), WithSkills(0, 5, 0, 0, 0),
            WithSkills(0, 0, 5, 0, 0), WithSkills(0, 0, 0, 0, 4), WithSkills(1, 1, 1, 1, 1),
            WithSkills(1, 1, 1, 1, 1), WithSkills(1, 1, 1, 1, 1)};
}

}  // namespace

// --- pools -------------------------------------------------------------------------------------

TEST(CrewGenPool, SameSeedAndRerollGiveSamePeopleWithFreshIds) {
    // The seeds include zero and a negative number, since the whole range of int is allowed.
    for (int seed : {0, 1, 42, -7, 705263228}) {
        auto a = GenerateStartPool(seed, 0);
        auto b = GenerateStartPool(seed, 0);
        ASSERT_EQ(a.size(), 8u);
        ASSERT_EQ(b.size(), 8u);
        EXPECT_EQ(SeededFields(a), SeededFields(b)) << "seed " << seed;
        // Without an id source passed in, ids differ from call to call even for the same seed, so
        // they must not be used to compare pools.
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NE(a[i].id, b[i].id);

        EXPECT_NE(SeededFields(GenerateStartPool(seed, 1)), SeededFields(a)) << "reroll 1 of seed " << seed;
    }
}

// The reroll number is folded into the seed: seed 5 with reroll 3 is the same as seed 29924 with
// reroll 0. Pools of different seeds can therefore coincide by design.
TEST(CrewGenPool, RerollStepsTheSeedBy9973WrappingIn32Bits) {
    EXPECT_EQ(SeededFields(GenerateStartPool(123, 1)), SeededFields(GenerateStartPool(123 + 9973, 0)));
    EXPECT_EQ(SeededFields(GenerateStartPool(5, 3)), SeededFields(GenerateStartPool(5 + 3 * 9973, 0)));
    // INT_MAX - 100 + 9973 wraps to INT_MIN + 9872.
    EXPECT_EQ(SeededFields(GenerateStartPool(INT_MAX - 100, 1)), SeededFields(GenerateStartPool(INT_MIN + 9872, 0)));
}

TEST(CrewGenPool, GivenIdSourceMakesIdsReproducible) {
    // Two sources in the same state, one per call. Sharing one source would make the second pool
    // continue its sequence and get other ids.
    Tolvaran::Engine::Random a(99), b(99);
    auto first = GenerateStartPool(7, 0, a);
    auto second = GenerateStartPool(7, 0, b);
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].id, second[i].id);
    // Ids must also differ from each other inside one pool; the set would shrink if two were
    // equal.
    std::set<std::string> ids;
    for (const auto& c : first) ids.insert(c.id);
    EXPECT_EQ(ids.size(), first.size());
}

TEST(CrewGenPool, EveryCandidateFieldIsInRange) {
    const std::regex idPattern("crew_[0-9a-f]{7}");
    const std::regex lookPattern("v(0[0-9]|1[0-5])");
    std::set<std::string> backgroundIds;
    for (const auto& bg : Backgrounds()) backgroundIds.insert(bg.id);
    std::set<std::string> looks;
    // The seeds are spread from -100000 to 1475881, and the rerolls cycle through 0, 1 and 2, so
    // negative seeds and rerolled pools are covered too.
    for (int seed = 0; seed < 200; ++seed) {
        for (const CrewMemberData& c : GenerateStartPool(seed * 7919 - 100000, seed % 3)) {
            SCOPED_TRACE(SeededFields(c));
            EXPECT_TRUE(std::regex_match(c.id, idPattern)) << c.id;
            EXPECT_TRUE(std::regex_match(c.visualVariantId, lookPattern)) << c.visualVariantId;
            looks.insert(c.visualVariantId);
            EXPECT_GE(c.age, 20);
            EXPECT_LE(c.age, 55);
            EXPECT_GE(c.moodBias, -5);
            EXPECT_LE(c.moodBias, 5);
            for (int v : {c.skills.construction, c.skills.engineering, c.skills.agriculture, c.skills.medical,
                          c.skills.social}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 8);  // the second clamp caps every generated skill at 8
            }
            EXPECT_TRUE(Contains(PositiveTraits(), c.positiveTraitId));
            EXPECT_TRUE(Contains(NegativeTraits(), c.negativeTraitId));
            EXPECT_TRUE(backgroundIds.count(c.backgroundId));
            const auto space = c.name.find(' ');
            // Fatal, because the substr calls below need a real position. The name is split at its
            // first space, so a first name containing a space would fail here.
            ASSERT_NE(space, std::string::npos);
            EXPECT_TRUE(Contains(FirstNames(), c.name.substr(0, space)));
            EXPECT_TRUE(Contains(LastNames(), c.name.substr(space + 1)));
        }
    }
    // At eight people a pool, 200 pools give about 1600 looks for 16 variants, so a variant that
    // never turns up points to a wrong range rather than bad luck.
    EXPECT_EQ(looks.size(), 16u);  // v00 .. v15 all occur
}

TEST(CrewGenPool, PoolsAreViableAcrossSeeds) {
    for (int seed = 0; seed < 200; ++seed) EXPECT_TRUE(IsViable(GenerateStartPool(seed, 0))) << "seed " << seed;
}

// A set drops repeats, so a name entered twice would lower the count. These numbers have to be
// changed together with the lists.
TEST(CrewGenPool, NamePoolsHoldDistinctNames) {
    EXPECT_EQ(std::set<std::string>(FirstNames().begin(), FirstNames().end()).size(), 81u);
    EXPECT_EQ(std::set<std::string>(LastNames().begin(), LastNames().end()).size(), 73u);
}

// --- skill allocation ------------------------------------------------------------------------

TEST(CrewGenSkills, ShareSplitRoundsSinglePrecisionHalvesToEven) {
    // A roll moves each share within a band of ten points: the primary runs from 35% to 45% of the
    // budget and the secondary from 20% to 30%.
    struct Case {
        int budget;
        float primaryRoll, secondaryRoll;
        int primary, secondary;
    };
    // The third row guards the arithmetic. In double precision 0.3f * 15 is slightly above 4.5 and
    // would round to 5; in single precision it is exactly 4.5 and goes to the even 4. Changing the
    // type or the rounding would change the people that a seed produces.
    const Case cases[] = {
        {28, 0.0f, 0.0f, 10, 6},   // round(9.8), round(5.6)
        {16, 1.0f, 1.0f, 7, 5},    // round(7.2), round(4.8): 4 points left to spread
        {15, 0.0f, 1.0f, 5, 4},    // 0.3f * 15 is 4.5 in single precision: halves go to even
        {16, -0.5f, 2.0f, 6, 5},   // rolls are clamped to [0, 1]: round(5.6), round(4.8)
    };
    for (const Case& c : cases) {
        ShareSplit split = SplitShares(c.budget, c.primaryRoll, c.secondaryRoll);
        EXPECT_EQ(split.primary, c.primary) << "budget " << c.budget;
        EXPECT_EQ(split.secondary, c.secondary) << "budget " << c.budget;
    }
}

TEST(CrewGenSkills, TemplatesPourSharesIntoTheirSkillsAndSpendTheWholeBudget) {
    struct Case {
        SkillTemplate t;
        // Pointers to members let one loop check a different pair of skills for each template.
        int CrewSkills::*primary;
        int CrewSkills::*secondary;
    };
    // LopsidedWildcard is left out because it shifts points after the split, so neither its shares
    // nor its sum stay fixed. It has its own test below.
    const Case cases[] = {
        {SkillTemplate::Builder, &CrewSkills::construction, &CrewSkills::engineering},
        {SkillTemplate::Generalist, &CrewSkills::construction, &CrewSkills::engineering},
        {SkillTemplate::Engineer, &CrewSkills::engineering, &CrewSkills::construction},
        {SkillTemplate::Grower, &CrewSkills::agriculture, &CrewSkills::social},
        {SkillTemplate::Medic, &CrewSkills::medical, &CrewSkills::social},
        {SkillTemplate::Officer, &CrewSkills::social, &CrewSkills::construction},
    };
    for (const Case& c : cases) {
        for (int budget = 10; budget <= 28; ++budget) {
            // Both generators start from the same seed, so the twin shows the rolls that
            // AllocateSkills will get. A draw added ahead of the two shares would break the match.
            SeededRandom rng(budget * 31 + static_cast<int>(c.t));
            SeededRandom twin(budget * 31 + static_cast<int>(c.t));
            // The two share rolls are the first draws, primary first.
            const float r1 = RngExtensions::NextFloat01(twin);
            const float r2 = RngExtensions::NextFloat01(twin);
            const ShareSplit split = SplitShares(budget, r1, r2);

            const CrewSkills s = AllocateSkills(rng, budget, c.t);
            SCOPED_TRACE(testing::Message() << "template " << static_cast<int>(c.t) << " budget " << budget);
            EXPECT_EQ(s.*c.primary, split.primary);  // the remainder never lands on the two sinks
            EXPECT_EQ(s.*c.secondary, split.secondary);
            // No point may be lost to rounding or to a cap. With budget 16 and both rolls at 1,
            // the shares are 7 and 5, and the other three skills receive the remaining 4.
            EXPECT_EQ(s.construction + s.engineering + s.agriculture + s.medical + s.social, budget);
        }
    }
}

TEST(CrewGenSkills, LopsidedWildcardSwingsAroundTheBudget) {
    bool sawChange = false;
    for (int seed = 0; seed < 300; ++seed) {
        SeededRandom rng(seed);
        // Budgets run from 14 to 24.
        const int budget = 14 + seed % 11;
        const CrewSkills s = AllocateSkills(rng, budget, SkillTemplate::LopsidedWildcard);
        const int sum = s.construction + s.engineering + s.agriculture + s.medical + s.social;
        for (int v : {s.construction, s.engineering, s.agriculture, s.medical, s.social}) EXPECT_GE(v, 0);
        // +2..5 on one skill, -1..2 twice (a dip below 0 is clamped away, so the sum can only rise).
        EXPECT_GE(sum, budget - 2);
        // The lowest change is a gain of 2 against two cuts of 2, which is -2. The highest is a
        // gain of 5 with both cuts falling on skills already at 0, which is +5.
        EXPECT_LE(sum, budget + 5);
        // A single seed can cancel out, for example +2 with two cuts of 1, so a change is only
        // required somewhere among the 300.
        sawChange |= sum != budget;
    }
    EXPECT_TRUE(sawChange);
}

// --- negative trait --------------------------------------------------------------------------

TEST(CrewGenTraits, StrongBuildersAndGrowersRedrawClashingTraitsUnlessWildcard) {
    // Trait indices: 1 glutton, 2 hothead, 3 light_sleeper, 5 messy, 7 work_shy.
    const std::vector<int> twelveWorkShy(12, 7);
    // Twelve draws of 7, 1, 7, 1 and so on, each a clash for someone strong in both skills.
    std::vector<int> alternating;
    for (int i = 0; i < 12; ++i) alternating.push_back(i % 2 ? 1 : 7);
    // Adds one more draw to a copy of the list, which makes it the 13th when the list holds
    // twelve.
    auto then = [](std::vector<int> draws, int last) {
        draws.push_back(last);
        return draws;
    };
    struct Case {
        const char* what;
        CrewTier tier;
        int construction, agriculture;
        std::vector<int> draws;
        std::string expected;
        std::size_t drawsUsed;
    };
    // Strong means 7 or more: a strong builder redraws 7 and a strong grower redraws 1. In "both
    // strong" the draws 7, 1 and 7 all clash and 5 stands, so four are used. The limit is twelve
    // redraws, after which the 13th draw is taken even if it clashes; without it an unlucky source
    // could loop forever.
    const std::vector<Case> cases = {
        {"builder redraws work_shy", CrewTier::Competent, 7, 0, {7, 2}, "hothead", 2},
        {"construction 6 is not strong", CrewTier::Competent, 6, 0, {7}, "work_shy", 1},
        {"wildcards keep it", CrewTier::Wildcard, 8, 8, {7}, "work_shy", 1},
        {"grower redraws glutton", CrewTier::Rough, 0, 7, {1, 1, 0}, "claustrophobic", 3},
        {"grower may be work_shy", CrewTier::Competent, 0, 7, {7}, "work_shy", 1},
        {"builder may be a glutton", CrewTier::Competent, 7, 0, {1}, "glutton", 1},
        {"both strong", CrewTier::HighSpecialist, 7, 7, {7, 1, 7, 5}, "messy", 4},
        {"13th draw stands (clashing)", CrewTier::HighSpecialist, 7, 0, then(twelveWorkShy, 7), "work_shy", 13},
        {"13th draw stands (other)", CrewTier::HighSpecialist, 7, 0, then(twelveWorkShy, 3), "light_sleeper", 13},
        {"13th draw after mixed clashes", CrewTier::Competent, 7, 7, then(alternating, 1), "glutton", 13},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // Returns 0 once the list is used up, so a picker that draws more than planned does not
        // read past the end.
        auto draw = [&] { return next < c.draws.size() ? c.draws[next++] : 0; };
        CrewSkills skills;
        skills.construction = c.construction;
        skills.agriculture = c.agriculture;
        EXPECT_EQ(PickNegativeTrait(draw, c.tier, skills), c.expected) << c.what;
        // The count matters as much as the trait, because each extra draw would shift what the
        // seed decides afterwards.
        EXPECT_EQ(next, c.drawsUsed) << c.what;
    }
}

// --- viability -------------------------------------------------------------------------------

TEST(CrewGenViability, CheckNeedsTwoBuildersAnEngineerAGrowerAndASocialMember) {
    struct Case {
        const char* what;
        // Members to overwrite in the barely viable pool, as index and replacement.
        std::vector<std::pair<std::size_t, CrewMemberData>> changes;
        bool viable;
    };
    // Most rows put one role a point below its bar. In the last row member 0 counts as both
    // builder and engineer, so roles may overlap in one person.
    const Case cases[] = {
        {"as built", {}, true},
        {"second builder at 4", {{1, WithSkills(4, 0, 0, 0, 0)}}, false},
        {"engineer at 4", {{2, WithSkills(0, 4, 0, 0, 0)}}, false},
        {"grower at 4", {{3, WithSkills(0, 0, 4, 0, 0)}}, false},
        {"social at 3", {{4, WithSkills(0, 0, 0, 0, 3)}}, false},
        {"engineer turned builder", {{2, WithSkills(5, 0, 0, 0, 0)}}, false},
        {"a builder-engineer fills both roles", {{0, WithSkills(5, 5, 0, 0, 0)}, {2, WithSkills(5, 0, 0, 0, 0)}}, true},
    };
    for (const Case& c : cases) {
        auto pool = BarelyViablePool();
        for (const auto& [index, member] : c.changes) pool[index] = member;
        EXPECT_EQ(IsViable(pool), c.viable) << c.what;
    }
}

TEST(CrewGenViability, ReplacesTheWeakestFirstOnTies) {
    // Members 4 and 6 tie at the lowest sum, 3. Replacing either would make the pool viable, so
    // only the name in slot 4 shows that the earlier one is chosen.
    auto pool = BarelyViablePool();
    pool[4] = WithSkills(0, 0, 0, 0, 3);  // sum 3, and no social member any more
    pool[6] = WithSkills(1, 1, 1, 0, 0);  // also sum 3, later in the list
    int calls = 0;
    auto social = WithSkills(0, 0, 0, 0, 6);
    social.name = "replacement";
    const int replaced = EnsureViable(pool, [&] {
        ++calls;
        return social;
    });
    EXPECT_EQ(replaced, 1);
    // The pool is checked again after each replacement, so the generator is not called once the
    // pool passes.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pool[4].name, "replacement");
    EXPECT_EQ(pool[6].skills.construction, 1);
    EXPECT_TRUE(IsViable(pool));
}

TEST(CrewGenViability, ViablePoolIsLeftAloneAndAHopelessOneStopsAfter50) {
    auto viable = BarelyViablePool();
    int calls = 0;
    EXPECT_EQ(EnsureViable(viable, [&] {
                  ++calls;
                  return WithSkills(0, 0, 0, 0, 0);
              }),
              0);
    EXPECT_EQ(calls, 0);

    // New builders never supply an engineer, so the repair cannot succeed and has to give up at
    // 50. Members are swapped in place, which keeps the pool at eight, and the caller must still
    // be ready for a pool that is not viable.
    std::vector<CrewMemberData> hopeless(8, WithSkills(1, 1, 1, 1, 1));
    EXPECT_EQ(EnsureViable(hopeless, [&] {
                  ++calls;
                  return WithSkills(8, 0, 0, 0, 0);  // builders only: never an engineer
              }),
              50);
    EXPECT_EQ(calls, 50);
    EXPECT_EQ(hopeless.size(), 8u);
    EXPECT_FALSE(IsViable(hopeless));

    // An empty pool has nobody to replace, so the result is 0 even though the pool is not viable.
    std::vector<CrewMemberData> empty;
    EXPECT_EQ(EnsureViable(empty, [] { return WithSkills(8, 8, 8, 8, 8); }), 0);
}

// --- weighted picks --------------------------------------------------------------------------

TEST(CrewGenRng, WeightedIndexWalksRunningTotals) {
    struct Case {
        std::vector<float> weights;
        float r;
        int expected;
    };
    // The pick is the first index whose running total reaches sum * r. For weights 2, 0, 2 and r =
    // 0.75 the target is 3 and the totals are 2, 2, 4, so index 2 wins. The zero weight in the
    // middle adds nothing and cannot be the first to reach a target. An r above 1 falls back to
    // the last item, and an empty list gives -1.
    const Case cases[] = {
        {{0.0f, 1.0f, 1.0f}, 0.0f, 0},          // r = 0 takes the first item whatever its weight
        {{1.0f, 1.0f}, 0.5f, 0},                // sum * r equal to the running total counts
        {{1.0f, 1.0f}, 0.5000001f, 1},
        {{2.0f, 0.0f, 2.0f}, 0.75f, 2},         // a zero weight is skipped past
        {{1.0f, 2.0f, 3.0f}, 1.0f, 2},
        {{1.0f, 1.0f}, 2.0f, 1},                // none qualifies: the last item
        {{0.0f, 0.0f}, 0.5f, 0},
        {{}, 0.3f, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(RngExtensions::WeightedIndexAt(c.weights, c.r), c.expected) << c.r;
}

TEST(CrewGenRng, PickWeightedFollowsTheWeights) {
    SeededRandom rng(2024);
    // The weights add up to 10, so the expected shares are 0.1, 0, 0.3 and 0.6.
    const std::vector<std::pair<char, float>> items = {{'a', 1.0f}, {'b', 0.0f}, {'c', 3.0f}, {'d', 6.0f}};
    std::map<char, int> counts;
    const int n = 40000;
    for (int i = 0; i < n; ++i) ++counts[RngExtensions::PickWeighted(rng, items)];
    EXPECT_EQ(counts['b'], 0);
    // At 40000 draws the standard deviation of these shares is below 0.0025, so the tolerances
    // leave about six of them. The fixed seed keeps the result the same on each run.
    EXPECT_NEAR(counts['a'] / double(n), 0.1, 0.01);
    EXPECT_NEAR(counts['c'] / double(n), 0.3, 0.015);
    EXPECT_NEAR(counts['d'] / double(n), 0.6, 0.015);
}

TEST(CrewGenRng, EmptyPickTakesNoDrawAndUnitFloatIsTheDoubleDraw) {
    SeededRandom rng(77), twin(77);
    // An empty list yields a value-initialised result, 0 for int, and must leave the generator
    // untouched. One draw taken here would put rng a step ahead of its twin and fail the
    // comparisons below.
    EXPECT_EQ(RngExtensions::PickWeighted(rng, std::vector<std::pair<int, float>>{}), 0);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RngExtensions::NextFloat01(rng), static_cast<float>(twin.NextDouble()));
}
