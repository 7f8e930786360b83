/*
 * Pins down the arithmetic that turns a ship's state into a launch score. ScoreLaunch takes plain
 * inputs, so no scene or grid is needed. It works out five part scores, weighs them into an
 * overall score, applies the difficulty multiplier and picks the rating band. The part scores are
 * tested one at a time from a bare ship, then the total, the bands and the texts.
 */
#include <gtest/gtest.h>

#include "Sim/Launch/LaunchScore.h"

using namespace Tolvaran::Sim::Launch;

namespace {

// A ship that scores nothing but what each case sets.
LaunchScoreInputs Bare() {
    LaunchScoreInputs in;
    // Without a grid nothing is scored, so each case that expects points needs this set.
    in.hasGrid = true;
    // Well below day 250, so the length of the run costs no collapse points.
    in.totalDays = 100;
    return in;
}

TEST(LaunchScore, StructuralIntegrity) {
    struct Case {
        const char* name;
        int floors, roomed, walls, reinforced, leaking;
        float expected;
    };
    // The rows fit 40 for the share of roomed floor, 30 for having walls, 20 for the share of
    // reinforced walls and minus 5 per leaking room. Half roomed and half reinforced gives 20 + 30
    // + 10 = 60. In the last row nine leaks would take 45 from nothing, and the score stops at 0.
    const Case cases[] = {
        {"floor only, all roomed: no wall base", 20, 20, 0, 0, 0, 40.0f},
        {"floor only, leaking", 20, 20, 0, 0, 2, 30.0f},
        {"walled, every floor roomed", 20, 20, 16, 0, 0, 70.0f},
        {"walled, two leaking rooms", 20, 20, 16, 0, 2, 60.0f},
        {"half roomed, half reinforced", 20, 10, 16, 8, 0, 60.0f},
        {"nothing at all", 0, 0, 0, 0, 0, 0.0f},
        {"leaks never go below zero", 4, 0, 0, 0, 9, 0.0f},
    };
    for (const Case& c : cases) {
        LaunchScoreInputs in = Bare();
        in.floorCells = c.floors;
        in.roomFloorCells = c.roomed;
        in.wallCells = c.walls;
        in.reinforcedWalls = c.reinforced;
        in.leakingRooms = c.leaking;
        EXPECT_FLOAT_EQ(ScoreLaunch(in).StructuralScore, c.expected) << c.name;
    }
}

TEST(LaunchScore, LifeSupportTermsPerCrewMember) {
    LaunchScoreInputs in = Bare();
    in.aliveCrew = 5;
    in.roomFloorCells = 10;
    // Food is 50 / 5 crew / 10 = 1, worth the 20 points. Water goes the same way: 25 / 5 / 10 =
    // 0.5, times 24 is 12.
    in.rawFoodOnGrid = 50;         // 1 per crew over 10: 20
    in.averageOxygenPerTile = 0.8f;  // 0.2 * 10 / 5 = 0.4: 8.8
    in.storedWater = 25;           // 0.5: 12
    in.powerAvailable = true;      // 24
    in.hydroCells = 5;             // 1: 5
    EXPECT_NEAR(ScoreLaunch(in).LifeSupportScore, 20 + 8.8f + 12 + 24 + 5, 1e-4f);

    // Without a cap food alone would give 10000 / 5 / 10 = 200 times 20 points. Such plenty must
    // still end at 100.
    in.rawFoodOnGrid = 10000;
    in.averageOxygenPerTile = 1.0f;
    in.storedWater = 10000;
    in.hydroCells = 100;
    EXPECT_FLOAT_EQ(ScoreLaunch(in).LifeSupportScore, 100.0f);  // each term capped, then the sum

    LaunchScoreInputs dead = Bare();  // no crew: the divisor is 1, and negative water is 0
    // A divisor of 1 avoids dividing by zero crew. Water of -30 counts as none rather than taking
    // points away, so the 5 from one hydroponics cell is all that remains.
    dead.storedWater = -30;
    dead.hydroCells = 1;
    EXPECT_FLOAT_EQ(ScoreLaunch(dead).LifeSupportScore, 5.0f);
}

TEST(LaunchScore, CrewStability) {
    LaunchScoreInputs in = Bare();
    in.meanMorale100 = 80;
    in.breakingCrew = 1;
    in.injuredCrew = 1;
    in.totalDeaths = 1;
    // Starts from the mean morale and loses 5 per breaking, 10 per injured and 15 per dead crew
    // member: 80 - 30 = 50.
    EXPECT_FLOAT_EQ(ScoreLaunch(in).CrewStabilityScore, 80 - 5 - 10 - 15);
    // Nine deaths cost 135, far more than the morale gives, so the score is held at 0.
    in.totalDeaths = 9;
    EXPECT_FLOAT_EQ(ScoreLaunch(in).CrewStabilityScore, 0.0f);
}

TEST(LaunchScore, FuelAboveTheBaselineFillsHalfOfResourceReadiness) {
    struct Case {
        float fuel, expected;
    };
    // Half a point for each unit above 100, up to 50: fuel 150 gives 25, and 900 gives no more
    // than 200 does. An empty tank scores 0, not a negative number.
    for (const Case& c : {Case{100, 0}, Case{150, 25}, Case{200, 50}, Case{900, 50}, Case{0, 0}}) {
        LaunchScoreInputs in = Bare();
        in.fuel = c.fuel;
        EXPECT_FLOAT_EQ(ScoreLaunch(in).ResourceReadinessScore, c.expected) << c.fuel << " fuel";
    }
    LaunchScoreInputs in = Bare();
    // Alloys and electronics fill the other half of the score, and fuel at 200 fills its own.
    in.alloys = 600;
    in.electronics = 600;
    in.fuel = 200;
    EXPECT_FLOAT_EQ(ScoreLaunch(in).ResourceReadinessScore, 100.0f);
}

TEST(LaunchScore, CollapseLosesAPointPerDayPastTwoHundredFifty) {
    struct Case {
        int days, raids, extractions;
        float expected;
    };
    // A raid costs 8 points, an extraction 3, and each day past 250 one. Day 250 itself is still
    // free. The last row would come to 100 - 72 - 27 - 50 = -49 and is held at 0.
    for (const Case& c : {Case{250, 0, 0, 100}, Case{260, 0, 0, 90}, Case{300, 2, 1, 100 - 16 - 3 - 50},
                          Case{300, 9, 9, 0}}) {
        LaunchScoreInputs in = Bare();
        in.totalDays = c.days;
        in.fuelRaids = c.raids;
        in.personnelExtractions = c.extractions;
        EXPECT_FLOAT_EQ(ScoreLaunch(in).CollapseScore, c.expected) << c.days << " days";
    }
}

TEST(LaunchScore, OverallWeightsAndTheDifficultyMultiplierClamp) {
    LaunchScoreInputs in = Bare();
    in.floorCells = in.roomFloorCells = 20;
    in.wallCells = 16;                     // structural 70
    in.meanMorale100 = 100;                // crew 100
    in.totalDays = 200;                    // collapse 100
    LaunchSummary s = ScoreLaunch(in);
    // Life support is read from the result because this case is about the weights. The resource
    // term is 0, as no fuel or materials are set.
    float weighted = 0.25f * 70 + 0.30f * s.LifeSupportScore + 0.20f * 100 + 0.15f * 0 + 0.10f * 100;
    EXPECT_NEAR(s.OverallScore, weighted, 1e-4f);
    in.launchScoreMultiplier = 1.15f;
    // Even with life support at 100 the weighted sum would be 77.5, or about 89 after the
    // multiplier, so the limit of 100 cannot disturb this check.
    EXPECT_NEAR(ScoreLaunch(in).OverallScore, weighted * 1.15f, 1e-3f);

    // An unclamped 90 times 1.15 is 103.5: clamped to 100.
    LaunchScoreInputs top = Bare();
    top.floorCells = top.roomFloorCells = 20;
    top.wallCells = 16;
    top.reinforcedWalls = 16;  // structural 90
    top.aliveCrew = 1;
    top.roomFloorCells = 20;
    top.rawFoodOnGrid = 100;
    top.averageOxygenPerTile = 1.0f;
    top.storedWater = 100;
    top.powerAvailable = true;
    top.hydroCells = 2;  // life support 100
    top.meanMorale100 = 100;
    top.alloys = 1000;
    top.fuel = 100;  // resources 50
    top.totalDays = 200;
    top.launchScoreMultiplier = 1.0f;
    float unclamped = 0.25f * 90 + 0.30f * 100 + 0.20f * 100 + 0.15f * 50 + 0.10f * 100;
    // Confirms that the inputs really give 90 with a neutral multiplier; otherwise the 100 below
    // could come from the inputs and not from the clamp.
    ASSERT_FLOAT_EQ(ScoreLaunch(top).OverallScore, unclamped);
    ASSERT_FLOAT_EQ(unclamped, 90.0f);
    top.launchScoreMultiplier = 1.15f;
    EXPECT_FLOAT_EQ(ScoreLaunch(top).OverallScore, 100.0f);
    // The band follows the score after the multiplier: a plain 90 would be Stellar Departure.
    EXPECT_EQ(ScoreLaunch(top).RatingBand, "Ark Prime");
}

TEST(LaunchScore, BandBoundariesFallIntoTheHigherBand) {
    struct Case {
        float score;
        const char* band;
    };
    // Each lower limit, 95, 85, 70, 50 and 30, belongs to the band above it. Values just under a
    // limit, such as 94.99, show that scores are not rounded before the band is chosen.
    const Case cases[] = {{100, "Ark Prime"},       {95, "Ark Prime"},        {94.99f, "Stellar Departure"},
                          {85, "Stellar Departure"}, {84.9f, "Viable Exodus"}, {70, "Viable Exodus"},
                          {50, "Fragile Escape"},    {30, "Desperate Launch"}, {29.9f, "Doomed Trajectory"},
                          {0, "Doomed Trajectory"}};
    for (const Case& c : cases) EXPECT_EQ(GetRatingBand(c.score), c.band) << c.score;
}

TEST(LaunchScore, FlavourTakesTheFirstMatchingRow) {
    // One summary is changed step by step, so earlier values carry over and each change moves the
    // choice to a later row. Life support 75 with crew 70 just meets the first row, and crew 69
    // just misses it.
    LaunchSummary s;
    s.LifeSupportScore = 75;
    s.CrewStabilityScore = 70;
    s.CollapseScore = 100;
    s.StructuralScore = 10;
    EXPECT_NE(BuildFlavor(s).find("steady and prepared"), std::string::npos);
    s.CrewStabilityScore = 69;
    EXPECT_NE(BuildFlavor(s).find("marks of haste"), std::string::npos);
    s.CollapseScore = 50;
    // The last two texts part at an overall score of 40, which itself belongs to the milder one.
    s.OverallScore = 39;
    EXPECT_NE(BuildFlavor(s).find("by will more than design"), std::string::npos);
    s.OverallScore = 40;
    EXPECT_NE(BuildFlavor(s).find("fragile but real chance"), std::string::npos);
}

TEST(LaunchScore, WithoutAGridOnlyTheLaunchKindAndDaysAreKept) {
    LaunchScoreInputs in;
    in.forced = true;
    in.totalDays = 300;
    // High morale would earn points if anything were scored, so an overall score of 0 shows that
    // scoring was skipped.
    in.meanMorale100 = 90;
    LaunchSummary s = ScoreLaunch(in);
    EXPECT_TRUE(s.Forced);
    EXPECT_EQ(s.TotalDays, 300);
    EXPECT_EQ(s.OverallScore, 0.0f);
    EXPECT_TRUE(s.RatingBand.empty());
    EXPECT_TRUE(s.FlavorText.empty());
}

TEST(LaunchScore, SummaryTexts) {
    LaunchSummary s;
    s.Forced = true;
    s.OverallScore = 71.6f;
    s.RatingBand = "Viable Exodus";
    // 12.25 is exact in binary and lies midway between 12.2 and 12.3. The text must round it up,
    // whereas printf-style formatting commonly rounds such ties to the even digit and would print
    // 12.2.
    s.LargestO2Surplus = 12.25f;
    s.TotalDays = 300;
    EXPECT_EQ(LaunchTypeText(s), "FORCED LAUNCH");
    EXPECT_EQ(OverallScoreText(s), "Overall Score: 72 / 100");
    EXPECT_NE(InfoText(s).find("Largest O2 Surplus Achieved: 12.3\n"), std::string::npos);
    EXPECT_NE(InfoText(s).find("Total Days to Launch: 300\n"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests the opening
    // lines and leaves the rest of the text open.
    EXPECT_EQ(BuildSummaryDebugText(s).rfind("[Launch Summary] FORCED\nOverall: 72 (Viable Exodus)\n", 0), 0u);
}

}  // namespace
