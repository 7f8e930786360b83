/*
 * Stores the utility layer as parallel arrays of records and presence flags, plus an entry count
 * and a version that must move with them. The per-item operations copy a cell, change the copy and
 * hand it to SetCell, which alone decides whether the entry is stored or dropped.
 */
#include "Grid/UtilityGridData.h"

namespace Tolvaran::Grid {

namespace {

const UtilityCell kEmptyUtilityCell{};

}  // namespace

UtilityGridData::UtilityGridData(GridSize size, CellCoord origin) : _shape(size, origin) {
    _cells.resize(_shape.CellCount());
    _present.assign(_shape.CellCount(), 0);
}

const UtilityCell& UtilityGridData::EmptyCell() { return kEmptyUtilityCell; }

// The output is overwritten even when the result is false.
bool UtilityGridData::TryGetCell(CellCoord c, UtilityCell& cell) const {
    cell = PeekCell(c);
    return HasEntry(c);
}

bool UtilityGridData::HasEntry(CellCoord c) const {
    int index = 0;
    return TryIndex(c, index) && _present[index];
}

void UtilityGridData::SetCell(CellCoord c, const UtilityCell& v) {
    int index = 0;
    if (!TryIndex(c, index)) return;
    // A record with nothing in it is never stored. If the cell had no entry either, ClearCell
    // returns early and the version stays as it was.
    if (!v.AnyUtility()) {
        ClearCell(c);
        return;
    }
    // Only a cell that gains an entry is counted; replacing a record raises just the version.
    if (!_present[index]) {
        _present[index] = 1;
        ++_entryCount;
    }
    _cells[index] = v;
    ++_version;
}

void UtilityGridData::ClearCell(CellCoord c) {
    int index = 0;
    if (!TryIndex(c, index) || !_present[index]) return;
    _present[index] = 0;
    _cells[index] = kEmptyUtilityCell;
    --_entryCount;
    ++_version;
}

void UtilityGridData::ClearAll() {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        // Cells without an entry already hold the default record, so only present ones need
        // resetting.
        if (_present[i]) _cells[i] = kEmptyUtilityCell;
    }
    _present.assign(_present.size(), 0);
    _entryCount = 0;
    ++_version;
}

void UtilityGridData::SetSupplyPipe(CellCoord c, const std::string& itemId) {
    UtilityCell cell = GetCell(c);
    cell.SetSupplyPipe(itemId);
    SetCell(c, cell);
}

void UtilityGridData::SetWastePipe(CellCoord c, const std::string& itemId) {
    UtilityCell cell = GetCell(c);
    cell.SetWastePipe(itemId);
    SetCell(c, cell);
}

void UtilityGridData::SetWire(CellCoord c, const std::string& itemId) {
    UtilityCell cell = GetCell(c);
    cell.SetWire(itemId);
    SetCell(c, cell);
}

void UtilityGridData::SetDevice(CellCoord c, const std::string& itemId, int rotDegrees) {
    UtilityCell cell = GetCell(c);
    cell.SetDevice(itemId, rotDegrees);
    SetCell(c, cell);
}

// Taking the device from a cell that also has a wire keeps the entry; if the device was all it
// held, SetCell removes it.
void UtilityGridData::ClearDevice(CellCoord c) {
    UtilityCell cell = GetCell(c);
    cell.ClearDevice();
    SetCell(c, cell);
}

void UtilityGridData::ClearConduits(CellCoord c) {
    UtilityCell cell = GetCell(c);
    cell.ClearConduits();
    SetCell(c, cell);
}

}  // namespace Tolvaran::Grid
