#pragma once
#include <cstdint>
#include <vector>

#include "Grid/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/GridCellRanges.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Grid {

// The ship grid: what stands on every cell of the building area. Plain storage with bounds and
// enumeration; the construction controller owns it and announces changes.
//
// Cells are held in a dense array with an "entry present" flag, so a read is a bounds check
// and an index. Only cells that are not empty carry an entry; a cell without one reads as the
// all-zero record. The grid is the z = 0 plane: coordinates with another z pass the bounds
// test (which ignores z) but never hold an entry, and writes to them are ignored.
class GridData {
public:
    GridData(GridSize size, CellCoord originCell);

    GridSize Size() const { return _shape.Size(); }
    CellCoord OriginCell() const { return _shape.Origin(); }

    bool IsInsideBounds(CellCoord cell) const { return _shape.IsInsideBounds(cell); }

    // A copy of the stored record, or the all-zero record (RoomId 0) without an entry.
    CellData GetCell(CellCoord cell) const { return PeekCell(cell); }
    // The same record without the copy; valid until the next write to the grid.
    const CellData& PeekCell(CellCoord cell) const {
        int index = 0;
        if (!_shape.TryIndex(cell, index) || !_present[index]) return ZeroCell();
        return _cells[index];
    }
    ObjectType GetObject(CellCoord cell) const { return PeekCell(cell).Object; }

    // Sets the structure and keeps every other field. Setting Void on a cell with no blueprint,
    // no object and nothing blocking removes the entry instead.
    void SetCell(CellCoord cell, CellType type);
    // Stores the record whole, or removes the entry when the record is empty (CellData::IsEmpty).
    void OverwriteCellData(CellCoord cell, const CellData& data);
    // Writes RoomId exactly as OverwriteCellData of a changed copy would (so -1 on a cell
    // with nothing else removes it), without copying the record.
    void SetRoomId(CellCoord cell, int roomId);
    // Places or clears an object on a non-void cell; clearing also clears ObjectBlocksWalk.
    void SetObject(CellCoord cell, ObjectType obj);
    // Flips DoorSealed when the cell holds a door.
    void ToggleDoor(CellCoord cell);
    void ClearAll();

    RowOrderCells AllCellsInBounds() const { return {_shape.Origin(), _shape.Size()}; }
    BoundaryCellRange BoundaryCells() const { return {_shape.Origin(), _shape.Size()}; }

    bool HasEntry(CellCoord cell) const;
    int EntryCount() const { return _entryCount; }
    // Grows with every write, so readers can keep results until the grid changes.
    std::uint64_t Version() const { return _version; }

private:
    bool TryIndex(CellCoord cell, int& index) const { return _shape.TryIndex(cell, index); }
    static const CellData& ZeroCell();
    void Store(int index, const CellData& data);
    void Remove(int index);

    DenseGridShape _shape;
    std::vector<CellData> _cells;
    std::vector<std::uint8_t> _present;
    int _entryCount = 0;
    std::uint64_t _version = 0;
};

}  // namespace Tolvaran::Grid
