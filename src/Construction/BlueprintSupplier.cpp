// The supply records of blueprints, posting the hauls that bring their materials (reserving
// units on the nearest stack the crew can fetch from), and what happens when a hauler drops
// units at a blueprint or at a fuelled device.
#include "Construction/BlueprintSupplier.h"

#include <algorithm>
#include <memory>

#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::Construction {

namespace {

using Core::ResourceType;
using Engine::CellCoord;
using Jobs::TaskType;

}  // namespace

Jobs::JobManager* BlueprintSupplier::JobBoardIfAny() const { return _rules.jobManager; }
Core::Resources::ResourceWorld* BlueprintSupplier::ResourceWorldIfAny() const { return _rules.resourceWorld; }
const IBuildCrew* BlueprintSupplier::CrewIfAny() const { return _rules.crewManager; }

// Sweeps the whole ledger, so its cost grows with the number of records, not with the grid. Needs
// a grid to be set, since the pointer is followed without a check.
void BlueprintSupplier::DropStaleRecords() {
    const Grid::GridData& grid = *_rules.Grid();
    std::erase_if(_ledger.supply, [this, &grid](const auto& entry) {
        // The bounds test comes first, so PeekCell is asked only about cells inside the grid.
        return !_rules.IsInsideGrid(entry.first) || !BuildController::IsRealBlueprint(grid.PeekCell(entry.first));
    });
}

// The narrow form of the sweep, for when the written cells are known. An index listed twice does
// no harm: the second lookup finds no record.
void BlueprintSupplier::DropStaleRecordsAt(const std::vector<int>& writtenIndices) {
    const Grid::GridData& grid = *_rules.Grid();
    for (int index : writtenIndices) {
        const CellCoord cell = grid.CellAtIndex(index);
        auto it = _ledger.supply.find(cell);
        if (it != _ledger.supply.end() && !BuildController::IsRealBlueprint(grid.PeekCell(cell))) _ledger.supply.erase(it);
    }
}

// The pointer leads into the ledger's map. It stays good while other records come and go, but not
// once this cell's own record is erased.
const BlueprintSupply* BlueprintSupplier::FindSupply(CellCoord cell) const {
    auto it = _ledger.supply.find(cell);
    return it == _ledger.supply.end() ? nullptr : &it->second;
}

// Replaces a record the cell already has, so units counted in the old one are not carried over.
void BlueprintSupplier::RecreateSupplyForLoadedBlueprint(CellCoord cell, const Grid::CellData& cd) {
    _ledger.supply[cell] = BlueprintSupply::ForItem(_rules.FindBlueprintItem(cd, cd.BlueprintType));
}

// A haul may bring less than is missing. With a need of 10 and 4 received, 6 are missing; if the
// stack can reserve only 4, a haul of 4 is posted and no bit is set. While that haul is open
// nothing more is posted for the material, and the last 2 get their haul from a later call.
std::uint8_t BlueprintSupplier::PostMissingHauls(CellCoord cell, const BlueprintSupply& supply, int priority) {
    std::uint8_t waiting = 0;
    for (std::size_t i = 0; i < kBuildMaterials.size(); ++i) {
        const ResourceType material = kBuildMaterials[i];
        const int missing = supply.Need(material) - supply.Got(material);
        // The order matters: CreateHaulTask reserves units and posts, so it may run only when no
        // open haul brings this material. Its failure sets the bit, for example 4 for index 2.
        if (missing > 0 && !HasHaulTask(cell, material) && !CreateHaulTask(cell, material, missing, priority))
            waiting |= static_cast<std::uint8_t>(1u << i);
    }
    return waiting;
}

std::uint8_t BlueprintSupplier::FetchableMaterials() const {
    Core::Resources::ResourceWorld* resources = ResourceWorldIfAny();
    // Leaves before the flood fill that CurrentCrewReach may have to make.
    if (!resources || _ledger.waitingForMaterials.empty()) return 0;
    CrewReachability scratch;
    // The result may point at scratch, so scratch has to live as long as reach is used. Null means
    // no crew limits the search, and CanFetchFrom then asks only for a walkable cell inside the
    // grid.
    const CrewReachability* reach = CurrentCrewReach(scratch);
    const auto fetchable = [this, reach](CellCoord cell) { return CanFetchFrom(cell, reach); };
    std::uint8_t bits = 0;
    for (std::size_t i = 0; i < kBuildMaterials.size(); ++i) {
        Core::Resources::ResourceStack* stack = nullptr;
        // Only whether such a stack exists counts here, so the search may start from any cell.
        if (resources->TryFindNearestStackWhere(_rules.Grid()->OriginCell(), kBuildMaterials[i], 1, fetchable, stack))
            bits |= static_cast<std::uint8_t>(1u << i);
    }
    return bits;
}

// Posts one haul from one stack. Everything that can rule the haul out is checked before units are
// reserved, so the only failure that has to give units back is a refusal by the board.
bool BlueprintSupplier::CreateHaulTask(CellCoord blueprintCell, ResourceType type, int amountNeeded, int priority) {
    Core::Resources::ResourceWorld* resources = ResourceWorldIfAny();
    Jobs::JobManager* jobs = JobBoardIfAny();
    if (amountNeeded <= 0 || !resources || !jobs) return false;
    // Only from a stack and to a drop cell that a crew member aboard can walk to: anything else
    // would wait on the board for ever with its units promised.
    CrewReachability scratch;
    const CrewReachability* reach = CurrentCrewReach(scratch);
    const CellCoord dropCell = FirstReachableDropCell(blueprintCell, reach);
    if (dropCell.IsNone()) return false;
    Core::Resources::ResourceStack* stack = nullptr;
    const auto fetchable = [this, reach](CellCoord cell) { return CanFetchFrom(cell, reach); };
    // Asks for a single free unit, not the full amount, so that a small stack can still serve part
    // of the need.
    if (!resources->TryFindNearestStackWhere(blueprintCell, type, 1, fetchable, stack) || !stack) {
        _rules.GetHost().log.Info(Engine::Format("No {0} available to haul.", {Core::ResourceTypeName(type)}));
        return false;
    }
    const int reserved = stack->ReserveUpTo(amountNeeded);
    if (reserved <= 0) return false;

    auto task = std::make_shared<Jobs::JobTask>(TaskType::HaulResource, blueprintCell,
                                                std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{stack->Cell(), dropCell}),
                                                priority, 0.0f);
    task->HaulType = type;
    // CancelUnreachableHauls gives back exactly this number to the stack at PickupCell, so it must
    // match what was reserved.
    task->HaulRemaining = reserved;
    task->HaulCarrying = 0;
    task->PickupCell = stack->Cell();
    task->DropCell = dropCell;

    // The board drops an equal haul that is still posted; the units must not stay promised then.
    const std::size_t before = jobs->Tasks().size();
    jobs->AddTask(task);
    if (jobs->Tasks().size() == before) {
        stack->Unreserve(reserved);
        return false;
    }
    return true;
}

bool BlueprintSupplier::HasHaulTask(CellCoord blueprintCell, ResourceType type) const {
    const Jobs::JobManager* jobs = JobBoardIfAny();
    if (!jobs) return false;
    // Outside a validation pass this is the whole board, which is why the loop still compares
    // cells.
    const std::vector<Jobs::JobTaskPtr>& tasks = _ledger.passTasksActive ? _ledger.passTasks.At(blueprintCell) : jobs->Tasks();
    for (const Jobs::JobTaskPtr& task : tasks) {
        if (!task || task->Type != TaskType::HaulResource || task->Cell != blueprintCell) continue;
        if (task->HaulType == type && !task->Cancelled && !task->IsComplete) return true;
    }
    return false;
}

// False can mean that nothing is needed, that a haul is already posted or that none could be; the
// caller cannot tell these apart.
bool BlueprintSupplier::EnsureHaulTaskToCell(CellCoord cell, ResourceType type, int amountNeeded, int priority) {
    if (amountNeeded <= 0 || HasHaulTask(cell, type)) return false;
    return CreateHaulTask(cell, type, amountNeeded, priority);
}

// When there is no record, complete is left as the caller set it.
bool BlueprintSupplier::RecordDelivery(CellCoord blueprintCell, ResourceType type, int amount, bool& complete) {
    auto it = _ledger.supply.find(blueprintCell);
    if (it == _ledger.supply.end()) return false;
    it->second.AddReceived(type, amount);
    // Marks the blueprint for the next validation pass, as a delivery writes nothing to the grid
    // here.
    _ledger.deliveredTo.insert(blueprintCell);
    complete = it->second.IsComplete();
    return true;
}

bool BlueprintSupplier::DeliverFuelToDevice(CellCoord cell, int amount) {
    int accepted = 0;  // without a power system no device takes anything
    const bool delivered = _rules.powerSystem && _rules.powerSystem->TryDeliverFuelToDevice(cell, amount, accepted);
    // Of 10 units with 6 accepted, 4 are left to put down around the device.
    const int leftover = amount - accepted;
    Core::Resources::ResourceWorld* resources = ResourceWorldIfAny();
    if (leftover > 0 && resources) {
        int dropped = 0;
        resources->TrySpawnNear(resources->GetDef(ResourceType::Fuel), leftover, cell, BuildController::kFuelDropRadius, dropped);
    }
    return delivered || accepted > 0;
}

}  // namespace Tolvaran::Construction
