#include <gtest/gtest.h>

#include "Construction/BuildFootprint.h"
#include "Construction/BuildRotation.h"
#include "Grid/DirMask4.h"

using namespace Tolvaran::Construction;
using Tolvaran::Engine::CellCoord;
using Tolvaran::Grid::DirMask4;

TEST(BuildRotation, PortMaskTurnsNorthEastSouthWest) {
    struct Case {
        int mask;
        int steps;
        int expected;
    };
    const Case cases[] = {
        {DirMask4::N, 1, DirMask4::E},
        {DirMask4::E, 1, DirMask4::S},
        {DirMask4::S, 1, DirMask4::W},
        {DirMask4::W, 1, DirMask4::N},
        {DirMask4::N, 3, DirMask4::W},
        {DirMask4::E | DirMask4::S, 1, DirMask4::S | DirMask4::W},
        {DirMask4::S | DirMask4::W, 1, DirMask4::W | DirMask4::N},
        {DirMask4::N | DirMask4::E, 2, DirMask4::S | DirMask4::W},
        {DirMask4::All, 1, DirMask4::All},
        {DirMask4::None, 3, DirMask4::None},
        {DirMask4::N, 4, DirMask4::N},
        {DirMask4::N, -1, DirMask4::W},
        {DirMask4::N | 16, 1, DirMask4::E},  // bits beyond the four sides are dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(RotateMaskSteps(c.mask, c.steps), c.expected) << "mask " << c.mask << " steps " << c.steps;
}

TEST(BuildRotation, DegreesMapOnlyExactQuarterTurns) {
    struct Case {
        int degrees;
        Rot4 rot;
    };
    const Case cases[] = {{0, Rot4::R0},     {90, Rot4::R90},   {180, Rot4::R180}, {270, Rot4::R270},
                          {360, Rot4::R0},   {450, Rot4::R90},  {-90, Rot4::R270}, {-180, Rot4::R180},
                          {45, Rot4::R0},    {89, Rot4::R0},    {91, Rot4::R0},    {-1, Rot4::R0}};
    for (const auto& c : cases) EXPECT_EQ(Rot4FromDegrees(c.degrees), c.rot) << c.degrees;
    EXPECT_EQ(NormaliseDegrees(-90), 270);
    EXPECT_EQ(NormaliseDegrees(720), 0);
    EXPECT_EQ(RotateMaskByDegrees(DirMask4::N, 45), DirMask4::N);
    EXPECT_EQ(RotateMaskByDegrees(DirMask4::N, -90), DirMask4::W);
    EXPECT_EQ(DegreesFromRot4(Rot4::R270), 270);
    EXPECT_EQ(DegreesFromRot4(static_cast<Rot4>(7)), 0);
}

TEST(BuildRotation, RotRightAndLeftCycleAndResetBadValues) {
    Rot4 r = Rot4::R0;
    for (int i = 0; i < 4; ++i) r = RotRight(r);
    EXPECT_EQ(r, Rot4::R0);
    EXPECT_EQ(RotRight(Rot4::R270), Rot4::R0);
    EXPECT_EQ(RotLeft(Rot4::R0), Rot4::R270);
    EXPECT_EQ(RotRight(static_cast<Rot4>(5)), Rot4::R0);
    EXPECT_EQ(RotLeft(static_cast<Rot4>(-1)), Rot4::R0);
}

TEST(BuildRotation, OppositeAndStepSides) {
    EXPECT_EQ(OppositeSide(DirMask4::N), DirMask4::S);
    EXPECT_EQ(OppositeSide(DirMask4::E), DirMask4::W);
    EXPECT_EQ(OppositeSide(DirMask4::S), DirMask4::N);
    EXPECT_EQ(OppositeSide(DirMask4::W), DirMask4::E);
    EXPECT_EQ(OppositeSide(3), 0);  // combined masks have no opposite
    EXPECT_EQ(OppositeSide(0), 0);
    EXPECT_EQ(SideFromStep(0, 1), DirMask4::N);
    EXPECT_EQ(SideFromStep(1, 0), DirMask4::E);
    EXPECT_EQ(SideFromStep(0, -1), DirMask4::S);
    EXPECT_EQ(SideFromStep(-1, 0), DirMask4::W);
    EXPECT_EQ(SideFromStep(1, 1), 0);
    EXPECT_EQ(SideFromStep(0, 2), 0);
}

TEST(BuildFootprint, CoversSizeFromAnchorMinusPivotRowByRow) {
    BuildItemSO item;
    item.size = {2, 3};
    item.pivot = {1, 0};
    auto cells = FootprintCells({10, 10, 0}, item);
    const std::vector<CellCoord> expected = {{9, 10}, {10, 10}, {9, 11}, {10, 11}, {9, 12}, {10, 12}};
    EXPECT_EQ(cells, expected);

    BuildItemSO single;
    EXPECT_EQ(FootprintCells({-3, 4, 0}, single), (std::vector<CellCoord>{{-3, 4}}));
    BuildItemSO empty;
    empty.size = {0, 2};
    EXPECT_TRUE(FootprintCells({0, 0, 0}, empty).empty());
}
