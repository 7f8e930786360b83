#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "Construction/BlueprintSupply.h"
#include "Construction/CellTaskIndex.h"
#include "Construction/CrewReachability.h"
#include "Engine/CellCoord.h"

namespace Tolvaran::Construction {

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

    // Where the last pass left off, so that the next one looks again only at the blueprints a
    // change since can affect: those beside a cell written or whose reach changed, those whose
    // tasks left the board or that had a delivery, and those waiting for a material that can
    // now be fetched. Every other blueprint was settled by a pass and nothing it reads changed.
    bool fullPassNeeded = true;
    std::uint64_t gridWritesSeen = 0;
    std::uint64_t boardRemovalsSeen = 0;
    CrewReachability lastPassReach;
    bool lastPassReachKept = false;
    std::unordered_set<Engine::CellCoord> deliveredTo;
    // Blueprints with a material missing that no haul brings (none could be posted), by the
    // materials' bits (see kPassMaterials).
    std::unordered_map<Engine::CellCoord, std::uint8_t> waitingForMaterials;
    std::uint64_t blueprintsLookedAt = 0;  // by every pass so far
};

}  // namespace Tolvaran::Construction
