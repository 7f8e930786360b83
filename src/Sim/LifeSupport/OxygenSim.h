#pragma once
#include <vector>

#include "Agents/OxygenSeams.h"
#include "Construction/BuildItemLookup.h"
#include "Engine/Component.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"
#include "Sim/LifeSupport/OxygenSources.h"

namespace Tolvaran::Sim::LifeSupport {

class CropDatabase;

// The ship's air, held per room. Every half second of game time growing plants and oxygen
// devices add to their rooms, the crew breathe from theirs, open edges leak to space, and rooms
// joined by open doors even out; then the ship-wide average per cell is published.
class OxygenSim : public Engine::Component, public Agents::IRoomOxygen {
public:
    float tickIntervalSeconds = 0.5f;
    float o2PerCrewPerTick = 0.03f;  // scaled by the run's difficulty when created
    const ICrewBreathing* crewManager = nullptr;
    LifeSupportUtilities utilities;  // power for devices that need it
    float o2LostPerLeakEdgePerTick = 0.02f;
    float doorDiffusionRate = 0.15f;
    float secondsPerDay = 18.0f;
    const Construction::IBuildItemLookup* buildController = nullptr;
    const CropDatabase* cropDb = nullptr;

    static constexpr float kMaxOxygenPerCell = 1.2f;
    static constexpr float kMaxLeakShare = 0.75f;

    void Awake() override;
    void Update() override;

    // The grid and the rooms of the latest rebuild; the rooms stay owned by the caller.
    void Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) override;
    // A room's oxygen per cell; 0 for no room map or an unknown id (so -1 gives 0).
    float OxygenPerTileForRoom(int roomId) const override;

    const Grid::RoomMap* Rooms() const { return _rooms; }
    float AverageOxygenPerTile() const override { return _average; }
    float MaxAverageOxygenPerTile() const { return _maxAverage; }
    float BaseO2PerCrewPerTick() const { return _baseO2PerCrewPerTick; }
    // Leak share of a room with `leakEdges` open sides: compounded per edge, at most 0.75.
    float LeakShare(int leakEdges) const;

    float SecondsSinceTick() const { return _timer; }
    // The clock and averages as a restored run had them.
    void RestoreClock(float secondsSinceTick, float average, float maxAverage) {
        _timer = secondsSinceTick;
        _average = average;
        _maxAverage = maxAverage;
    }

    // One tick, whatever the timer says.
    void TickOxygen();

private:
    void AddPlants();
    void RunDevices(float dayFraction);
    void BreatheAndLeak(const std::vector<int>& crewPerRoomIds);

    Grid::GridData* _grid = nullptr;
    Grid::RoomMap* _rooms = nullptr;
    float _timer = 0.0f;
    float _baseO2PerCrewPerTick = 0.03f;
    float _average = 0.0f;
    float _maxAverage = 0.0f;
    OxygenSources _sources;
    std::vector<int> _breathing;  // reused each tick
};

}  // namespace Tolvaran::Sim::LifeSupport
