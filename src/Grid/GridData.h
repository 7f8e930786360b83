#pragma once
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "Grid/CellCoord.h"
#include "Grid/CellData.h"
#include "Grid/CellTraits.h"
#include "Engine/ChangeList.h"
#include "Grid/GridCellRanges.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridSize.h"

namespace Tolvaran::Grid {

// A number no other grid has had. Copies get a new one, so readers that keep results per grid
// tell grids apart, also a grid made where another one was destroyed.
class GridInstanceId {
public:
    GridInstanceId() : _value(Next()) {}
    GridInstanceId(const GridInstanceId&) : _value(Next()) {}
    GridInstanceId& operator=(const GridInstanceId&) {
        _value = Next();
        return *this;
    }
    std::uint64_t Value() const { return _value; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }
    std::uint64_t _value;
};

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
    std::uint64_t InstanceId() const { return _instance.Value(); }
    // Grows only when some cell's trait byte changes, so results that depend on traits alone
    // (the hull test) are kept across writes of room ids, blueprints and the like.
    std::uint64_t TraitsVersion() const { return _traitsVersion; }
    // Grows only when some cell's room id changes (room rebuilds that find the same rooms
    // leave it be), so results that depend on rooms and walkability alone can key on this and
    // WalkChangeCount().
    std::uint64_t RoomIdsVersion() const { return _roomIdsVersion; }

    // Per-cell traits and walkability by dense index (row * width + column), kept up to date by
    // every write. The index must be inside the grid.
    std::uint8_t TraitsAt(int index) const { return _traits[index]; }
    bool IsWalkableAt(int index) const { return (_traits[index] & CellTraits::kWalkable) != 0; }
    bool HasEntryAt(int index) const { return _present[index] != 0; }
    CellCoord CellAtIndex(int index) const { return _shape.CellAt(static_cast<std::size_t>(index)); }
    int RoomIdAt(int index) const { return _roomIds[index]; }

    // Walkability changes: every write that turns a cell walkable or unwalkable lists its index.
    // A reader remembers WalkChangeCount() and later asks for what came after it. The list is
    // kept short: when it has been dropped (or the grid cleared) since `count`, the answer is
    // false and the reader starts over from the cells.
    std::uint64_t WalkChangeCount() const { return _walkChangesDropped + _walkChanges.size(); }
    bool TryWalkChangesSince(std::uint64_t count, std::span<const int>& changed) const;

    // Record writes: every write of a cell's record (not of its room id alone) lists its dense
    // index, so a reader can look again at just the cells written since it last looked.
    const Engine::ChangeList<int>& RecordWrites() const { return _recordWrites; }

private:
    bool TryIndex(CellCoord cell, int& index) const { return _shape.TryIndex(cell, index); }
    static const CellData& ZeroCell();
    void Store(int index, const CellData& data);
    void Remove(int index);
    void SetTraits(int index, std::uint8_t traits);
    void SetRoomIdEntry(int index, int roomId);

    DenseGridShape _shape;
    std::vector<CellData> _cells;
    std::vector<std::uint8_t> _present;
    int _entryCount = 0;
    std::uint64_t _version = 0;
    std::uint64_t _traitsVersion = 0;
    std::uint64_t _roomIdsVersion = 0;
    GridInstanceId _instance;
    std::vector<std::uint8_t> _traits;
    std::vector<int> _roomIds;  // each record's RoomId, so room rebuilds can compare without reading records
    std::vector<int> _walkChanges;
    std::uint64_t _walkChangesDropped = 0;  // changes that came before _walkChanges[0]
    Engine::ChangeList<int> _recordWrites;
};

}  // namespace Tolvaran::Grid
