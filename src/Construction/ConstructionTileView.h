#pragma once
#include <string>

#include "Engine/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/GridData.h"
#include "Grid/UtilityGridData.h"

namespace Tolvaran::Engine {
class TileLayer;
}

namespace Tolvaran::Construction {

class BuildController;
struct BuildItemSO;
struct WallVisualSetSO;

// The construction drawn on the ship's tile layers: walls and doors drawn from the pattern of
// their neighbours, pipes and wires from the conduits and device ports around them, and the
// ghosts of blueprints. It reads the grid, the utility layer and the catalogue of the
// construction controller that owns it; the layers are handed in by the game scene, and a layer
// that is not set is not drawn.
class ConstructionTileView {
public:
    explicit ConstructionTileView(const BuildController& construction) : _construction(construction) {}
    ConstructionTileView(const ConstructionTileView&) = delete;
    ConstructionTileView& operator=(const ConstructionTileView&) = delete;

    Engine::TileLayer* scaffoldLayer = nullptr;
    Engine::TileLayer* floorLayer = nullptr;
    Engine::TileLayer* wallLayer = nullptr;
    Engine::TileLayer* objectLayer = nullptr;
    Engine::TileLayer* blueprintLayer = nullptr;
    Engine::TileLayer* waterPipeLayer = nullptr;
    Engine::TileLayer* wastePipeLayer = nullptr;
    Engine::TileLayer* powerWireLayer = nullptr;

    // --- walls and doors (ConstructionTileView.cpp) ---
    bool IsWallAt(Engine::CellCoord c) const;
    int WallMask(Engine::CellCoord c) const;
    void RefreshWallVisual(Engine::CellCoord c, const WallVisualSetSO* visuals);
    void RefreshWallAndNeighbours(Engine::CellCoord c, const WallVisualSetSO* visuals);
    bool IsDoorAt(Engine::CellCoord c) const;
    bool DoorIsHorizontal(Engine::CellCoord c) const;
    void RefreshDoorVisual(Engine::CellCoord c);
    void RefreshDoorAndNeighbours(Engine::CellCoord c);

    // --- blueprint ghosts (ConstructionTileView.cpp) ---
    // An object's ghost covers its whole footprint; anything else's its own cell.
    void DrawBlueprintGhost(Engine::CellCoord cell, const BuildItemSO* item, const std::string& picture, int rotStep);
    void DrawLoadedBlueprintGhost(Engine::CellCoord cell, const Grid::CellData& cd);

    // --- conduits (ConstructionTileViewConduits.cpp) ---
    bool HasSupplyPipe(Engine::CellCoord c) const;
    bool HasWastePipe(Engine::CellCoord c) const;
    bool HasWire(Engine::CellCoord c) const;
    bool HasDevicePort(Engine::CellCoord deviceCell, Grid::UtilityType type, int requiredSide) const;
    bool HasConduitOrDevice(Engine::CellCoord neighbour, Grid::UtilityType type, int sideOnNeighbourFacingMe) const;
    int ConduitMask(Engine::CellCoord c, Grid::UtilityType type) const;
    void RefreshUtilityAt(Engine::CellCoord c);
    void RefreshUtilityAndNeighbours(Engine::CellCoord c);
    // Conduit blueprints are drawn joined like built conduits: to built conduits, device
    // ports and other blueprints of the same kind, built or planned.
    const BuildItemSO* ConduitBlueprintItem(Engine::CellCoord c) const;
    bool PlansConduitOrPort(Engine::CellCoord neighbour, Grid::UtilityType type, int sideOnNeighbourFacingMe) const;
    int ConduitGhostMask(Engine::CellCoord c, Grid::UtilityType type) const;
    void RefreshConduitGhostAt(Engine::CellCoord c);
    void RefreshConduitGhostsAround(Engine::CellCoord c);
    static void SetConduitTile(Engine::TileLayer* tm, Engine::CellCoord c, const std::string& tile, int rot);

private:
    Engine::TileLayer* ConduitLayer(Grid::UtilityType type) const;
    static bool HasConduitOfType(const Grid::UtilityCell& uc, Grid::UtilityType type);
    static const std::string& ConduitItemId(const Grid::UtilityCell& uc, Grid::UtilityType type);
    const Grid::GridData& Cells() const;
    const Grid::UtilityGridData* Utilities() const;

    const BuildController& _construction;
};

}  // namespace Tolvaran::Construction
