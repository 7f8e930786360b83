#pragma once

namespace Tolvaran::UI {

// The tabs of the bottom dock; values are the tab numbers the tab buttons pass.
enum class DockTab : int { Build = 0, Orders = 1, Zones = 2, Missions = 3, Overlays = 4, Manage = 5 };

inline constexpr int kDockTabCount = 6;

}  // namespace Tolvaran::UI
