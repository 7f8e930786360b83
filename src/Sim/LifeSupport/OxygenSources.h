#pragma once
#include <cstdint>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Engine/CellCoord.h"
#include "Grid/GridData.h"
#include "Grid/RoomAdjacency.h"
#include "Grid/RoomData.h"

namespace Tolvaran::Sim::LifeSupport {

class CropDatabase;

// A planted, supplied tray cell and what its crop adds to its room each oxygen tick.
struct PlantSource {
    Engine::CellCoord cell;
    Grid::RoomData* room = nullptr;
    float o2PerTick = 0.0f;
};

// A cell carrying a build item with an oxygen rate, with its per-day figures.
struct DeviceSource {
    Engine::CellCoord cell;
    Grid::RoomData* room = nullptr;
    float genPerDay = 0.0f;    // never negative
    float usePerDay = 0.0f;    // never negative
    float powerPerDay = 0.0f;  // 0: runs without power
};

// Everything an oxygen tick reads from the grid: the plants and devices that act (each list in
// row order, which is also the order power is drawn in) and the rooms joined by open doors.
// It depends only on the grid's contents, so it is gathered again only after the grid has
// changed (its version moved) or a new room map arrived, not on every tick.
class OxygenSources {
public:
    // Marks the lists stale; the next Refresh gathers them again.
    void Invalidate() { _valid = false; }
    // Gathers the lists when the grid changed since the last gathering.
    void Refresh(const Grid::GridData& grid, Grid::RoomMap& rooms, const Construction::IBuildItemLookup* items,
                 const CropDatabase& crops);

    const std::vector<PlantSource>& Plants() const { return _plants; }
    const std::vector<DeviceSource>& Devices() const { return _devices; }
    const Grid::RoomGraph& Doors() const { return _graph; }

    // One walk over the whole grid, as a tick without the lists would make it.
    static void Gather(const Grid::GridData& grid, Grid::RoomMap& rooms, const Construction::IBuildItemLookup* items,
                       const CropDatabase& crops, std::vector<PlantSource>& plants,
                       std::vector<DeviceSource>& devices);

private:
    std::vector<PlantSource> _plants;
    std::vector<DeviceSource> _devices;
    Grid::RoomGraph _graph;
    std::uint64_t _version = 0;
    bool _valid = false;
};

}  // namespace Tolvaran::Sim::LifeSupport
