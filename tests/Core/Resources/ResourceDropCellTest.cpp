#include <gtest/gtest.h>

#include "ResourceWorldFixture.h"

using namespace ResourceTesting;

namespace {

// Two rooms split by a wall at x = 4 with an airlock door at (4, 5): room 1 to the west (four
// columns), room 2 to the east (seven columns), a bed at (7, 5) and a tray at (8, 5).
struct TwoRooms : WorldScene {
    static constexpr CellCoord kDoor{4, 5, 0};
    TwoRooms() {
        for (CellCoord c : grid->AllCellsInBounds()) {
            Grid::CellData cd = grid->GetCell(c);
            cd.RoomId = c.x < 4 ? 1 : 2;
            if (c.x == 4) {
                cd.Type = Grid::CellType::Wall;
                cd.RoomId = -1;
            }
            grid->OverwriteCellData(c, cd);
        }
        Object(kDoor, Grid::ObjectType::Door);
        Object({7, 5, 0}, Grid::ObjectType::Bed);
        Object({8, 5, 0}, Grid::ObjectType::Hydroponics);
    }
    void Object(CellCoord c, Grid::ObjectType type) {
        Grid::CellData cd = grid->GetCell(c);
        cd.Type = Grid::CellType::Floor;
        cd.Object = type;
        cd.DoorAirTight = type == Grid::ObjectType::Door;
        cd.DoorSealed = type == Grid::ObjectType::Door;
        cd.RoomId = type == Grid::ObjectType::Door ? -1 : cd.RoomId;
        grid->OverwriteCellData(c, cd);
    }
};

// Units put down go off beds, trays and doors, into the room they were put down in (the larger
// side of an airlock), onto a stack of their kind before a new cell, and onto a door only when
// no other cell takes them.
TEST(ResourceDropCell, OffObjectsIntoTheRoomOntoItsOwnKind) {
    struct Case {
        const char* what;
        CellCoord near;
        std::vector<CellCoord> sameKind, otherKind;
        CellCoord expected;
    };
    const Case cases[] = {
        {"a bed: its first free neighbour", {7, 5, 0}, {}, {}, {6, 4, 0}},
        {"a tray: past the bed beside it", {8, 5, 0}, {}, {{7, 4, 0}}, {7, 6, 0}},
        {"a stack of the kind at the same distance wins", {7, 5, 0}, {{8, 6, 0}}, {}, {8, 6, 0}},
        {"an airlock door: the larger room's side", TwoRooms::kDoor, {}, {}, {5, 4, 0}},
        {"a full ring: the next ring of the room, not the door", {3, 5, 0}, {},
         {{3, 5, 0}, {2, 4, 0}, {2, 5, 0}, {2, 6, 0}, {3, 4, 0}, {3, 6, 0}}, {1, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoRooms w;
        for (CellCoord at : c.sameKind) w.Spawn(w.alloys, 5, at);
        for (CellCoord at : c.otherKind) w.Spawn(w.electronics, 5, at);
        EXPECT_EQ(w.world->ChooseDropCell(w.alloys, c.near, 2), c.expected);
    }

    TwoRooms full;  // every cell but the door holds another kind
    for (CellCoord c : full.grid->AllCellsInBounds())
        if (c != TwoRooms::kDoor && full.grid->PeekCell(c).Type == Grid::CellType::Floor) full.Spawn(full.electronics, 5, c);
    EXPECT_EQ(full.world->ChooseDropCell(full.alloys, {5, 5, 0}, 2), TwoRooms::kDoor) << "rather than lost";
    EXPECT_TRUE(full.world->ChooseDropCell(full.alloys, {10, 10, 0}, 2).IsNone()) << "the door is out of reach";
}

}  // namespace
