#pragma once
#include <memory>
#include <string>

#include "Construction/BuildEnums.h"
#include "Grid/CellType.h"
#include "Grid/UtilityType.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Construction {

struct WallVisualSetSO;
struct DoorVisualSetSO;
struct ConduitVisualSetSO;
struct Rotations4SO;

// A pair of cell counts or offsets (footprint size, pivot).
struct Vector2Int {
    int x = 0;
    int y = 0;
    bool operator==(const Vector2Int&) const = default;
};

// One catalogue entry: what an item places, its footprint, costs, work times, utility ports and
// per-day rates. The simulation reads roles from these fields, never from the object type.
// Picture fields (icon, tile, objectTile) hold picture names (see Engine/PictureNames.h).
struct BuildItemSO {
    std::string id;  // the asset name; cells, utility cells and saves store it

    std::string displayName;
    std::string icon;
    BuildCategory category = BuildCategory::Structure;
    BuildPlacementKind placementKind = BuildPlacementKind::Tile;
    std::shared_ptr<const WallVisualSetSO> wallVisuals;
    std::shared_ptr<const DoorVisualSetSO> doorVisuals;
    bool rotatable = false;
    std::shared_ptr<const Rotations4SO> rotations;
    Vector2Int size{1, 1};
    Vector2Int pivot{0, 0};
    Jobs::TaskType taskType = Jobs::TaskType::BuildScaffold;
    Grid::CellType placeCellType = Grid::CellType::Floor;
    std::string tile;
    Grid::ObjectType placeObjectType = Grid::ObjectType::None;
    std::string objectTile;
    bool airTightDoor = false;
    bool blocksWalkability = false;
    int costAlloys = 0;
    int costElectronics = 0;
    int costSubstrate = 0;
    int costFuel = 0;
    float buildWorkSeconds = 2.0f;
    float deconstructWorkSeconds = 1.5f;
    int requiredConstructionSkill = 0;
    int powerDelta = 0;
    std::string tag;
    bool isUtility = false;
    Grid::UtilityType utilityType = Grid::UtilityType::None;
    bool isConduit = false;
    bool isDevice = false;
    int capacity = 0;
    int throughput = 0;
    std::shared_ptr<const ConduitVisualSetSO> conduitVisuals;
    int waterPorts = 0;  // Grid::DirMask4 bits, unrotated
    int wastePorts = 0;
    int powerPorts = 0;
    float powerUsePerDay = 0.0f;
    float powerGenPerDay = 0.0f;
    float waterUsePerDay = 0.0f;
    float waterGenPerDay = 0.0f;
    float wasteGenPerDay = 0.0f;
    float wasteUsePerDay = 0.0f;
    float oxygenUsePerDay = 0.0f;
    float oxygenGenPerDay = 0.0f;
    float fuelUsePerDay = 0.0f;
    float fuelCapacity = 0.0f;
};

}  // namespace Tolvaran::Construction
