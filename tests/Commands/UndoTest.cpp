#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Commands/CommandQueue.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Scenes/GameSceneFixtures.h"
#include "UI/BuildDockUI.h"
#include "Zones/ZoneManager.h"

using namespace Tolvaran;
using Commands::CommandKind;
using Engine::CellCoord;

namespace {

struct Outcome {
    bool carriedOut = false;
    std::string reason;
};

// The real game scene with its own data folder (a load needs a save there).
struct Planning {
    Engine::Host host{Settings()};
    Engine::Scene& scene;
    Commands::CommandQueue& queue;
    Construction::BuildController& build;
    Zones::ZoneManager& zones;

    Planning()
        : scene(*Scenes::Testing::OpenNewRunGameScene(host)),
          queue(*scene.FindComponent<Commands::CommandQueue>()),
          build(*scene.FindComponent<Construction::BuildController>()),
          zones(*scene.FindComponent<Zones::ZoneManager>()) {
        Frames(5);  // the starting floor is laid
    }
    ~Planning() { std::filesystem::remove_all(host.files.DataDir()); }
    static Engine::HostSettings Settings() {
        Engine::HostSettings settings = Scenes::Testing::QuietGameHostSettings(5);
        settings.dataDir = (std::filesystem::temp_directory_path() / ("skyvane_undo_" + std::to_string(::getpid()))).string();
        return settings;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host.Step(0.05f);
    }
    Outcome Do(Commands::Command command) {
        Outcome outcome;
        queue.Queue(std::move(command), [&outcome](bool carriedOut, const std::string& reason) {
            outcome = {carriedOut, reason};
        });
        Frames(1);
        return outcome;
    }
    Outcome Do(CommandKind kind) {
        Commands::Command command;
        command.kind = kind;
        return Do(command);
    }
    const Grid::CellData& Cell(CellCoord c) const { return build.Grid()->PeekCell(c); }
    bool WallBlueprint(CellCoord c) const { return Cell(c).HasBlueprint && Cell(c).BlueprintItemId == "wall"; }
    int WallBlueprints(int x, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += WallBlueprint({x, y, 0});
        return n;
    }
    int WallsBuilt(int x, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y) n += Cell({x, y, 0}).Type == Grid::CellType::Wall;
        return n;
    }
};

Commands::Command Area(CommandKind kind, CellCoord from, CellCoord to) {
    Commands::Command c;
    c.kind = kind;
    c.from = from;
    c.to = to;
    return c;
}

Commands::Command Wall(CellCoord from, CellCoord to) {
    Commands::Command c = Area(CommandKind::Place, from, to);
    c.item = "wall";
    return c;
}

}  // namespace

// Placing, a zone, a priority and a cancel, then the crew build part of the wall; each undo
// takes back the latest step by the game's own rules and what was built stays.
TEST(Undo, TakesBackAMixedSequenceAndLeavesWhatWasBuilt) {
    Planning p;
    EXPECT_EQ(p.queue.History().NextUndoText(), "");
    ASSERT_TRUE(p.Do(Wall({-1, 0, 0}, {-1, 6, 0})).carriedOut);
    ASSERT_EQ(p.WallBlueprints(-1, 0, 6), 7);
    EXPECT_EQ(p.queue.History().NextUndoText(), "placing Hull Wall (7)");

    Commands::Command cargo = Area(CommandKind::PaintZone, {1, 1, 0}, {3, 1, 0});
    cargo.zone = "Cargo";
    ASSERT_TRUE(p.Do(cargo).carriedOut);
    EXPECT_TRUE(p.zones.HasZone({2, 1, 0}, Zones::ZoneType::Cargo));
    EXPECT_EQ(p.queue.History().NextUndoText(), "painting Cargo on 3 cells");

    const int priorityBefore = p.Cell({-1, 0, 0}).BlueprintPriority;
    Commands::Command urgent = Area(CommandKind::SetPriority, {-1, 0, 0}, {-1, 1, 0});
    urgent.priority = Commands::kMaxPriority;
    ASSERT_NE(priorityBefore, Commands::kMaxPriority);
    ASSERT_TRUE(p.Do(urgent).carriedOut);
    EXPECT_EQ(p.Cell({-1, 0, 0}).BlueprintPriority, Commands::kMaxPriority);

    ASSERT_TRUE(p.Do(Area(CommandKind::Cancel, {-1, 5, 0}, {-1, 6, 0})).carriedOut);
    EXPECT_EQ(p.WallBlueprints(-1, 5, 6), 0);
    EXPECT_EQ(p.queue.History().NextUndoText(), "cancelling 2 blueprints");

    // The crew start on the wall: let them finish a few cells of it.
    Commands::Command fast;
    fast.kind = CommandKind::Speed;
    fast.speed = 4.0f;
    p.Do(fast);
    for (int i = 0; i < 20000 && p.WallsBuilt(-1, 0, 4) < 2; ++i) p.Frames(1);
    const int built = p.WallsBuilt(-1, 0, 4);
    ASSERT_GE(built, 2) << "the crew built part of the wall";
    ASSERT_LT(built, 5) << "and not all of it yet";

    // A take-down order on a built wall, undone first: the order goes, the wall stays.
    CellCoord builtCell{-1, 0, 0};
    for (int y = 0; y <= 4; ++y)
        if (p.Cell({-1, y, 0}).Type == Grid::CellType::Wall) builtCell = {-1, y, 0};
    ASSERT_TRUE(p.Do(Area(CommandKind::Deconstruct, builtCell, builtCell)).carriedOut);
    ASSERT_TRUE(p.Cell(builtCell).HasBlueprint);
    ASSERT_EQ(p.Cell(builtCell).BlueprintType, Jobs::TaskType::Deconstruct);
    EXPECT_EQ(p.queue.History().NextUndoText(), "ordering 1 cell taken down");
    EXPECT_TRUE(p.Do(CommandKind::Undo).carriedOut);
    EXPECT_FALSE(p.Cell(builtCell).HasBlueprint);
    EXPECT_EQ(p.Cell(builtCell).Type, Grid::CellType::Wall);

    EXPECT_TRUE(p.Do(CommandKind::Undo).carriedOut);  // the cancel
    EXPECT_EQ(p.WallBlueprints(-1, 5, 6), 2);
    EXPECT_TRUE(p.Do(CommandKind::Undo).carriedOut);  // the priority, on the blueprints still standing
    for (int y = 0; y <= 1; ++y)
        if (p.WallBlueprint({-1, y, 0})) { EXPECT_EQ(p.Cell({-1, y, 0}).BlueprintPriority, priorityBefore); }
    EXPECT_TRUE(p.Do(CommandKind::Undo).carriedOut);  // the zone
    EXPECT_FALSE(p.zones.HasZone({2, 1, 0}, Zones::ZoneType::Cargo));
    EXPECT_EQ(p.queue.History().NextUndoText(), "placing Hull Wall (7)");
    EXPECT_TRUE(p.Do(CommandKind::Undo).carriedOut);  // the placement
    EXPECT_EQ(p.WallBlueprints(-1, 0, 6), 0) << "every blueprint left is cancelled";
    EXPECT_GE(p.WallsBuilt(-1, 0, 6), built) << "built walls stay";

    const Outcome nothing = p.Do(CommandKind::Undo);
    EXPECT_FALSE(nothing.carriedOut);
    EXPECT_EQ(nothing.reason, "nothing to undo");

    // Redo places the wall again where it may still stand: not over what the crew built.
    const int standing = p.WallsBuilt(-1, 0, 6);
    EXPECT_TRUE(p.Do(CommandKind::Redo).carriedOut);
    EXPECT_EQ(p.WallBlueprints(-1, 0, 6) + standing, 7);
    EXPECT_TRUE(p.Do(CommandKind::Redo).carriedOut);  // the zone again
    EXPECT_TRUE(p.zones.HasZone({2, 1, 0}, Zones::ZoneType::Cargo));

    // A new planning command: what was left to redo is gone.
    ASSERT_TRUE(p.Do(Wall({7, 0, 0}, {7, 2, 0})).carriedOut);
    const Outcome noRedo = p.Do(CommandKind::Redo);
    EXPECT_FALSE(noRedo.carriedOut);
    EXPECT_EQ(noRedo.reason, "nothing to redo");
}

// A command that changes nothing is no step; a load starts the history afresh.
TEST(Undo, KeepsOnlyStepsThatChangedSomethingAndALoadClearsThem) {
    Planning p;
    ASSERT_TRUE(p.Do(Area(CommandKind::Cancel, {20, 20, 0}, {22, 22, 0})).carriedOut);
    EXPECT_FALSE(p.queue.History().CanUndo()) << "nothing stood there to cancel";
    ASSERT_TRUE(p.Do(Wall({-1, 0, 0}, {-1, 2, 0})).carriedOut);
    ASSERT_TRUE(p.Do(CommandKind::Save).carriedOut);
    ASSERT_TRUE(p.Do(Wall({7, 0, 0}, {7, 2, 0})).carriedOut);
    ASSERT_TRUE(p.queue.History().CanUndo());
    const Outcome loaded = p.Do(CommandKind::Load);
    ASSERT_TRUE(loaded.carriedOut) << loaded.reason;
    EXPECT_FALSE(p.queue.History().CanUndo());
    EXPECT_EQ(p.Do(CommandKind::Undo).reason, "nothing to undo");
    EXPECT_EQ(p.WallBlueprints(-1, 0, 2), 3) << "the saved blueprints are back and stay";
}

// In the window: Ctrl+Z and Ctrl+Y go through the commands, and the dock's hint line names what
// Ctrl+Z would undo.
TEST(Undo, CtrlZAndCtrlYInTheWindowAndTheDocksHintLine) {
    Planning p;
    auto* dock = p.scene.FindComponent<UI::BuildDockUI>();
    ASSERT_NE(dock, nullptr);
    auto hint = [&] {
        const std::string& text = dock->activeItemText->text;
        return text.substr(text.rfind('\n') + 1);
    };
    p.Frames(1);
    EXPECT_EQ(hint(), "Ctrl+Z: nothing to undo");
    ASSERT_TRUE(p.Do(Wall({-1, 0, 0}, {-1, 2, 0})).carriedOut);
    p.Frames(1);
    EXPECT_EQ(hint(), "Ctrl+Z undoes placing Hull Wall (3)");

    auto press = [&](Engine::Key key) {
        p.host.input.PressKey(Engine::Key::LeftControl);
        p.host.input.PressKey(key);
        p.Frames(1);  // read and queued
        p.host.input.ReleaseKey(key);
        p.host.input.ReleaseKey(Engine::Key::LeftControl);
        p.Frames(1);  // carried out
    };
    press(Engine::Key::Z);
    EXPECT_EQ(p.WallBlueprints(-1, 0, 2), 0);
    EXPECT_EQ(hint(), "Ctrl+Z: nothing to undo");
    press(Engine::Key::Y);
    EXPECT_EQ(p.WallBlueprints(-1, 0, 2), 3);
    EXPECT_EQ(hint(), "Ctrl+Z undoes placing Hull Wall (3)");
}
