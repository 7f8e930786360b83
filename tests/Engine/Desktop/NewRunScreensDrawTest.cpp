/*
 * Draws the screens a player passes through before a run, from main menu to loading, at several
 * window sizes and scales, and checks that their controls are on screen and visible. Each case
 * builds a fresh host and backend. Every screen is loaded and run for a few frames before its
 * rectangles and the last frame are read, because both come from drawing. The crew screen is also
 * stepped page by page, with its cards counted and its panels tested for overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Desktop/DesktopTestSupport.h"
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

// Touching the border is allowed: in a 1280 wide frame, x 1000 with w 280 passes. An empty
// rectangle fails.
bool Inside(const Rect& r, const FrameImage& frame) {
    return r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= frame.width && r.y + r.h <= frame.height;
}

// Strict comparisons let neighbours share an edge: spans 0 to 100 and 100 to 200 do not overlap,
// since 100 < 100 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Drawn means: on screen, and holding pixels unlike the window's backdrop.
void ExpectDrawn(const Widget& widget, const FrameImage& frame, const std::string& what) {
    const Rect& r = widget.screenRect;
    // A failed ASSERT leaves only this helper, which keeps the pixel reads below inside the frame
    // while the test goes on to other widgets.
    ASSERT_TRUE(Inside(r, frame)) << what << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    Rgb corner = PixelAt(frame, 1, 1);
    int unlike = 0;
    // Samples every second pixel each way, so a 100x40 widget gives 50 * 20 = 1000 samples, of
    // which at least five must differ from the corner.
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
        // GoogleTest calls this even after a failed SetUp, when the backend may not exist.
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
        // Dereferenced unchecked, so call it only after Show has loaded the scene that holds T.
        return *host->scenes.ActiveScene()->FindComponent<T>();
    }
    void Save(const std::string& name) {
        std::string reason;
        // Width 1280 at scale 1.5 gives newrun-menu-1280-15.png. Width and scale together differ
        // in every case below, so no case overwrites another's picture.
        std::string path = testing::TempDir() + "newrun-" + name + "-" + std::to_string(GetParam().width) + "-" +
                           std::to_string(static_cast<int>(GetParam().uiScale * 10)) + ".png";
        EXPECT_TRUE(backend->SaveScreenshot(path, reason)) << reason;
    }

    // Declared before the backend and so destroyed after it, as members go in reverse order.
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

    // Every candidate is reachable: on the one page, or on the pages the header steps through.
    Show("CrewSelection");
    auto& crew = Screen<UI::CrewSelectionController>();
    // Counts visible cards over all pages: a card on no page leaves the total short, one shown
    // twice takes it over.
    std::size_t seen = 0;
    for (int page = 0; page < crew.PageCount(); ++page) {
        crew.ShowPage(page);
        FrameLoopOptions loop;
        // The new page needs frames of its own, or the checks below would read the previous page's
        // picture.
        loop.maxFrames = 2;
        RunFrameLoop(*host, *backend, loop);
        const FrameImage& frame = backend->LastFrame();
        // Header and footer go in first, so failure messages number them 0 and 1 and the cards
        // from 2.
        std::vector<Rect> panels = {crew.header.screenRect, crew.footer.screenRect};
        for (const auto& card : crew.Cards()) {
            if (!card->panel.visible) continue;
            ++seen;
            ExpectDrawn(*card->portrait, frame, card->Data().name + " portrait");
            ExpectDrawn(*card->nameText, frame, card->Data().name + " name");
            const Rect& r = card->panel.screenRect;
            // Between the header and the footer, not merely beside them.
            EXPECT_GE(r.y, crew.header.screenRect.y + crew.header.screenRect.h) << card->Data().name << " on page " << page;
            EXPECT_LE(r.y + r.h, crew.footer.screenRect.y) << card->Data().name << " on page " << page;
            panels.push_back(r);
        }
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_TRUE(Inside(panels[i], frame)) << "panel " << i << " leaves the window on page " << page;
            for (std::size_t j = i + 1; j < panels.size(); ++j)
                EXPECT_FALSE(Overlap(panels[i], panels[j])) << i << " covers " << j << " on page " << page;
        }
        ExpectDrawn(*crew.confirmButton, frame, "Confirm");
        // Expected on the last page too, not only where another page follows.
        if (crew.PageCount() > 1) ExpectDrawn(*crew.nextPageButton, frame, "next page");
    }
    EXPECT_EQ(seen, crew.Cards().size());
    Save("crew");

    Show("Loading", 2);
    ExpectDrawn(*Screen<UI::LoadingScreenController>().progressBar, backend->LastFrame(), "progress bar");
    Save("loading");
}

// Dividing window by scale, 1600x900 at 2.0 leaves the least room, 800x450, against 853x480 for
// 1280x720 at 1.5.
INSTANTIATE_TEST_SUITE_P(WindowSizes, NewRunScreensDraw,
                         testing::Values(WindowCase{1280, 720, 1.0f}, WindowCase{1280, 720, 1.5f},
                                         WindowCase{1600, 900, 1.0f}, WindowCase{1600, 900, 2.0f},
                                         WindowCase{3840, 2160, 0.0f}));
