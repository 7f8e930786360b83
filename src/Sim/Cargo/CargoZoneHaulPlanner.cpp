/*
 * Finds resource stacks lying outside the cargo zones and posts jobs to carry them into cargo
 * cells. Each scan drops hauls that can no longer be done, rebuilds the room promised per cell
 * from the hauls still on the job board, and then matches loose stacks to drop cells. Every new
 * haul is added to those same promises, so later stacks in the scan see less room. The order
 * matters, since each step works on what the one before it left.
 */
#include "Sim/Cargo/CargoZoneHaulPlanner.h"

#include <algorithm>
#include <climits>
#include <string>

#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Jobs/JobManager.h"
#include "Jobs/JobTask.h"
#include "Run/StateHasher.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Sim {

using Core::Resources::ResourceDefSO;
using Core::Resources::ResourceStack;
using Engine::CellCoord;

namespace {

// Hauls already taken by a worker count as open too; only cancelled ones are left out.
bool IsOpenCargoHaul(const Jobs::JobTask& task) { return task.Type == Jobs::TaskType::HaulToCargoZone && !task.Cancelled; }

}  // namespace

void CargoZoneHaulPlanner::Update() {
    const double now = GetHost().time.time;
    if (now < _nextScan) return;
    // The next scan is timed from now rather than from the missed moment, so a long frame leads to
    // one scan and not several in a row.
    _nextScan = now + scanInterval;
    Scan();
}

void CargoZoneHaulPlanner::Scan() {
    if (!zones || !resourceWorld || !jobs) return;
    // Runs before the plans are built, so a dead haul holds no room in its drop cell. It also
    // comes before the return on an empty zone list, so hauls are still cleared away when the last
    // cargo cell is gone.
    CleanupInvalidCargoTasks();
    // Without this, hauls still on the board would be added to last scan's figures and reserved
    // twice.
    _dropPlans.clear();
    BuildDropPlansFromExistingJobs();
    _cargoCells = zones->GetCellsWithZone(Zones::ZoneType::Cargo);
    if (_cargoCells.empty()) return;

    int posted = 0;
    for (ResourceStack* stack : resourceWorld->AllStacks()) {
        // Only posted hauls count towards the limit, not skipped stacks. Stacks not reached wait
        // for a later scan.
        if (posted >= maxTasksPerScan) break;
        if (!stack->Def() || stack->Amount() <= 0) continue;
        // A stack already stored in a cargo zone stays: moving stored stacks between cargo
        // cells only shuffles them back and forth.
        if (zones->HasZone(stack->Cell(), Zones::ZoneType::Cargo)) continue;
        CellCoord drop;
        int capacity = 0;
        if (!TryFindCargoDrop(*stack, drop, capacity)) continue;
        const Core::ResourceType kind = stack->Def()->resourceType;
        // Pickup, drop and kind must all match, so the same trip is not posted again while it is
        // still open.
        if (HasExistingCargoHaul(stack->Cell(), drop, kind)) continue;
        const int amount = std::min(capacity, stack->Amount());
        if (amount <= 0) continue;
        // Recorded before the next stack is looked at: if a cell has room for 50 and this haul
        // takes 30, the next stack of that kind finds 20.
        AddToPlan(drop, kind, amount);
        PostHaul(*stack, drop, amount);
        ++posted;
    }
}

void CargoZoneHaulPlanner::PostHaul(const ResourceStack& stack, CellCoord drop, int amount) {
    auto cells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{stack.Cell(), drop});
    auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::HaulToCargoZone, drop, cells, taskPriority, 0.0f);
    task->HaulType = stack.Def()->resourceType;
    // The next scan reads this figure back as the room reserved in the drop cell, so it has to
    // equal the amount planned for it.
    task->HaulRemaining = amount;
    task->HaulCarrying = 0;
    task->PickupCell = stack.Cell();
    task->DropCell = drop;
    // The worker reserves the units when it sets out; a reservation here would block the
    // stack for construction while the haul waits on the board.
    jobs->AddTask(std::move(task));
}

// Treats a destroyed stack that the world still returns as no stack at all. The caller must have
// checked that resourceWorld is set.
ResourceStack* CargoZoneHaulPlanner::LiveStackAt(CellCoord cell) const {
    ResourceStack* stack = nullptr;
    if (!resourceWorld->TryGetStack(cell, stack) || !stack || stack->IsDestroyed()) return nullptr;
    return stack;
}

// A haul nobody holds and nothing is carried for, whose drop left the cargo zones or whose
// stack is gone, empty or of another kind, can never be done as posted.
bool CargoZoneHaulPlanner::IsPointless(const Jobs::JobTask& task) const {
    // A haul with a holder or with units in hand is left alone, whatever has become of its drop or
    // its stack.
    if (task.Type != Jobs::TaskType::HaulToCargoZone || task.ReservedByPawnId != 0 || task.HaulCarrying > 0) return false;
    if (!zones->HasZone(task.DropCell, Zones::ZoneType::Cargo)) return true;
    const ResourceStack* stack = LiveStackAt(task.PickupCell);
    return !stack || stack->Amount() <= 0 || !stack->Def() || stack->Def()->resourceType != task.HaulType;
}

void CargoZoneHaulPlanner::CleanupInvalidCargoTasks() {
    // Collected first and removed afterwards, so the task list does not change while it is being
    // walked.
    std::vector<Jobs::JobTaskPtr> pointless;
    for (const auto& task : jobs->Tasks())
        if (IsPointless(*task)) pointless.push_back(task);
    for (const auto& task : pointless) jobs->RemoveTask(task);
}

void CargoZoneHaulPlanner::BuildDropPlansFromExistingJobs() {
    for (const auto& task : jobs->Tasks())
        if (IsOpenCargoHaul(*task) && task->HaulRemaining > 0) AddToPlan(task->DropCell, task->HaulType, task->HaulRemaining);
}

void CargoZoneHaulPlanner::AddToPlan(CellCoord cell, Core::ResourceType type, int amount) {
    auto it = _dropPlans.find(cell);
    if (it == _dropPlans.end()) {
        // The first haul seen for a cell fixes the kind it is planned for.
        _dropPlans[cell] = DropPlan{type, amount};
        return;
    }
    // A cell is planned for one kind only; hauls of another kind never share it.
    if (it->second.type == type) it->second.reserved += amount;
}

bool CargoZoneHaulPlanner::HasExistingCargoHaul(CellCoord pickup, CellCoord drop, Core::ResourceType type) const {
    for (const auto& task : jobs->Tasks())
        if (IsOpenCargoHaul(*task) && task->PickupCell == pickup && task->DropCell == drop && task->HaulType == type)
            return true;
    return false;
}

const CargoZoneHaulPlanner::DropPlan* CargoZoneHaulPlanner::PlanFor(CellCoord cell) const {
    auto it = _dropPlans.find(cell);
    return it == _dropPlans.end() ? nullptr : &it->second;
}

// Free room in a cell for one kind, less what is already planned to arrive. With a limit of 50, 20
// units lying there and 10 reserved, 20 more fit. A cell planned for or holding another kind has
// none.
int CargoZoneHaulPlanner::ComputeCapacity(const ResourceDefSO* def, CellCoord cell) const {
    if (!def || !resourceWorld) return 0;
    const DropPlan* plan = PlanFor(cell);
    if (plan && plan->type != def->resourceType) return 0;
    int room = 0;
    if (const ResourceStack* existing = LiveStackAt(cell)) {
        const ResourceDefSO* there = existing->Def().get();
        // Both sides must be stackable to merge, so an unstackable resource can only go to a cell
        // without a stack.
        if (!there || !there->stackable || !def->stackable || there->resourceType != def->resourceType) return 0;
        // Clamped so that a stack already over its limit counts as full and not as negative room.
        room = std::max(0, there->stackLimit - existing->Amount());
    } else {
        room = def->StackLimit();
    }
    return std::max(0, room - (plan ? plan->reserved : 0));
}

// The nearest cargo cell with room, preferring one that already holds a stack to merge into
// (stores stay in few, full stacks); on equal distance the earlier cell in zone order wins.
bool CargoZoneHaulPlanner::TryFindCargoDrop(const ResourceStack& stack, CellCoord& drop, int& capacity) const {
    const auto& def = stack.Def();
    CellCoord merge, empty;
    int mergeDistance = INT_MAX, emptyDistance = INT_MAX, mergeCapacity = 0, emptyCapacity = 0;
    for (CellCoord cell : _cargoCells) {
        if (cell == stack.Cell()) continue;
        // Asks about a single unit only; how many fit is worked out next, net of the planned
        // hauls.
        if (!resourceWorld->CanAccept(def, 1, cell)) continue;
        const int room = ComputeCapacity(def.get(), cell);
        if (room <= 0) continue;
        const int d = Jobs::JobManager::Manhattan(stack.Cell(), cell);
        if (LiveStackAt(cell)) {
            if (d < mergeDistance) mergeDistance = d, merge = cell, mergeCapacity = room;
        } else if (d < emptyDistance) {
            emptyDistance = d, empty = cell, emptyCapacity = room;
        }
    }
    // INT_MAX means no such cell was found. Any merge cell beats any empty one, so a stack to join
    // at distance 9 is chosen over an empty cell at distance 2.
    if (mergeDistance != INT_MAX) {
        drop = merge;
        capacity = mergeCapacity;
        return true;
    }
    if (emptyDistance != INT_MAX) {
        drop = empty;
        capacity = emptyCapacity;
        return true;
    }
    return false;
}

// Counts units lying in cargo cells now; hauls that are merely planned add nothing.
int CargoZoneHaulPlanner::UnitsInCargoZones() const {
    if (!zones || !resourceWorld) return 0;
    int units = 0;
    for (const ResourceStack* stack : resourceWorld->AllStacks())
        if (stack->Def() && zones->HasZone(stack->Cell(), Zones::ZoneType::Cargo)) units += stack->Amount();
    return units;
}

// Only the time of the next scan is the planner's own: the plans are rebuilt from the board.
Engine::Json CargoZoneHaulPlanner::CaptureState() const { return {{"nextScan", _nextScan}}; }

bool CargoZoneHaulPlanner::RestoreState(const Engine::Json& state, std::string& reason) {
    // Read into a local first, so a missing or negative value leaves the planner's own time
    // unchanged.
    double nextScan = 0.0;
    if (!Engine::ReadMember(state, "nextScan", nextScan, reason)) return false;
    if (nextScan < 0.0) {
        reason = "the next scan time is negative";
        return false;
    }
    _nextScan = nextScan;
    return true;
}

void CargoZoneHaulPlanner::AddToStateHash(Run::StateHasher& hash) const { hash.AddDouble(_nextScan); }

void CargoZoneHaulPlanner::AddToRunReport(Engine::Json& report) const {
    int hauls = 0;
    if (jobs)
        for (const auto& task : jobs->Tasks())
            if (IsOpenCargoHaul(*task)) ++hauls;
    // haulsPosted is the number of hauls open on the board at this moment, not a running total.
    // Missing zones or jobs give zeros instead of leaving the entries out.
    report["cargo"] = {{"unitsInCargoZones", UnitsInCargoZones()},
                       {"cargoCells", zones ? static_cast<int>(zones->GetCellsWithZone(Zones::ZoneType::Cargo).size()) : 0},
                       {"haulsPosted", hauls}};
}

void CargoZoneHaulPlanner::CheckInvariants(std::vector<std::string>&) {}

}  // namespace Tolvaran::Sim
