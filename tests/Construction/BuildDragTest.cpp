// Placing by pointer: a click of any length places one item, a drag covers its shape and
// places on release, the ghosts and the note show the whole area and its cost before, and
// Escape or a right click lets go of a drag unplaced.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BuildControllerFixture.h"
#include "Engine/CellDrag.h"

namespace Tolvaran::Construction::Testing {

namespace {

using Engine::Key;
using Engine::MouseButton;

struct BuildDrag : BuildControllerFixture {
    void TestBody() override {}
    void Open(const std::string& item) {
        Load();
        FloorRect(0, 0, 12, 12);
        build->SetActiveBuildItem(Item(item));
    }
    void Press(CellCoord c) {
        host.input.SetMousePosition(ScreenOf(c));
        host.input.PressMouse(MouseButton::Left);
    }
    void MoveTo(CellCoord c) {
        host.input.SetMousePosition(ScreenOf(c));
        Frame();
    }
    void Release() {
        host.input.ReleaseMouse(MouseButton::Left);
        Frame();
    }
    std::set<std::pair<int, int>> Marked() {
        std::set<std::pair<int, int>> marked;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (G().GetCell({x, y, 0}).HasBlueprint) marked.insert({x, y});
        return marked;
    }
    static std::set<std::pair<int, int>> Cells(const std::vector<CellCoord>& cells) {
        std::set<std::pair<int, int>> set;
        for (CellCoord c : cells) set.insert({c.x, c.y});
        return set;
    }
};

}  // namespace

// A press and release that reach the game in one frame (a synthetic click, a quick tap) place
// one item, as a click held over several frames does.
TEST_F(BuildDrag, AClickOfAnyLengthPlacesOneItem) {
    Open("floor");
    Press({2, 2, 0});
    host.input.ReleaseMouse(MouseButton::Left);
    Frame();
    EXPECT_EQ(Marked(), (std::set<std::pair<int, int>>{{2, 2}})) << "press and release in one frame";

    Press({5, 5, 0});
    Frame();
    Frame();
    EXPECT_EQ(Marked().size(), 1u) << "nothing goes down while the button is held";
    Release();
    EXPECT_EQ(Marked(), (std::set<std::pair<int, int>>{{2, 2}, {5, 5}}));
    EXPECT_FALSE(build->IsDragging());
}

// Floors and scaffold fill the rectangle, walls follow the pointer's line and with Shift the
// rectangle's outline, conduits and objects follow the line.
TEST_F(BuildDrag, EachItemPaintsItsShape) {
    struct Case {
        const char* item;
        bool shift;
        std::vector<CellCoord> expected;
    };
    const std::vector<CellCoord> line{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}};
    const Case cases[] = {
        {"floor", false, Engine::CellsInRect({1, 1, 0}, {4, 3, 0})},
        {"scaffold", false, Engine::CellsInRect({1, 1, 0}, {4, 3, 0})},
        {"wall", false, line},
        {"wall", true, Engine::CellsOnRectOutline({1, 1, 0}, {4, 3, 0})},
        {"power_wire", true, line},
    };
    for (const Case& c : cases) {
        BuildDrag t;
        t.Open(c.item);
        if (c.shift) t.host.input.PressKey(Key::LeftShift);
        t.Press({1, 1, 0});
        t.MoveTo({1, 1, 0});
        t.MoveTo({4, 1, 0});
        t.MoveTo({4, 3, 0});
        // Before the release: nothing placed, every cell's ghost drawn, the note gives the count.
        EXPECT_TRUE(t.Marked().empty()) << c.item;
        EXPECT_EQ(Cells(t.build->PreviewCells()), Cells(c.expected)) << c.item;
        EXPECT_NE(t.build->PointerNote().find(std::to_string(c.expected.size()) + " x "), std::string::npos)
            << c.item << ": " << t.build->PointerNote();
        t.Release();
        EXPECT_EQ(t.Marked(), Cells(c.expected)) << c.item << (c.shift ? " with Shift" : "");
        EXPECT_TRUE(t.build->PreviewCells().size() <= 1u) << "only the pointer's ghost is left";
    }
}

// The note gives the drag's total cost and how much of it the ship lacks.
TEST_F(BuildDrag, TheNoteGivesTheTotalCostAndTheShortfall) {
    Open("wall");  // 2 alloys each
    Stack(ResourceType::Alloys, 5, {11, 11, 0});
    host.input.PressKey(Key::LeftShift);
    Press({0, 0, 0});
    MoveTo({1, 1, 0});  // the press is where the drag starts, wherever the pointer is by the frame
    MoveTo({2, 2, 0});  // an outline of 8 walls: 16 alloys
    const std::string note = build->PointerNote();
    EXPECT_NE(note.find("8 x Hull Wall: 16 alloys"), std::string::npos) << note;
    EXPECT_NE(note.find("short by 11 alloys"), std::string::npos) << note;
    EXPECT_NE(note.find("Esc or right-click cancels"), std::string::npos) << note;
    // A blueprint inside the outline's way is refused and counted apart.
    host.input.ReleaseKey(Key::LeftShift);
    build->CancelDrag();
    ASSERT_TRUE(Designate("wall", {1, 0, 0}));
    host.input.ReleaseMouse(MouseButton::Left);
    Frame();
    Press({0, 0, 0});
    MoveTo({2, 0, 0});
    EXPECT_NE(build->PointerNote().find("2 x Hull Wall: 4 alloys"), std::string::npos) << build->PointerNote();
    EXPECT_NE(build->PointerNote().find("1 refused (The Hull Wall is planned here already)"), std::string::npos)
        << build->PointerNote();
}

TEST_F(BuildDrag, EscapeOrARightClickCancelsTheDrag) {
    for (bool escape : {true, false}) {
        BuildDrag t;
        t.Open("floor");
        t.Press({1, 1, 0});
        t.MoveTo({3, 3, 0});
        ASSERT_TRUE(t.build->IsDragging());
        if (escape) t.host.input.PressKey(Key::Escape);
        else t.host.input.PressMouse(MouseButton::Right);
        t.Frame();
        EXPECT_FALSE(t.build->IsDragging());
        t.Release();
        EXPECT_TRUE(t.Marked().empty()) << (escape ? "Escape" : "right click");
        EXPECT_EQ(t.build->ActiveBuildItem(), t.Item("floor")) << "the item stays picked";
    }
}

// A line of two-cell beds goes down wherever a bed fits beside the one before, never over it.
TEST_F(BuildDrag, ObjectsAlongALineDoNotOverlap) {
    Open("bed");  // 1 x 2
    Press({1, 1, 0});
    MoveTo({1, 1, 0});
    MoveTo({1, 4, 0});
    Release();
    EXPECT_EQ(Marked(), Cells(Engine::CellsInRect({1, 1, 0}, {1, 4, 0}))) << "beds at y 1 and 3, each two cells";
    EXPECT_TRUE(BuildController::IsRealBlueprint(G().GetCell({1, 1, 0})));
    EXPECT_TRUE(BuildController::IsRealBlueprint(G().GetCell({1, 3, 0})));
    EXPECT_TRUE(BuildController::IsReservedFootprint(G().GetCell({1, 2, 0})));
}

}  // namespace Tolvaran::Construction::Testing
