#include <algorithm>
#include <vector>

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerText.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"

// The needs check and the eat tasks a worker posts for its own crew member.

namespace Tolvaran::Agents {

using Jobs::TaskType;

namespace {

constexpr float kNeedCheckIntervalSeconds = 0.5f;
constexpr int kUrgentEatPriority = 200;
constexpr int kEatPriority = 90;
constexpr int kSleepPriority = 100;
constexpr float kEatWork = 1.5f;
constexpr float kBreakCooldownAfterEndSeconds = 20.0f;

constexpr Engine::CellCoord kStandOffsets[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

Jobs::JobTaskPtr MakeOwnTask(TaskType type, Engine::CellCoord cell, Engine::CellCoord workCell, int priority,
                             float work, int pawnId) {
    auto cells = std::make_shared<Jobs::WorkCellList>(Jobs::WorkCellList{workCell});
    auto task = std::make_shared<Jobs::JobTask>(type, cell, cells, priority, work);
    task->IsPersonal = true;
    task->OwnerPawnId = pawnId;
    return task;
}

}  // namespace

void PawnWorker::EnsurePersonalEatTask() {
    if (!_jobs || _jobs->HasPersonalTaskFor(_pawnId, TaskType::Eat)) return;
    Engine::CellCoord food, stand;
    if (!TryFindNearestReachableFoodCell(food) || !TryFindAdjacentStandCell(food, stand)) return;
    PostEatTask(food, stand, kUrgentEatPriority);
}

// Sleep first, then food, then morale: a tired and hungry crew member gets only a sleep task here.
bool PawnWorker::TryEnqueuePersonalNeedsTask() {
    float now = Now();
    if (!_crew || !_crew->IsAlive || !_jobs || now < _needs.nextCheck) return false;
    _needs.nextCheck = now + kNeedCheckIntervalSeconds;
    if (_crew->Sleep < kSleepThreshold) {
        if (_jobs->HasPersonalTaskFor(_pawnId, TaskType::Sleep)) return false;
        SleepSpot spot;
        TryFindSleepSpot(spot);
        PostSleepTask(spot);
        return true;
    }
    if (_crew->Hunger < eatNormalThreshold) {
        LogEatNeed();
        return false;
    }
    return StartBreakIfLow(now);
}

// Posts the eat task of the needs check, logging why when there is none to post.
void PawnWorker::LogEatNeed() {
    Engine::Log& log = GetHost().log;
    if (_jobs->HasPersonalTaskFor(_pawnId, TaskType::Eat)) {
        log.Info("Eat already queued");
        return;
    }
    Engine::CellCoord food, stand;
    if (!TryFindNearestReachableFoodCell(food)) {
        log.Info("No reachable food");
        return;
    }
    if (!TryFindAdjacentStandCell(food, stand)) {
        log.Info("No stand cell");
        return;
    }
    log.Info(Engine::Format("Queued Eat at {0} stand {1}", {WorkerText::Cell(food), WorkerText::Cell(stand)}));
    PostEatTask(food, stand, kEatPriority);
}

bool PawnWorker::StartBreakIfLow(float now) {
    if (_crew->Morale >= moraleBreakThreshold || now < _crew->BreakCooldownUntil) return false;
    _crew->BreakUntil = now + GetHost().random.Range(breakDurationMinSeconds, breakDurationMaxSeconds);
    _crew->BreakCooldownUntil = _crew->BreakUntil + kBreakCooldownAfterEndSeconds;
    return true;
}

void PawnWorker::PostEatTask(Engine::CellCoord foodCell, Engine::CellCoord standCell, int priority) {
    _jobs->AddTask(MakeOwnTask(TaskType::Eat, foodCell, standCell, priority, kEatWork, _pawnId));
}

// The more tired the crew member, the longer the sleep: 2 units plus up to 10.
void PawnWorker::PostSleepTask(const SleepSpot& spot) {
    float work = 2.0f + 10.0f * Clamp01(1.0f - _crew->Sleep);
    auto task = MakeOwnTask(TaskType::Sleep, spot.cell, spot.cell, kSleepPriority, work, _pawnId);
    task->SleepSpotKind = static_cast<int>(spot.type);
    _jobs->AddTask(task);
}

// The nearest raw-food stack with units nobody has claimed and a reachable cell beside it.
// Stacks are tried nearest first (registry order on ties), so only the winner and the nearer
// ones without a stand cell cost path searches.
bool PawnWorker::TryFindNearestReachableFoodCell(Engine::CellCoord& cell) {
    cell = {0, 0, 0};
    if (!_resourceWorld || !_pawn) return false;
    struct Candidate {
        int distance;
        Engine::CellCoord cell;
    };
    std::vector<Candidate> candidates;
    Engine::CellCoord from = _pawn->Cell();
    for (Core::Resources::ResourceStack* stack : _resourceWorld->AllStacks()) {
        if (!stack->Def() || stack->Def()->resourceType != Core::ResourceType::RawFood) continue;
        if (stack->AvailableUnits() <= 0) continue;
        candidates.push_back({Engine::ManhattanDistance(stack->Cell(), from), stack->Cell()});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    Engine::CellCoord stand;
    for (const Candidate& c : candidates) {
        if (!TryFindAdjacentStandCell(c.cell, stand)) continue;
        cell = c.cell;
        return true;
    }
    return false;
}

// The crew member eats standing beside the food, never on it.
bool PawnWorker::TryFindAdjacentStandCell(Engine::CellCoord foodCell, Engine::CellCoord& standCell) {
    standCell = {0, 0, 0};
    for (Engine::CellCoord offset : kStandOffsets) {
        Engine::CellCoord n = foodCell + offset;
        if (!IsStandableStructure(n) || !IsReachable(n)) continue;
        standCell = n;
        return true;
    }
    return false;
}

bool PawnWorker::IsStandableStructure(Engine::CellCoord cell) const {
    const Grid::GridData* grid = ShipGrid();
    if (!grid || !grid->IsInsideBounds(cell)) return false;
    Grid::CellType type = grid->PeekCell(cell).Type;
    return type == Grid::CellType::Floor || type == Grid::CellType::Scaffold;
}

// One path search, leaving the pawn without a path. A goal other than the pawn's own cell that
// cannot be walked on is refused without a search, as the search itself would refuse it.
bool PawnWorker::IsReachable(Engine::CellCoord cell) {
    if (!_pawn) return false;
    _pawn->ClearPath();
    if (cell != _pawn->Cell() && !_pawn->PathfinderCellIsWalkable(cell)) return false;
    bool found = _pawn->SetPathTo(cell);
    _pawn->ClearPath();
    return found;
}

}  // namespace Tolvaran::Agents
