#pragma once
#include <array>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "UI/TooltipTriggerUI.h"
#include "UI/DockTab.h"
#include "Zones/ZoneToolControllerSeams.h"

namespace Tolvaran::UI {

// The tab bar of the bottom dock: six tabs, each showing its own panel, at most one open.
// Pressing the open tab closes it.
class DockTabsUI : public Engine::Component, public Zones::IZoneToolDock {
public:
    TooltipUI* tooltip = nullptr;  // the box that shows the buttons' tooltips (none: their own)
    // The panels the tabs open; a missing one (nullptr) only records the tab.
    Engine::Panel* panelBuild = nullptr;
    Engine::Panel* panelHistory = nullptr;
    Engine::Panel* panelZones = nullptr;
    Engine::Panel* panelMissions = nullptr;
    Engine::Panel* panelOverlays = nullptr;
    Engine::Panel* panelManage = nullptr;

    Engine::Panel panel;  // the tab bar
    std::array<Engine::Button*, kDockTabCount> tabButtons{};

    DockTabsUI();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetTab(int tabInt);
    int Current() const { return _current; }
    bool IsZoneTabOpen() const override { return _current == static_cast<int>(DockTab::Zones); }

private:
    std::array<Engine::Panel*, kDockTabCount> Panels() const;
    void HideAll();
    void MarkSelectedTab();

    int _current = -1;
    TooltipTriggerList _tooltips;
};

}  // namespace Tolvaran::UI
