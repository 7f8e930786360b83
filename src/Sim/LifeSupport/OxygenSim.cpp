#include "Sim/LifeSupport/OxygenSim.h"

#include <algorithm>
#include <cmath>

#include "Engine/Host.h"
#include "Run/RunDifficulty.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/OxygenEqualiser.h"

namespace Tolvaran::Sim::LifeSupport {

void OxygenSim::Awake() {
    _baseO2PerCrewPerTick = o2PerCrewPerTick;
    o2PerCrewPerTick = o2PerCrewPerTick * RunDifficulty::Current(GetHost()).CrewO2UseMultiplier;
}

void OxygenSim::Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) {
    _grid = grid;
    _rooms = rooms;
    _sources.Invalidate();  // the room records the lists point into were replaced
}

float OxygenSim::OxygenPerTileForRoom(int roomId) const {
    if (!_rooms) return 0.0f;
    auto it = _rooms->find(roomId);
    return it == _rooms->end() ? 0.0f : it->second.OxygenPerTile();
}

void OxygenSim::Update() {
    // Without a crop catalogue the air stands still, as it does before the first rebuild.
    if (!_grid || !_rooms || !cropDb) return;
    _timer += GetHost().time.deltaTime;
    if (_timer < tickIntervalSeconds) return;
    _timer = 0.0f;  // the overshoot is dropped: at most one tick per frame
    TickOxygen();
}

float OxygenSim::LeakShare(int leakEdges) const {
    if (leakEdges <= 0) return 0.0f;
    float share = 1.0f - std::pow(1.0f - o2LostPerLeakEdgePerTick, static_cast<float>(leakEdges));
    return std::clamp(share, 0.0f, kMaxLeakShare);
}

void OxygenSim::TickOxygen() {
    if (!_grid || !_rooms || !cropDb) return;
    float totalVolume = 0.0f;
    for (const auto& [id, room] : *_rooms) totalVolume += static_cast<float>(room.Volume());
    if (totalVolume <= 0.0f) return;  // the averages keep their values

    _breathing.clear();
    if (crewManager) crewManager->CollectBreathingRooms(_breathing);

    _sources.Refresh(*_grid, *_rooms, buildController, *cropDb);
    AddPlants();
    RunDevices(tickIntervalSeconds / std::max(secondsPerDay, 0.01f));
    BreatheAndLeak(_breathing);
    OxygenEqualiser::Diffuse(*_rooms, _sources.Doors(), doorDiffusionRate);

    float total = 0.0f;
    for (const auto& [id, room] : *_rooms) total += room.Oxygen;
    _average = total / totalVolume;
    _maxAverage = std::max(_maxAverage, _average);
}

// Every planted cell of a tray adds its own crop's share.
void OxygenSim::AddPlants() {
    for (const PlantSource& plant : _sources.Plants()) plant.room->Oxygen += plant.o2PerTick;
}

// Any build item with an oxygen rate acts, once per cell that carries it; a device whose
// power is refused does nothing this tick.
void OxygenSim::RunDevices(float dayFraction) {
    for (const DeviceSource& device : _sources.Devices()) {
        if (device.powerPerDay > 0.0f && utilities.tryConsumePowerNear &&
            !utilities.tryConsumePowerNear(device.cell, dayFraction * device.powerPerDay, 1))
            continue;
        device.room->Oxygen += dayFraction * device.genPerDay - dayFraction * device.usePerDay;
    }
}

void OxygenSim::BreatheAndLeak(const std::vector<int>& breathingRoomIds) {
    for (auto& [id, room] : *_rooms) {
        int crew = static_cast<int>(std::count(breathingRoomIds.begin(), breathingRoomIds.end(), id));
        float before = room.Oxygen;
        float after = before - static_cast<float>(crew) * o2PerCrewPerTick - before * LeakShare(room.LeakEdges);
        room.Oxygen = std::clamp(after, 0.0f, kMaxOxygenPerCell * static_cast<float>(room.Volume()));
    }
}

}  // namespace Tolvaran::Sim::LifeSupport
