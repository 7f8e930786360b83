#pragma once
#include <climits>
#include <type_traits>

#include "Grid/CellData.h"

namespace Tolvaran::Grid {

// The highest value each enumeration of a cell record takes.
inline constexpr int kLastCellType = static_cast<int>(CellType::Scaffold);
inline constexpr int kLastObjectType = static_cast<int>(ObjectType::OxygenSystem);
inline constexpr int kLastGrowthStage = static_cast<int>(Sim::GrowthStage::Dead);
inline constexpr int kLastBlueprintType = Jobs::kTaskTypeCount - 1;

// A blueprint's priority: -1 (not posted) up to far above any the game gives (10 at most), so
// the sums and steps built on it never overflow.
inline constexpr int kMinBlueprintPriority = -1;
inline constexpr int kMaxBlueprintPriority = 1000;

// The one description of a cell record: every field with its key, its kind and its range, in
// the order the save file and the state hash hold them. The save's writer, its checked reader,
// its quick reader and the record's JSON all walk this list, so a field added here reaches all
// of them at once.
//
// `record` is a CellData or a const CellData; `fields` is called once per field with the key
// and a reference to the field:
//   Enum(key, value, last)         an enumeration from 0 to `last`
//   Int(key, value, min, max)      a whole number
//   Bool(key, value)
//   Float(key, value)
//   ItemId(key, value)             a build item's id, or empty
//   Text(key, value)               any other text
template <typename Record, typename Fields>
    requires std::is_same_v<std::remove_const_t<Record>, CellData>
void VisitCellDataFields(Record& record, Fields&& fields) {
    fields.Enum("Type", record.Type, kLastCellType);
    fields.Int("RoomId", record.RoomId, INT_MIN, INT_MAX);
    fields.ItemId("ObjectItemId", record.ObjectItemId);
    fields.Enum("Object", record.Object, kLastObjectType);
    fields.Bool("ObjectBlocksWalk", record.ObjectBlocksWalk);
    fields.Bool("DoorSealed", record.DoorSealed);
    fields.Bool("DoorAirTight", record.DoorAirTight);
    fields.Enum("BlueprintType", record.BlueprintType, kLastBlueprintType);
    fields.Bool("HasBlueprint", record.HasBlueprint);
    fields.ItemId("BlueprintItemId", record.BlueprintItemId);
    fields.Int("BlueprintPriority", record.BlueprintPriority, kMinBlueprintPriority, kMaxBlueprintPriority);
    fields.Int("BlueprintRot", record.BlueprintRot, INT_MIN, INT_MAX);
    fields.Text("HydroCropId", record.HydroCropId);
    fields.Bool("HydroPlanted", record.HydroPlanted);
    fields.Enum("HydroStage", record.HydroStage, kLastGrowthStage);
    fields.Float("HydroStageT", record.HydroStageT);
    fields.Float("HydroMaintenanceT", record.HydroMaintenanceT);
    fields.Bool("HydroNeedsPlanting", record.HydroNeedsPlanting);
    fields.Bool("HydroNeedsMaintenance", record.HydroNeedsMaintenance);
    fields.Bool("HydroReadyToHarvest", record.HydroReadyToHarvest);
    fields.Bool("HydroBlocked", record.HydroBlocked);
    fields.Bool("IsBed", record.IsBed);
    fields.Int("BedAssignedCrewId", record.BedAssignedCrewId, INT_MIN, INT_MAX);
    fields.Int("BedRootX", record.BedRootX, INT_MIN, INT_MAX);
    fields.Int("BedRootY", record.BedRootY, INT_MIN, INT_MAX);
}

}  // namespace Tolvaran::Grid
