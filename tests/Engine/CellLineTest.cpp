/*
 * Checks that a line between two grid cells comes out as a connected chain of side neighbours that
 * starts and ends on the given cells and stays close to the straight line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Engine/CellLine.h"

using Tolvaran::Engine::CellCoord;
using Tolvaran::Engine::CellsOnLine;

TEST(CellLine, JoinsTheEndsWithSideStepsThatKeepToTheLine) {
    const std::pair<CellCoord, CellCoord> lines[] = {
        {{2, 2, 0}, {2, 2, 0}}, {{0, 0, 0}, {5, 0, 0}},  {{0, 0, 0}, {0, -4, 0}},
        {{0, 0, 0}, {3, 3, 0}}, {{5, 1, 0}, {-2, 4, 0}}, {{-3, 7, 0}, {9, 2, 0}},
    };
    for (const auto& [from, to] : lines) {
        std::vector<CellCoord> cells = CellsOnLine(from, to);
        const int dx = to.x - from.x, dy = to.y - from.y;
        // A path without diagonals needs one step per unit of x and of y, plus the starting cell:
        // (5,1) to (-2,4) takes 7 + 3 + 1 = 11 cells.
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(std::abs(dx) + std::abs(dy) + 1)) << "every crossed cell once";
        EXPECT_EQ(cells.front(), from);
        EXPECT_EQ(cells.back(), to);
        const float length = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(std::abs(cells[i].x - cells[i - 1].x) + std::abs(cells[i].y - cells[i - 1].y), 1)
                    << "a side neighbour, never a diagonal jump";
            }
            // When both ends are the same cell there is no direction to measure from, and the
            // division below would be by zero.
            if (length == 0.0f) continue;
            // The centre of each cell lies within one cell of the line through the ends.
            float off = std::fabs(static_cast<float>(dy * (cells[i].x - from.x) - dx * (cells[i].y - from.y))) / length;
            EXPECT_LE(off, 1.0f) << cells[i].x << "," << cells[i].y;
        }
    }
}
