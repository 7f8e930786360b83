/*
 * Draws the panels of the active and the persistent scene with Dear ImGui and turns input into
 * queued actions. Draw places docked panels by the sizes of the previous frame, DrawPanel opens
 * one ImGui window for each shown panel, DrawGroup walks its widgets, and DrawWidget hands each to
 * the method for its kind, which records the rectangle and the hover state. Handlers do not run
 * during drawing, as they may rebuild the very widgets being walked; RunQueuedActions runs them
 * afterwards. DrawPanel sets _flowRight, _panelRect and _panelBottomLimit for the widget methods,
 * so those depend on the panel being drawn.
 */
#include "Engine/Desktop/PanelDrawer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "Engine/ChartScale.h"
#include "Engine/Desktop/PanelLayout.h"
#include "Engine/Desktop/PictureFactory.h"
#include "Engine/Desktop/UiTheme.h"
#include "Engine/Host.h"
#include "Engine/TooltipPlacement.h"

namespace Tolvaran::Engine {

namespace {

const ImVec4 kAccent(0.30f, 0.78f, 1.00f, 1.0f);
const ImVec4 kSelectedButton(0.18f, 0.48f, 0.70f, 1.0f);

ImVec4 ToImVec4(Color c) { return ImVec4(c.r, c.g, c.b, c.a); }

// The width of a line of small pictures with their texts, `picture` pixels square.
float DetailsWidth(const std::vector<PictureText>& parts, float picture) {
    // EstimatedWidth and DrawPictureButton both measure with this, and the spacing has to match
    // the steps with which DrawPictureButton moves detailX along.
    const ImGuiStyle& style = ImGui::GetStyle();
    float width = 0.0f;
    for (const PictureText& part : parts) {
        if (width > 0.0f) width += style.ItemSpacing.x;
        if (!part.picture.empty()) width += picture + style.ItemInnerSpacing.x * 0.5f;
        width += ImGui::CalcTextSize(part.text.c_str()).x;
    }
    return width;
}

// The sort is stable and the persistent scene's panels are added last, so with equal drawOrder
// they come after the active scene's panels and end up above them. Without an active scene just
// the persistent ones are returned.
std::vector<Panel*> PanelsInDrawOrder(Host& host) {
    std::vector<Panel*> panels;
    if (Scene* active = host.scenes.ActiveScene()) panels = active->Panels();
    const auto& kept = host.scenes.PersistentScene().Panels();
    panels.insert(panels.end(), kept.begin(), kept.end());
    std::stable_sort(panels.begin(), panels.end(), [](const Panel* a, const Panel* b) { return a->drawOrder < b->drawOrder; });
    return panels;
}

// Rows of a list are groups of their own, so the walk goes into them; otherwise RunQueuedActions
// would take a row's button for a deleted widget and drop its click.
void CollectWidgets(const WidgetGroup& group, std::unordered_set<const Widget*>& out) {
    for (const auto& w : group.widgets) {
        out.insert(w.get());
        if (w->kind == WidgetKind::List)
            for (const auto& row : static_cast<const ListView&>(*w).rows) CollectWidgets(*row, out);
    }
}

// The addresses serve for comparison, so a stale pointer can be looked up here without being
// followed. The set is a snapshot and goes out of date as soon as a handler changes a panel.
std::unordered_set<const Widget*> LiveWidgets(Host& host) {
    std::unordered_set<const Widget*> live;
    for (Panel* panel : PanelsInDrawOrder(host)) CollectWidgets(*panel, live);
    return live;
}

// The cursor and line state of the window being drawn.
struct LayoutState {
    ImVec2 CursorPos, CursorPosPrevLine, CursorMaxPos, CurrLineSize, PrevLineSize;
    float CurrLineTextBaseOffset, PrevLineTextBaseOffset;
};

// These fields come from ImGui's internal header, which promises no stability between versions, so
// check this pair of functions when ImGui is updated.
LayoutState SaveLayout() {
    const ImGuiWindowTempData& dc = ImGui::GetCurrentWindow()->DC;
    return {dc.CursorPos,    dc.CursorPosPrevLine,      dc.CursorMaxPos,          dc.CurrLineSize,
            dc.PrevLineSize, dc.CurrLineTextBaseOffset, dc.PrevLineTextBaseOffset};
}

void RestoreLayout(const LayoutState& saved) {
    ImGuiWindowTempData& dc = ImGui::GetCurrentWindow()->DC;
    dc.CursorPos = saved.CursorPos;
    dc.CursorPosPrevLine = saved.CursorPosPrevLine;
    // ImGui sizes a window that fits its contents from this furthest point, so putting it back
    // keeps an overlay from making the panel grow.
    dc.CursorMaxPos = saved.CursorMaxPos;
    dc.CurrLineSize = saved.CurrLineSize;
    dc.PrevLineSize = saved.PrevLineSize;
    dc.CurrLineTextBaseOffset = saved.CurrLineTextBaseOffset;
    dc.PrevLineTextBaseOffset = saved.PrevLineTextBaseOffset;
}

// Open dropdown lists and other popups stay above every panel.
void BringPopupsToFront() {
    // DrawPanel raises each panel in turn, which would bury an open list, so this has to run after
    // the last panel. A popup has no window until it has been begun, hence the null test.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (auto& popup : g.OpenPopupStack)
        if (popup.Window) ImGui::BringWindowToDisplayFront(popup.Window);
}

// A free panel (a menu opened at the pointer, say) moved back inside the window by the size
// it was drawn at last frame.
PanelPlacement KeptOnScreen(PanelPlacement place, Vec2 size, Vec2 screen) {
    // The position names the pivot point, so the top left corner is worked out first. A panel 200
    // wide asked for at x 750 with pivot 0 in an 800 wide window is kept at 600, and its position
    // moves by -150.
    Vec2 topLeft{place.position.x - place.pivot.x * size.x, place.position.y - place.pivot.y * size.y};
    // The outer max wins when the panel is larger than the window: the top left corner stays at 0
    // and the overhang goes off to the right or bottom.
    Vec2 kept{std::max(0.0f, std::min(topLeft.x, screen.x - size.x)), std::max(0.0f, std::min(topLeft.y, screen.y - size.y))};
    // Only a panel that leaves the window moves; the others keep their anchor and pivot.
    place.position = place.position + (kept - topLeft);
    return place;
}

}  // namespace

bool PanelDrawer::AnyModalVisible(Host& host) {
    for (const Panel* panel : PanelsInDrawOrder(host))
        if (panel->visible && panel->modal) return true;
    return false;
}

// A new scene can put a button under a pointer that is at rest, and its tooltip would pop up
// unasked. Tooltips therefore wait until the pointer leaves the position it had when the scene
// change was noticed. This runs before the panels are drawn, because ShowTooltip reads the flag.
void PanelDrawer::NoteSceneForTooltips(Host& host) {
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (host.scenes.ScenesOpened() != _tooltipScene) {
        _tooltipScene = host.scenes.ScenesOpened();
        _pointerAtSceneStart = {mouse.x, mouse.y};
        _tooltipsWait = true;
    } else if (_tooltipsWait && (mouse.x != _pointerAtSceneStart.x || mouse.y != _pointerAtSceneStart.y)) {
        _tooltipsWait = false;
    }
}

void PanelDrawer::Draw(Host& host, Vec2 screenSize) {
    // Queued button clicks raise buttonClicked through this pointer later, after Draw has
    // returned.
    _host = &host;
    _screenSize = screenSize;
    NoteSceneForTooltips(host);
    _drawnRects.clear();
    auto panels = PanelsInDrawOrder(host);
    // The shade goes to the background list, which lies behind every ImGui window, so it darkens
    // the scene and not the panels.
    if (AnyModalVisible(host))
        ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(screenSize.x, screenSize.y), IM_COL32(0, 0, 0, 110));
    // Docked panels are stacked by the sizes they were drawn at last frame.
    std::vector<DockedPanel> docked;
    // Hidden and free panels get an entry too, with no dock, so that places[i] below belongs to
    // panels[i].
    for (Panel* panel : panels) {
        auto measured = _measured.find(panel);
        // A panel that has not been measured yet falls back to its last rectangle, which is empty
        // after it was hidden.
        Vec2 size = measured != _measured.end() ? measured->second : Vec2{panel->screenRect.w, panel->screenRect.h};
        docked.push_back({panel->visible ? panel->dock : PanelDock::None, panel->dockOrder, size,
                          panel->dockKeepRoom * _theme.Scale()});
    }
    float scale = _theme.Scale();
    std::vector<DockPlacement> places = LayoutDockedPanels(docked, screenSize, 8.0f * scale, 6.0f * scale, 0.36f, 48.0f * scale);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Panel* panel = panels[i];
        bool docked = panel->dock != PanelDock::None;
        // The panel is told its room before it may be skipped below; zero height means that it
        // found no place.
        if (docked) panel->dockRoom = places[i].fits ? places[i].maxSize : Vec2{places[i].maxSize.x, 0.0f};
        // A docked panel with no room left on its side waits rather than cover another.
        if (!panel->visible || (docked && !places[i].fits)) {
            panel->screenRect = {};
            // A panel that vanishes under the pointer gets no more hover tests, so its buttons are
            // told here that the pointer has left.
            ForgetHover(*panel);
            // A docked panel waiting for room keeps its measured size. Without it the next layout
            // would count the panel as empty, find that it fits and let it flicker in and out.
            if (!panel->visible) _measured.erase(panel);
            continue;
        }
        DrawPanel(*panel, screenSize, docked ? &places[i] : nullptr);
        _measured[panel] = {panel->screenRect.w, panel->screenRect.h};
        // Panels that let the pointer through are left out, so a test against these rectangles
        // does not count them.
        if (!panel->passesPointer) _drawnRects.push_back(panel->screenRect);
    }
    BringPopupsToFront();
}

void PanelDrawer::DrawPanel(Panel& panel, Vec2 screenSize, const DockPlacement* dock) {
    float scale = _theme.Scale();
    PanelPlacement place = dock ? dock->place : PlacePanel(panel.anchor, screenSize, panel.offset * scale);
    // The size comes from the previous frame. A panel that has just appeared has none yet, so it
    // is first placed as asked and pulled inside from the next frame on.
    if (!dock && !panel.fillScreen && panel.screenRect.w > 0)
        place = KeptOnScreen(place, {panel.screenRect.w, panel.screenRect.h}, screenSize);
    if (panel.fillScreen) place = {{0.0f, 0.0f}, {0.0f, 0.0f}};
    // The pivot says which point of the window lands on the position: (0, 0) is its top left
    // corner, (1, 0) its top right.
    ImGui::SetNextWindowPos(ImVec2(place.position.x, place.position.y), ImGuiCond_Always, ImVec2(place.pivot.x, place.pivot.y));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
    if (panel.passesPointer) flags |= ImGuiWindowFlags_NoInputs;
    // No panel is ever bigger than the window, nor than its place in a dock.
    Vec2 limit = dock ? dock->maxSize : screenSize;
    Vec2 size = panel.fillScreen ? screenSize : panel.size * scale;
    // A side of zero means "fit the contents" and must stay zero, so just the given sides are
    // capped.
    if (size.x > 0) size.x = std::min(size.x, limit.x);
    if (size.y > 0) size.y = std::min(size.y, limit.y);
    if (size.x > 0 && size.y > 0) {
        ImGui::SetNextWindowSize(ImVec2(size.x, size.y), ImGuiCond_Always);
    } else {
        // A zero side fits the contents; a given side is held by the constraint.
        flags |= ImGuiWindowFlags_AlwaysAutoResize;
        // With a size of 300 x 0, scale 2 and a limit of 500 x 800, the width is capped at 500;
        // the constraint then holds the width at exactly 500 and lets the height grow from 0 to
        // 800.
        ImGui::SetNextWindowSizeConstraints(ImVec2(size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0),
                                            ImVec2(size.x > 0 ? size.x : limit.x, size.y > 0 ? size.y : limit.y));
    }
    // This is an edge counted from the window's left side, so one padding comes off, while rowRoom
    // is a width and loses both. A window 400 wide with padding 8 gives an edge at 392 and a room
    // of 384. Zero turns wrapping off.
    _flowRight = panel.flow ? (size.x > 0 ? size.x : limit.x) - ImGui::GetStyle().WindowPadding.x : 0.0f;
    const float rowRoom = (size.x > 0 ? size.x : limit.x) - 2.0f * ImGui::GetStyle().WindowPadding.x;
    ImGui::SetNextWindowBgAlpha(panel.backgroundAlpha);
    char name[48];
    // The address gives each panel its own ImGui window, which stays the same from frame to frame
    // even when the title changes. The ## prefix keeps the name from being shown.
    std::snprintf(name, sizeof name, "##panel%p", static_cast<void*>(&panel));
    ImGui::Begin(name, nullptr, flags);
    // Raising every panel in loop order makes drawOrder decide what covers what, whichever panel
    // was clicked last.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImVec2 placedAt = ImGui::GetWindowPos(), placedSize = ImGui::GetWindowSize();
    _panelRect = {placedAt.x, placedAt.y, placedSize.x, placedSize.y};
    // For a panel that fits its contents the limit is used, not its present height, as otherwise a
    // list that was once short could not grow again.
    _panelBottomLimit = placedAt.y + (size.y > 0 ? size.y : limit.y);
    // DrawGroup skips what is marked as left out, so the marks have to be set before it runs.
    if (panel.oneRow) LeaveOutForOneRow(panel, rowRoom);
    bool centre = panel.anchor == Anchor::Center && !panel.leftAligned;
    if (!panel.title.empty()) {
        ImGui::PushFont(_theme.Heading());
        ImGui::PushStyleColor(ImGuiCol_Text, kAccent);
        if (centre) {
            float w = ImGui::CalcTextSize(panel.title.c_str()).x;
            // A title wider than the panel would get a negative start, so it begins at the normal
            // cursor instead.
            ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), (ImGui::GetWindowWidth() - w) * 0.5f));
        }
        ImGui::TextUnformatted(panel.title.c_str());
        ImGui::PopStyleColor();
        ImGui::PopFont();
        ImGui::Separator();
    }
    DrawGroup(panel, centre);
    ImVec2 pos = ImGui::GetWindowPos(), extent = ImGui::GetWindowSize();
    // Next frame KeptOnScreen works from this rectangle, and Draw takes the measured size from it.
    panel.screenRect = {pos.x, pos.y, extent.x, extent.y};
    ImGui::End();
}

void PanelDrawer::DrawGroup(WidgetGroup& group, bool centreLabels) {
    if (!group.visible) {
        ForgetHover(group);
        return;
    }
    bool first = true;
    // An overlay that comes before any other widget sits at the start of the group.
    ImVec2 anchorMin = ImGui::GetCursorScreenPos();  // top-left of the last widget overlays sit on
    for (std::size_t i = 0; i < group.widgets.size(); ++i) {
        auto& widget = group.widgets[i];
        // Skipped widgets lose their rectangle and hover state, so nothing reacts to where they
        // were last frame.
        if (!widget->visible || widget->leftOut) {
            widget->screenRect = {};
            SetHovered(*widget, false);
            continue;
        }
        // An overlay leaves the layout as it found it, so the next widget may join the line.
        LayoutState layout = SaveLayout();
        if (widget->overlay) {
            float scale = _theme.Scale();
            ImGui::SetCursorScreenPos(
                ImVec2(anchorMin.x + widget->overlayOffset.x * scale, anchorMin.y + widget->overlayOffset.y * scale));
        } else {
            // The first widget drawn starts its own line even when it asks to join one, since the
            // widget it was meant to follow may be hidden.
            if (widget->sameLine && !first && !WrapsBefore(group, i)) ImGui::SameLine();
            first = false;
        }
        // The widget's address goes into the ImGui id, so fixed labels such as "##slider" can
        // repeat within a panel without sharing state.
        ImGui::PushID(widget.get());
        if (!widget->interactable) ImGui::BeginDisabled();
        // A label is centred just when it starts a line; centring one that joins a line would push
        // it away from its neighbour.
        DrawWidget(*widget, centreLabels && !widget->sameLine && !widget->overlay);
        if (!widget->interactable) ImGui::EndDisabled();
        ImGui::PopID();
        // The anchor stays put after an overlay, so several overlays in a row sit on the same
        // widget.
        if (widget->overlay) RestoreLayout(layout);
        else anchorMin = ImGui::GetItemRectMin();
    }
}

// Wrapping and the one-row layout need widths before anything is drawn. A change to how a Draw
// method sizes its widget has to be repeated here, or lines break in the wrong place. Kinds
// without a case of their own count by their given width, so a width of zero counts as nothing.
float PanelDrawer::EstimatedWidth(const Widget& widget) const {
    float scale = _theme.Scale();
    const ImGuiStyle& style = ImGui::GetStyle();
    switch (widget.kind) {
        case WidgetKind::Button: {
            const auto& button = static_cast<const Button&>(widget);
            if (button.width > 0) return button.width * scale;
            // Caption and details stand one above the other, so the wider of the two decides.
            float text = std::max(ImGui::CalcTextSize(button.text.c_str()).x,
                                  DetailsWidth(button.details, ImGui::GetTextLineHeight()));
            // The same picture size as DrawPictureButton: the button's height when it has one.
            float iconSide = button.height > 0 ? button.height * scale - 2 * style.FramePadding.y
                                               : std::round(ImGui::GetFontSize() * 1.8f);
            float icon = button.picture.empty() ? 0.0f : iconSide + style.ItemInnerSpacing.x;
            return text + icon + 2 * style.FramePadding.x;
        }
        case WidgetKind::Label: {
            const auto& label = static_cast<const Label&>(widget);
            float text = ImGui::CalcTextSize(label.text.c_str()).x * label.scale;
            return std::max(text, label.width * scale);
        }
        case WidgetKind::Image: return static_cast<const Image&>(widget).size.x * scale;
        default: return widget.width * scale;
    }
}

// The widgets of a one-row panel in the pieces that are left out whole: a picture with the
// value after it, or a widget alone.
std::vector<PanelDrawer::RowPiece> PanelDrawer::RowPieces(const Panel& panel) const {
    std::vector<RowPiece> pieces;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    for (std::size_t i = 0; i < panel.widgets.size(); ++i) {
        const Widget& w = *panel.widgets[i];
        // The "more" mark is no piece of its own: LeaveOutForOneRow sets room aside for it.
        // Overlays take no room in the row.
        if (!w.visible || w.overlay || w.id == panel.moreId) continue;
        RowPiece piece{i, i, EstimatedWidth(w), w.leaveOutRank};
        const bool joined = i + 1 < panel.widgets.size() && panel.widgets[i + 1]->sameLine &&
                            panel.widgets[i + 1]->visible && panel.widgets[i + 1]->id != panel.moreId;
        if (w.kind == WidgetKind::Image && joined) {
            // Stepping i here uses up the value, so the loop does not list it again as a piece by
            // itself.
            const Widget& value = *panel.widgets[++i];
            piece.last = i;
            piece.width += spacing + EstimatedWidth(value);
            // The pair goes by the higher rank: a picture of rank 0 with a value of rank 3 is left
            // out as rank 3.
            piece.rank = std::max(piece.rank, value.leaveOutRank);
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// Leaves out the highest-ranked pieces (the later of equal ranks) until the row fits `room`,
// keeping room for the "more" mark whenever anything is left out.
void PanelDrawer::LeaveOutForOneRow(Panel& panel, float room) {
    // Marks from the previous frame are cleared first, so widgets come back as soon as the row has
    // room again.
    for (auto& w : panel.widgets) w->leftOut = false;
    Widget* more = panel.moreId.empty() ? nullptr : panel.Find(panel.moreId);
    std::vector<RowPiece> pieces = RowPieces(panel);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    auto rowWidth = [&pieces, spacing] {
        float width = 0.0f;
        for (const RowPiece& p : pieces) width += (width > 0.0f ? spacing : 0.0f) + p.width;
        return width;
    };
    if (rowWidth() <= room) {
        // Nothing was left out, so there is nothing for the mark to point to.
        if (more) more->leftOut = true;
        return;
    }
    if (more && more->visible) room -= spacing + EstimatedWidth(*more);
    // Pieces of 120, 100 and 90 with spacing 8 take 326. In a room of 300 with a mark 20 wide, 272
    // remain; dropping the 90 leaves 228, which fits. Each round removes one piece or stops, so
    // the loop ends.
    while (rowWidth() > room) {
        // A rank of 0 protects a piece from being chosen, and >= lets the later of two equal ranks
        // win.
        auto highest = pieces.end();
        for (auto it = pieces.begin(); it != pieces.end(); ++it)
            if (it->rank > 0 && (highest == pieces.end() || it->rank >= highest->rank)) highest = it;
        if (highest == pieces.end()) break;  // only what is never left out remains
        for (std::size_t i = highest->first; i <= highest->last; ++i) panel.widgets[i]->leftOut = true;
        pieces.erase(highest);
    }
}

bool PanelDrawer::WrapsBefore(const WidgetGroup& group, std::size_t index) const {
    if (_flowRight <= 0.0f) return false;
    // A picture and the value joined to it move to the next line together.
    float width = EstimatedWidth(*group.widgets[index]);
    if (group.widgets[index]->kind == WidgetKind::Image && index + 1 < group.widgets.size() &&
        group.widgets[index + 1]->sameLine && group.widgets[index + 1]->visible)
        width += ImGui::GetStyle().ItemSpacing.x + EstimatedWidth(*group.widgets[index + 1]);
    // An image whose picture just moved on keeps its value with it.
    if (index > 0 && group.widgets[index - 1]->kind == WidgetKind::Image) return false;
    // The item's right edge is in screen coordinates and _flowRight counts from the window's left,
    // so the window position is taken off. With the last item ending at 350, spacing 8 and a width
    // of 40, the sum 398 passes an edge of 392 and the widget wraps.
    float lastRight = ImGui::GetItemRectMax().x - ImGui::GetWindowPos().x;
    return lastRight + ImGui::GetStyle().ItemSpacing.x + width > _flowRight;
}

// The casts are unchecked, so a widget's kind has to match its real type. A new kind needs a case
// here.
void PanelDrawer::DrawWidget(Widget& widget, bool centreLabels) {
    switch (widget.kind) {
        case WidgetKind::Label: DrawLabel(static_cast<Label&>(widget), centreLabels); break;
        case WidgetKind::Button: DrawButton(static_cast<Button&>(widget)); break;
        case WidgetKind::Toggle: DrawToggle(static_cast<Toggle&>(widget)); break;
        case WidgetKind::Dropdown: DrawDropdown(static_cast<Dropdown&>(widget)); break;
        case WidgetKind::Slider: DrawSlider(static_cast<Slider&>(widget)); break;
        case WidgetKind::TextField: DrawTextField(static_cast<TextField&>(widget)); break;
        case WidgetKind::Image: DrawImage(static_cast<Image&>(widget)); break;
        case WidgetKind::List: DrawList(static_cast<ListView&>(widget)); break;
        case WidgetKind::ProgressBar: DrawProgressBar(static_cast<ProgressBar&>(widget)); break;
        case WidgetKind::Chart: DrawChart(static_cast<LineChart&>(widget)); break;
        case WidgetKind::Separator:
            ImGui::Separator();
            // A separator has no tooltip and no hover, so it skips FinishItem and leaves an empty
            // rectangle.
            widget.screenRect = {};
            break;
    }
}

void PanelDrawer::DrawLabel(Label& label, bool centre) {
    // An empty label (a status line with nothing to say) takes no room.
    if (label.text.empty() && label.width <= 0) {
        label.screenRect = {};
        SetHovered(label, false);
        return;
    }
    float scale = _theme.Scale();
    ImFont* font = _theme.FontFor(label.scale);
    ImGui::PushFont(font);
    float bodyPixels = _theme.Regular()->FontSize;
    // The theme's font may differ from the size wanted, and the window scale makes up the rest.
    // With body text of 16 pixels, a label scale of 1.5 and a 20 pixel font, the factor is 1.5 *
    // 16 / 20 = 1.2, which gives 24 pixels.
    ImGui::SetWindowFontScale(label.scale * bodyPixels / font->FontSize);
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(label.color));
    float width = label.width * scale;
    if (label.wrap) {
        // ImGui takes the wrap position from the window's left side, not as a width, so the cursor
        // is added. Zero wraps at the edge of the window's contents.
        ImGui::PushTextWrapPos(width > 0 ? ImGui::GetCursorPosX() + width : 0.0f);
        ImGui::TextUnformatted(label.text.c_str());
        ImGui::PopTextWrapPos();
    } else {
        float textWidth = ImGui::CalcTextSize(label.text.c_str()).x;
        if (centre) {
            float free = ImGui::GetContentRegionAvail().x - textWidth;
            if (free > 0) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + free * 0.5f);
        }
        // The group joins the text and its filler into one item, so FinishItem sees the full
        // width: text 40 wide in a label of 100 gets 60 of filler.
        ImGui::BeginGroup();
        ImGui::TextUnformatted(label.text.c_str());
        if (width > textWidth) {
            ImGui::SameLine(0, 0);
            ImGui::Dummy(ImVec2(width - textWidth, 1));
        }
        ImGui::EndGroup();
    }
    ImGui::PopStyleColor();
    // The font scale belongs to the window and would enlarge every later widget in it if it were
    // left set.
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
    FinishItem(label);
}

void PanelDrawer::DrawButton(Button& button) {
    float scale = _theme.Scale();
    float width = button.width * scale, height = button.height * scale;
    // Two colours are pushed here and two popped below under the same test. Clicks are queued, so
    // no handler can change the selection in between.
    if (button.selected) {
        ImGui::PushStyleColor(ImGuiCol_Button, kSelectedButton);
        ImGui::PushStyleColor(ImGuiCol_Border, kAccent);
    }
    // Big call-to-action buttons get the bold face.
    bool big = button.height >= 40.0f;
    if (big) ImGui::PushFont(_theme.Bold());
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(button.color));
    if (button.picture.empty()) {
        // The suffix gives a button without text a usable id. A width or height of 0 lets ImGui
        // fit that side to the text.
        if (ImGui::Button((button.text + "##button").c_str(), ImVec2(width, height))) {
            // The action holds a reference to the button, which is why RunQueuedActions checks
            // that the widget still exists before running later actions.
            Queue(button, [this, &button] {
                button.Click();
                _host->buttonClicked.Raise();
            });
        }
        FinishItem(button);
    } else {
        DrawPictureButton(button, width, height);
    }
    ImGui::PopStyleColor();
    if (big) ImGui::PopFont();
    if (button.selected) ImGui::PopStyleColor(2);
    if (button.focused) DrawFocusOutline(button.screenRect);
}

void PanelDrawer::DrawProgressBar(ProgressBar& bar) {
    float scale = _theme.Scale();
    // A width of -FLT_MIN is ImGui's way to stretch to the right edge, and a height of 0 means its
    // normal height.
    ImVec2 size(bar.width > 0 ? bar.width * scale : -FLT_MIN, bar.height > 0 ? bar.height * scale : 0.0f);
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, ToImVec4(bar.color));
    // An empty text is passed on as such, because a null pointer would make ImGui write the
    // percentage.
    ImGui::ProgressBar(std::clamp(bar.fraction, 0.0f, 1.0f), size, bar.overlay.empty() ? "" : bar.overlay.c_str());
    ImGui::PopStyleColor();
    FinishItem(bar);
}

// The keyboard focus: a bright frame just outside the button.
void PanelDrawer::DrawFocusOutline(const Rect& rect) {
    // The frame is built from the button's rectangle, so it must be drawn after FinishItem has
    // filled that in.
    float pad = 2.0f * _theme.Scale();
    ImGui::GetWindowDrawList()->AddRect(ImVec2(rect.x - pad, rect.y - pad), ImVec2(rect.x + rect.w + pad, rect.y + rect.h + pad),
                                        ImGui::GetColorU32(kAccent), 3.0f, 0, 2.0f * _theme.Scale());
}

// ImGui gets a button without visible text; picture, caption and details are then painted over it
// through the draw list. Sizes left at 0 are worked out here from the contents.
void PanelDrawer::DrawPictureButton(Button& button, float width, float height) {
    const ImGuiStyle& style = ImGui::GetStyle();
    ImVec2 textSize = button.text.empty() ? ImVec2(0, 0) : ImGui::CalcTextSize(button.text.c_str());
    float lineHeight = ImGui::GetTextLineHeight();
    float detailsWidth = DetailsWidth(button.details, lineHeight);
    if (!button.details.empty()) {
        textSize.x = std::max(textSize.x, detailsWidth);
        textSize.y += lineHeight + style.ItemInnerSpacing.y;
    }
    // The icon fills the given height inside the padding: a height of 48 with padding 6 gives 36.
    // Without a height it follows the font, and EstimatedWidth repeats this rule.
    float icon = height > 0 ? height - 2 * style.FramePadding.y : std::round(ImGui::GetFontSize() * 1.8f);
    float gap = button.text.empty() ? 0.0f : style.ItemInnerSpacing.x;
    if (width <= 0) width = 2 * style.FramePadding.x + icon + gap + textSize.x;
    if (height <= 0) height = std::max(icon, textSize.y) + 2 * style.FramePadding.y;
    bool clicked = ImGui::Button("##picture", ImVec2(width, height));
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    float contentWidth = icon + gap + textSize.x;
    float x = button.text.empty() ? (min.x + max.x - icon) * 0.5f : min.x + style.FramePadding.x;
    // Contents start at the left padding and move to the centre when there is room to spare. In a
    // button 200 wide with padding 8, contents of 100 start 50 from the left, while contents of
    // 190 stay at 8.
    if (button.text.empty() || contentWidth < width - 2 * style.FramePadding.x) x = std::max(x, (min.x + max.x - contentWidth) * 0.5f);
    float midY = (min.y + max.y) * 0.5f;
    ImDrawList* list = ImGui::GetWindowDrawList();
    float alpha = ImGui::GetStyle().Alpha;
    if (auto* texture = _pictures.Get(button.picture))
        list->AddImage(texture, ImVec2(x, midY - icon * 0.5f), ImVec2(x + icon, midY + icon * 0.5f), ImVec2(0, 0), ImVec2(1, 1),
                       ImGui::GetColorU32(ImVec4(1, 1, 1, alpha)));
    if (!button.text.empty())
        list->AddText(ImVec2(x + icon + gap, midY - textSize.y * 0.5f), ImGui::GetColorU32(ImGuiCol_Text), button.text.c_str());
    // The details take the bottom line of the text block, whose height was increased by one line
    // for them above.
    float detailX = x + icon + gap, detailY = midY + textSize.y * 0.5f - lineHeight;
    for (const PictureText& part : button.details) {
        if (auto* texture = _pictures.Get(part.picture))
            list->AddImage(texture, ImVec2(detailX, detailY), ImVec2(detailX + lineHeight, detailY + lineHeight), ImVec2(0, 0),
                           ImVec2(1, 1), ImGui::GetColorU32(ImVec4(1, 1, 1, alpha)));
        // The step is made for a named picture even when no texture was found, so the texts stay
        // where DetailsWidth counted them.
        detailX += part.picture.empty() ? 0.0f : lineHeight + style.ItemInnerSpacing.x * 0.5f;
        list->AddText(ImVec2(detailX, detailY), ImGui::GetColorU32(ImGuiCol_Text), part.text.c_str());
        detailX += ImGui::CalcTextSize(part.text.c_str()).x + style.ItemSpacing.x;
    }
    if (clicked) {
        Queue(button, [this, &button] {
            button.Click();
            _host->buttonClicked.Raise();
        });
    }
    // Draw list calls create no items, so ImGui's last item is still the button itself.
    FinishItem(button);
}

void PanelDrawer::DrawToggle(Toggle& toggle) {
    bool on = toggle.isOn;
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(toggle.color));
    // ImGui flips the local copy. The toggle itself changes when the queued SetIsOn runs, which
    // keeps its handlers out of the drawing.
    if (ImGui::Checkbox((toggle.text + "##toggle").c_str(), &on)) Queue(toggle, [&toggle, on] { toggle.SetIsOn(on); });
    ImGui::PopStyleColor();
    FinishItem(toggle);
}

void PanelDrawer::Caption(const std::string& text) {
    if (text.empty()) return;
    // Lowers the text to line up with the framed control that follows on the same line.
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text.c_str());
    ImGui::SameLine();
}

void PanelDrawer::DrawDropdown(Dropdown& dropdown) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(dropdown.color));
    // Caption and box form one item, so the rectangle, hover and tooltip cover both.
    ImGui::BeginGroup();
    Caption(dropdown.text);
    if (dropdown.width > 0) ImGui::SetNextItemWidth(dropdown.width * _theme.Scale());
    int count = static_cast<int>(dropdown.options.size());
    // A value outside the options, such as -1 for no choice, shows an empty box instead of reading
    // past the list.
    const char* preview = dropdown.value >= 0 && dropdown.value < count ? dropdown.options[dropdown.value].c_str() : "";
    if (ImGui::BeginCombo("##dropdown", preview)) {
        for (int i = 0; i < count; ++i) {
            // The index is captured by value, because the loop is long over when the action runs.
            // Picking the option already chosen queues a SetValue as well.
            if (ImGui::Selectable(dropdown.options[i].c_str(), i == dropdown.value))
                Queue(dropdown, [&dropdown, i] { dropdown.SetValue(i); });
            if (i == dropdown.value) ImGui::SetItemDefaultFocus();
        }
        ImGui::EndCombo();
    }
    ImGui::EndGroup();
    ImGui::PopStyleColor();
    FinishItem(dropdown);
}

void PanelDrawer::DrawSlider(Slider& slider) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(slider.color));
    ImGui::BeginGroup();
    Caption(slider.text);
    if (slider.width > 0) ImGui::SetNextItemWidth(slider.width * _theme.Scale());
    if (slider.wholeNumbers) {
        // Value and limits are rounded to the nearest whole number, so 2.6 shows as 3. The
        // slider's own value stays as it is until the user moves it.
        int v = static_cast<int>(std::lround(slider.value));
        if (ImGui::SliderInt("##slider", &v, static_cast<int>(std::lround(slider.minValue)),
                             static_cast<int>(std::lround(slider.maxValue))))
            Queue(slider, [&slider, v] { slider.SetValue(static_cast<float>(v)); });
    } else {
        float v = slider.value;
        if (ImGui::SliderFloat("##slider", &v, slider.minValue, slider.maxValue, "%.2f"))
            Queue(slider, [&slider, v] { slider.SetValue(v); });
    }
    ImGui::EndGroup();
    ImGui::PopStyleColor();
    FinishItem(slider);
}

void PanelDrawer::DrawTextField(TextField& field) {
    // One byte is added for the closing zero: a limit of 20 gives a capacity of 21. Without a
    // limit the field holds up to 1023 bytes.
    std::size_t capacity = field.characterLimit > 0 ? static_cast<std::size_t>(field.characterLimit) + 1 : 1024;
    std::string buffer = field.text;
    // ImGui edits this memory in place, so it must be at least as large as the capacity passed on.
    // The added zeros also end the text.
    buffer.resize(std::max(capacity, buffer.size() + 1), '\0');
    if (field.width > 0) ImGui::SetNextItemWidth(field.width * _theme.Scale());
    ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(field.color));
    bool changed = ImGui::InputTextWithHint("##field", field.placeholder.c_str(), buffer.data(), capacity);
    ImGui::PopStyleColor();
    if (changed) {
        // Reading up to the first zero drops the unused rest of the buffer.
        std::string text(buffer.c_str());
        Queue(field, [&field, text] { field.SetText(text); });
    }
    // Queued after any SetText of the same frame, so EndEdit sees the final text.
    if (ImGui::IsItemDeactivated()) Queue(field, [&field] { field.EndEdit(); });
    FinishItem(field);
}

void PanelDrawer::DrawImage(Image& image) {
    float scale = _theme.Scale();
    ImVec2 size(image.size.x * scale, image.size.y * scale);
    // A missing texture leaves an empty space of the same size, so the widgets around it do not
    // move.
    if (auto* texture = _pictures.Get(image.picture)) ImGui::Image(texture, size, ImVec2(0, 0), ImVec2(1, 1), ToImVec4(image.color));
    else ImGui::Dummy(size);
    FinishItem(image);
}

void PanelDrawer::DrawList(ListView& list) {
    float scale = _theme.Scale();
    // The list gives up height before its panel would pass the bottom of its place.
    const ImGuiStyle& style = ImGui::GetStyle();
    float room = _panelBottomLimit - ImGui::GetCursorScreenPos().y - style.WindowPadding.y - style.ItemSpacing.y;
    // Two lines stay usable even when the panel has hardly any room. For a wanted height of 300
    // and lines of 20, a room of 180 gives 180, and a room of 10 gives 40.
    float height = std::max(std::min(list.height * scale, room), 2.0f * ImGui::GetTextLineHeightWithSpacing());
    // The wrap edge is measured in the panel's window, while rows are drawn in a child window of
    // their own. Wrapping is therefore off inside the list and put back afterwards for the widgets
    // that follow.
    float flowRight = _flowRight;
    _flowRight = 0.0f;
    ImGui::BeginChild("##list", ImVec2(list.width * scale, height), true);
    // Starting at the row count, which no row has as its index, lets the min below take the first
    // row found.
    std::size_t firstShown = list.rows.size(), shown = 0;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        WidgetGroup& row = *list.rows[i];
        ImGui::PushID(&row);
        DrawGroup(row, false);
        ImGui::PopID();
        // This asks about the last item of the row, so a row counts as shown when that item is in
        // view.
        if (row.visible && ImGui::IsItemVisible()) {
            firstShown = std::min(firstShown, i);
            ++shown;
        }
    }
    ImGui::EndChild();
    list.firstShownRow = shown > 0 ? firstShown : 0;
    list.shownRowCount = shown;
    _flowRight = flowRight;
    // After EndChild the last item is the child window, so the rectangle covers the whole list and
    // not its last row.
    FinishItem(list);
}

// The frame, the line (broken at gaps; a lone point as a dot), the marks along the bottom, the
// guide, and the texts inside: title top left, value top right, the range's ends at the left.
void PanelDrawer::DrawChart(LineChart& chart) {
    const float scale = _theme.Scale();
    const float textLine = ImGui::GetTextLineHeight();
    ImVec2 size(chart.width > 0 ? chart.width * scale : 200.0f * scale, chart.height * scale);
    // One item: the frame and the time axis' line of text under it.
    const float axisLine = textLine * 0.85f;
    // Reserves the space and gives ImGui an item to lay out; everything else is painted over it
    // and takes no further room.
    ImGui::InvisibleButton("##chart", ImVec2(size.x, size.y + axisLine));
    ImVec2 min = ImGui::GetItemRectMin();
    ImVec2 max(min.x + size.x, min.y + size.y);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(min, max, IM_COL32(10, 16, 28, 220), 3.0f * scale);
    list->AddRect(min, max, IM_COL32(70, 90, 120, 255), 3.0f * scale);
    // The plot sits under the title line and above the marks.
    const float pad = 4.0f * scale;
    const float markHeight = 5.0f * scale;
    Rect plot{min.x + pad, min.y + textLine + pad, (max.x - min.x) - 2 * pad, 0.0f};
    // A very low chart could leave no room or a negative height between title and marks, so at
    // least one pixel is kept.
    plot.h = std::max(1.0f, (max.y - markHeight - pad) - plot.y);
    const int count = static_cast<int>(chart.values.size());
    // A flat range would divide by zero, so it counts as a span of 1.
    const float span = chart.high > chart.low ? chart.high - chart.low : 1.0f;
    // Screen y grows downwards, so the fraction is turned over. With low 10 and high 30, a value
    // of 15 is 0.25 up, or 0.75 of the plot height from its top. Values outside the range are
    // drawn on its edge.
    auto pointY = [&](float v) { return plot.y + plot.h * (1.0f - std::clamp((v - chart.low) / span, 0.0f, 1.0f)); };
    list->AddLine(ImVec2(plot.x, pointY(chart.low)), ImVec2(plot.x + plot.w, pointY(chart.low)), IM_COL32(70, 90, 120, 160));
    const ImU32 lineColour = ImGui::GetColorU32(ToImVec4(chart.color));
    std::vector<ImVec2> run;
    auto flush = [&] {
        if (run.size() == 1) list->AddCircleFilled(run[0], 2.5f * scale, lineColour);
        else if (run.size() > 1) list->AddPolyline(run.data(), static_cast<int>(run.size()), lineColour, 0, 1.6f * scale);
        run.clear();
    };
    for (int i = 0; i < count; ++i) {
        // A value that is not finite marks a gap and ends the run. The values 1, 2, NaN, 4 give
        // one line of two points and a dot.
        if (!std::isfinite(chart.values[i])) {
            flush();
            continue;
        }
        run.push_back(ImVec2(ChartPointX(plot, count, i), pointY(chart.values[i])));
    }
    // The last run has no gap after it, so it has to be drawn here.
    flush();
    const ImU32 markColour = ImGui::GetColorU32(ToImVec4(chart.markColor));
    for (int mark : chart.marks) {
        if (mark < 0 || mark >= count) continue;
        const float x = ChartPointX(plot, count, mark);
        list->AddTriangleFilled(ImVec2(x, max.y - markHeight - 1.0f), ImVec2(x - markHeight * 0.6f, max.y - 1.0f),
                                ImVec2(x + markHeight * 0.6f, max.y - 1.0f), markColour);
    }
    if (chart.cursorIndex >= 0 && chart.cursorIndex < count) {
        const float x = ChartPointX(plot, count, chart.cursorIndex);
        list->AddLine(ImVec2(x, plot.y), ImVec2(x, plot.y + plot.h), IM_COL32(230, 235, 245, 150), 1.0f * scale);
    }
    const ImU32 text = ImGui::GetColorU32(ImGuiCol_Text);
    const ImU32 faint = IM_COL32(150, 165, 190, 255);
    list->AddText(ImVec2(min.x + pad, min.y + pad * 0.5f), text, chart.title.c_str());
    const float valueWidth = ImGui::CalcTextSize(chart.valueText.c_str()).x;
    list->AddText(ImVec2(max.x - pad - valueWidth, min.y + pad * 0.5f), lineColour, chart.valueText.c_str());
    list->AddText(ImVec2(plot.x, plot.y), faint, chart.highText.c_str());
    list->AddText(ImVec2(plot.x, plot.y + plot.h - textLine), faint, chart.lowText.c_str());
    // The time axis' ends, under the frame.
    ImFont* font = ImGui::GetFont();
    const float small = ImGui::GetFontSize() * 0.85f;
    list->AddText(font, small, ImVec2(min.x, max.y), faint, chart.firstText.c_str());
    // Measured at the small size it is drawn in, so that the text ends exactly at the right edge
    // of the frame.
    const float lastWidth = font->CalcTextSizeA(small, FLT_MAX, 0.0f, chart.lastText.c_str()).x;
    list->AddText(font, small, ImVec2(max.x - lastWidth, max.y), faint, chart.lastText.c_str());
    chart.screenRect = {min.x, min.y, max.x - min.x, max.y - min.y};
    // Hover is tested on the frame alone, without the axis texts below, so FinishItem is not used
    // here. The window test keeps a chart covered by another window from reacting.
    const bool hovered = ImGui::IsMouseHoveringRect(min, max) && ImGui::IsWindowHovered();
    // -1 says that the pointer is not on the chart.
    chart.pointerIndex = hovered ? ChartIndexAt(plot, count, ImGui::GetIO().MousePos.x) : -1;
    if (hovered && !chart.tooltip.empty()) ShowTooltip(chart.tooltip);
    SetHovered(chart, hovered);
}

// Reads the item ImGui handled last, so it must be called right after the widget's item or group,
// before anything else is added.
void PanelDrawer::FinishItem(Widget& widget) {
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    widget.screenRect = {min.x, min.y, max.x - min.x, max.y - min.y};
    // Disabled widgets count as hovered too, so that a tooltip can still show on a greyed-out
    // button.
    bool hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    if (hovered && !widget.tooltip.empty()) ShowTooltip(widget.tooltip);
    SetHovered(widget, hovered);
}

void PanelDrawer::ShowTooltip(const std::string& text) {
    if (_tooltipsWait) return;
    const ImGuiStyle& style = ImGui::GetStyle();
    // At scale 1 a window 800 wide wraps at 400, and one 1600 wide at 460.
    float wrap = std::min(_screenSize.x * 0.5f, 460.0f * _theme.Scale());
    // The box must be placed before the tooltip exists, so its size is worked out here with the
    // same wrap width that is used to draw it.
    ImVec2 textSize = ImGui::CalcTextSize(text.c_str(), nullptr, false, wrap);
    Vec2 box{textSize.x + 2 * style.WindowPadding.x, textSize.y + 2 * style.WindowPadding.y};
    ImVec2 mouse = ImGui::GetIO().MousePos;
    Vec2 at = PlaceTooltip(_panelRect, {mouse.x, mouse.y}, box, _screenSize, 6.0f * _theme.Scale());
    ImGui::SetNextWindowPos(ImVec2(at.x, at.y), ImGuiCond_Always);
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(wrap);
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

void PanelDrawer::SetHovered(Widget& widget, bool hovered) {
    // Acting on changes alone raises enter and exit once per crossing instead of in every frame.
    if (widget.hovered == hovered) return;
    widget.hovered = hovered;
    if (widget.kind != WidgetKind::Button) return;
    auto& button = static_cast<Button&>(widget);
    // The events are queued like clicks, since a hover handler may also rebuild panels.
    if (hovered) Queue(button, [&button] { button.onHoverEnter.Raise(); });
    else Queue(button, [&button] { button.onHoverExit.Raise(); });
}

// Covers hidden widgets and all rows of lists, so a button deep inside a closed panel still gets
// its exit event.
void PanelDrawer::ForgetHover(WidgetGroup& group) {
    for (auto& w : group.widgets) {
        SetHovered(*w, false);
        if (w->kind == WidgetKind::List)
            for (auto& row : static_cast<ListView&>(*w).rows) ForgetHover(*row);
    }
}

void PanelDrawer::RunQueuedActions(Host& host) {
    if (_actions.empty()) return;
    // The queue is emptied before any handler runs. Actions queued meanwhile wait for the next
    // call, and the list being walked does not change under the loop.
    auto actions = std::move(_actions);
    _actions.clear();
    // Scene loads asked for by a handler wait for the end of the next frame, as they do
    // when asked during an update; the widgets stay alive until then.
    bool wasInFrame = host.scenes.inFrame;
    host.scenes.inFrame = true;
    // Live widgets are collected again before each later action, because each handler can delete
    // more of them. If a SetText handler removes its field, the EndEdit queued behind it is
    // dropped.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // A handler may have rebuilt the widgets the later actions point at.
        if (i > 0 && !LiveWidgets(host).count(actions[i].widget)) continue;
        actions[i].run();
    }
    // The former value is put back rather than false, so a call made within a frame leaves the
    // flag as it was.
    host.scenes.inFrame = wasInFrame;
}

}  // namespace Tolvaran::Engine
