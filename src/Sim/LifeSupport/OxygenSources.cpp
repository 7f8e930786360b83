/*
 * Collects from the grid which cells change the rooms' oxygen, so that a tick can work from short
 * lists. Refresh decides whether the lists are still good; if not, Gather rebuilds them in one
 * walk and the door graph is built from the same grid and rooms.
 */
#include "Sim/LifeSupport/OxygenSources.h"

#include <algorithm>

#include "Sim/LifeSupport/CropDatabase.h"

namespace Tolvaran::Sim::LifeSupport {

namespace {

// The pointer leads into the room map itself, so the lists must be gathered again when the map's
// records are replaced.
Grid::RoomData* FindRoom(Grid::RoomMap& rooms, int roomId) {
    if (roomId < 0) return nullptr;
    auto it = rooms.find(roomId);
    return it == rooms.end() ? nullptr : &it->second;
}

bool IsGrowingTray(const Grid::CellData& cd) {
    return cd.Type == Grid::CellType::Floor && cd.RoomId >= 0 && cd.Object == Grid::ObjectType::Hydroponics &&
           cd.HydroPlanted && !cd.HydroBlocked;
}

}  // namespace

void OxygenSources::Gather(const Grid::GridData& grid, Grid::RoomMap& rooms, const Construction::IBuildItemLookup* items,
                           const CropDatabase& crops, std::vector<PlantSource>& plants,
                           std::vector<DeviceSource>& devices) {
    plants.clear();
    devices.clear();
    for (Engine::CellCoord c : grid.AllCellsInBounds()) {
        const Grid::CellData& cd = grid.PeekCell(c);
        // A tray counts even without a build item id, since its plant needs none.
        if (cd.ObjectItemId.empty() && cd.Object != Grid::ObjectType::Hydroponics) continue;
        Grid::RoomData* room = FindRoom(rooms, cd.RoomId);
        if (!room) continue;
        if (IsGrowingTray(cd)) {
            if (const CropDefSO* crop = crops.Get(cd.HydroCropId))
                plants.push_back({c, room, CropDatabase::GetStage(crop, cd.HydroStage).o2PerTick});
        }
        // A growing tray can also be listed as a device if its build item has an oxygen rate.
        if (cd.ObjectItemId.empty() || !items) continue;
        const Construction::BuildItemSO* item = items->FindBuildItemById(cd.ObjectItemId);
        if (!item) continue;
        DeviceSource device{c, room, std::max(0.0f, item->oxygenGenPerDay), std::max(0.0f, item->oxygenUsePerDay),
                            item->powerUsePerDay > 0.0f ? item->powerUsePerDay : 0.0f};
        // Items that only use power are left out.
        if (device.genPerDay == 0.0f && device.usePerDay == 0.0f) continue;
        devices.push_back(device);
    }
}

void OxygenSources::Refresh(const Grid::GridData& grid, Grid::RoomMap& rooms, const Construction::IBuildItemLookup* items,
                            const CropDatabase& crops) {
    // The version says nothing of a new room map; Invalidate covers that case.
    if (_valid && _version == grid.Version()) return;
    Gather(grid, rooms, items, crops, _plants, _devices);
    _graph = Grid::RoomAdjacency::BuildAdjacency(grid, rooms);
    _version = grid.Version();
    _valid = true;
}

}  // namespace Tolvaran::Sim::LifeSupport
