#pragma once
#include <utility>
#include <vector>

#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Engine/Math.h"
#include "Jobs/JobTask.h"

namespace Tolvaran::Agents {

// Where a pawn is and how it moves: its exact place between cells, the step it is taking and
// the path ahead.
struct PawnMotion {
    Engine::Vec2 position;
    Engine::CellCoord cell;
    Engine::CellCoord targetCell;
    bool moving = false;
    bool allowWander = true;
    bool suitVisual = false;
    std::vector<Engine::CellCoord> path;
    int pathIndex = 0;
};

// Everything a worker is in the middle of: the task it holds, its walk, haul, dump and needs
// timers, what it carries and how its pawn moves. A run saved with it goes on as it was.
struct WorkerFlightState {
    int pawnId = 0;
    Jobs::JobTaskPtr task;  // the held task (one on the board, or one the board has dropped)
    float walkNextRepathTime = 0.0f;
    int walkFailedAttempts = 0;
    int haulPathFails = 0;
    float haulNextRepathTime = 0.0f;
    Engine::CellCoord dumpTarget = Engine::CellCoord::None();
    Core::ResourceType dumpTargetType = Core::ResourceType::Alloys;
    float dumpRetryAt = 0.0f;
    std::vector<std::pair<Engine::CellCoord, float>> dumpBannedUntil;  // sorted by cell
    float dumpNextAttemptAt = 0.0f;
    float needsNextCheck = 0.0f;
    float needsNextStarvingLabelAt = 0.0f;
    float needsSuppressXpLabelUntil = 0.0f;
    float taskCommitUntil = 0.0f;
    bool wasOnBreak = false;
    bool airReturning = false;  // heading back to breathable air
    bool airCutOff = false;     // no walk leads to air: waiting at the cell nearest to it
    float airNextPlanAt = 0.0f;
    std::vector<std::pair<Core::ResourceType, int>> carried;
    PawnMotion motion;
};

}  // namespace Tolvaran::Agents
