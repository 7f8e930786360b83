#include <gtest/gtest.h>

#include <vector>

#include "BuildControllerFixture.h"

namespace Tolvaran::Construction {
namespace {

using Engine::CellCoord;
using Testing::BuildControllerFixture;

// Work just outside an airlock door is done from the cell on the door's other side, so the first
// floor of an extension goes down from inside without the door being opened. Plain doors give
// no such reach: they let air through, and the crew open them to pass.
TEST_F(BuildControllerFixture, WorkJustOutsideAnAirlockDoorIsReachedThroughTheDoor) {
    struct Case {
        const char* name;
        bool airTight;
        bool sealed;
        std::vector<CellCoord> workCells;
    };
    const CellCoord outside{1, 3, 0}, door{1, 2, 0}, inside{1, 1, 0};
    const Case cases[] = {
        {"shut airlock door: from inside, through the door", true, true, {inside}},
        {"open airlock door: from the doorway, or from inside", true, false, {door, inside}},
        {"shut plain door: nowhere", false, true, {}},
        {"open plain door: from the doorway only", false, false, {door}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Paint({"#D#", "...", "..."});
        Grid::CellData cd = G().GetCell(door);
        cd.DoorAirTight = c.airTight;
        cd.DoorSealed = c.sealed;
        G().OverwriteCellData(door, cd);
        EXPECT_EQ(build->GetAdjacentWorkCells(outside), c.workCells);
    }
}

}  // namespace
}  // namespace Tolvaran::Construction
