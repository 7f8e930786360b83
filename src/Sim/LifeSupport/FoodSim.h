#pragma once
#include <array>

#include "Agents/PawnWorkerSeams.h"
#include "Engine/Component.h"
#include "Run/DailySystem.h"

namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Sim::LifeSupport {

// The ship's food as the report and the strip read it.
struct FoodFigures {
    int rawFood = 0;       // raw food in stacks on the ship
    int traysPlanted = 0;  // trays with a planted crop
    std::array<int, 5> traysByStage{};  // planted trays per growth stage, Seed to Dead
    int harvests = 0;      // harvests so far
    int harvestedFood = 0; // units they yielded
    int lowestRawFood = 0; // the least raw food seen at the end of a day
    int daysWithoutFood = 0;
};

// The food step of the day. Meals are eaten through the crew's own tasks, so the day changes
// nothing here; it only keeps the record of how the ship's food went.
class FoodSim : public Engine::Component, public Run::IDailySystem, public Agents::WorkerHarvestLog {
public:
    const Core::Resources::ResourceWorld* resourceWorld = nullptr;
    const Grid::GridData* grid = nullptr;

    void TickDay();
    void OnDay(const Run::NewDay&) override { TickDay(); }
    void RecordHarvest(int amount) override;

    FoodFigures Figures() const;
    // The harvest and daily record (the run-state capture and restore).
    int Harvests() const { return _harvests; }
    int HarvestedFood() const { return _harvestedFood; }
    int LowestRawFood() const { return _lowestRawFood; }
    int DaysWithoutFood() const { return _daysWithoutFood; }
    void Restore(int harvests, int harvestedFood, int lowestRawFood, int daysWithoutFood);

private:
    int RawFood() const;

    int _harvests = 0;
    int _harvestedFood = 0;
    int _lowestRawFood = -1;  // -1 before the first day
    int _daysWithoutFood = 0;
};

}  // namespace Tolvaran::Sim::LifeSupport
