#pragma once

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Agents {

class BreathableAirMap;
struct CrewMember;
class IRoomOxygen;
class PawnAgent;
class WorkerFireControl;
class WorkerMissionLauncher;
class WorkerZones;

// What a worker works with, handed over once by the crew roster right after the pawn is placed.
// The pawn, crew member, board and construction are required. Any other collaborator may be
// null: its part of the work is then skipped, and a task that cannot be done without it fails
// with a log line.
struct WorkerContext {
    PawnAgent* pawn = nullptr;
    CrewMember* crew = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Construction::BuildController* build = nullptr;
    const WorkerZones* zones = nullptr;
    WorkerFireControl* fireSim = nullptr;
    WorkerMissionLauncher* mission = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    const IRoomOxygen* oxygenSim = nullptr;
    // With both set, the worker heads back to breathable air before its suit runs out and
    // leaves tasks outside alone that its suit cannot cover there and back.
    BreathableAirMap* airMap = nullptr;
    float suitDrainPerSecond = 0.0f;
};

}  // namespace Tolvaran::Agents
