/*
 * Checks the crew member record on its own, without a scene: experience and levels, skill lookup,
 * the name hash and the bed marker.
 */
#include <gtest/gtest.h>

#include "Agents/CrewMember.h"
#include "Engine/Random.h"

using namespace Tolvaran;
using Agents::CrewMember;
using Agents::SkillType;

namespace {

TEST(CrewMemberExperience, LevelsAreGainedAtRisingThresholdsUpToTen) {
    struct Case {
        int level, xp, add;
        int wantLevel, wantXp;
    };
    // Leaving a level costs 100 times the square of the next one: 100, 400, 900, up to 10000 from
    // level 9. One gain can cross several levels, as 500 from zero pays 100 and then 400 and ends
    // at level 2 with 0 left. From level 10 on, points pile up without a gain, and a level of 12
    // is not pulled down.
    const Case cases[] = {
        {0, 0, 99, 0, 99},       {0, 0, 100, 1, 0},      {0, 0, 150, 1, 50},
        {1, 50, 400, 2, 50},     {0, 0, 500, 2, 0},      {9, 0, 9999, 9, 9999},
        {9, 0, 10000, 10, 0},   {10, 0, 5000, 10, 5000}, {12, 7, 3, 12, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " xp " << c.xp << " +" << c.add);
        CrewMember construction;
        construction.Construction = c.level;
        construction.ConstructionXP = c.xp;
        construction.AddConstructionXP(c.add);
        EXPECT_EQ(construction.Construction, c.wantLevel);
        EXPECT_EQ(construction.ConstructionXP, c.wantXp);

        CrewMember agriculture;
        agriculture.Agriculture = c.level;
        agriculture.AgricultureXP = c.xp;
        agriculture.AddAgricultureXP(c.add);
        EXPECT_EQ(agriculture.Agriculture, c.wantLevel);
        EXPECT_EQ(agriculture.AgricultureXP, c.wantXp);
        // Guards against agriculture points being credited to construction.
        EXPECT_EQ(agriculture.Construction, 0);
    }
    EXPECT_EQ(CrewMember::XPToNextLevel(0), 100);
    EXPECT_EQ(CrewMember::XPToNextLevel(2), 900);
}

TEST(CrewMemberSkills, GetSkillReadsTheFieldOfEachType) {
    CrewMember m;
    m.Construction = 1;
    m.Engineering = 2;
    m.Agriculture = 3;
    m.Medical = 4;
    m.Social = 5;
    EXPECT_EQ(m.GetSkill(SkillType::Construction), 1);
    EXPECT_EQ(m.GetSkill(SkillType::Engineering), 2);
    EXPECT_EQ(m.GetSkill(SkillType::Agriculture), 3);
    EXPECT_EQ(m.GetSkill(SkillType::Medical), 4);
    EXPECT_EQ(m.GetSkill(SkillType::Social), 5);
    // A value outside the enum reads as skill 0.
    EXPECT_EQ(m.GetSkill(static_cast<SkillType>(9)), 0);
}

TEST(CrewMemberNameHash, IsTheStableHashButNeverTheNobodyValue) {
    CrewMember m;
    m.Name = "Aria Solano";
    EXPECT_EQ(m.NameHash(), Engine::StableStringHash("Aria Solano"));
    // This name's FNV-1a hash is 0xFFFFFFFF, the "free bed" / "no crew" value.
    ASSERT_EQ(Engine::StableStringHash("yCXcFk"), -1);
    // Only the difference from -1 and repeatability are required, not which replacement value is
    // used.
    EXPECT_NE(CrewMember::HashName("yCXcFk"), -1);
    EXPECT_EQ(CrewMember::HashName("yCXcFk"), CrewMember::HashName("yCXcFk"));
}

TEST(CrewMemberBed, NoBedUntilACellIsAssigned) {
    CrewMember m;
    EXPECT_FALSE(m.HasBed());
    // Cell (0, 0, 0) is a real place, so a zeroed cell cannot stand for having no bed.
    m.AssignedBedCell = {0, 0, 0};
    EXPECT_TRUE(m.HasBed());
}

}  // namespace
