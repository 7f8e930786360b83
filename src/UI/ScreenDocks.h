#pragma once

namespace Tolvaran::UI {

// Where each part of the game screen sits in its dock (Engine::PanelDock), nearest the edge
// first. Gaps between the numbers leave room for parts added later.
//   top-left column:  the strip, the inspector, the alert stack, then news under them
//   top-right column: the time controls, the menu button, the launch checklist, the objectives
//                     card, then the task list, which shrinks its list to the room left
//   bottom stack:     the dock's tabs, the open tab's panel, then a flyout above it
inline constexpr int kDockOrderStrip = 0;
// The inspector sits right under the one-row strip, so its buttons stay where they are however
// many alerts come and go under it.
inline constexpr int kDockOrderInspector = 10;
inline constexpr int kDockOrderAlerts = 20;
inline constexpr int kDockOrderMessages = 30;
inline constexpr int kDockOrderTimeControls = 0;
inline constexpr int kDockOrderMenuButton = 5;
inline constexpr int kDockOrderLaunchControl = 10;
inline constexpr int kDockOrderObjectives = 15;
inline constexpr int kDockOrderTaskList = 20;
inline constexpr int kDockOrderTabs = 0;
inline constexpr int kDockOrderTabPanel = 10;
inline constexpr int kDockOrderFlyout = 20;

}  // namespace Tolvaran::UI
