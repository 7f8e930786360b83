#pragma once
#include "Build/BuildController.h"
#include "Sim/Utilities/RefuelHauls.h"

namespace Tolvaran::Sim::Utilities {

// Refuel requests turned into construction's fuel hauls: the crew carry fuel from the nearest
// stack, and construction hands what arrives to the power system's generator at that cell.
class BuildRefuelHauls : public IRefuelHauls {
public:
    explicit BuildRefuelHauls(Build::BuildController* build) : _build(build) {}

    void EnsureFuelHaul(Grid::CellCoord cell, int units, int priority) override {
        if (_build) _build->EnsureHaulTaskToCell(cell, Core::ResourceType::Fuel, units, priority);
    }

private:
    Build::BuildController* _build;
};

}  // namespace Tolvaran::Sim::Utilities
