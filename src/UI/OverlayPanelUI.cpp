/*
 * Builds a set of buttons from one table and links them to the overlay controller. A click passes
 * the button's mode to SetMode, while Update reads the mode back to decide which button looks
 * selected, so the highlight also follows changes made elsewhere.
 */
#include "UI/OverlayPanelUI.h"

#include "UI/TabPanelPlacement.h"

#include "Engine/Scene.h"
#include "UI/OverlayController.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

struct ModeLook {
    OverlayMode mode;
    const char* text;
    const char* tooltip;
};

// Row numbers double as indices into modeButtons, so the table and that array must keep the same
// length.
constexpr ModeLook kModes[6] = {
    {OverlayMode::None, "None", "No overlay (F1)"},
    {OverlayMode::Rooms, "Rooms", "Tint every room in its own colour (F2)"},
    {OverlayMode::Oxygen, "Oxygen", "Oxygen per room, from red (none) to green (full), with each room's figure (F3)"},
    {OverlayMode::Waste, "Waste",
     "Waste pipes over a dimmed ship: each network in its own colour, its devices framed in it; red: a piece that connects nothing"},
    {OverlayMode::Water, "Water",
     "Water pipes over a dimmed ship: each network in its own colour, its devices framed in it; red: a piece that connects nothing"},
    {OverlayMode::Power, "Power",
     "Power wires over a dimmed ship: each network in its own colour, its devices framed in it; red: a piece that connects nothing"},
};

}  // namespace

OverlayPanelUI::OverlayPanelUI() {
    PlaceAsTabPanel(panel);
    panel.flow = true;
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        Button& b = panel.Add<Button>(std::string("overlay") + kModes[i].text);
        b.text = kModes[i].text;
        b.tooltip = kModes[i].tooltip;
        b.width = 110.0f;
        b.height = 34.0f;
        b.sameLine = i > 0;
        modeButtons[i] = &b;
    }
}

void OverlayPanelUI::Awake() {
    _tooltips.tooltip = tooltip;
    for (std::size_t i = 0; i < std::size(kModes); ++i) {
        OverlayMode mode = kModes[i].mode;
        // The lambda copies the mode, since the loop variable is gone by the time of a click. It
        // reads overlays only then, so the controller may be set after Awake.
        modeButtons[i]->onClick.Subscribe([this, mode] {
            if (overlays) overlays->SetMode(mode);
        });
    }
    GetScene().AddPanel(&panel);
    _tooltips.BindAll(panel);
}

void OverlayPanelUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void OverlayPanelUI::Update() {
    if (!overlays) return;
    for (std::size_t i = 0; i < std::size(kModes); ++i) modeButtons[i]->selected = overlays->Mode() == kModes[i].mode;
}

}  // namespace Tolvaran::UI
