#pragma once
#include "Construction/BuildController.h"
#include "Engine/Component.h"
#include "Sim/Utilities/RefuelHauls.h"

namespace Tolvaran::Sim::Utilities {

// Refuel requests turned into construction's fuel hauls: the crew carry fuel from the nearest
// stack, and construction hands what arrives to the power system's generator at that cell.
class BuildRefuelHauls : public Engine::Component, public IRefuelHauls {
public:
    Construction::BuildController* build = nullptr;

    void EnsureFuelHaul(Grid::CellCoord cell, int units, int priority) override {
        if (build) build->EnsureHaulTaskToCell(cell, Core::ResourceType::Fuel, units, priority);
    }
};

}  // namespace Tolvaran::Sim::Utilities
