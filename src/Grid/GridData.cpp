#include "Grid/GridData.h"

namespace Tolvaran::Grid {

namespace {

const CellData kZeroCell{};

GridSize ClampSize(GridSize size) { return {size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0}; }

}  // namespace

GridData::GridData(GridSize size, CellCoord originCell)
    : _size(ClampSize(size)), _origin{originCell.x, originCell.y, 0} {
    const std::size_t count = static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y);
    _cells.resize(count);
    _present.assign(count, 0);
}

bool GridData::IsInsideBounds(CellCoord cell) const {
    // 64-bit differences so far-away cells (such as CellCoord::None()) cannot overflow.
    const long long dx = static_cast<long long>(cell.x) - _origin.x;
    const long long dy = static_cast<long long>(cell.y) - _origin.y;
    return dx >= 0 && dx < _size.x && dy >= 0 && dy < _size.y;
}

bool GridData::TryIndex(CellCoord cell, int& index) const {
    if (cell.z != 0 || !IsInsideBounds(cell)) return false;
    index = (cell.y - _origin.y) * _size.x + (cell.x - _origin.x);
    return true;
}

const CellData& GridData::PeekCell(CellCoord cell) const {
    int index = 0;
    if (!TryIndex(cell, index) || !_present[index]) return kZeroCell;
    return _cells[index];
}

bool GridData::HasEntry(CellCoord cell) const {
    int index = 0;
    return TryIndex(cell, index) && _present[index];
}

void GridData::Store(int index, const CellData& data) {
    if (!_present[index]) {
        _present[index] = 1;
        ++_entryCount;
    }
    _cells[index] = data;
}

void GridData::Remove(int index) {
    if (!_present[index]) return;
    _present[index] = 0;
    _cells[index] = kZeroCell;
    --_entryCount;
}

void GridData::SetCell(CellCoord cell, CellType type) {
    int index = 0;
    if (!TryIndex(cell, index)) return;
    CellData data = PeekCell(cell);
    data.Type = type;
    const bool nothingLeft = type == CellType::Void && !data.HasBlueprint &&
                             data.Object == ObjectType::None && !data.ObjectBlocksWalk &&
                             !data.IsClosedDoor();
    if (nothingLeft) {
        Remove(index);
    } else {
        Store(index, data);
    }
}

void GridData::OverwriteCellData(CellCoord cell, const CellData& data) {
    int index = 0;
    if (!TryIndex(cell, index)) return;
    if (data.IsEmpty()) {
        Remove(index);
    } else {
        Store(index, data);
    }
}

void GridData::SetObject(CellCoord cell, ObjectType obj) {
    if (!IsInsideBounds(cell)) return;
    CellData data = GetCell(cell);
    if (data.Type == CellType::Void) return;
    data.Object = obj;
    if (obj == ObjectType::None) data.ObjectBlocksWalk = false;
    OverwriteCellData(cell, data);
}

void GridData::ToggleDoor(CellCoord cell) {
    CellData data = GetCell(cell);
    if (data.Object != ObjectType::Door) return;
    data.DoorSealed = !data.DoorSealed;
    OverwriteCellData(cell, data);
}

void GridData::ClearAll() {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        if (_present[i]) _cells[i] = kZeroCell;
    }
    _present.assign(_present.size(), 0);
    _entryCount = 0;
}

}  // namespace Tolvaran::Grid
