/*
 * Converts one cell record to and from JSON, field by field. Writing turns enums into plain ints;
 * reading goes through ReadOr, which checks the JSON type before converting and otherwise keeps
 * the value of a default-constructed record. The two functions share nothing but their key
 * strings, so a new or renamed field has to be changed in both, or it silently reads back as its
 * default.
 */
#include "Grid/CellDataJson.h"

namespace Tolvaran::Grid {

void to_json(Engine::Json& j, const CellData& c) {
    // Replaces whatever j held before, so no earlier keys survive beside the record's own.
    j = Engine::Json::object();
    j["Type"] = static_cast<int>(c.Type);
    j["RoomId"] = c.RoomId;
    j["ObjectItemId"] = c.ObjectItemId;
    j["Object"] = static_cast<int>(c.Object);
    j["ObjectBlocksWalk"] = c.ObjectBlocksWalk;
    j["DoorSealed"] = c.DoorSealed;
    j["DoorAirTight"] = c.DoorAirTight;
    j["BlueprintType"] = static_cast<int>(c.BlueprintType);
    j["HasBlueprint"] = c.HasBlueprint;
    j["BlueprintItemId"] = c.BlueprintItemId;
    j["BlueprintPriority"] = c.BlueprintPriority;
    j["BlueprintRot"] = c.BlueprintRot;
    j["HydroCropId"] = c.HydroCropId;
    j["HydroPlanted"] = c.HydroPlanted;
    j["HydroStage"] = static_cast<int>(c.HydroStage);
    j["HydroStageT"] = c.HydroStageT;
    j["HydroMaintenanceT"] = c.HydroMaintenanceT;
    j["HydroNeedsPlanting"] = c.HydroNeedsPlanting;
    j["HydroNeedsMaintenance"] = c.HydroNeedsMaintenance;
    j["HydroReadyToHarvest"] = c.HydroReadyToHarvest;
    j["HydroBlocked"] = c.HydroBlocked;
    j["IsBed"] = c.IsBed;
    j["BedAssignedCrewId"] = c.BedAssignedCrewId;
    j["BedRootX"] = c.BedRootX;
    j["BedRootY"] = c.BedRootY;
}

namespace {

// Reads a key with the all-zero record's value as fallback; a key of the wrong type also
// falls back, so one damaged field does not lose the whole cell.
template <typename T>
T ReadOr(const Engine::Json& j, const char* key, T fallback) {
    // T is deduced from the fallback, so the field's declared type decides which JSON type is
    // accepted: a bool field holding the number 1 falls back, while int and float fields take
    // whole and fractional numbers alike.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->template get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->template get<std::string>() : fallback;
    } else {
        return it->is_number() ? it->template get<T>() : fallback;
    }
}

// Names int explicitly because the enums are saved as numbers: a saved Type of 2 comes back as
// Wall, and a Type saved as text yields the fallback.
template <typename E>
E ReadEnumOr(const Engine::Json& j, const char* key, E fallback) {
    return static_cast<E>(ReadOr<int>(j, key, static_cast<int>(fallback)));
}

}  // namespace

// Assigns every field on both paths, so nothing c held before remains. A missing RoomId becomes 0,
// not -1, which means a record read from an empty object does not count as IsEmpty.
void from_json(const Engine::Json& j, CellData& c) {
    const CellData zero;
    // Anything but an object, such as null or an array, has no keys to look up and gives the
    // default record whole.
    if (!j.is_object()) {
        c = zero;
        return;
    }
    c.Type = ReadEnumOr(j, "Type", zero.Type);
    c.RoomId = ReadOr(j, "RoomId", zero.RoomId);
    c.ObjectItemId = ReadOr(j, "ObjectItemId", zero.ObjectItemId);
    c.Object = ReadEnumOr(j, "Object", zero.Object);
    c.ObjectBlocksWalk = ReadOr(j, "ObjectBlocksWalk", zero.ObjectBlocksWalk);
    c.DoorSealed = ReadOr(j, "DoorSealed", zero.DoorSealed);
    c.DoorAirTight = ReadOr(j, "DoorAirTight", zero.DoorAirTight);
    c.BlueprintType = ReadEnumOr(j, "BlueprintType", zero.BlueprintType);
    c.HasBlueprint = ReadOr(j, "HasBlueprint", zero.HasBlueprint);
    c.BlueprintItemId = ReadOr(j, "BlueprintItemId", zero.BlueprintItemId);
    c.BlueprintPriority = ReadOr(j, "BlueprintPriority", zero.BlueprintPriority);
    c.BlueprintRot = ReadOr(j, "BlueprintRot", zero.BlueprintRot);
    c.HydroCropId = ReadOr(j, "HydroCropId", zero.HydroCropId);
    c.HydroPlanted = ReadOr(j, "HydroPlanted", zero.HydroPlanted);
    c.HydroStage = ReadEnumOr(j, "HydroStage", zero.HydroStage);
    c.HydroStageT = ReadOr(j, "HydroStageT", zero.HydroStageT);
    c.HydroMaintenanceT = ReadOr(j, "HydroMaintenanceT", zero.HydroMaintenanceT);
    c.HydroNeedsPlanting = ReadOr(j, "HydroNeedsPlanting", zero.HydroNeedsPlanting);
    c.HydroNeedsMaintenance = ReadOr(j, "HydroNeedsMaintenance", zero.HydroNeedsMaintenance);
    c.HydroReadyToHarvest = ReadOr(j, "HydroReadyToHarvest", zero.HydroReadyToHarvest);
    c.HydroBlocked = ReadOr(j, "HydroBlocked", zero.HydroBlocked);
    c.IsBed = ReadOr(j, "IsBed", zero.IsBed);
    c.BedAssignedCrewId = ReadOr(j, "BedAssignedCrewId", zero.BedAssignedCrewId);
    c.BedRootX = ReadOr(j, "BedRootX", zero.BedRootX);
    c.BedRootY = ReadOr(j, "BedRootY", zero.BedRootY);
}

}  // namespace Tolvaran::Grid
