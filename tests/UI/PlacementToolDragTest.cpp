// Placing by pointer: a click of any length places one item, a drag covers its shape and
// places on release, the ghosts and the note show the whole area and its cost before, and
// Escape or a right click lets go of a drag unplaced.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CellDrag.h"
#include "UI/PlacementToolFixture.h"

namespace Tolvaran::UI::Testing {

namespace {

using Construction::BuildController;
using Core::ResourceType;
using Engine::CellCoord;
using Engine::Key;
using Engine::MouseButton;

struct BuildDrag : PlacementToolFixture {
    void TestBody() override {}
    void Open(const std::string& item) {
        LoadWithTool();
        FloorRect(0, 0, 12, 12);
        Hold(item);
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
    EXPECT_FALSE(tool->IsDragging());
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
        EXPECT_EQ(Cells(t.tool->PreviewCells()), Cells(c.expected)) << c.item;
        EXPECT_NE(t.tool->PointerNote().find(std::to_string(c.expected.size()) + " x "), std::string::npos)
            << c.item << ": " << t.tool->PointerNote();
        t.Release();
        EXPECT_EQ(t.Marked(), Cells(c.expected)) << c.item << (c.shift ? " with Shift" : "");
        EXPECT_TRUE(t.tool->PreviewCells().size() <= 1u) << "only the pointer's ghost is left";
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
    const std::string note = tool->PointerNote();
    EXPECT_NE(note.find("8 x Hull Wall: 16 alloys"), std::string::npos) << note;
    EXPECT_NE(note.find("short by 11 alloys"), std::string::npos) << note;
    EXPECT_NE(note.find("Esc or right-click cancels"), std::string::npos) << note;
    // A blueprint inside the outline's way is refused and counted apart.
    host.input.ReleaseKey(Key::LeftShift);
    tool->CancelDrag();
    ASSERT_TRUE(Designate("wall", {1, 0, 0}));
    host.input.ReleaseMouse(MouseButton::Left);
    Frame();
    Press({0, 0, 0});
    MoveTo({2, 0, 0});
    EXPECT_NE(tool->PointerNote().find("2 x Hull Wall: 4 alloys"), std::string::npos) << tool->PointerNote();
    EXPECT_NE(tool->PointerNote().find("1 refused (The Hull Wall is planned here already)"), std::string::npos)
        << tool->PointerNote();
}

TEST_F(BuildDrag, EscapeOrARightClickCancelsTheDrag) {
    for (bool escape : {true, false}) {
        BuildDrag t;
        t.Open("floor");
        t.Press({1, 1, 0});
        t.MoveTo({3, 3, 0});
        ASSERT_TRUE(t.tool->IsDragging());
        if (escape) t.host.input.PressKey(Key::Escape);
        else t.host.input.PressMouse(MouseButton::Right);
        t.Frame();
        EXPECT_FALSE(t.tool->IsDragging());
        t.Release();
        EXPECT_TRUE(t.Marked().empty()) << (escape ? "Escape" : "right click");
        EXPECT_EQ(t.tool->ActiveItem(), t.Item("floor")) << "the item stays picked";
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

// A drag is placed as one stroke: every placement announced, the blueprints revalidated once,
// when it is let go (over the interface too).
TEST_F(BuildDrag, ADragPlacesAndRevalidatesOnceWhenReleased) {
    withCrew = true;
    Open("wall");
    PlaceCrew({{10, 10, 0}});
    Stack(ResourceType::Alloys, 3, {0, 0, 0});
    Stack(ResourceType::Alloys, 4, {11, 0, 0});
    Engine::Input& input = host.input;
    input.SetMousePosition(ScreenOf({2, 5, 0}));
    input.PressMouse(Engine::MouseButton::Left);
    Frame();
    input.SetMousePosition(ScreenOf({3, 5, 0}));
    Frame();
    input.SetMousePosition(ScreenOf({4, 5, 0}));
    Frame();
    EXPECT_FALSE(G().GetCell({2, 5, 0}).HasBlueprint) << "the drag is still held";
    gridChanges = 0;
    // Let go over the interface: the drag is placed all the same, as one stroke.
    host.input.SetPointerOverInterface(true);
    input.ReleaseMouse(Engine::MouseButton::Left);
    Frame();
    for (int x = 2; x <= 4; ++x) EXPECT_TRUE(G().GetCell({x, 5, 0}).HasBlueprint) << x;
    EXPECT_EQ(gridChanges, 6) << "each placement's mark and announcement";
    EXPECT_EQ(Tasks(Jobs::TaskType::HaulResource).size(), 3u) << "revalidated at the stroke's end";
}

}  // namespace Tolvaran::UI::Testing
