#include "Sim/Utilities/PoweredDoorRecord.h"

#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Grid/GridData.h"
#include "Sim/Phase1Manager.h"
#include "Sim/Utilities/PowerSystem.h"

namespace Tolvaran::Sim::Utilities {

void PoweredDoorRecord::Update() {
    if (!dayClock || !grid || !catalogue || !power) return;
    const int day = dayClock->Day();
    if (day == _lastDay) return;
    _lastDay = day;
    int doors = 0, unpowered = 0;
    for (Engine::CellCoord cell : grid->AllCellsInBounds()) {
        const Grid::CellData& cd = grid->PeekCell(cell);
        if (cd.Object != Grid::ObjectType::Door || cd.ObjectItemId.empty()) continue;
        const Construction::BuildItemSO* item = catalogue->FindBuildItemById(cd.ObjectItemId);
        if (!item || item->powerUsePerDay <= 0.0f) continue;
        ++doors;
        // A door draws from the network within one cell when it opens.
        if (!power->CanDrawNear(cell, item->powerUsePerDay, 1)) ++unpowered;
    }
    // The watch starts on the first morning a powered door has its power: a door built before
    // its network is not a door that lost its power.
    if (doors == 0 || (_daysWatched == 0 && unpowered > 0)) return;
    ++_daysWatched;
    if (unpowered > 0) ++_daysUnpowered;
}

}  // namespace Tolvaran::Sim::Utilities
