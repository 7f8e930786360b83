#pragma once
#include <cstdint>

#include "Grid/GridData.h"
#include "Grid/ShipEnclosureChecker.h"

namespace Tolvaran::Grid {

// The hull test, asked several times a second by the interface, repeated only when the grid
// has changed since the last answer (a sealed hull means flooding all the space around it).
class EnclosureCache {
public:
    bool IsFullyEnclosed(const GridData& grid) {
        if (&grid != _grid || grid.Version() != _version) {
            _grid = &grid;
            _version = grid.Version();
            _sealed = ShipEnclosureChecker::IsFullyEnclosed(grid);
        }
        return _sealed;
    }

private:
    const GridData* _grid = nullptr;
    std::uint64_t _version = 0;
    bool _sealed = false;
};

}  // namespace Tolvaran::Grid
