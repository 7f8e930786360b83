#pragma once
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Grid/CellCoord.h"
#include "Grid/GridCellRanges.h"
#include "Grid/DenseGridShape.h"
#include "Grid/GridSize.h"
#include "Grid/UtilityCell.h"

namespace Tolvaran::Grid {

// The utility layer: conduits and devices beneath the ship grid, same size and origin.
// Cells live in a dense array with an "entry present" flag; only cells holding a conduit or a
// device carry an entry, and a cell without one reads as the default record. Like the ship
// grid it is the z = 0 plane: other z values never hold an entry and writes to them are ignored.
class UtilityGridData {
public:
    // A stored cell and its record, as the occupied-cells walk yields them.
    using Entry = std::pair<CellCoord, const UtilityCell&>;

    // The stored entries in row order (lowest y first, x ascending). Allocates nothing.
    class OccupiedRange {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = Entry;

            Iterator(const UtilityGridData* layer, std::size_t index) : _layer(layer), _index(index) {
                SkipMissing();
            }
            Entry operator*() const { return {_layer->CellAtIndex(_index), _layer->_cells[_index]}; }
            Iterator& operator++() {
                ++_index;
                SkipMissing();
                return *this;
            }
            bool operator==(const Iterator& o) const { return _index == o._index; }

        private:
            void SkipMissing() {
                while (_index < _layer->_present.size() && !_layer->_present[_index]) ++_index;
            }
            const UtilityGridData* _layer;
            std::size_t _index;
        };

        explicit OccupiedRange(const UtilityGridData* layer) : _layer(layer) {}
        Iterator begin() const { return {_layer, 0}; }
        Iterator end() const { return {_layer, _layer->_present.size()}; }

    private:
        const UtilityGridData* _layer;
    };

    UtilityGridData(GridSize size, CellCoord origin);

    GridSize Size() const { return _shape.Size(); }
    CellCoord Origin() const { return _shape.Origin(); }

    bool IsInsideBounds(CellCoord c) const { return _shape.IsInsideBounds(c); }

    // True and the stored record when the cell has an entry; else false and the default record.
    bool TryGetCell(CellCoord c, UtilityCell& cell) const;
    UtilityCell GetCell(CellCoord c) const { return PeekCell(c); }
    // The same record without the copy; valid until the next write to the layer.
    const UtilityCell& PeekCell(CellCoord c) const {
        int index = 0;
        if (!TryIndex(c, index) || !_present[index]) return EmptyCell();
        return _cells[index];
    }

    // Stores the record whole, or removes the entry when it has no conduit and no device
    // (whatever its type and texts hold). Outside the grid, nothing.
    void SetCell(CellCoord c, const UtilityCell& v);
    void ClearCell(CellCoord c);
    void ClearAll();

    // Read the cell, apply the record operation of the same name, write it back.
    void SetSupplyPipe(CellCoord c, const std::string& itemId);
    void SetWastePipe(CellCoord c, const std::string& itemId);
    void SetWire(CellCoord c, const std::string& itemId);
    void SetDevice(CellCoord c, const std::string& itemId, int rotDegrees);
    void ClearDevice(CellCoord c);
    void ClearConduits(CellCoord c);

    RowOrderCells AllCellsInBounds() const { return {_shape.Origin(), _shape.Size()}; }
    OccupiedRange AllOccupiedCells() const { return OccupiedRange(this); }

    bool HasEntry(CellCoord c) const;
    int EntryCount() const { return _entryCount; }
    // Rises with every write that changes what the layer holds, so readers that derive a
    // picture from it (the utility networks) can tell whether it is still current.
    std::uint64_t Version() const { return _version; }

private:
    bool TryIndex(CellCoord c, int& index) const { return _shape.TryIndex(c, index); }
    static const UtilityCell& EmptyCell();
    CellCoord CellAtIndex(std::size_t index) const { return _shape.CellAt(index); }

    DenseGridShape _shape;
    std::vector<UtilityCell> _cells;
    std::vector<std::uint8_t> _present;
    int _entryCount = 0;
    std::uint64_t _version = 0;
};

}  // namespace Tolvaran::Grid
