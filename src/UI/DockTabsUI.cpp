/*
 * Runs a bar of tab buttons that show one panel at a time. The constructor builds the buttons,
 * Awake wires each to SetTab with its number, and Start puts panels and buttons in step before
 * play. The open tab's number is the shared state: -1 means none, and SetTab changes it, the
 * panels and the button marks together.
 */
#include "UI/DockTabsUI.h"

#include "UI/ScreenDocks.h"

#include "Engine/Scene.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

struct TabLook {
    const char* id;
    const char* text;
    const char* picture;
    const char* tooltip;
};

// Indexed by DockTab value, as is the array Panels() returns; reordering one without the others
// would make a button open the wrong panel.
constexpr TabLook kTabs[kDockTabCount] = {
    {"tabBuild", "Build", "ui/build", "Build structure, machines and conduits"},
    {"tabHistory", "History", "ui/history", "The run day by day: charts of the ship's figures and every alert"},
    {"tabZones", "Zones", "ui/zone", "Paint cargo, dormitory and restricted zones"},
    {"tabMissions", "Missions", "ui/mission", "Send crew on missions"},
    {"tabOverlays", "Overlays", "ui/oxygen", "Show rooms, oxygen and the utility networks"},
    {"tabManage", "Manage", "ui/settings", "The crew (where each one is, what they do, their needs), orders and controls"},
};

}  // namespace

DockTabsUI::DockTabsUI() {
    panel.anchor = Anchor::Bottom;
    panel.offset = {0.0f, 6.0f};
    panel.drawOrder = 20;
    panel.dock = PanelDock::Bottom;
    panel.dockOrder = kDockOrderTabs;
    panel.flow = true;
    for (int i = 0; i < kDockTabCount; ++i) {
        Button& b = panel.Add<Button>(kTabs[i].id);
        b.text = kTabs[i].text;
        b.picture = kTabs[i].picture;
        b.tooltip = kTabs[i].tooltip;
        b.height = 40.0f;
        b.sameLine = i > 0;
        tabButtons[i] = &b;
    }
}

void DockTabsUI::Awake() {
    _tooltips.tooltip = tooltip;
    for (int i = 0; i < kDockTabCount; ++i) tabButtons[i]->onClick.Subscribe([this, i] { SetTab(i); });
    GetScene().AddPanel(&panel);
    _tooltips.BindAll(panel);
}

void DockTabsUI::Start() {
    // A tab chosen before the first frame (from the command line) stays open.
    const int chosen = _current;
    HideAll();
    // Cleared before SetTab, which would otherwise take the chosen tab for the open one and close
    // it.
    _current = -1;
    if (chosen >= 0) SetTab(chosen);
    else MarkSelectedTab();
}

void DockTabsUI::OnDestroy() { GetScene().RemovePanel(&panel); }

std::array<Panel*, kDockTabCount> DockTabsUI::Panels() const {
    return {panelBuild, panelHistory, panelZones, panelMissions, panelOverlays, panelManage};
}

void DockTabsUI::HideAll() {
    for (Panel* p : Panels())
        if (p) p->visible = false;
}

void DockTabsUI::SetTab(int tabInt) {
    HideAll();
    if (tabInt == _current) {
        _current = -1;
    } else {
        _current = tabInt;
        // A number outside the range is still recorded, but shows no panel and marks no button.
        if (tabInt >= 0 && tabInt < kDockTabCount)
            if (Panel* p = Panels()[tabInt]) p->visible = true;
    }
    MarkSelectedTab();
}

void DockTabsUI::MarkSelectedTab() {
    for (int i = 0; i < kDockTabCount; ++i) tabButtons[i]->selected = i == _current;
}

}  // namespace Tolvaran::UI
