/*
 * Shows the placement tool's note in a small box that follows the pointer. Each frame Update asks
 * the tool for its note; an empty one hides the box, otherwise text and colour are set and the box
 * is moved.
 */
#include "UI/PlacementNoteUI.h"

#include "UI/PlacementTool.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr Color kRefusalColor{1.0f, 0.55f, 0.5f, 1.0f};
constexpr Color kNoteColor{0.9f, 0.92f, 0.96f, 1.0f};
// From the pointer to the box's corner, in canvas units: right of and below the cursor's tip.
constexpr Vec2 kOffset{18.0f, 20.0f};

}  // namespace

PlacementNoteUI::PlacementNoteUI() {
    root.anchor = Anchor::TopLeft;
    root.drawOrder = 90;
    root.backgroundAlpha = 0.9f;
    root.passesPointer = true;
    root.visible = false;
    label = &root.Add<Label>("note");
    label->wrap = true;
    label->width = 360.0f;
}

void PlacementNoteUI::Awake() { GetScene().AddPanel(&root); }

void PlacementNoteUI::OnDestroy() { GetScene().RemovePanel(&root); }

void PlacementNoteUI::Update() {
    const Input& input = GetHost().input;
    const std::string note = placement && !input.PointerOverInterface() ? placement->PointerNote() : std::string();
    root.visible = !note.empty();
    if (!root.visible) return;
    label->text = note;
    label->color = placement->PointerNoteIsRefusal() ? kRefusalColor : kNoteColor;
    FollowPointer();
}

// Beside the pointer, flipped to its other side where the box would leave the window.
void PlacementNoteUI::FollowPointer() {
    const Host& host = GetHost();
    const float scale = host.display.Present() ? host.display.uiScale : 1.0f;
    const Vec2 screen = host.display.Present() ? host.display.pixelSize : Vec2{};
    Vec2 pointer = host.input.MousePosition();
    // An active finger overrides the mouse position; with several, the last in the list wins.
    for (const Touch& t : host.input.Touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) pointer = t.position;
    // Until the box has a measured width, a size of 240 by 32 canvas units stands in.
    const Vec2 box = root.screenRect.w > 0.0f ? Vec2{root.screenRect.w, root.screenRect.h} : Vec2{240.0f * scale, 32.0f * scale};
    Vec2 place = pointer + kOffset * scale;
    // At scale 1 in a window 1280 wide, a 240 wide box for a pointer at 1200 would end at 1458, so
    // it moves to 1200 - 18 - 240 = 942.
    if (screen.x > 0.0f && place.x + box.x > screen.x) place.x = pointer.x - kOffset.x * scale - box.x;
    if (screen.y > 0.0f && place.y + box.y > screen.y) place.y = pointer.y - kOffset.y * scale - box.y;
    // The place is worked out in screen pixels, while the offset is in canvas units.
    root.offset = {place.x / scale, place.y / scale};
}

}  // namespace Tolvaran::UI
