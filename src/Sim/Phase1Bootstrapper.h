#pragma once
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Run/PendingSaveSeams.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class StartingResourcesSpawner;
}

namespace Tolvaran::Sim {

// Starts the game scene: switches the run to Phase1, then either applies the pending save one
// frame later or lays the starting floor rectangle and the starting resources.
class Phase1Bootstrapper : public Engine::Component {
public:
    Construction::BuildController* build = nullptr;
    Core::Resources::StartingResourcesSpawner* startingResources = nullptr;
    IPendingSaveLoader* saveLoader = nullptr;  // absent: there is never a pending save
    Engine::CellCoord bottomLeft{0, 0, 0};
    int width = 7;
    int height = 7;

    void Start() override;

private:
    void EnterPhase1();
    void ApplyPendingSave();
    void LayNewShip();
};

}  // namespace Tolvaran::Sim
