#pragma once
#include <unordered_map>

#include "Build/BlueprintSupply.h"
#include "Build/CellTaskIndex.h"
#include "Build/CrewReachability.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Build {

// The supply record of every blueprint cell, and the bookkeeping of their revalidation: the
// strokes that hold it back, and the crew reach of the pass in progress.
struct BlueprintLedger {
    std::unordered_map<Engine::CellCoord, BlueprintSupply> supply;

    int strokeDepth = 0;
    bool validationPending = false;  // a change inside a stroke waits for the stroke's end

    // During a validation pass: where the crew can walk, from one flood fill (see CrewReachability).
    CrewReachability crewReach;
    bool crewReachActive = false;
    int crewAboardAtLastCheck = -1;
    std::uint64_t boardReleasesAtLastCheck = 0;  // the job board's ReleaseCount then  // crew members aboard when hauls were last checked for reach
    // During a validation pass: the board's tasks by cell. A blueprint's own changes to the
    // board (a haul of another material, its build task posted or cancelled) never touch what
    // it looks up later in the pass, and no two blueprints share a cell.
    CellTaskIndex passTasks;
    bool passTasksActive = false;
};

}  // namespace Tolvaran::Build
