#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Core::Resources {
class ResourceStack;
class ResourceWorld;
struct ResourceDefSO;
}  // namespace Tolvaran::Core::Resources
namespace Tolvaran::Jobs {
class JobManager;
class JobTask;
}
namespace Tolvaran::Zones {
class ZoneManager;
}

namespace Tolvaran::Sim {

// Keeps the ship's stores tidy: once per scan it posts hauls that carry loose stacks onto cargo
// zone cells with room for them. Per drop cell it keeps a plan of the kind and the units already
// headed there, rebuilt from the board at every scan, so two hauls never overfill one cell; its
// own hauls that became pointless before anyone picked them up are withdrawn.
class CargoZoneHaulPlanner : public Engine::Component, public Run::IRunStateParticipant {
public:
    // The kind bound for a drop cell and the units already on their way there.
    struct DropPlan {
        Core::ResourceType type = Core::ResourceType::Alloys;
        int reserved = 0;
    };

    Zones::ZoneManager* zones = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Jobs::JobManager* jobs = nullptr;
    float scanInterval = 1.0f;  // game seconds between scans
    int maxTasksPerScan = 3;
    int taskPriority = 1;

    void Update() override;

    // One scan now, whatever the time: clean-up, plans from the board, new hauls.
    void Scan();

    // Units a drop on `cell` of `def`'s kind may still bring, under the cell's stack and plan.
    int ComputeCapacity(const Core::Resources::ResourceDefSO* def, Engine::CellCoord cell) const;
    const DropPlan* PlanFor(Engine::CellCoord cell) const;

    // Units lying on cargo zone cells.
    int UnitsInCargoZones() const;

    std::string RunStateName() const override { return "cargoHauls"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    void CleanupInvalidCargoTasks();
    void BuildDropPlansFromExistingJobs();
    void AddToPlan(Engine::CellCoord cell, Core::ResourceType type, int amount);
    bool HasExistingCargoHaul(Engine::CellCoord pickup, Engine::CellCoord drop, Core::ResourceType type) const;
    bool TryFindCargoDrop(const Core::Resources::ResourceStack& stack, Engine::CellCoord& drop, int& capacity) const;
    bool IsPointless(const Jobs::JobTask& task) const;
    void PostHaul(const Core::Resources::ResourceStack& stack, Engine::CellCoord drop, int amount);
    // The live stack on a cell, or nullptr.
    Core::Resources::ResourceStack* LiveStackAt(Engine::CellCoord cell) const;

    double _nextScan = 0.0;
    std::vector<Engine::CellCoord> _cargoCells;
    std::unordered_map<Engine::CellCoord, DropPlan> _dropPlans;
};

}  // namespace Tolvaran::Sim
