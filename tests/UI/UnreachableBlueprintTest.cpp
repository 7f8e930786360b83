/*
 * Checks which blueprints are marked as out of the crew's reach and how that shows on the tile
 * layer, in the task list and in the inspector. The crew is a plain list the tests edit, and the
 * ship is painted from text maps, so each case controls both ends of the way. Marks are recomputed
 * by an explicit Refresh after the crew, grid or plan changes. The first two tests share a ship
 * split by a wall; the last runs a table of one-row ships with planned floor, scaffold and walls.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "UI/InspectorPanel.h"
#include "UI/TaskListUI.h"
#include "UI/UiFixture.h"
#include "UI/UnreachableBlueprintMarks.h"

using namespace Tolvaran;
using Engine::CellCoord;
using UI::Testing::ScreenScene;

namespace {

// Hands out a copy of the list on each call, so a test can change who is aboard between two
// refreshes without replacing the crew object.
struct FixedCrew : Construction::IBuildCrew {
    std::vector<Construction::BuildCrewPosition> aboard;
    std::vector<Construction::BuildCrewPosition> ActiveCrewPositions() const override { return aboard; }
};

// A crew member west of a wall that splits the ship; blueprints on both sides.
struct SplitShip : ScreenScene {
    FixedCrew crew;
    UI::UnreachableBlueprintMarks* marks = nullptr;
    UI::TaskListUI* tasks = nullptr;
    UI::InspectorPanel* inspector = nullptr;
    Engine::TileLayer* layer = nullptr;
    const CellCoord near{1, 1, 0};
    const CellCoord beyond{5, 1, 0};

    SplitShip() {
        // Filled before Load, because the scene wakes inside it and the build controller is given
        // this crew there. One member, with both cells of the position at the same place.
        crew.aboard = {{{0, 1, 0}, {0, 1, 0}}};
        // The wall fills column 3 in all three rows, leaving no way round: columns 0 to 2 lie on
        // the crew's side and 4 to 6 beyond.
        Load({"...#...", "...#...", "...#..."}, [this](Engine::Scene& s, ScreenScene& screen) {
            screen.build->crewManager = &crew;
            layer = &s.CreateObject("Marks").AddComponent<Engine::TileLayer>();
            marks = &s.CreateObject("Unreachable").AddComponent<UI::UnreachableBlueprintMarks>();
            marks->build = screen.build;
            marks->markLayer = layer;
            tasks = &s.CreateObject("Tasks").AddComponent<UI::TaskListUI>();
            tasks->jobs = screen.jobs;
            tasks->unreachable = marks;
            inspector = &s.CreateObject("Inspector").AddComponent<UI::InspectorPanel>();
            inspector->build = screen.build;
            inspector->unreachable = marks;
        });
        for (CellCoord c : {near, beyond}) build->MarkBlueprint(c, Jobs::TaskType::BuildWall, 2, nullptr);
    }
    // The marks go first: the task list takes its count of unreachable blueprints from them and
    // would otherwise show the previous one.
    void Settle() {
        marks->Refresh();
        tasks->Refresh();
    }
};

TEST(UnreachableBlueprints, AreMarkedCountedAndExplainedUntilTheWayOpens) {
    SplitShip ship;
    ship.Settle();
    EXPECT_EQ(ship.marks->Cells(), std::vector<CellCoord>{ship.beyond});
    ASSERT_NE(ship.layer->GetTile(ship.beyond), nullptr);
    EXPECT_EQ(ship.layer->GetTile(ship.beyond)->picture, UI::UnreachableBlueprintMarks::kPicture);
    EXPECT_EQ(ship.layer->GetTile(ship.near), nullptr) << "a blueprint the crew can reach keeps its plain ghost";
    // The title keeps its count short; the blueprints nobody can reach have a line of their own.
    EXPECT_EQ(ship.tasks->titleText->text.rfind("Tasks (", 0), 0u) << ship.tasks->titleText->text;
    EXPECT_EQ(ship.tasks->titleText->text.find("blueprint"), std::string::npos) << ship.tasks->titleText->text;
    ASSERT_TRUE(ship.tasks->unreachableText->visible);
    EXPECT_EQ(ship.tasks->unreachableText->text, "+ 1 blueprint nobody can reach");
    EXPECT_NE(ship.tasks->unreachableText->tooltip.find("no crew member can reach a cell next to it"), std::string::npos);

    ship.inspector->ShowCell(ship.beyond, ship.Grid().GetCell(ship.beyond));
    EXPECT_NE(ship.inspector->bodyText->text.find("no crew member can reach a cell next to it"), std::string::npos)
        << ship.inspector->bodyText->text;
    ship.inspector->ShowCell(ship.near, ship.Grid().GetCell(ship.near));
    EXPECT_EQ(ship.inspector->bodyText->text.find("no crew member can reach"), std::string::npos);

    // A door through the wall: the crew can walk over, the mark and the count go.
    Grid::CellData door = ship.Grid().GetCell({3, 1, 0});
    // Type has to change along with Object, as the map painted a wall here. The other fields keep
    // what was read from the cell, and OverwriteCellData puts the whole copy back.
    door.Type = Grid::CellType::Floor;
    door.Object = Grid::ObjectType::Door;
    ship.Grid().OverwriteCellData({3, 1, 0}, door);
    ship.Settle();
    EXPECT_EQ(ship.marks->Count(), 0);
    EXPECT_EQ(ship.layer->GetTile(ship.beyond), nullptr);
    EXPECT_FALSE(ship.tasks->unreachableText->visible);
}

TEST(UnreachableBlueprints, WithNobodyAboardEveryBlueprintIsMarkedAndWithoutARosterNone) {
    SplitShip ship;
    ship.crew.aboard.clear();  // all away on a mission
    ship.Settle();
    // An empty crew reaches nothing, so the blueprint at (1, 1) now counts along with the one at
    // (5, 1). This differs from having no crew manager at all, tested below.
    EXPECT_EQ(ship.marks->Count(), 2);
    EXPECT_EQ(ship.tasks->unreachableText->text, "+ 2 blueprints nobody can reach");

    ship.build->crewManager = nullptr;  // nothing to judge by: nothing is marked
    ship.Settle();
    EXPECT_EQ(ship.marks->Count(), 0);
}

// A one-row ship whose crew member stands on its first cell, and a plan over it: 'f' floor,
// 's' scaffold and 'w' wall blueprints; upper case where the blueprint should carry the mark.
struct PlannedCase {
    const char* name;
    // Both strings are indexed by the same x, so a plan letter lies over the ship cell in its
    // column.
    std::string ship;
    std::string plan;
};

TEST(UnreachableBlueprints, PlannedFloorCarriesTheCrewsReachOutwardButNotPastWallsOrGaps) {
    // In "ffwW" the floor at 3 and 4 extends the crew's cells 0 to 2, so the wall at 5 has a
    // reachable neighbour. The wall at 6 borders only that planned wall and is marked. In "f  FF"
    // the empty cells 4 and 5 break the way, so 6 and 7 are marked.
    const PlannedCase cases[] = {
        {"an extension laid outward", "...     ", "   fffff"},
        {"scaffold joins the way as floor does", "...     ", "   ssfff"},
        {"walls beside the planned floor, not beyond them", "...     ", "   ffwW "},
        {"open space with no planned floor", "...     ", "   f  FF"},
        {"a wall blueprint passes no way on", "...     ", "   fwF  "},
        {"behind a standing wall", "..#     ", "   FFF  "},
    };
    for (const PlannedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FixedCrew crew;
        crew.aboard = {{{0, 0, 0}, {0, 0, 0}}};
        UI::UnreachableBlueprintMarks* marks = nullptr;
        // The lambda keeps references to crew and marks, so both are declared before the ship and
        // outlive it.
        ScreenScene ship({c.ship}, [&](Engine::Scene& s, ScreenScene& screen) {
            screen.build->crewManager = &crew;
            marks = &s.CreateObject("Unreachable").AddComponent<UI::UnreachableBlueprintMarks>();
            marks->build = screen.build;
        });
        // Filled in rising x and compared as a vector, so the order of Cells() matters as well as
        // its content.
        std::vector<CellCoord> expected;
        for (int x = 0; x < static_cast<int>(c.plan.size()); ++x) {
            const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c.plan[x])));
            // A space would fall through to BuildWall here, but the check below skips it before
            // anything is placed.
            const Jobs::TaskType type = letter == 'f' ? Jobs::TaskType::BuildFloor
                                        : letter == 's' ? Jobs::TaskType::BuildScaffold
                                                        : Jobs::TaskType::BuildWall;
            if (letter == ' ') continue;
            ship.build->MarkBlueprint({x, 0, 0}, type, 2, nullptr);
            if (std::isupper(static_cast<unsigned char>(c.plan[x]))) expected.push_back({x, 0, 0});
        }
        // Refreshed once the whole row is planned, since a blueprint's reach depends on the
        // planned floor around it.
        marks->Refresh();
        EXPECT_EQ(marks->Cells(), expected);
    }
}

}  // namespace
