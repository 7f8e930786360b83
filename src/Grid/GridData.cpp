/*
 * Keeps the dense cell records and the presence flags, trait bytes and room ids beside them in
 * step. Whole-record writes end in Store or Remove, which also raise the version counters and feed
 * the change lists that readers poll. SetRoomId changes an existing entry in place, and ClearAll
 * resets the arrays directly. A slot without an entry holds the zero record with its matching
 * traits and room id.
 */
#include "Grid/GridData.h"

#include <algorithm>

namespace Tolvaran::Grid {

namespace {

const CellData kZeroCell{};
const std::uint8_t kZeroTraits = CellTraits::Of(kZeroCell);

}  // namespace

GridData::GridData(GridSize size, CellCoord originCell) : _shape(size, originCell) {
    _recordWrites.SetLimit(std::max<std::size_t>(1024, _shape.CellCount() / 8));
    _cells.resize(_shape.CellCount());
    _present.assign(_shape.CellCount(), 0);
    _traits.assign(_shape.CellCount(), kZeroTraits);
    _roomIds.assign(_shape.CellCount(), kZeroCell.RoomId);
}

const CellData& GridData::ZeroCell() { return kZeroCell; }

bool GridData::HasEntry(CellCoord cell) const {
    int index = 0;
    return TryIndex(cell, index) && _present[index];
}

void GridData::Store(int index, const CellData& data) {
    ++_version;
    _recordWrites.Add(index);
    if (!_present[index]) {
        _present[index] = 1;
        ++_entryCount;
    }
    _cells[index] = data;
    SetRoomIdEntry(index, data.RoomId);
    SetTraits(index, CellTraits::Of(data));
}

void GridData::Remove(int index) {
    // Removing an absent entry changes nothing, so the versions stay put and _entryCount cannot
    // drop twice for one cell.
    if (!_present[index]) return;
    ++_version;
    _recordWrites.Add(index);
    _present[index] = 0;
    _cells[index] = kZeroCell;
    --_entryCount;
    SetRoomIdEntry(index, kZeroCell.RoomId);
    SetTraits(index, kZeroTraits);
}

void GridData::SetRoomIdEntry(int index, int roomId) {
    if (_roomIds[index] != roomId) ++_roomIdsVersion;
    _roomIds[index] = roomId;
}

void GridData::SetTraits(int index, std::uint8_t traits) {
    // XOR leaves only the bits that differ, so a change in other traits raises _traitsVersion but
    // lists no walk change.
    const bool walkabilityChanged = ((_traits[index] ^ traits) & CellTraits::kWalkable) != 0;
    if (_traits[index] != traits) ++_traitsVersion;
    _traits[index] = traits;
    if (!walkabilityChanged) return;
    // Past this length, starting over from the cells is cheaper for a reader than the list.
    const std::size_t limit = std::max<std::size_t>(1024, _traits.size() / 8);
    // Dropping happens before the push, so the newest change stays listed. With a limit of 1024,
    // the 1025th change moves 1024 to the dropped count and leaves one entry; the total still
    // grows by one.
    if (_walkChanges.size() >= limit) {
        _walkChangesDropped += _walkChanges.size();
        _walkChanges.clear();
    }
    _walkChanges.push_back(index);
}

bool GridData::TryWalkChangesSince(std::uint64_t count, std::span<const int>& changed) const {
    // With 1024 dropped and 3 listed, a count of 1025 yields the last two, 1027 an empty span, and
    // 1023 false.
    if (count < _walkChangesDropped || count > WalkChangeCount()) return false;
    changed = std::span<const int>(_walkChanges).subspan(static_cast<std::size_t>(count - _walkChangesDropped));
    return true;
}

void GridData::SetCell(CellCoord cell, CellType type) {
    int index = 0;
    if (!TryIndex(cell, index)) return;
    CellData data = PeekCell(cell);
    data.Type = type;
    // RoomId is not tested, so a leftover room id does not keep a voided cell's entry alive.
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

void GridData::SetRoomId(CellCoord cell, int roomId) {
    int index = 0;
    if (!TryIndex(cell, index)) return;
    if (!_present[index]) {
        CellData data;
        data.RoomId = roomId;
        OverwriteCellData(cell, data);
        return;
    }
    // Room ids have their own version, so this path leaves _recordWrites and the traits alone
    // unless the entry is then removed.
    _cells[index].RoomId = roomId;
    SetRoomIdEntry(index, roomId);
    ++_version;
    if (_cells[index].IsEmpty()) Remove(index);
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
        // Absent slots already hold the zero record, so only present ones need resetting.
        if (_present[i]) _cells[i] = kZeroCell;
    }
    _present.assign(_present.size(), 0);
    _entryCount = 0;
    ++_version;
    _traits.assign(_traits.size(), kZeroTraits);
    ++_traitsVersion;
    _roomIds.assign(_roomIds.size(), kZeroCell.RoomId);
    ++_roomIdsVersion;
    // Every reader of the change list starts over.
    _walkChangesDropped += _walkChanges.size() + 1;
    // The extra one turns away even an up-to-date reader: with 5 dropped and 3 listed, its count
    // is 8, but dropped becomes 9.
    _walkChanges.clear();
    _recordWrites.Restart();
}

}  // namespace Tolvaran::Grid
