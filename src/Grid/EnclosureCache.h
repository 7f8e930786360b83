#pragma once
#include <cstdint>

#include "Grid/GridData.h"
#include "Grid/ShipEnclosureChecker.h"

namespace Tolvaran::Grid {

// The hull test, asked several times a second by the interface, repeated only when some cell's
// traits have changed since the last answer (a sealed hull means flooding all the space around
// it, and the test reads nothing but the trait bytes).
class EnclosureCache {
public:
    bool IsFullyEnclosed(const GridData& grid) {
        if (grid.InstanceId() != _gridInstance || grid.TraitsVersion() != _traitsVersion) {
            _gridInstance = grid.InstanceId();
            _traitsVersion = grid.TraitsVersion();
            _sealed = ShipEnclosureChecker::IsFullyEnclosed(grid);
        }
        return _sealed;
    }

private:
    std::uint64_t _gridInstance = 0;  // no grid has instance 0
    std::uint64_t _traitsVersion = 0;
    bool _sealed = false;
};

}  // namespace Tolvaran::Grid
