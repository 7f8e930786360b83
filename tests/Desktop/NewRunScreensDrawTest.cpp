/*
 * Walks through the menu, setup, crew and loading scenes in a headless window and checks the
 * pixels of the frames that come out. For each scene, Show loads it and runs a few frames, Screen
 * fetches its controller, and ExpectDrawn compares a widget's rectangle with the captured frame.
 * Rectangles and pixels are only meaningful after those frames have run. The same walk is repeated
 * for each window case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Desktop/DesktopTestSupport.h"
#include "Engine/Scene.h"
#include "Scenes/Scenes.h"
#include "UI/NewRun/CrewSelectionController.h"
#include "UI/NewRun/LoadingScreenController.h"
#include "UI/NewRun/MainMenuController.h"
#include "UI/NewRun/NewGameSetupController.h"

using namespace Tolvaran;
using namespace Tolvaran::Engine;
using namespace DesktopTest;

namespace {

struct WindowCase {
    int width;
    int height;
    float uiScale;  // 0: chosen from the window, as the game does
};

// A width or height of zero fails, so a widget that was never laid out does not count as inside.
// Touching the right or bottom edge is allowed.
bool Inside(const Rect& r, const FrameImage& frame) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= frame.width && r.y + r.h <= frame.height;
}

// The comparisons are strict, so panels that merely touch do not overlap: one ending at x 100 and
// one starting there give 100 < 100, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Drawn means: on screen, and holding pixels unlike the window's backdrop.
void ExpectDrawn(const Widget& widget, const FrameImage& frame, const std::string& what) {
    const Rect& r = widget.screenRect;
    // A failure returns from this helper before any pixel outside the frame is read; the calling
    // test carries on.
    ASSERT_TRUE(Inside(r, frame)) << what << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    Rgb corner = PixelAt(frame, 1, 1);
    int unlike = 0;
    // Steps of two look at about a quarter of the pixels: a 100 by 40 widget gives 50 x 20 = 1000
    // samples, of which five must differ.
    for (int y = static_cast<int>(r.y); y < r.y + r.h; y += 2)
        for (int x = static_cast<int>(r.x); x < r.x + r.w; x += 2) unlike += ColourDistance(PixelAt(frame, x, y), corner) > 40;
    EXPECT_GT(unlike, 4) << what << " looks empty";
}

class NewRunScreensDraw : public testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        UseHeadlessSdlDrivers();
        host = std::make_unique<Host>(QuietHost());
        DesktopSettings window;
        window.width = GetParam().width;
        window.height = GetParam().height;
        window.uiScale = GetParam().uiScale;
        backend = std::make_unique<DesktopBackend>(window);
        std::string reason;
        ASSERT_TRUE(backend->Init(*host, reason)) << reason;
        Scenes::RegisterAllScenes(*&host->scenes);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when the assertion on Init ended SetUp early.
        if (backend) backend->Shutdown();
    }
    void Show(const std::string& scene, int frames = 3) {
        ASSERT_TRUE(host->scenes.LoadScene(scene));
        FrameLoopOptions loop;
        loop.maxFrames = frames;
        RunFrameLoop(*host, *backend, loop);
    }
    template <typename T>
    T& Screen() {
        // The active scene must hold a T, because the result is dereferenced unchecked. Call it
        // after Show.
        return *host->scenes.ActiveScene()->FindComponent<T>();
    }
    void Save(const std::string& name) {
        std::string reason;
        // The width keeps the window cases from overwriting each other, as in newrun-menu-1280.png
        // and newrun-menu-1600.png.
        std::string path = testing::TempDir() + "newrun-" + name + "-" + std::to_string(GetParam().width) + ".png";
        EXPECT_TRUE(backend->SaveScreenshot(path, reason)) << reason;
    }

    // Members are destroyed in reverse order, so the backend goes before the host it was
    // initialised with.
    std::unique_ptr<Host> host;
    std::unique_ptr<DesktopBackend> backend;
};

}  // namespace

TEST_P(NewRunScreensDraw, EveryScreenFitsAndDrawsItsControls) {
    Show("MainMenu");
    auto& menu = Screen<UI::MainMenuController>();
    for (const Button* b : {menu.newGameButton, menu.continueButton, menu.quitButton})
        ExpectDrawn(*b, backend->LastFrame(), b->text);
    Save("menu");

    Show("NewGameSetup");
    auto& setup = Screen<UI::NewGameSetupController>();
    ExpectDrawn(*setup.seedInput, backend->LastFrame(), "seed field");
    ExpectDrawn(*setup.difficultyDropdown, backend->LastFrame(), "difficulty");
    ExpectDrawn(*setup.mapSizeDropdown, backend->LastFrame(), "map size");
    ExpectDrawn(*setup.nextButton, backend->LastFrame(), "Next");
    ExpectDrawn(*setup.backButton, backend->LastFrame(), "Back");
    Save("setup");

    Show("CrewSelection");
    auto& crew = Screen<UI::CrewSelectionController>();
    const FrameImage& frame = backend->LastFrame();
    std::vector<Rect> panels = {crew.header.screenRect, crew.footer.screenRect};
    for (const auto& card : crew.Cards()) {
        ExpectDrawn(*card->portrait, frame, card->Data().name + " portrait");
        ExpectDrawn(*card->selectButton, frame, card->Data().name + " select");
        ExpectDrawn(*card->skillBars[0], frame, card->Data().name + " skill bar");
        panels.push_back(card->panel.screenRect);
    }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_TRUE(Inside(panels[i], frame)) << "panel " << i << " leaves the window";
        // Starting at i + 1 tests each pair once and never a panel against itself; five panels
        // would make ten pairs.
        for (std::size_t j = i + 1; j < panels.size(); ++j) EXPECT_FALSE(Overlap(panels[i], panels[j])) << i << " covers " << j;
    }
    ExpectDrawn(*crew.confirmButton, frame, "Confirm");
    Save("crew");

    Show("Loading", 2);
    ExpectDrawn(*Screen<UI::LoadingScreenController>().progressBar, backend->LastFrame(), "progress bar");
    Save("loading");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, NewRunScreensDraw,
                         testing::Values(WindowCase{1280, 720, 0.0f}, WindowCase{1600, 900, 1.0f}));
