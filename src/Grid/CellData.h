#pragma once
#include <string>

#include "Grid/CellType.h"
#include "Jobs/TaskType.h"
#include "Sim/GrowthStageType.h"

namespace Tolvaran::Grid {

// The value record of one grid cell. The grid hands out copies; a change is made by reading a
// copy, changing it and writing it back. Field names are the save file's keys, in this order.
// A default-constructed record (all zero) is what a cell without an entry reads as.
struct CellData {
    CellType Type = CellType::Void;
    int RoomId = 0;  // -1 for no room once room detection has run
    std::string ObjectItemId;
    ObjectType Object = ObjectType::None;
    bool ObjectBlocksWalk = false;
    bool DoorSealed = false;
    bool DoorAirTight = false;
    Jobs::TaskType BlueprintType = Jobs::TaskType::BuildScaffold;
    bool HasBlueprint = false;
    std::string BlueprintItemId;
    int BlueprintPriority = 0;
    int BlueprintRot = 0;  // degrees: 0, 90, 180 or 270
    std::string HydroCropId;
    bool HydroPlanted = false;
    Sim::GrowthStage HydroStage = Sim::GrowthStage::Seed;
    float HydroStageT = 0.0f;
    float HydroMaintenanceT = 0.0f;
    bool HydroNeedsPlanting = false;
    bool HydroNeedsMaintenance = false;
    bool HydroReadyToHarvest = false;
    bool HydroBlocked = false;
    bool IsBed = false;
    int BedAssignedCrewId = 0;  // -1 for a free bed once built
    int BedRootX = 0;
    int BedRootY = 0;

    bool operator==(const CellData&) const = default;

    // True when the grid drops this record instead of storing it: no structure, no blueprint,
    // no object, nothing blocking, no room (-1) and no closed door. Note that the all-zero
    // record is NOT empty, because its RoomId is 0.
    bool IsEmpty() const {
        return Type == CellType::Void && !HasBlueprint && Object == ObjectType::None &&
               !ObjectBlocksWalk && RoomId == -1 && !DoorSealed;
    }

    bool IsClosedDoor() const { return Object == ObjectType::Door && DoorSealed; }

    // Crews stand and path on floor or scaffold that nothing blocks and that is no closed door.
    bool IsWalkable() const {
        return (Type == CellType::Floor || Type == CellType::Scaffold) && !ObjectBlocksWalk &&
               !IsClosedDoor();
    }
};

}  // namespace Tolvaran::Grid
