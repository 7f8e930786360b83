/*
 * Runs the desktop backend on headless drivers and checks what reaches the frame, the input state
 * and the screenshot files. Tests load a scene, run a fixed number of frames, and then compare
 * pixels of the last frame with positions taken from widget rectangles or from the camera. Those
 * positions depend on frames having run, so the order is load, run, measure. Input is set on the
 * host between runs and takes effect in the frames that follow. One test leaves the fixture aside
 * to see how the backend behaves when it cannot open a window.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Engine/Desktop/DesktopTestSupport.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Scenes/Scenes.h"
#include "UI/NewRun/MainMenuController.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;
using namespace DesktopTest;

namespace {

class DesktopRender : public testing::Test {
protected:
    // The driver choice has to come before Init, which opens the window. No scenes are registered
    // here; each test adds the ones it needs.
    void SetUp() override {
        UseHeadlessSdlDrivers();
        host = std::make_unique<Host>(QuietHost());
        backend = std::make_unique<DesktopBackend>(SmallWindow());
        std::string reason;
        ASSERT_TRUE(backend->Init(*host, reason)) << reason;
    }
    void TearDown() override {
        if (backend) backend->Shutdown();
    }

    // Host and backend live on between calls, so a test can change input or scene state and then
    // run just enough frames to see the effect.
    void RunFrames(int frames) {
        FrameLoopOptions loop;
        loop.maxFrames = frames;
        RunFrameLoop(*host, *backend, loop);
    }

    std::unique_ptr<Host> host;
    std::unique_ptr<DesktopBackend> backend;
};

UI::MainMenuController* LoadMainMenu(Host& host) {
    Scenes::RegisterAllScenes(host.scenes);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function returning
    // void. Callers check the returned pointer for null instead.
    EXPECT_TRUE(host.scenes.LoadScene("MainMenu"));
    return host.scenes.ActiveScene() ? host.scenes.ActiveScene()->FindComponent<UI::MainMenuController>() : nullptr;
}

Vec2 CentreOf(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

}  // namespace

TEST_F(DesktopRender, MainMenuDrawsItsThreeButtons) {
    UI::MainMenuController* menu = LoadMainMenu(*host);
    ASSERT_NE(menu, nullptr);
    RunFrames(3);  // a new ImGui window shows from its second frame
    const FrameImage& frame = backend->LastFrame();
    ASSERT_EQ(frame.width, 800);
    ASSERT_EQ(frame.height, 450);
    EXPECT_FALSE(host->Audio().IsSilent());  // the mixer opened on the dummy sound driver

    Rgb background = PixelAt(frame, 3, 3);
    const Button* buttons[] = {menu->newGameButton, menu->continueButton, menu->quitButton};
    // Below any valid top, so even a first button at y 0 passes the order check.
    float lastTop = -1;
    for (const Button* b : buttons) {
        const Rect& r = b->screenRect;
        ASSERT_GT(r.w, 100) << b->text;
        ASSERT_GT(r.h, 20) << b->text;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= frame.width && r.y + r.h <= frame.height) << b->text;
        EXPECT_GT(r.y, lastTop) << b->text << " is not below the button before it";
        lastTop = r.y;
        int unlike = 0, bright = 0, total = 0;
        // The two-pixel inset leaves the button's rim out of the counts. A 200 by 40 button gives
        // 196 x 36 = 7056 samples: an active face needs more than 5644 of them unlike the
        // background, a greyed one more than 141.
        for (int y = static_cast<int>(r.y) + 2; y < r.y + r.h - 2; ++y)
            for (int x = static_cast<int>(r.x) + 2; x < r.x + r.w - 2; ++x) {
                Rgb p = PixelAt(frame, x, y);
                ++total;
                unlike += ColourDistance(p, background) > 30;
                bright += p.r > 170 && p.g > 170 && p.b > 170;  // the caption
            }
        if (!b->interactable) {
            // Continue with no saved run: drawn greyed out, its caption still there to read.
            EXPECT_GT(unlike, total / 50) << b->text << ": the greyed button is missing";
            continue;
        }
        EXPECT_GT(unlike, total * 8 / 10) << b->text << ": the button face is missing";
        EXPECT_GT(bright, 20) << b->text << ": the caption is missing";
        Rgb face = PixelAt(frame, r.x + 6, r.y + r.h / 2);
        EXPECT_GT(face.b, face.r) << b->text << ": the face is not the blue button colour";
    }
    const Rect& panel = menu->panel.screenRect;
    EXPECT_TRUE(panel.Contains(CentreOf(menu->newGameButton->screenRect)));
}

TEST_F(DesktopRender, ClickingAButtonRunsItAndRaisesTheClickEvent) {
    UI::MainMenuController* menu = LoadMainMenu(*host);
    ASSERT_NE(menu, nullptr);
    int clicks = 0;
    host->buttonClicked.Subscribe([&clicks] { ++clicks; });
    // The button rectangles are filled in by drawing, so frames must run before the mouse can be
    // aimed at one.
    RunFrames(2);

    // An empty corner first, to show that the pointer flag starts out false and that the move onto
    // the button is what sets it.
    host->input.SetMousePosition({2, 2});
    RunFrames(1);
    EXPECT_FALSE(host->input.PointerOverInterface());

    host->input.SetMousePosition(CentreOf(menu->quitButton->screenRect));
    RunFrames(2);
    EXPECT_TRUE(host->input.PointerOverInterface());
    EXPECT_TRUE(menu->quitButton->hovered);
    EXPECT_FALSE(menu->newGameButton->hovered);
    // Hovering alone must not quit; only the click below may.
    EXPECT_FALSE(host->QuitRequested());

    // Press and release each get their own frame, so the interface sees the button go down and
    // then come up. Setting both before a single frame would leave no held state to see.
    host->input.PressMouse(MouseButton::Left);
    RunFrames(1);
    host->input.ReleaseMouse(MouseButton::Left);
    RunFrames(1);
    EXPECT_TRUE(host->QuitRequested());
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopRender, NonInteractableButtonsIgnoreClicks) {
    UI::MainMenuController* menu = LoadMainMenu(*host);
    ASSERT_NE(menu, nullptr);
    // Set before the first frame, so the button is never drawn as active.
    menu->quitButton->interactable = false;
    RunFrames(2);
    host->input.SetMousePosition(CentreOf(menu->quitButton->screenRect));
    RunFrames(2);
    host->input.PressMouse(MouseButton::Left);
    RunFrames(1);
    host->input.ReleaseMouse(MouseButton::Left);
    RunFrames(1);
    EXPECT_FALSE(host->QuitRequested());
    EXPECT_TRUE(menu->quitButton->hovered);  // hover (for tooltips) still works when greyed
}

namespace {

// A camera over a tiny world: tiles and sprites in plain colours, so the frame can be read back.
struct ProbeWorld {
    Camera2D* camera = nullptr;
    GridLayout* grid = nullptr;

    // The grid must exist before the first call to Layer, which hands it to every tile layer. Tile
    // coordinates name a cell's lower left corner, so cell (2, 1) has its centre at (2.5, 1.5),
    // where the test samples it.
    void Build(Scene& scene) {
        camera = &scene.CreateObject("Camera").AddComponent<Camera2D>();
        // Half the visible height in world units: 10 units over 450 pixels give 45 pixels per
        // unit.
        camera->orthographicSize = 5.0f;
        camera->background = {0.0f, 0.0f, 0.0f, 1.0f};
        // Off the origin, so a projection that ignored the camera's position would miss the
        // sampled spots.
        camera->SetPosition({0.5f, 0.25f});
        grid = &scene.CreateObject("Grid").AddComponent<GridLayout>();
        grid->cellSize = 1.0f;

        auto& tiles = Layer(scene, 0);
        tiles.SetTile({2, 1, 0}, Tile{"solid", {1, 0, 0, 1}, 0});
        tiles.SetTile({-4, -3, 0}, Tile{"conduit/power/1", Color::White(), 90});  // arm turned to the west
        auto& tinted = Layer(scene, 1);
        tinted.color = {0, 1, 0, 1};
        tinted.SetTile({1, -3, 0}, "solid");  // white tile times a green layer
        auto& hidden = Layer(scene, 2);
        hidden.visible = false;
        hidden.SetTile({-2, 2, 0}, "solid");
        auto& under = Layer(scene, 200);  // drawn over the sprite below, by sorting order
        under.SetTile({3, -2, 0}, Tile{"solid", {1, 1, 0, 1}, 0});

        Sprite(scene, {-2.5f, -1.5f}, {0, 0, 1, 1}, 100);
        // Shares its spot with the yellow tile on layer 200. If sorting order were ignored and
        // this sprite came out on top, the sample would read magenta.
        Sprite(scene, {3.5f, -1.5f}, {1, 0, 1, 1}, 100);
    }

    TileLayer& Layer(Scene& scene, int order) {
        auto& layer = scene.CreateObject("Layer").AddComponent<TileLayer>();
        layer.layout = grid;
        layer.sortingOrder = order;
        return layer;
    }

    void Sprite(Scene& scene, Vec2 at, Color tint, int order) {
        auto& object = scene.CreateObject("Sprite");
        object.position = at;
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.picture = "solid";
        sprite.tint = tint;
        sprite.sortingOrder = order;
    }
};

}  // namespace

TEST_F(DesktopRender, TilesAndSpritesAppearWhereTheCameraSays) {
    ProbeWorld world;
    // The lambda holds a reference to world and fills it when LoadScene runs, so the camera
    // pointer is null until then.
    host->scenes.Register("Probe", [&world](Scene& scene) { world.Build(scene); });
    host->scenes.LoadScene("Probe");
    RunFrames(2);
    const FrameImage& frame = backend->LastFrame();
    ASSERT_FALSE(frame.Empty());
    // WorldToScreen works from this size, so the positions below are right only if it matches the
    // frame.
    EXPECT_EQ(world.camera->viewportSize, Vec2(800, 450));

    struct Case {
        const char* what;
        Vec2 world;
        Rgb expected;
    };
    const Case cases[] = {
        {"red tile", {2.5f, 1.5f}, {255, 0, 0}},
        {"tile colour times layer colour", {1.5f, -2.5f}, {0, 255, 0}},
        {"sprite", {-2.5f, -1.5f}, {0, 0, 255}},
        {"later layer over the sprite", {3.5f, -1.5f}, {255, 255, 0}},
        {"hidden layer", {-1.5f, 2.5f}, {0, 0, 0}},
        {"empty space", {0.5f, 0.5f}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Screen y grows downwards. The red tile lies 2 units right of and 1.25 above the camera,
        // which gives x = 400 + 90 = 490 and y = 225 - 56.25 = 168.75.
        Vec2 p = world.camera->WorldToScreen(c.world);
        Rgb got = PixelAt(frame, p.x, p.y);
        // Space may carry a faint star; everything else must be the exact colour.
        EXPECT_LE(ColourDistance(got, c.expected), c.expected.r + c.expected.g + c.expected.b == 0 ? 160 : 6)
            << c.what << " at " << p.x << "," << p.y << " is " << got.r << "," << got.g << "," << got.b;
    }

    // The turned wire: its arm leaves the cell to the west and nothing goes north.
    float ppu = world.camera->PixelsPerWorldUnit();
    // Cell (-4, -3) reaches up to y -2, so this is its upper left corner. Three pixels in from the
    // left at half height lies on the west arm; three pixels down at half width is where an
    // unturned arm would be.
    Vec2 cellTopLeft = world.camera->WorldToScreen({-4.0f, -2.0f});
    Rgb west = PixelAt(frame, cellTopLeft.x + 3, cellTopLeft.y + ppu * 0.5f);
    Rgb north = PixelAt(frame, cellTopLeft.x + ppu * 0.5f, cellTopLeft.y + 3);
    EXPECT_TRUE(west.r > 180 && west.g > 150 && west.b < 110) << west.r << "," << west.g << "," << west.b;
    EXPECT_LT(north.r + north.g + north.b, 160);
}

// A world text's backdrop box is drawn behind it, and a text that asks for a least zoom is
// left out when the view is zoomed out further than that.
TEST_F(DesktopRender, WorldTextsDrawTheirBackdropAndHideWhenZoomedFarOut) {
    // Filled in by the scene builder, so it may be used only after LoadScene.
    Camera2D* camera = nullptr;
    host->scenes.Register("Labels", [&camera](Scene& scene) {
        camera = &scene.CreateObject("Camera").AddComponent<Camera2D>();
        camera->background = {0, 0, 0, 1};
        auto& label = scene.CreateObject("Label").AddComponent<TextLabel>();
        label.text = "88";
        label.fontSize = 20.0f;
        label.backdrop = {1.0f, 0.0f, 0.0f, 1.0f};
        label.minPixelsPerUnit = 20.0f;
    });
    host->scenes.LoadScene("Labels");
    // Looks at 17 x 9 = 153 points around p in the newest frame. The text covers part of the box,
    // so the caller asks for more than 10 red points, not for all of them.
    auto redAround = [&](Vec2 p) {
        int red = 0;
        for (int dy = -12; dy <= 12; dy += 3)
            for (int dx = -24; dx <= 24; dx += 3) {
                const Rgb c = PixelAt(backend->LastFrame(), p.x + dx, p.y + dy);
                red += c.r > 200 && c.g < 60 && c.b < 60;
            }
        return red;
    };
    struct Case {
        float orthographicSize;
        bool shown;
    };
    // Only the zoom changes between the two cases. Size 5 gives 450 / 10 = 45 pixels per unit,
    // above the label's minimum of 20; size 20 gives 450 / 40 = 11.25, below it.
    for (const Case c : {Case{5.0f, true}, Case{20.0f, false}}) {
        camera->orthographicSize = c.orthographicSize;
        RunFrames(2);
        const int red = redAround(camera->WorldToScreen({0.0f, 0.0f}));
        if (c.shown) EXPECT_GT(red, 10) << camera->PixelsPerWorldUnit() << " px per unit";
        else EXPECT_EQ(red, 0) << camera->PixelsPerWorldUnit() << " px per unit";
    }
}

TEST_F(DesktopRender, ScreenshotsAreWrittenAsPngOrBmp) {
    LoadMainMenu(*host);
    RunFrames(2);
    struct Case {
        std::string file;
        std::string magic;
    };
    // The first bytes of each format. The capitals in shot.BMP also check that the extension is
    // matched regardless of case.
    const Case cases[] = {{"shot.png", "\x89PNG"}, {"shot.BMP", "BM"}};
    for (const auto& c : cases) {
        std::string path = testing::TempDir() + c.file;
        // Removes a file left by an earlier run, so the bytes read below come from this save.
        std::remove(path.c_str());
        std::string reason;
        ASSERT_TRUE(backend->SaveScreenshot(path, reason)) << reason;
        std::ifstream in(path, std::ios::binary);
        // Sized to the expected signature and filled with zeros, so a file that cannot be read
        // fails the comparison.
        std::string head(c.magic.size(), '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, c.magic) << c.file;
    }
    std::string reason;
    // A folder that does not exist makes the write fail, and the reason has to name the path.
    EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-dir/shot.png", reason));
    EXPECT_NE(reason.find("/nonexistent-dir/shot.png"), std::string::npos) << reason;
}

TEST(DesktopInit, FailsWithSdlsReasonWhenNoWindowCanOpen) {
    UseHeadlessSdlDrivers();
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returns.
    std::string previous = getenv("SDL_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", "no_such_video_driver", 1);
    Host host(QuietHost());
    DesktopBackend backend(SmallWindow());
    std::string reason;
    bool opened = backend.Init(host, reason);
    // The environment belongs to the whole process, so the old driver goes back before anything
    // else runs.
    setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(backend.PollEvents(host));  // nothing to poll; the loop would stop at once
    backend.Render(host);                    // and drawing is a no-op, not a crash
    EXPECT_TRUE(backend.LastFrame().Empty());
}
