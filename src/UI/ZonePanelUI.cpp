/*
 * Builds the zone tab's buttons once and then keeps them in step with the zone tool. A click
 * changes the tool alone; Update copies the tool's active zone and erase switch back into the
 * buttons, so a change made elsewhere shows here too. Awake hands the scene a pointer to the panel
 * member, and OnDestroy withdraws it before that member goes away.
 */
#include "UI/ZonePanelUI.h"

#include "UI/TabPanelPlacement.h"

#include "Construction/BuildController.h"
#include "Engine/Scene.h"
#include "UI/PlacementTool.h"
#include "UI/UndoKeys.h"
#include "Zones/ZoneToolController.h"

namespace Tolvaran::UI {

using namespace Engine;
using Zones::ZoneType;

namespace {

struct ZoneLook {
    ZoneType zone;
    const char* text;
    const char* tooltip;
};

// The order here is the order of the buttons, and entry i fills zoneButtons[i], so a ninth entry
// needs a larger array in the header too.
constexpr ZoneLook kZones[8] = {
    {ZoneType::Cargo, "Cargo", "Loose resources are hauled here"},
    {ZoneType::RestrictedAccess, "Restricted", "Crew may not enter"},
    {ZoneType::FoodStorage, "Food", "Food storage"},
    {ZoneType::Dormitory, "Dormitory", "Crew without a bed sleep here"},
    {ZoneType::DiningArea, "Dining", "Dining area"},
    {ZoneType::WorkPriority, "Work", "Work priority area"},
    {ZoneType::Clean, "Clean", "Clean area"},
    {ZoneType::Muster, "Muster", "Muster point"},
};

}  // namespace

ZonePanelUI::ZonePanelUI() {
    PlaceAsTabPanel(panel);
    panel.flow = true;
    for (std::size_t i = 0; i < std::size(kZones); ++i) {
        Button& b = panel.Add<Button>(std::string("zone") + kZones[i].text);
        b.text = kZones[i].text;
        b.tooltip = kZones[i].tooltip;
        b.width = 98.0f;
        b.height = 34.0f;
        b.sameLine = i > 0;
        zoneButtons[i] = &b;
    }
    eraseButton = &panel.Add<Button>("erase");
    eraseButton->text = "Erase";
    eraseButton->picture = "ui/demolish";
    eraseButton->tooltip = "Drag to erase the chosen zone";
    eraseButton->height = 34.0f;
    eraseButton->sameLine = true;
    hintText = &panel.Add<Label>("hint");
    hintText->text = "Drag over floor to paint the chosen zone.";
    hintText->color = {0.75f, 0.8f, 0.9f, 1.0f};
}

void ZonePanelUI::Awake() {
    // Copied once, so the tooltip box has to be set before Awake runs.
    _tooltips.tooltip = tooltip;
    for (std::size_t i = 0; i < std::size(kZones); ++i) {
        int value = static_cast<int>(kZones[i].zone);
        // The value is captured by copy because the loop variable is gone by the time of a click;
        // zoneTool is read at the click, so it may be set later.
        zoneButtons[i]->onClick.Subscribe([this, value] {
            if (zoneTool) zoneTool->SetActiveZone(value);
        });
    }
    eraseButton->onClick.Subscribe([this] {
        if (zoneTool) zoneTool->SetErase(!zoneTool->eraseMode);
    });
    GetScene().AddPanel(&panel);
    _tooltips.BindAll(panel);
}

void ZonePanelUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void ZonePanelUI::Update() {
    // Opening the zone tab puts the build item down, so a drag paints zones only.
    if (panel.visible && !_wasVisible && placement) placement->SetActiveItem(nullptr);
    // Stored before the early return, so an opening is noticed once even while no zone tool is
    // set.
    _wasVisible = panel.visible;
    if (!zoneTool) return;
    for (std::size_t i = 0; i < std::size(kZones); ++i) zoneButtons[i]->selected = zoneTool->activeZone == kZones[i].zone;
    eraseButton->selected = zoneTool->eraseMode;
    hintText->text = "Drag over floor to paint the chosen zone." + UndoHint(undoHistory);
}

}  // namespace Tolvaran::UI
