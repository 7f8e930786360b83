/*
 * Runs new games frame by frame to check how a run begins and how the objectives card judges the
 * growing ship. NewRun owns a host with a data folder of its own; Open chooses whether a player is
 * at the controls before it loads the scene, and Frames moves time on. The first two tests watch
 * the pause and its prompt. The last two hand made-up rooms to ReadShipProgress and change the
 * room map or a door between checks, so a different answer can be traced to that change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/RoomData.h"
#include "Scenes/GameSceneFixtures.h"
#include "Sim/GameTimeController.h"
#include "Sim/ShipSimBootstrap.h"
#include "UI/ObjectivesCardUI.h"
#include "UI/RunStartPause.h"

using namespace Tolvaran;

namespace {

// At this step 30 frames make half a second and 60 a full one.
constexpr float kDt = 1.0f / 60.0f;

// A window's run is recorded into the data folder: a folder of the test's own, not the player's.
Engine::HostSettings RunStartHostSettings() {
    Engine::HostSettings settings = Scenes::Testing::QuietGameHostSettings(7);
    // The process id keeps test processes running at the same time out of each other's folder,
    // which NewRun's destructor deletes.
    settings.dataDir = (std::filesystem::temp_directory_path() / ("skyvane_run_start_" + std::to_string(::getpid()))).string();
    return settings;
}

struct NewRun {
    Engine::Host host{RunStartHostSettings()};
    // A destructor's body runs before the members are destroyed, so the host can still tell which
    // folder to remove.
    ~NewRun() { std::filesystem::remove_all(host.files.DataDir()); }
    Engine::Scene* scene = nullptr;

    void Open(bool playerAtControls) {
        host.playerAtControls = playerAtControls;
        scene = Scenes::Testing::OpenNewRunGameScene(host);
        ASSERT_NE(scene, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host.Step(kDt);
    }
    Sim::GameTimeController& Time() { return *Sim::GameTimeController::Instance(host); }
    UI::ObjectivesCardUI& Card() { return *scene->FindComponent<UI::ObjectivesCardUI>(); }
    int CrewPlaced() {
        int placed = 0;
        for (const auto& entry : scene->FindComponent<Agents::CrewManager>()->CrewRuntime()) placed += entry.Pawn != nullptr;
        return placed;
    }
};

TEST(RunStart, ANewRunInAWindowWaitsPausedWithItsCardUntilThePlayerStartsIt) {
    NewRun run;
    run.Open(true);
    run.Frames(30);
    EXPECT_TRUE(run.Time().IsPaused());
    EXPECT_GT(run.CrewPlaced(), 0) << "the crew stand on the ship before the pause";
    // Thirty frames step half a second, so a clock under 0.25 shows that game time stopped part
    // way while the frames went on.
    EXPECT_LT(run.host.time.time, 0.25) << "only the moment the crew take to come aboard has passed";
    const double pausedAt = run.host.time.time;
    EXPECT_TRUE(run.Card().panel.visible);
    ASSERT_TRUE(run.Card().startPrompt->visible);
    EXPECT_EQ(run.Card().startPrompt->text, "Paused: press Space (or \u25B6) to start");
    run.Frames(60);
    EXPECT_DOUBLE_EQ(run.host.time.time, pausedAt) << "nothing moves while it waits";

    run.host.input.PressKey(Engine::Key::Space);
    run.Frames(1);
    run.host.input.ReleaseKey(Engine::Key::Space);
    run.Frames(2);
    EXPECT_FALSE(run.Time().IsPaused());
    EXPECT_FALSE(run.Card().startPrompt->visible) << "the prompt goes once the game runs";
    EXPECT_GT(run.host.time.time, pausedAt);

    run.Time().Pause();  // a later pause is the player's own: no prompt comes back
    run.Frames(2);
    EXPECT_FALSE(run.Card().startPrompt->visible);
}

TEST(RunStart, AScriptedOrHeadlessRunStartsRunning) {
    NewRun run;
    run.Open(false);
    run.Frames(30);
    EXPECT_FALSE(run.Time().IsPaused());
    EXPECT_FALSE(run.Card().startPrompt->visible);
    EXPECT_FALSE(run.scene->FindComponent<UI::RunStartPause>()->IsWaiting());
}

// A sealed room of the given cells, or one open to space.
Grid::RoomData Room(int id, std::initializer_list<Engine::CellCoord> cells, bool leaks) {
    Grid::RoomData room;
    room.Id = id;
    room.Cells = cells;
    std::sort(room.Cells.begin(), room.Cells.end(), Grid::CellRowOrderLess{});
    room.LeaksToSpace = leaks;
    return room;
}

TEST(RunStart, TheGrowTheShipLineTicksOnceASealedRoomReachesBeyondTheStartingFloor) {
    NewRun run;
    run.Open(false);
    run.Frames(5);
    auto& build = *run.scene->FindComponent<Construction::BuildController>();
    Grid::EnclosureCache hull;
    const UI::StartFloor start;  // the 7 x 7 at (0, 0)
    struct Case {
        const char* name;
        Grid::RoomMap rooms;
        bool grown;
    };
    // The starting floor spans 0 to 6 on both axes, so (6, 6) is still on it while (7, 3), (3, -2)
    // and (0, 7) lie beyond. The room that reaches (7, 3) leaks, so it does not count as growth.
    const Case cases[] = {
        {"the starting floor sealed", {{0, Room(0, {{0, 0, 0}, {6, 6, 0}}, false)}}, false},
        {"floor beyond it still open to space", {{0, Room(0, {{0, 0, 0}, {7, 3, 0}}, true)}}, false},
        {"a sealed room beyond it", {{0, Room(0, {{0, 0, 0}, {6, 6, 0}}, false)}, {1, Room(1, {{3, -2, 0}}, false)}}, true},
        {"the starting room grown by a row", {{0, Room(0, {{0, 0, 0}, {0, 7, 0}}, false)}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI::ReadShipProgress(build, hull, &c.rooms, start).grewBeyondStart, c.grown) << c.name;

    // The card reads the scene's own rooms: a new ship has not grown.
    run.Card().Refresh();
    // rfind with position 0 can match only at the start of the text, so this is a prefix test and
    // whatever follows on the line is free to vary.
    EXPECT_EQ(run.Card().lines[3]->text.rfind("[ ] Grow the ship: lay floor outside the airlock", 0), 0u)
        << run.Card().lines[3]->text;
    // Writes a sealed room into the scene's own map under id 9. No frame runs before Refresh, so
    // it is the card's fresh read that picks the room up.
    run.scene->FindComponent<Sim::ShipSimBootstrap>()->Rooms()[9] = Room(9, {{3, -2, 0}}, false);
    run.Card().Refresh();
    EXPECT_EQ(run.Card().lines[3]->text.rfind("[x] Grow the ship", 0), 0u) << run.Card().lines[3]->text;
}

// The shelter line stays ticked while an extension's floor lies open outside the sealed rooms:
// it asks for a room that holds air and an airtight door, not for a hull closed everywhere.
TEST(RunStart, TheShelterLineAsksForASealedRoomAndAnAirtightDoor) {
    NewRun run;
    run.Open(false);
    run.Frames(5);
    auto& build = *run.scene->FindComponent<Construction::BuildController>();
    Grid::EnclosureCache hull;
    const UI::StartFloor start;
    const Grid::RoomMap sealedAndOpenFloor = {{0, Room(0, {{0, 0, 0}, {6, 6, 0}}, false)},
                                              {1, Room(1, {{3, 8, 0}, {4, 8, 0}}, true)}};
    const Grid::RoomMap onlyOpenFloor = {{0, Room(0, {{0, 0, 0}, {6, 6, 0}}, true)}};
    EXPECT_FALSE(UI::ReadShipProgress(build, hull, &sealedAndOpenFloor, start).sealedWithAirlock) << "no airtight door yet";

    // The door is written straight into the top row of the starting floor. The rooms stay the same
    // across this edit, so the door alone turns the answer from false to true.
    Grid::CellData door = build.Grid()->GetCell({3, 6, 0});
    door.Object = Grid::ObjectType::Door;
    door.DoorAirTight = true;
    build.Grid()->OverwriteCellData({3, 6, 0}, door);
    EXPECT_TRUE(UI::ReadShipProgress(build, hull, &sealedAndOpenFloor, start).sealedWithAirlock)
        << "a sealed room beside an extension's open floor";
    // The door is still there but now no room is sealed, so an airtight door by itself is not
    // enough.
    EXPECT_FALSE(UI::ReadShipProgress(build, hull, &onlyOpenFloor, start).sealedWithAirlock) << "nothing holds air";
}

}  // namespace
