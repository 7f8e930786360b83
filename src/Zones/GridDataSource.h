#pragma once
#include "Engine/Component.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Zones {

using ShipGrid = Tolvaran::Grid::GridData;

// Hands out the construction controller's ship grid to whoever holds only this component.
class GridDataSource : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;

    // The ship grid, or nullptr without construction.
    ShipGrid* Grid() const;
};

}  // namespace Tolvaran::Zones
