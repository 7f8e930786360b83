/*
 * Checks what each overlay mode paints over the ship, using a small scene built in code with real
 * tile layers, labels and an overlay controller. A test fills the grid and room map, hands them to
 * the overlay, switches the mode, and reads back tile colours, layer visibility and label text.
 * The overlay works on pointers to the test's own grid and rooms, so later edits to them show up
 * at the next mode change or label refresh. Utility modes also draw from a separate utility grid
 * and a catalogue of devices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Grid/GridFixture.h"
#include "UI/OverlayController.h"
#include "UI/RoomOxygenLabels.h"
#include "UI/UiFixture.h"

using namespace Tolvaran;
using Engine::CellCoord;
using Engine::Color;
using UI::OverlayMode;

namespace {

// Four floor cells in a row, each in the room the test gives it, and a wall.
struct OverlayScene {
    Engine::Host host{UI::Testing::QuietHost()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    // Cells x 0 to 3 on row y 0 are floor and x 4 is the wall.
    Grid::GridData grid = Grid::Testing::GridFromMap({"....#"});
    Grid::RoomMap rooms;
    // These pointers are filled in when the scene is built and refer to components the scene owns.
    Engine::TileLayer* tint = nullptr;
    Engine::TileLayer* water = nullptr;
    Engine::TileLayer* waste = nullptr;
    Engine::TileLayer* power = nullptr;
    Engine::TextLabel* labelTemplate = nullptr;
    UI::OverlayController* overlay = nullptr;

    // Passing false builds the same scene with a screen-space label template, which the labels
    // component reports.
    explicit OverlayScene(bool worldSpaceTemplate = true) {
        // The sink goes in before the scene loads, so that messages logged while the scene comes
        // up are caught.
        host.log.AddSink(log);
        // The callback runs inside LoadScene below and writes through this, so the OverlayScene
        // must stay at its address.
        host.scenes.Register("T", [this, worldSpaceTemplate](Engine::Scene& s) {
            auto layer = [&s](const char* name) { return &s.CreateObject(name).AddComponent<Engine::TileLayer>(); };
            tint = layer("Tint");
            water = layer("Water");
            waste = layer("Waste");
            power = layer("Power");
            labelTemplate = &s.CreateObject("LabelTemplate").AddComponent<Engine::TextLabel>();
            labelTemplate->worldSpace = worldSpaceTemplate;
            // The label test expects this size on the room labels, which shows that they take it
            // from the template.
            labelTemplate->fontSize = 19.0f;
            auto& labels = s.CreateObject("Labels").AddComponent<UI::RoomOxygenLabels>();
            labels.labelTemplate = labelTemplate;
            overlay = &s.CreateObject("Overlay").AddComponent<UI::OverlayController>();
            overlay->overlayTileLayer = tint;
            overlay->waterTileLayer = water;
            overlay->wasteTileLayer = waste;
            overlay->powerTileLayer = power;
            overlay->roomOxygenLabels = &labels;
        });
        host.scenes.LoadScene("T");
    }

    // Cell x goes into room `ids[x]` (-1: none); rooms get the given oxygen per cell.
    void SetRooms(const std::vector<int>& ids, const std::map<int, float>& oxygenPerTile) {
        // Rebuilds the room map from nothing. Unlike overlay->SetRooms(), which switches the mode,
        // this prepares data and leaves the mode as it is.
        rooms.clear();
        for (int x = 0; x < static_cast<int>(ids.size()); ++x) {
            Grid::CellData cd = grid.GetCell({x, 0, 0});
            cd.RoomId = ids[x];
            // The cell was changed in a local copy, so it has to be written back for the grid to
            // have the new room id.
            grid.OverwriteCellData({x, 0, 0}, cd);
            if (ids[x] >= 0) {
                rooms[ids[x]].Id = ids[x];
                rooms[ids[x]].Cells.push_back({x, 0, 0});
            }
        }
        // Scales the amount per cell by the room's volume: 0.405 in a two-cell room stores 0.81.
        // Rooms without an entry get none.
        for (auto& [id, room] : rooms) room.Oxygen = oxygenPerTile.count(id) ? oxygenPerTile.at(id) * room.Volume() : 0.0f;
        // Called after each rebuild so that the overlay brings its labels in line with the new
        // rooms.
        overlay->Initialise(&grid, &rooms);
    }

    // Gives the clear colour for a cell without a tile, so tests that must tell a missing tile
    // from a clear one use HasTile.
    Color TintAt(int x) const { return tint->GetTile({x, 0, 0}) ? tint->GetTile({x, 0, 0})->color : Color::Clear(); }
    // 1/64 is exact in binary floating point, so 64 steps add up to one second without drift.
    void Step(float dt = 1.0f / 64.0f) { host.Step(dt); }
};

// For colours that come out of blending, where exact equality is too strict. A NaN channel fails
// every comparison and so never counts as near.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f &&
           std::fabs(a.a - b.a) < 1e-5f;
}

}  // namespace

TEST(Overlay, FunctionKeysPickTheOverlay) {
    OverlayScene scene;
    struct Case {
        Engine::Key key;
        Sim::OverlayMode mode;
    };
    // The order matters: F4 must leave the Oxygen mode that F3 set. No rooms have been handed over
    // either, so keys must work before Initialise.
    const Case cases[] = {{Engine::Key::F2, Sim::OverlayMode::Rooms},
                          {Engine::Key::F3, Sim::OverlayMode::Oxygen},
                          {Engine::Key::F4, Sim::OverlayMode::Oxygen},  // not an overlay key
                          {Engine::Key::F1, Sim::OverlayMode::None}};
    for (const Case& c : cases) {
        scene.host.input.PressKey(c.key);
        scene.Step();
        scene.host.input.ReleaseKey(c.key);
        EXPECT_EQ(scene.overlay->Mode(), c.mode);
    }
}

TEST(Overlay, RoomsAreTintedByIdModuloSixAndRoomlessFloorFaintly) {
    OverlayScene scene;
    // With six colours, 7 % 6 is 1, while 0 and 12 both give 0 and share the first colour.
    scene.SetRooms({7, -1, 0, 12}, {});
    scene.overlay->SetRooms();
    EXPECT_EQ(scene.TintAt(0), UI::OverlayController::kRoomColors[1]) << "room 7 takes the second colour";
    EXPECT_EQ(scene.TintAt(1), (Color{1.0f, 1.0f, 1.0f, 0.2f}));
    EXPECT_EQ(scene.TintAt(2), UI::OverlayController::kRoomColors[0]);
    EXPECT_EQ(scene.TintAt(3), UI::OverlayController::kRoomColors[0]);
    EXPECT_FALSE(scene.tint->HasTile({4, 0, 0})) << "walls are not tinted";
    EXPECT_EQ(scene.tint->GetTile({0, 0, 0})->picture, scene.overlay->overlayTile);
}

TEST(Overlay, OxygenRunsFromRedToGreenAndUnknownRoomsArePale) {
    OverlayScene scene;
    float nan = std::numeric_limits<float>::quiet_NaN();
    scene.SetRooms({0, 1, 2, 5}, {{0, 0.5f}, {1, nan}, {2, 3.0f}});
    // Erased after SetRooms, so the grid cell still carries id 5. It must come out pale white, not
    // red like a known room without oxygen.
    scene.rooms.erase(5);  // a cell whose room the map no longer holds
    scene.overlay->SetOxygen();
    // Half way between red (1, 0.3, 0.3) and green (0.3, 1, 0.3) is 0.65 in both channels.
    EXPECT_TRUE(Near(scene.TintAt(0), {0.65f, 0.65f, 0.3f, 0.35f}));
    EXPECT_TRUE(Near(scene.TintAt(1), {1.0f, 0.3f, 0.3f, 0.35f})) << "not-a-number counts as no oxygen";
    EXPECT_TRUE(Near(scene.TintAt(2), {0.3f, 1.0f, 0.3f, 0.35f})) << "clamped to full";
    EXPECT_EQ(scene.TintAt(3), (Color{1.0f, 1.0f, 1.0f, 0.15f}));
}

TEST(Overlay, EachUtilityModeShowsOnlyItsOwnLayerAndNoneClearsTheTint) {
    OverlayScene scene;
    scene.SetRooms({0, 0, 0, 0}, {});
    struct Case {
        OverlayMode mode;
        bool water, waste, power;
    };
    const Case cases[] = {
        {OverlayMode::Water, true, false, false},
        {OverlayMode::Waste, false, true, false},
        {OverlayMode::Power, false, false, true},
        {OverlayMode::Rooms, false, false, false},
    };
    // The modes follow each other on one scene, so each row also checks that the layer shown
    // before was hidden again.
    for (const Case& c : cases) {
        scene.overlay->SetMode(c.mode);
        EXPECT_EQ(scene.overlay->Mode(), c.mode);
        EXPECT_EQ(scene.water->visible, c.water);
        EXPECT_EQ(scene.waste->visible, c.waste);
        EXPECT_EQ(scene.power->visible, c.power);
    }
    scene.overlay->SetPower();
    // No utility grid is set here, so nothing is painted over the dimmed floor.
    EXPECT_EQ(scene.TintAt(0), UI::OverlayController::kUtilityDim) << "the ship is dimmed under the wires";
    scene.overlay->SetNone();
    EXPECT_TRUE(scene.tint->Tiles().empty());
}

TEST(Overlay, RoomLabelsShowOxygenAtTheRoomCentreOnlyInTheOxygenMode) {
    OverlayScene scene;
    // 40.5 and 12.5 percent lie midway between whole numbers, and the labels show the lower one.
    scene.SetRooms({3, 3, 4, 4}, {{3, 0.405f}, {4, 0.125f}});
    auto* labels = scene.overlay->roomOxygenLabels;
    ASSERT_NE(labels->LabelFor(3), nullptr) << "labels are made for every room";
    EXPECT_FALSE(labels->LabelFor(3)->visible);
    EXPECT_FALSE(scene.labelTemplate->Object().ActiveSelf()) << "the template stays out of sight";

    scene.overlay->SetOxygen();
    Engine::TextLabel* room3 = labels->LabelFor(3);
    EXPECT_TRUE(room3->visible);
    EXPECT_EQ(room3->text, "40%");
    EXPECT_EQ(labels->LabelFor(4)->text, "12%");
    EXPECT_EQ(room3->Object().position, (Engine::Vec2{1.0f, 0.5f}));  // mean of x 0 and 1, plus half a cell
    EXPECT_FLOAT_EQ(room3->fontSize, 19.0f);

    // Oxygen changes reach the labels on the refresh timer, which runs on game time.
    scene.rooms[3].Oxygen = 2.0f * 0.9f;
    // With the time scale at 0, a full second of steps passes without game time moving, so the old
    // text must stay.
    scene.host.time.timeScale = 0.0f;
    for (int i = 0; i < 64; ++i) scene.Step();
    EXPECT_EQ(room3->text, "40%");
    scene.host.time.timeScale = 1.0f;
    // 40 steps are 0.625 s of game time, so the refresh interval must not be longer than that.
    for (int i = 0; i < 40; ++i) scene.Step();
    EXPECT_EQ(room3->text, "90%");

    // A rebuild without room 4 hides its label; leaving the mode hides them all.
    scene.SetRooms({3, 3, -1, -1}, {{3, 0.5f}});
    // The label of a vanished room is hidden but can still be looked up.
    EXPECT_FALSE(labels->LabelFor(4)->visible);
    // room3 was fetched before the rebuild, so a room that remains must keep the same label
    // object.
    EXPECT_TRUE(room3->visible);
    scene.overlay->SetRooms();
    EXPECT_FALSE(room3->visible);
}

TEST(Overlay, AScreenSpaceLabelTemplateIsReportedOnceAndTheLabelsComponentIsMadeWhenMissing) {
    OverlayScene scene(false);
    EXPECT_EQ(scene.log->CountText("RoomOxygenLabels: labelTemplate is a screen-space text; room labels need a world-space text."), 1);

    // A second host whose scene holds only the overlay, so the labels component can come from
    // nowhere but the overlay itself.
    Engine::Host host(UI::Testing::QuietHost());
    UI::OverlayController* overlay = nullptr;
    host.scenes.Register("T", [&overlay](Engine::Scene& s) { overlay = &s.CreateObject("Overlay").AddComponent<UI::OverlayController>(); });
    host.scenes.LoadScene("T");
    ASSERT_NE(overlay->roomOxygenLabels, nullptr);
    EXPECT_FALSE(overlay->roomOxygenLabels->Visible());
}

namespace {

// A catalogue of one powered device.
struct LampCatalogue : Construction::IBuildItemLookup {
    Construction::BuildItemSO lamp;
    LampCatalogue() {
        lamp.id = "lamp";
        lamp.isDevice = true;
        lamp.powerPorts = 15;
    }
    // Returns null for an unknown id. The pointer leads into this object, so the catalogue must
    // outlive its use by the overlay.
    const Construction::BuildItemSO* FindBuildItemById(const std::string& id) const override {
        return id == lamp.id ? &lamp : nullptr;
    }
};

}  // namespace

TEST(Overlay, UtilityModesTintEachNetworkMarkItsDevicesAndShowLooseConduitsInRed) {
    OverlayScene scene;
    scene.SetRooms({0, 0, 0, 0}, {});
    LampCatalogue catalogue;
    // Reaches beyond the single row of ship cells, so marks at y 2, 5 and 6 can't be mistaken for
    // floor tint.
    Grid::UtilityGridData layer({8, 8}, {0, 0, 0});
    layer.SetWire({0, 2, 0}, "wire");  // network 1: a wire and a lamp
    layer.SetDevice({1, 2, 0}, "lamp", 0);
    layer.SetWire({4, 2, 0}, "wire");  // network 2: the same, further along
    layer.SetDevice({5, 2, 0}, "lamp", 0);
    layer.SetWire({0, 5, 0}, "wire");  // a loose wire piece
    layer.SetDevice({4, 5, 0}, "lamp", 0);  // a lamp on nothing
    layer.SetSupplyPipe({2, 6, 0}, "pipe");  // another kind: not in the power overlay
    layer.SetWire({6, 0, 0}, "wire");  // a loose piece found before any network
    scene.overlay->utilityGrid = &layer;
    scene.overlay->catalogue = &catalogue;

    scene.overlay->SetPower();
    // Dereferences the tile, so it may only be asked about cells that are expected to be marked.
    auto at = [&](int x, int y) { return scene.tint->GetTile({x, y, 0})->color; };
    const Color first = at(0, 2), firstDevice = at(1, 2), second = at(4, 2);
    // Alpha is set to 0 on both sides to compare hue alone, since devices and wires of one network
    // differ in alpha.
    EXPECT_NE((Color{first.r, first.g, first.b, 0}), (Color{second.r, second.g, second.b, 0}))
        << "two networks, two tints";
    EXPECT_EQ((Color{first.r, first.g, first.b, 0}), (Color{firstDevice.r, firstDevice.g, firstDevice.b, 0}));
    // Index 0 must go to the network at (0, 2): the loose wire at (6, 0) is met earlier but must
    // not use up a colour.
    const Color power = UI::UtilityOverlayTint::NetworkColor(Sim::UtilityNetworkUtil::NetKind::Power, 0);
    EXPECT_EQ((Color{first.r, first.g, first.b, 0}), (Color{power.r, power.g, power.b, 0}))
        << "the first network that links something takes the power overlay's own colour";
    EXPECT_GT(firstDevice.a, first.a) << "devices are marked more strongly than wires";
    EXPECT_EQ(scene.tint->GetTile({1, 2, 0})->picture, scene.overlay->deviceFrameTile) << "a device is framed";
    EXPECT_EQ(scene.tint->GetTile({0, 2, 0})->picture, scene.overlay->overlayTile) << "a wire is filled";
    for (CellCoord loose : {CellCoord{0, 5, 0}, CellCoord{4, 5, 0}, CellCoord{6, 0, 0}}) {
        const Color c = at(loose.x, loose.y);
        EXPECT_EQ((Color{c.r, c.g, c.b, 0}), (Color{1.0f, 0.2f, 0.2f, 0})) << loose.x;
    }
    EXPECT_FALSE(scene.tint->HasTile({2, 6, 0}));

    // Changing the mode swaps the marks: the pipe appears and the wires go, though the utility
    // grid itself is unchanged.
    scene.overlay->SetWater();
    EXPECT_TRUE(scene.tint->HasTile({2, 6, 0}));
    EXPECT_FALSE(scene.tint->HasTile({0, 2, 0}));
    scene.overlay->SetRooms();
    EXPECT_FALSE(scene.tint->HasTile({2, 6, 0})) << "other modes tint only floors";
}
