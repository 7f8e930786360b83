/*
 * Keeps the ship's food tallies up to date by day and by harvest, and joins them with a live count
 * of stock and planted trays when Figures is asked.
 */
#include "Sim/LifeSupport/FoodSim.h"

#include "Core/ResourceType.h"
#include "Core/Resources/ResourceWorld.h"
#include "Grid/GridData.h"

namespace Tolvaran::Sim::LifeSupport {

int FoodSim::RawFood() const { return resourceWorld ? resourceWorld->GetTotal(Core::ResourceType::RawFood) : 0; }

void FoodSim::TickDay() {
    int food = RawFood();
    // A negative low means no day has been sampled, so the first day sets it: with -1 stored, a
    // stock of 40 gives 40, and 55 the next day leaves it.
    if (_lowestRawFood < 0 || food < _lowestRawFood) _lowestRawFood = food;
    if (food <= 0) ++_daysWithoutFood;
}

void FoodSim::RecordHarvest(int amount) {
    ++_harvests;
    if (amount > 0) _harvestedFood += amount;
}

void FoodSim::Restore(int harvests, int harvestedFood, int lowestRawFood, int daysWithoutFood) {
    _harvests = harvests;
    _harvestedFood = harvestedFood;
    _lowestRawFood = lowestRawFood;
    _daysWithoutFood = daysWithoutFood;
}

FoodFigures FoodSim::Figures() const {
    FoodFigures f;
    f.rawFood = RawFood();
    f.harvests = _harvests;
    f.harvestedFood = _harvestedFood;
    // Before any sampled day the present stock stands in for the low.
    f.lowestRawFood = _lowestRawFood < 0 ? f.rawFood : _lowestRawFood;
    f.daysWithoutFood = _daysWithoutFood;
    if (!grid) return f;
    for (Engine::CellCoord c : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(c);
        if (cd.Object != Grid::ObjectType::Hydroponics || !cd.HydroPlanted) continue;
        ++f.traysPlanted;
        int stage = static_cast<int>(cd.HydroStage);
        // A stage outside the array still counts as a planted tray.
        if (stage >= 0 && stage < static_cast<int>(f.traysByStage.size())) ++f.traysByStage[stage];
    }
    return f;
}

}  // namespace Tolvaran::Sim::LifeSupport
