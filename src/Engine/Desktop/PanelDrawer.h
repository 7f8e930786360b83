#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "Engine/Desktop/PanelLayout.h"
#include "Engine/Math.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Engine {

class Host;
class PictureFactory;
class UiTheme;

// Draws the widget records of every panel (active scene and kept objects) with Dear ImGui and
// routes what the player did back to them. Interactions are queued while drawing and run
// afterwards, because a handler may rebuild widgets or load a scene.
class PanelDrawer {
public:
    PanelDrawer(PictureFactory& pictures, const UiTheme& theme) : _pictures(pictures), _theme(theme) {}

    // Needs a running ImGui frame.
    void Draw(Host& host, Vec2 screenSize);
    // Runs the queued clicks and value changes (after the ImGui frame ended).
    void RunQueuedActions(Host& host);

    // True when a visible modal panel covers the world (read from the records, so it holds
    // from the moment a panel turns modal, before it is drawn).
    static bool AnyModalVisible(Host& host);
    // Panels as drawn last frame, for the pointer-over-interface test.
    const std::vector<Rect>& DrawnPanelRects() const { return _drawnRects; }

private:
    struct Action {
        const Widget* widget;
        std::function<void()> run;
    };

    void DrawPanel(Panel& panel, Vec2 screenSize, const DockPlacement* dock);
    void DrawGroup(WidgetGroup& group, bool centreLabels);
    // Whether a sameLine widget should start a new line in a flowing panel.
    bool WrapsBefore(const WidgetGroup& group, std::size_t index) const;
    float EstimatedWidth(const Widget& widget) const;
    // A piece of a one-row panel: the widgets [first, last] left out together.
    struct RowPiece {
        std::size_t first, last;
        float width;
        int rank;
    };
    std::vector<RowPiece> RowPieces(const Panel& panel) const;
    void LeaveOutForOneRow(Panel& panel, float room);
    void DrawWidget(Widget& widget, bool centreLabels);
    void DrawLabel(Label& label, bool centre);
    void DrawButton(Button& button);
    void DrawPictureButton(Button& button, float width, float height);
    void DrawFocusOutline(const Rect& rect);
    void DrawProgressBar(ProgressBar& bar);
    void DrawToggle(Toggle& toggle);
    void DrawDropdown(Dropdown& dropdown);
    void DrawSlider(Slider& slider);
    void DrawTextField(TextField& field);
    void DrawImage(Image& image);
    void DrawList(ListView& list);
    void DrawChart(LineChart& chart);
    void Caption(const std::string& text);
    // Records where the last ImGui item went, its hover state and tooltip.
    void FinishItem(Widget& widget);
    // Shows a tooltip clear of the panel being drawn (see PlaceTooltip).
    void ShowTooltip(const std::string& text);
    // A screen that opens under a still pointer shows no tooltip until the pointer moves: the
    // click that opened it would otherwise pop one up over the screen's next button.
    void NoteSceneForTooltips(Host& host);
    void SetHovered(Widget& widget, bool hovered);
    void ForgetHover(WidgetGroup& group);
    void Queue(const Widget& widget, std::function<void()> run) { _actions.push_back({&widget, std::move(run)}); }

    PictureFactory& _pictures;
    const UiTheme& _theme;
    Host* _host = nullptr;
    int _tooltipScene = -1;
    Vec2 _pointerAtSceneStart;
    bool _tooltipsWait = false;
    std::vector<Action> _actions;
    std::vector<Rect> _drawnRects;
    // The size each panel was last drawn at, kept while it waits for room in its dock.
    std::unordered_map<const Panel*, Vec2> _measured;
    Vec2 _screenSize;
    Rect _panelRect;          // the panel being drawn, as placed this frame
    float _panelBottomLimit = 0.0f;  // the screen y the panel being drawn must end above
    float _flowRight = 0.0f;  // in a flowing panel: the right edge rows wrap at (window x); 0 = none
};

}  // namespace Tolvaran::Engine
