#pragma once

namespace Tolvaran::UI {

// The tabs of the bottom dock; values are the tab numbers the tab buttons pass.
// History charts the run day by day; Manage holds the crew panel, the orders and the controls.
enum class DockTab : int { Build = 0, History = 1, Zones = 2, Missions = 3, Overlays = 4, Manage = 5 };

inline constexpr int kDockTabCount = 6;

// The tabs by the names `--panel` takes, in DockTab order ("crew" also opens Manage).
inline constexpr const char* kDockTabNames[kDockTabCount] = {"build", "history", "zones", "missions", "overlays", "manage"};

}  // namespace Tolvaran::UI
