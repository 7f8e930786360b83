#include "UI/InspectorPanel.h"

// The network figures come from the power, water and waste systems; until those are wired to
// the inspector there is nothing to show beyond membership and the item's own figures.

namespace Tolvaran::UI {

std::string InspectorPanel::NetworkStats(Engine::CellCoord, bool, bool, bool) const { return ""; }

std::string InspectorPanel::DeviceStats(Engine::CellCoord) const { return ""; }

}  // namespace Tolvaran::UI
