#pragma once
#include <memory>
#include <vector>

#include "Core/Resources/ResourceDefSO.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"

namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Core::Resources {

class ResourceWorld;

// Scatters the starting resource stacks of a new run over the floor, in piles.
class StartingResourcesSpawner : public Engine::Component {
public:
    Grid::GridData* grid = nullptr;  // the construction controller's ship grid (its initial floor)
    ResourceWorld* resourceWorld = nullptr;
    std::shared_ptr<const ResourceDefSO> alloys;
    std::shared_ptr<const ResourceDefSO> electronics;
    std::shared_ptr<const ResourceDefSO> substrate;
    std::shared_ptr<const ResourceDefSO> fuel;
    std::shared_ptr<const ResourceDefSO> food;
    int startAlloys = 600;
    int startElectronics = 250;
    int startSubstrate = 200;
    int startFuel = 150;
    int startFood = 50;
    int pilesPerResource = 6;

    void Spawn();

private:
    void Scatter(const std::shared_ptr<const ResourceDefSO>& def, int total,
                 const std::vector<Engine::CellCoord>& floorCells);
    std::vector<Engine::CellCoord> CollectFloorCells() const;
    Engine::CellCoord PickCell(const std::vector<Engine::CellCoord>& floorCells);
};

}  // namespace Tolvaran::Core::Resources
