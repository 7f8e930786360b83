/*
 * Drives a panel through the frame loop under headless drivers, checking where its widgets land
 * and how they answer the pointer, then tests two sizing functions against plain tables. The
 * fixture loads a scene with one component whose panel carries the widgets, and runs two frames so
 * that they have screen rectangles before a test starts. Tests then change input or panel flags,
 * and must run further frames before reading the result.
 */
#include <gtest/gtest.h>

#include "Engine/Desktop/DesktopTestSupport.h"
#include "Engine/Camera2D.h"
#include "Engine/Component.h"
#include "Engine/Desktop/DesktopWindow.h"
#include "Engine/Desktop/UiTheme.h"
#include "Engine/Scene.h"
#include "Engine/Widgets.h"

using namespace Tolvaran::Engine;
using namespace DesktopTest;

namespace {

// A component that owns one panel of every widget kind.
class WidgetSampler : public Component {
public:
    // Held by value while the scene is given its address, so OnDestroy must take it out of the
    // scene before this component goes away.
    Panel panel;
    Label* label = nullptr;
    Label* hiddenLabel = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Dropdown* dropdown = nullptr;
    TextField* field = nullptr;
    Image* image = nullptr;
    Button* pictureButton = nullptr;
    ListView* list = nullptr;
    Button* rowButton = nullptr;

    WidgetSampler() {
        panel.title = "Sampler";
        panel.anchor = Anchor::TopRight;
        panel.offset = {10, 10};
        label = &panel.Add<Label>("label");
        label->text = "Oxygen 21%";
        hiddenLabel = &panel.Add<Label>("hidden");
        hiddenLabel->text = "never shown";
        hiddenLabel->visible = false;
        toggle = &panel.Add<Toggle>("toggle");
        toggle->text = "Auto harvest";
        slider = &panel.Add<Slider>("slider");
        slider->width = 160;
        slider->maxValue = 10;
        slider->wholeNumbers = true;
        dropdown = &panel.Add<Dropdown>("dropdown");
        dropdown->options = {"Easy", "Normal", "Hard"};
        dropdown->width = 160;
        field = &panel.Add<TextField>("field");
        field->placeholder = "Seed";
        field->width = 160;
        image = &panel.Add<Image>("image");
        image->picture = "object/battery";
        pictureButton = &panel.Add<Button>("pictureButton");
        pictureButton->picture = "ui/pause";
        pictureButton->text = "Pause";
        // Joins the line of the widget added just before it, the image, so the order of these Add
        // calls matters.
        pictureButton->sameLine = true;
        list = &panel.Add<ListView>("list");
        list->height = 90;
        list->width = 220;
        for (int i = 0; i < 2; ++i) {
            auto row = std::make_unique<WidgetGroup>();
            auto& b = row->Add<Button>("row");
            b.text = "Row " + std::to_string(i);
            // Moving the unique_ptr into the list leaves the row itself where it is on the heap,
            // so this pointer stays good. Keeping the second row makes the click test prove that
            // the right row is hit, not merely the first.
            if (i == 1) rowButton = &b;
            list->rows.push_back(std::move(row));
        }
    }
    void Awake() override { GetScene().AddPanel(&panel); }
    void OnDestroy() override { GetScene().RemovePanel(&panel); }
};

class PanelDrawing : public testing::Test {
protected:
    void SetUp() override {
        UseHeadlessSdlDrivers();
        host = std::make_unique<Host>(QuietHost());
        backend = std::make_unique<DesktopBackend>(SmallWindow());
        std::string reason;
        ASSERT_TRUE(backend->Init(*host, reason)) << reason;
        // The builder sets sampler, which is null until the scene is built; tests may use it only
        // because SetUp loads the scene and runs frames first.
        host->scenes.Register("Sampler", [this](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera2D>();
            sampler = &scene.CreateObject("Sampler").AddComponent<WidgetSampler>();
        });
        host->scenes.LoadScene("Sampler");
        Run(2);
    }
    void TearDown() override {
        if (backend) backend->Shutdown();
    }
    void Run(int frames) {
        FrameLoopOptions loop;
        loop.maxFrames = frames;
        RunFrameLoop(*host, *backend, loop);
    }
    // The pointer rests on the spot for two frames before the press, and press and release fall in
    // separate frames, so the interface sees the button down before it sees it up.
    void ClickAt(Vec2 p) {
        host->input.SetMousePosition(p);
        Run(2);
        host->input.PressMouse(MouseButton::Left);
        Run(1);
        host->input.ReleaseMouse(MouseButton::Left);
        Run(1);
    }
    static Vec2 Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

    std::unique_ptr<Host> host;
    std::unique_ptr<DesktopBackend> backend;
    WidgetSampler* sampler = nullptr;
};

}  // namespace

TEST_F(PanelDrawing, EveryVisibleWidgetGetsAScreenRectInsideItsPanel) {
    const Rect& panel = sampler->panel.screenRect;
    // Stops here if the panel was never laid out, as the position checks below would then mean
    // nothing.
    ASSERT_GT(panel.w, 0);
    EXPECT_NEAR(panel.x + panel.w, 800 - 10, 1.0);  // top-right anchor, 10 px in
    EXPECT_NEAR(panel.y, 10, 1.0);
    const Widget* shown[] = {sampler->label, sampler->toggle, sampler->slider, sampler->dropdown, sampler->field,
                             sampler->image, sampler->pictureButton, sampler->list, sampler->rowButton};
    for (const Widget* w : shown) {
        EXPECT_GT(w->screenRect.w, 0) << w->id;
        // Tests only the top left corner, one pixel in, so a widget lying flush with the panel's
        // edge still counts as inside.
        EXPECT_TRUE(panel.Contains({w->screenRect.x + 1, w->screenRect.y + 1})) << w->id;
    }
    EXPECT_EQ(sampler->hiddenLabel->screenRect.w, 0);
    EXPECT_NEAR(sampler->slider->screenRect.w, 160, 2.0);  // width is honoured
    // sameLine puts the picture button beside the image.
    EXPECT_NEAR(sampler->pictureButton->screenRect.y, sampler->image->screenRect.y, 8.0);
    EXPECT_GT(sampler->pictureButton->screenRect.x, sampler->image->screenRect.x + sampler->image->screenRect.w);
}

TEST_F(PanelDrawing, ClicksReachTogglesAndListRows) {
    int toggled = 0, rowClicks = 0, soundClicks = 0;
    // The uneven steps keep errors from cancelling out: on then off gives 1 - 100 = -99, on twice
    // gives 2, and only a single switch to on gives 1.
    sampler->toggle->onValueChanged.Subscribe([&toggled](bool on) { toggled += on ? 1 : -100; });
    sampler->rowButton->onClick.Subscribe([&rowClicks] { ++rowClicks; });
    host->buttonClicked.Subscribe([&soundClicks] { ++soundClicks; });

    ClickAt({sampler->toggle->screenRect.x + 8, Centre(sampler->toggle->screenRect).y});
    EXPECT_TRUE(sampler->toggle->isOn);
    EXPECT_EQ(toggled, 1);
    EXPECT_EQ(soundClicks, 0);  // only buttons make the click sound

    ClickAt(Centre(sampler->rowButton->screenRect));
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(soundClicks, 1);
}

TEST_F(PanelDrawing, HiddenPanelsAreNotDrawnAndDoNotCatchThePointer) {
    // Taken while the label still has a rectangle. The pointer does not move again, so hiding the
    // panel is what changes the later results.
    Vec2 inside = Centre(sampler->label->screenRect);
    host->input.SetMousePosition(inside);
    Run(2);
    EXPECT_TRUE(host->input.PointerOverInterface());
    EXPECT_TRUE(sampler->label->hovered);
    sampler->panel.visible = false;
    Run(2);
    EXPECT_EQ(sampler->panel.screenRect.w, 0);
    EXPECT_FALSE(host->input.PointerOverInterface());
    EXPECT_FALSE(sampler->label->hovered);
}

TEST_F(PanelDrawing, AModalPanelBlocksTheWholeWorld) {
    host->input.SetMousePosition({5, 440});  // far from the panel
    Run(2);
    EXPECT_FALSE(host->input.PointerOverInterface());
    // The pointer stays outside the panel's rectangle, so the flag alone makes it count as over
    // the interface.
    sampler->panel.modal = true;
    Run(1);
    EXPECT_TRUE(host->input.PointerOverInterface());
}

TEST(UiScale, FollowsTheWindowHeight) {
    struct Case {
        float height, scale;
    };
    // The scale is height / 900, held between 0.75 and 3.0: 1440 gives 1.6, while 480 would give
    // 0.53 and is raised to 0.75, and 10000 would give 11.1 and is cut to 3.0.
    const Case cases[] = {{900, 1.0f}, {2160, 2.4f}, {1440, 1.6f}, {1080, 1.2f}, {480, 0.75f}, {10000, 3.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AutoUiScale(c.height), c.scale) << c.height;
}

TEST(WindowSize, ShrinksToFitTheDisplayKeepingItsShape) {
    struct Case {
        int width, height, displayWidth, displayHeight, fitWidth, fitHeight;
    };
    // The smaller of the two ratios decides. For 1366x740 they are 0.854 and 0.822, so the height
    // wins, and 1600 * 740 / 900 = 1315.6 is cut to 1315, not rounded up. For 1280x1024 the width
    // wins with 0.8, giving 1280x720.
    const Case cases[] = {
        {1600, 900, 1920, 1080, 1600, 900},  // fits: unchanged
        {1600, 900, 1366, 740, 1315, 740},   // a laptop's usable area
        {1600, 900, 1280, 1024, 1280, 720},
        {1600, 900, 0, 0, 1600, 900},        // no display size known
    };
    for (const auto& c : cases) {
        // FitToDisplay changes its first two arguments in place, so it works on copies of the
        // const case.
        int w = c.width, h = c.height;
        FitToDisplay(w, h, c.displayWidth, c.displayHeight);
        EXPECT_EQ(w, c.fitWidth) << c.displayWidth << "x" << c.displayHeight;
        EXPECT_EQ(h, c.fitHeight) << c.displayWidth << "x" << c.displayHeight;
    }
}
