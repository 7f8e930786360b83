#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Construction/BlueprintLedger.h"
#include "Construction/BlueprintSupply.h"
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Grid/CellData.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Jobs {
class JobManager;
class JobTask;
using JobTaskPtr = std::shared_ptr<JobTask>;
}

namespace Tolvaran::Construction {

class BuildController;
class IBuildCrew;
class IBuildPowerSystem;

// Keeps blueprints supplied: their supply records, the hauls posted for missing materials (only
// from a stack and to a drop cell some crew member can walk to), the posted hauls nobody can
// reach any more, and what a hauler drops off. The records sit in the construction ledger; the
// rules of where work is done are asked of the construction controller, and so are the job
// board, the stacks, the crew and the power networks, which the game scene hands the controller
// after it is made.
class BlueprintSupplier {
public:
    BlueprintSupplier(const BuildController& rules, BlueprintLedger& ledger) : _rules(rules), _ledger(ledger) {}
    BlueprintSupplier(const BlueprintSupplier&) = delete;
    BlueprintSupplier& operator=(const BlueprintSupplier&) = delete;

    // --- supply records ---
    // Drops the records of cells that hold no real blueprint any more.
    void DropStaleRecords();
    void DropStaleRecordsAt(const std::vector<int>& writtenIndices);
    const BlueprintSupply* FindSupply(Engine::CellCoord cell) const;
    void RecreateSupplyForLoadedBlueprint(Engine::CellCoord cell, const Grid::CellData& cd);
    // Posts a haul for every material the blueprint still misses and no haul brings yet; returns
    // the bits (by kBuildMaterials) of those for which none could be posted.
    std::uint8_t PostMissingHauls(Engine::CellCoord cell, const BlueprintSupply& supply, int priority);
    // The materials of which some stack has a unit free that the crew can fetch, by the bits of
    // kBuildMaterials (0 when no blueprint waits for one): those for which a haul can be posted.
    std::uint8_t FetchableMaterials() const;

    // --- hauls ---
    bool CreateHaulTask(Engine::CellCoord blueprintCell, Core::ResourceType type, int amountNeeded, int priority);
    bool HasHaulTask(Engine::CellCoord blueprintCell, Core::ResourceType type) const;
    bool EnsureHaulTaskToCell(Engine::CellCoord cell, Core::ResourceType type, int amountNeeded, int priority);
    // Counts units dropped at a blueprint; false when the cell has no supply record. `complete`
    // tells whether every material is in now.
    bool RecordDelivery(Engine::CellCoord blueprintCell, Core::ResourceType type, int amount, bool& complete);
    // Offers fuel dropped off at a device to it; what it does not take is put down nearby.
    // True when the device took some (the grid around it changed).
    bool DeliverFuelToDevice(Engine::CellCoord cell, int amount);

    // --- reach ---
    // One flood fill from the crew's cells for the validation pass about to run.
    void RebuildCrewReach();
    bool IsBlueprintReachableForHauling(Engine::CellCoord blueprintCell) const;
    bool CanPawnReachCell(Engine::CellCoord pawnCell, Engine::CellCoord goal) const;
    const CrewReachability* CurrentCrewReach(CrewReachability& scratch) const;
    bool CanFetchFrom(Engine::CellCoord stackCell, const CrewReachability* reach) const;
    Engine::CellCoord FirstReachableDropCell(Engine::CellCoord target, const CrewReachability* reach) const;
    bool IsHaulUnreachable(const Jobs::JobTask& task, const CrewReachability& reach) const;
    std::vector<Jobs::JobTaskPtr> FindUnreachableHauls(const CrewReachability& reach) const;
    bool HasWaitingHauls() const;
    int CancelUnreachableHauls(const CrewReachability& reach);
    bool IsHaulRecheckPending() const;
    std::vector<Engine::CellCoord> FindUnreachableBlueprints() const;
    // True when the crew aboard or the board's given-up holds changed so that some waiting haul
    // can no longer be reached: the blueprints are due a revalidation then.
    bool HaulsNeedRecheck();

private:
    Jobs::JobManager* JobBoardIfAny() const;
    Core::Resources::ResourceWorld* ResourceWorldIfAny() const;
    const IBuildCrew* CrewIfAny() const;
    std::vector<Engine::CellCoord> CrewCells() const;

    const BuildController& _rules;
    BlueprintLedger& _ledger;
};

}  // namespace Tolvaran::Construction
