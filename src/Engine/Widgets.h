#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Math.h"

namespace Tolvaran::Engine {

// Interface widgets are plain records. UI components own them (inside a Panel), set their
// texts, colours, visibility and interactability, and subscribe to their events; the desktop
// back end draws them and routes clicks back; tests read and click them directly.

enum class WidgetKind { Label, Button, Toggle, Dropdown, Slider, TextField, Image, List, Separator, ProgressBar, Chart };

struct Widget {
    explicit Widget(WidgetKind k) : kind(k) {}
    virtual ~Widget() = default;

    WidgetKind kind;
    std::string id;           // unique within its panel; also the back end's widget id
    bool visible = true;
    bool interactable = true;
    Color color = Color::White();
    std::string tooltip;      // shown by the back end on hover when not empty
    bool sameLine = false;    // drawn on the same line as the previous widget
    float width = 0.0f;       // pixels at UI scale 1; 0 = natural width
    Rect screenRect;          // where the back end last drew it (for hit tests)
    bool hovered = false;     // set by the back end each frame
    // Drawn over the previous widget that is not an overlay (a pin on a map picture), with
    // its top-left overlayOffset pixels (UI scale 1) from that widget's top-left; it takes no
    // room in the layout.
    bool overlay = false;
    Vec2 overlayOffset;
    // In a one-row panel (Panel::oneRow): when the row is short of room, widgets with a higher
    // rank are left out first; rank 0 is never left out.
    int leaveOutRank = 0;
    bool leftOut = false;  // set by the back end: left out of its one-row panel this frame
};

struct Label : Widget {
    Label() : Widget(WidgetKind::Label) {}
    std::string text;
    float scale = 1.0f;
    bool wrap = false;
};

// A small picture with a short text after it (a cost: the resource's picture and the amount).
struct PictureText {
    std::string picture;
    std::string text;
};

struct Button : Widget {
    Button() : Widget(WidgetKind::Button) {}
    std::string text;
    std::string picture;      // optional picture drawn before the text
    std::vector<PictureText> details;  // with a picture: a second line under the text
    bool selected = false;    // drawn highlighted
    bool focused = false;     // holds the keyboard focus: drawn with an outline
    float height = 0.0f;      // pixels at UI scale 1; 0 = natural height
    Event<> onClick;
    Event<> onHoverEnter;
    Event<> onHoverExit;

    // What a click does: nothing when hidden or not interactable.
    void Click() {
        if (visible && interactable) onClick.Raise();
    }
};

struct Toggle : Widget {
    Toggle() : Widget(WidgetKind::Toggle) {}
    std::string text;
    bool isOn = false;
    Event<bool> onValueChanged;

    void SetIsOn(bool on) {
        if (on == isOn) return;
        isOn = on;
        onValueChanged.Raise(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn = on; }
};

struct Dropdown : Widget {
    Dropdown() : Widget(WidgetKind::Dropdown) {}
    std::string text;  // caption
    std::vector<std::string> options;
    int value = 0;
    Event<int> onValueChanged;

    void SetValue(int v) {
        if (options.empty()) return;
        v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
        if (v == value) return;
        value = v;
        onValueChanged.Raise(v);
    }
    void SetValueWithoutNotify(int v) { value = v; }
};

struct Slider : Widget {
    Slider() : Widget(WidgetKind::Slider) {}
    std::string text;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value = v; }
};

struct TextField : Widget {
    TextField() : Widget(WidgetKind::TextField) {}
    std::string text;
    std::string placeholder;
    int characterLimit = 64;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    void SetText(const std::string& t);
    void EndEdit() { onEndEdit.Raise(text); }
};

struct Image : Widget {
    Image() : Widget(WidgetKind::Image) {}
    std::string picture;
    Vec2 size{32.0f, 32.0f};  // pixels at UI scale 1
};

struct Separator : Widget {
    Separator() : Widget(WidgetKind::Separator) {}
};

// A bar filled to a fraction in [0, 1], with an optional text drawn over it.
struct ProgressBar : Widget {
    ProgressBar() : Widget(WidgetKind::ProgressBar) {}
    float fraction = 0.0f;
    std::string overlay;
    float height = 0.0f;  // pixels at UI scale 1; 0 = one line of text
};

// A line chart of evenly spaced values (a figure day by day) between a low and a high value,
// with its title and value texts inside the frame and marks along the bottom (the days of
// alerts). The back end sets `pointerIndex` to the point under the pointer; the owner may draw
// a guide at `cursorIndex` (the same day on every chart).
struct LineChart : Widget {
    LineChart() : Widget(WidgetKind::Chart) {}
    std::string title;
    std::string valueText;      // top right: the value read out
    std::vector<float> values;  // a value that is not finite is a gap in the line
    float low = 0.0f;
    float high = 1.0f;
    std::string lowText, highText;    // the range's ends, at the left edge
    std::string firstText, lastText;  // the time axis' ends, under the chart
    std::vector<int> marks;           // points marked on the time axis
    Color markColor{1.0f, 0.55f, 0.2f, 1.0f};
    float height = 80.0f;             // pixels at UI scale 1; the width is `width`
    int cursorIndex = -1;             // -1: no guide
    int pointerIndex = -1;            // set by the back end: -1 when the pointer is not over it
};

// A group of widgets laid out top to bottom (with sameLine joining a widget to the previous).
struct WidgetGroup {
    std::vector<std::unique_ptr<Widget>> widgets;
    bool visible = true;

    template <typename T>
    T& Add(const std::string& id) {
        auto w = std::make_unique<T>();
        w->id = id;
        T& ref = *w;
        widgets.push_back(std::move(w));
        return ref;
    }
    Widget* Find(const std::string& id) const;
    template <typename T>
    T* FindAs(const std::string& id) const {
        return dynamic_cast<T*>(Find(id));
    }
};

// A scrolling list of rows, each made from the same row template by the UI component.
struct ListView : Widget {
    ListView() : Widget(WidgetKind::List) {}
    std::vector<std::unique_ptr<WidgetGroup>> rows;
    float height = 200.0f;  // pixels at UI scale 1
    // The rows the back end last drew inside the list's window (scrolled to), so the list's
    // owner can fill in just those; before any drawing (or without a screen), from the top.
    std::size_t firstShownRow = 0;
    std::size_t shownRowCount = 0;  // 0: not drawn yet
};

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Panels docked to the same side are stacked one after another by dockOrder instead of being
// placed by anchor and offset, so that they never overlap whatever their drawn sizes: a column
// down from the top-left corner, a column down from the top-right corner, and a stack up from
// the bottom edge's middle. The top-left column gets the width the top-right one leaves, and
// both columns end above the bottom stack.
enum class PanelDock { None, TopLeft, TopRight, Bottom };

// A window of widgets placed relative to a screen anchor.
struct Panel : WidgetGroup {
    std::string title;       // shown as a heading when not empty
    Anchor anchor = Anchor::TopLeft;
    Vec2 offset;             // pixels at UI scale 1, away from the anchor
    Vec2 size;               // pixels at UI scale 1; 0 = fit the contents
    float backgroundAlpha = 0.85f;
    int drawOrder = 0;       // higher draws on top
    bool modal = false;      // blocks the world under it
    bool fillScreen = false; // covers the whole screen (a fade), whatever anchor and size say
    bool leftAligned = false;  // keep labels left-aligned even when the panel is centred
    // A note beside the pointer: it takes no clicks and is no interface to the pointer, so the
    // map under it still takes them.
    bool passesPointer = false;
    PanelDock dock = PanelDock::None;
    int dockOrder = 0;       // lower sits nearer the docking edge
    // Pixels at UI scale 1 kept for this panel in its column: the panels before it are cut
    // shorter (and scroll) rather than leave it less room. Never more than it is tall.
    float dockKeepRoom = 0.0f;
    // Widgets joined with sameLine go to a new line where the row would pass the panel's
    // widest allowed size, instead of leaving the panel or the window.
    bool flow = false;
    // Every widget on one row: when they do not all fit the panel's widest allowed size, whole
    // pictures with their values are left out (Widget::leaveOutRank) and the widget named
    // `moreId` (a mark that more is hidden) closes the row; it is left out while all fit.
    bool oneRow = false;
    std::string moreId;
    Rect screenRect;         // where the back end last drew it
    // Set by the back end for a docked panel: the largest size, in pixels, its place in the dock
    // allowed last frame (a height under the panel's own: it was cut short). Zero before that.
    Vec2 dockRoom;
};

// True when a screen point lies on a visible panel that was drawn (the pointer-over-interface test).
bool PointOverPanels(const std::vector<Panel*>& panels, Vec2 screenPoint);

}  // namespace Tolvaran::Engine
