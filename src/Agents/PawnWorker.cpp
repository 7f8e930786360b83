/*
 * Sets a worker up, signs its pawn on and off the job board, and holds small helpers for the
 * clock, labels, logging and stack lookup. Initialise copies the context's pointers and gets the
 * pawn's id, inventory and label; OnEnable and OnDisable then use that id with the board. Pointers
 * that may be null are checked before use, so a worker lacking a board, label or resource world
 * skips that part.
 */
#include "Agents/PawnWorker.h"

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnFloatLabel.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorkerText.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/CellText.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/SceneObject.h"
#include "Jobs/JobManager.h"
#include "Run/RunDifficulty.h"

namespace Tolvaran::Agents {

namespace WorkerText {

std::string Cell(Engine::CellCoord c) { return Engine::CellTextWithPlane(c); }

}  // namespace WorkerText

void PawnWorker::Initialise(const WorkerContext& context) {
    _pawn = context.pawn;
    _crew = context.crew;
    _jobs = context.jobs;
    _build = context.build;
    _zones = context.zones;
    _fireSim = context.fireSim;
    _mission = context.mission;
    _resourceWorld = context.resourceWorld;
    _oxygenSim = context.oxygenSim;
    _airMap = context.airMap;
    _suitDrainPerSecond = context.suitDrainPerSecond;

    if (_pawn) {
        // The id has to be read before RegisterPawn below; it starts at 0, which there means there
        // is no pawn to register.
        _pawnId = _pawn->Object().Id();
        _pawn->SetZones(_zones);
        _pawn->SetCrewId(_crew ? _crew->NameHash() : -1);
        Engine::SceneObject& pawnObject = _pawn->Object();
        // Components already on the pawn are reused, so an inventory keeps its contents; one is
        // added only when missing.
        _inv = pawnObject.GetComponent<PawnInventory>();
        if (!_inv) _inv = &pawnObject.AddComponent<PawnInventory>();
        _floatLabel = pawnObject.GetComponent<PawnFloatLabel>();
        if (!_floatLabel) _floatLabel = &pawnObject.AddComponent<PawnFloatLabel>();
    }
    if (_jobs && _pawnId != 0) _jobs->RegisterPawn(_pawnId);

    DifficultyTuning tuning = RunDifficulty::Current(GetHost());
    moraleBreakThreshold = tuning.MoraleBreakThreshold01;
    breakDurationMinSeconds = tuning.BreakDurationMinSeconds;
    breakDurationMaxSeconds = tuning.BreakDurationMaxSeconds;
}

void PawnWorker::OnEnable() {
    // Before Initialise both pointers are null and this does nothing; Initialise then does the
    // registering itself.
    if (_jobs && _pawn) _jobs->RegisterPawn(_pawnId);
}

// The pawn leaves the ship (death, mission): its personal tasks go, and what it held is freed
// for others, with a haul's reserved units given back to the stack.
void PawnWorker::OnDisable() {
    if (!_jobs) return;
    _jobs->RemovePersonalTasksForPawn(_pawnId);
    _jobs->UnregisterPawn(_pawnId);
    // Runs before Release, while the task is still held. With HaulRemaining at 6, six units are
    // unreserved; at 0 the stack is left alone.
    if (_task && IsHaul(*_task)) UnreserveStackAt(_task->PickupCell, _task->HaulRemaining);
    _jobs->Release(_task, _pawnId);
}

float PawnWorker::Now() const { return static_cast<float>(GetHost().time.time); }

void PawnWorker::Say(const std::string& msg, Engine::Color color) {
    if (_floatLabel) _floatLabel->Show(msg, color, WorkerText::SayDurationSeconds);
}

void PawnWorker::DebugState(const std::string& label) {
    float now = Now();
    // One timer serves all labels: after a line at 12.0, a call at 12.5 is dropped even with
    // another label, and one at 13.0 is written.
    if (now < _debugNext) return;
    _debugNext = now + 1.0f;
    std::string name = _crew ? _crew->Name : std::string();
    Engine::CellCoord cell = _pawn ? _pawn->Cell() : Engine::CellCoord{0, 0, 0};
    std::string taskName = _task ? std::string(Jobs::TaskTypeName(_task->Type)) : std::string("none");
    Engine::CellCoord assigned = _task ? _task->AssignedWorkCell : Engine::CellCoord{0, 0, 0};
    // Counts kinds, not units: 30 of one resource and 5 of another give 2.
    int kinds = _inv ? static_cast<int>(_inv->Carried().size()) : 0;
    std::string line = Engine::Format("{0} pawn:{1} cell:{2} task:{3} ", {label, name, WorkerText::Cell(cell), taskName});
    line += Engine::Format("hasPath:{0} moving:{1} assigned:{2} inv: {3}",
                           {_pawn && _pawn->HasPath(), _pawn && _pawn->IsMoving(), WorkerText::Cell(assigned), kinds});
    GetHost().log.Info(line);
}

Grid::GridData* PawnWorker::ShipGrid() const { return _build ? _build->Grid() : nullptr; }

Core::Resources::ResourceStack* PawnWorker::StackAt(Engine::CellCoord cell) const {
    if (!_resourceWorld) return nullptr;
    Core::Resources::ResourceStack* stack = nullptr;
    // A missing entry, a null stack and a destroyed one all come back as nullptr, so callers need
    // a single check.
    if (!_resourceWorld->TryGetStack(cell, stack) || !stack || stack->IsDestroyed()) return nullptr;
    return stack;
}

void PawnWorker::UnreserveStackAt(Engine::CellCoord cell, int units) const {
    if (units <= 0) return;  // a negative count would raise the reservation instead
    // If the stack has gone since it was reserved, there is nothing to give back and the call does
    // nothing.
    if (Core::Resources::ResourceStack* stack = StackAt(cell)) stack->Unreserve(units);
}

}  // namespace Tolvaran::Agents
