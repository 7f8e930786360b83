// Opening and closing doors, and the periodic check that closes powered doors without power.
#include <algorithm>

#include "Construction/BuildController.h"
#include "Engine/Host.h"

namespace Tolvaran::Construction {

namespace {

using Engine::CellCoord;
using Grid::CellData;

bool IsOpenDoor(const CellData& cd) { return cd.Object == Grid::ObjectType::Door && !cd.DoorSealed; }

}  // namespace

void BuildController::ToggleDoorAt(CellCoord cell) {
    if (!IsInsideGrid(cell) || _gridData->PeekCell(cell).Object != Grid::ObjectType::Door) return;
    CellData cd = _gridData->GetCell(cell);
    if (cd.DoorSealed) {
        // Opening a powered door costs one day's power use each time.
        if (IsDoorPoweredNow(cell, cd, true)) cd.DoorSealed = false;
    } else {
        cd.DoorSealed = true;
    }
    _gridData->OverwriteCellData(cell, cd);
    _tiles.RefreshDoorAndNeighbours(cell);
    NotifyGridChanged(cell);  // also when the door could not open
}

bool BuildController::TryGetDoorPowerUsePerDay(const CellData& cd, float& perDayUse) const {
    perDayUse = 0.0f;
    if (cd.ObjectItemId.empty()) return false;
    const BuildItemSO* item = FindBuildItemById(cd.ObjectItemId);
    if (!item) return false;
    perDayUse = std::max(0.0f, item->powerUsePerDay);
    return perDayUse > 0.0f;
}

bool BuildController::IsDoorPoweredNow(CellCoord cell, const CellData& cd, bool consumeIfOpening) {
    float perDayUse = 0.0f;
    if (!TryGetDoorPowerUsePerDay(cd, perDayUse)) return true;
    if (!powerSystem) return false;
    return consumeIfOpening ? powerSystem->TryConsumePowerNear(cell, perDayUse, kDoorPowerRadius)
                            : powerSystem->CanConsumePowerNear(cell, perDayUse, kDoorPowerRadius);
}

void BuildController::TickDoorPowerState() {
    const Engine::Time& time = GetHost().time;
    if (time.timeScale <= 0.0f) return;  // paused: doors keep their state until the game resumes
    if (doorPowerCheckInterval > 0.0f) {
        _doorPower.checkTimer += time.deltaTime;
        if (_doorPower.checkTimer < doorPowerCheckInterval) return;
        _doorPower.checkTimer = 0.0f;
    }
    EnforcePoweredDoorSeals();
}

// The door cells in the grid's order, found again only when the grid has changed: the seal check
// runs several times a second and doors are few.
const std::vector<CellCoord>& BuildController::DoorCells() {
    if (_doorPower.cellsVersion != _gridData->Version()) {
        _doorPower.cells.clear();
        for (CellCoord cell : _gridData->AllCellsInBounds())
            if (_gridData->PeekCell(cell).Object == Grid::ObjectType::Door) _doorPower.cells.push_back(cell);
        _doorPower.cellsVersion = _gridData->Version();
    }
    return _doorPower.cells;
}

void BuildController::EnforcePoweredDoorSeals() {
    if (!_gridData) return;
    bool anyClosed = false;
    // A copy: sealing a door writes to the grid and so renews the list.
    const std::vector<CellCoord> doors = DoorCells();
    for (CellCoord cell : doors) {
        if (!IsOpenDoor(_gridData->PeekCell(cell))) continue;
        CellData cd = _gridData->GetCell(cell);
        if (IsDoorPoweredNow(cell, cd, false)) continue;
        cd.DoorSealed = true;
        _gridData->OverwriteCellData(cell, cd);
        _tiles.RefreshDoorAndNeighbours(cell);
        anyClosed = true;
    }
    if (anyClosed) AnnounceGridChange();
}

}  // namespace Tolvaran::Construction
