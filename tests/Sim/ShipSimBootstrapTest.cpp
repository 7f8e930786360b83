/*
 * Drives ShipSimBootstrap through its rebuilds: one at start, then one after the grid has been
 * quiet for 0.2 s of game time. The fixture owns the grid, the change event and the fakes, and the
 * bootstrap only gets pointers to them. Tests raise the event, step the host in small frames and
 * read the rebuild times that the fake oxygen model noted. The room records are shared, so what
 * the model writes is seen by the bootstrap as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Sim/ShipSimBootstrap.h"

using namespace Tolvaran;
using Sim::OverlayMode;

namespace {

Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.consoleLog = false;
    return s;
}

constexpr float kFrame = 1.0f / 64.0f;  // exact in binary, so frame times add up exactly

// Every Initialise call counts as one rebuild, so times.size() is the number of rebuilds so far,
// the one at start included. The host pointer must be set before the first of them, because the
// game time is read through it.
struct FakeOxygen : Agents::IRoomOxygen {
    void Initialise(Grid::GridData* g, Grid::RoomMap* r) override {
        grid = g;
        rooms = r;
        times.push_back(host->time.time);
    }
    float OxygenPerTileForRoom(int) const override { return 1.0f; }
    float AverageOxygenPerTile() const override { return 1.0f; }
    Engine::Host* host = nullptr;
    Grid::GridData* grid = nullptr;
    Grid::RoomMap* rooms = nullptr;
    std::vector<double> times;  // game time of every rebuild
};

struct FakeOverlay : Sim::IOverlayView {
    void Initialise(Grid::GridData*, Grid::RoomMap*) override { calls.push_back("init"); }
    void Redraw() override { calls.push_back("redraw"); }
    void SetMode(OverlayMode mode) override { calls.push_back("mode " + std::to_string(static_cast<int>(mode))); }
    std::vector<std::string> calls;
};

// A 3 x 3 room walled in on a 7 x 7 grid.
void BuildWalledRoom(Grid::GridData& grid) {
    // The loops cover a 5 x 5 block whose outer ring of 16 cells becomes wall, which leaves 25 -
    // 16 = 9 floor cells. The outermost rows and columns of the grid are not written.
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            grid.SetCell({x, y, 0}, x == 1 || x == 5 || y == 1 || y == 5 ? Grid::CellType::Wall : Grid::CellType::Floor);
}

struct ShipSimScene {
    // With wire false the component is created but gets no pointers, which is how the
    // missing-wiring test starts.
    explicit ShipSimScene(bool wire = true) : host(QuietHost()), grid({7, 7}, {0, 0, 0}) {
        log = std::make_shared<Engine::CapturingSink>();
        host.log.AddSink(log);
        oxygen.host = &host;
        BuildWalledRoom(grid);
        host.scenes.Register("Main", [&, wire](Engine::Scene& s) {
            bootstrap = &s.CreateObject("ShipSim").AddComponent<Sim::ShipSimBootstrap>();
            if (!wire) return;
            bootstrap->grid = &grid;
            bootstrap->gridChanged = &gridChanged;
            bootstrap->oxygenSim = &oxygen;
            bootstrap->overlayController = &overlay;
        });
        host.scenes.LoadScene("Main");
        host.Step(kFrame);  // Start: subscribes and rebuilds once
    }
    // The scene goes first: its bootstrap unsubscribes from the event the fixture owns.
    ~ShipSimScene() { host.scenes.UnloadAll(); }

    // Declared first, so it is destroyed last, after the event and the fakes. Without the unload
    // in the destructor, the bootstrap would unsubscribe from an event that is already gone.
    Engine::Host host;
    std::shared_ptr<Engine::CapturingSink> log;
    Grid::GridData grid;
    Engine::Event<> gridChanged;
    FakeOxygen oxygen;
    FakeOverlay overlay;
    Sim::ShipSimBootstrap* bootstrap = nullptr;
};

}  // namespace

// Compares addresses, not contents: the model must get the bootstrap's own room map, or oxygen
// written by one would be missed by the other. The overlay has to be initialised before it is
// redrawn.
TEST(ShipSimBootstrap, StartRebuildsAndHandsOnTheSharedRooms) {
    ShipSimScene scene;
    ASSERT_EQ(scene.oxygen.times.size(), 1u);
    EXPECT_EQ(scene.oxygen.grid, &scene.grid);
    EXPECT_EQ(scene.oxygen.rooms, &scene.bootstrap->Rooms());
    EXPECT_EQ(scene.overlay.calls, (std::vector<std::string>{"init", "redraw"}));
    ASSERT_EQ(scene.bootstrap->Rooms().size(), 1u);
    EXPECT_EQ(scene.bootstrap->Rooms().begin()->second.Volume(), 9);

    // Oxygen the model writes into the shared records survives the next rebuild.
    scene.oxygen.rooms->begin()->second.Oxygen = 4.5f;
    scene.bootstrap->RebuildAll();
    EXPECT_FLOAT_EQ(scene.bootstrap->Rooms().begin()->second.Oxygen, 4.5f);
}

TEST(ShipSimBootstrap, BurstOfChangesRebuildsOnceAfterTheQuietInterval) {
    ShipSimScene scene;
    double lastChange = 0.0;
    for (int i = 0; i < 10; ++i) {  // ten changes within 0.1 s
        scene.gridChanged.Raise();
        // Read before the step, so it holds the moment of the change and not the end of that
        // frame.
        lastChange = scene.host.time.time;
        scene.host.Step(0.01f);
    }
    while (scene.host.time.time < lastChange + 0.5) scene.host.Step(kFrame);
    ASSERT_EQ(scene.oxygen.times.size(), 2u);
    // The last change comes about 0.09 s after the first. A wait counted from the first change
    // would end near lastChange + 0.11 and fail here, so each change has to restart it. The small
    // tolerances are there because 0.01 s steps do not add up exactly.
    EXPECT_GE(scene.oxygen.times[1], lastChange + 0.2 - 1e-6);
    EXPECT_LT(scene.oxygen.times[1], lastChange + 0.2 + kFrame + 0.01);
    EXPECT_FALSE(scene.bootstrap->IsRebuildPending());
}

TEST(ShipSimBootstrap, ChangesWhilePausedRebuildAfterResuming) {
    ShipSimScene scene;
    scene.host.time.timeScale = 0.0f;
    scene.gridChanged.Raise();
    // These frames amount to about 1.56 s of real time, far beyond the quiet interval, yet game
    // time stands still and the rebuild stays pending.
    for (int i = 0; i < 100; ++i) scene.host.Step(kFrame);
    EXPECT_EQ(scene.oxygen.times.size(), 1u);
    EXPECT_TRUE(scene.bootstrap->IsRebuildPending());

    scene.host.time.timeScale = 1.0f;
    double resumedAt = scene.host.time.time;
    while (scene.host.time.time < resumedAt + 0.5) scene.host.Step(kFrame);
    ASSERT_EQ(scene.oxygen.times.size(), 2u);
    // No tolerance is needed, as the frames are exact: 12 of them give 0.1875 s and 13 give
    // 0.203125 s, which lies between 0.2 and 0.215625.
    EXPECT_GE(scene.oxygen.times[1], resumedAt + 0.2);
    EXPECT_LE(scene.oxygen.times[1], resumedAt + 0.2 + kFrame);
}

// Start has already run in the constructor, so the explicit rebuild and five more frames give each
// message a chance to repeat. The total of two also shows that the unset oxygen model and overlay
// log no error.
TEST(ShipSimBootstrap, MissingWiringIsReportedOnce) {
    ShipSimScene scene(false);
    scene.bootstrap->RebuildAll();
    for (int i = 0; i < 5; ++i) scene.host.Step(kFrame);
    EXPECT_EQ(scene.log->CountText("ShipSimBootstrap: gridChanged not assigned."), 1);
    EXPECT_EQ(scene.log->CountText("ShipSimBootstrap: grid not assigned."), 1);
    EXPECT_EQ(scene.log->Count(Engine::LogLevel::Error), 2);
}
