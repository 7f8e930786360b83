#pragma once
#include <string>
#include <vector>

#include "Agents/Pathing/CrewZoneAccess.h"
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Sim/GrowthStageType.h"

namespace Tolvaran::Jobs {
class JobTask;
}

namespace Tolvaran::Agents {

struct CrewMember;

// What a worker asks of the painted zones: where cargo may go and where the dormitories are,
// on top of the path permissions its pawn uses. The zone manager answers; the worker only asks.
class WorkerZones : public Pathing::CrewZoneAccess {
public:
    virtual bool IsCargoCell(Engine::CellCoord cell) const = 0;
    // Every cell of every cargo zone, in the zone manager's order.
    virtual std::vector<Engine::CellCoord> CargoCells() const = 0;
    // Every cell of every dormitory zone, in the zone manager's order.
    virtual std::vector<Engine::CellCoord> DormitoryCells() const = 0;
};

// Puts out the fire on a cell when an extinguishing task is done.
class WorkerFireControl {
public:
    virtual ~WorkerFireControl() = default;
    virtual void ExtinguishAt(Engine::CellCoord cell) = 0;
};

// Sends a crew member off on the mission a finished launch task describes.
class WorkerMissionLauncher {
public:
    virtual ~WorkerMissionLauncher() = default;
    virtual void LaunchFromTask(const Jobs::JobTask& task, CrewMember& crew) = 0;
};

// The part of a crop definition a harvest needs.
struct WorkerCropYield {
    int stageYieldAmount = 0;  // the current stage's yield; 0 or less means "use the base yield"
    int baseYieldAmount = 0;
    Core::ResourceType yieldType = Core::ResourceType::RawFood;
    bool harvestEndsPlant = false;
};

// Crop definitions as a harvest reads them; false for an unknown crop id.
class WorkerCropCatalogue {
public:
    virtual ~WorkerCropCatalogue() = default;
    virtual bool TryGetYield(const std::string& cropId, Sim::GrowthStage stage, WorkerCropYield& out) const = 0;
};

// Told of every harvest the crew bring in, for the ship's food record.
class WorkerHarvestLog {
public:
    virtual ~WorkerHarvestLog() = default;
    // `yield` is what the harvest gave (after a botch), 0 or more.
    virtual void RecordHarvest(int yield) = 0;
};

}  // namespace Tolvaran::Agents
