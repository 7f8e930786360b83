/*
 * Exercises a sparse utility layer, where a cell is stored only while its record holds a conduit
 * or a device. Reads of an empty or outside cell give a default record. The layer tests build a
 * small grid, change it and check the entry count as well as the records, because a leftover empty
 * entry would show only there. Clearing a bare record and its JSON form are tested without a
 * layer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Grid/UtilityGridData.h"

namespace Tolvaran::Grid {
namespace {

TEST(UtilityGridDataTest, DeviceRotationIsNormalisedToTheNearestQuarterTurn) {
    struct Case { int in; int out; };
    // Halves round up and the result wraps: -46 becomes 314, which lies in 225 to 314 and gives
    // 270, while 315 rounds up to 360 and so to 0.
    const Case cases[] = {{-90, 270}, {44, 0},   {45, 90},   {134, 90}, {135, 180}, {224, 180},
                          {225, 270}, {314, 270}, {315, 0},  {359, 0},  {360, 0},   {720, 0},
                          {-1, 0},    {-46, 270}, {-180, 180}, {450, 90}};
    for (const Case& k : cases) {
        UtilityGridData layer({2, 2}, {0, 0, 0});
        layer.SetDevice({1, 1, 0}, "pump", k.in);
        EXPECT_EQ(layer.GetCell({1, 1, 0}).rotation, k.out) << k.in;
        EXPECT_EQ(UtilityCell::NormaliseRot(k.in), k.out) << k.in;
    }
}

TEST(UtilityGridDataTest, EntryIsKeptOnlyWhileACellHoldsAConduitOrDevice) {
    UtilityGridData layer({3, 3}, {0, 0, 0});
    const CellCoord c{1, 2, 0};

    UtilityCell typeOnly;
    typeOnly.type = UtilityType::Power;
    typeOnly.wireItemId = "wire_basic";  // texts alone keep nothing either
    // A record whose four flags are all false counts as empty, so storing it leaves no entry.
    layer.SetCell(c, typeOnly);
    EXPECT_FALSE(layer.HasEntry(c));

    layer.SetWire(c, "wire_basic");
    layer.SetSupplyPipe(c, "pipe_supply");
    layer.SetWastePipe(c, "pipe_waste");
    layer.SetDevice(c, "battery", 90);
    UtilityCell all = layer.GetCell(c);
    EXPECT_TRUE(all.hasWire && all.hasSupplyPipe && all.hasWastePipe && all.hasDevice);
    EXPECT_EQ(all.wireItemId, "wire_basic");
    EXPECT_EQ(all.deviceItemId, "battery");

    // Clearing the device keeps the conduits and the entry.
    layer.ClearDevice(c);
    UtilityCell conduits;
    ASSERT_TRUE(layer.TryGetCell(c, conduits));
    EXPECT_FALSE(conduits.hasDevice);
    EXPECT_EQ(conduits.deviceItemId, "");
    EXPECT_TRUE(conduits.AnyConduit());

    layer.ClearConduits(c);
    UtilityCell gone;
    EXPECT_FALSE(layer.TryGetCell(c, gone));
    EXPECT_EQ(gone, UtilityCell{});
    EXPECT_EQ(layer.EntryCount(), 0);
}

TEST(UtilityGridDataTest, OutsideTheGridNothingIsStoredAndReadsAreEmpty) {
    // The grid covers x 4 to 5 and y 4 to 5, so the first three cells below each miss it by one.
    UtilityGridData layer({2, 2}, {4, 4, 0});
    const CellCoord outside[] = {{3, 4, 0}, {6, 4, 0}, {4, 6, 0}, CellCoord::None()};
    for (CellCoord c : outside) {
        layer.SetWire(c, "wire_basic");
        layer.SetDevice(c, "pump", 0);
        EXPECT_EQ(layer.GetCell(c), UtilityCell{});
        UtilityCell out;
        // Set beforehand so that the check below proves a failed read resets the record rather
        // than leaving it untouched.
        out.hasWire = true;
        EXPECT_FALSE(layer.TryGetCell(c, out));
        EXPECT_EQ(out, UtilityCell{});
    }
    // Height 1 passes the bounds check, but the layer stands at 0 and the write must be dropped.
    // Bounds alone do not tell whether a cell can be stored.
    layer.SetWire({5, 5, 1}, "wire_basic");
    EXPECT_EQ(layer.EntryCount(), 0);
    EXPECT_TRUE(layer.IsInsideBounds({5, 5, 1}));
}

TEST(UtilityGridDataTest, RecordClearAllResetsTypeAndRotation) {
    UtilityCell c;
    c.type = UtilityType::WaterWaste;
    c.SetWastePipe("pipe_waste");
    c.SetDevice("recycler", 180);
    c.ClearAll();
    EXPECT_EQ(c, UtilityCell{});

    // An id-less set still sets the flag and stores empty text.
    c.SetWire("");
    EXPECT_TRUE(c.hasWire);
    EXPECT_TRUE(c.AnyUtility());
}

TEST(UtilityGridDataTest, OccupiedCellsComeInRowOrderAndClearAllEmptiesTheLayer) {
    // x runs from -1 to 1 and y from 0 to 1. The writes below go in out of order, so the expected
    // order, row 0 before row 1 and then rising x, cannot come from insertion.
    UtilityGridData layer({3, 2}, {-1, 0, 0});
    layer.SetWire({1, 1, 0}, "w");
    layer.SetSupplyPipe({0, 0, 0}, "s");
    layer.SetDevice({-1, 1, 0}, "d", 270);
    std::vector<CellCoord> cells;
    std::vector<std::string> ids;
    for (auto [cell, uc] : layer.AllOccupiedCells()) {
        cells.push_back(cell);
        ids.push_back(uc.wireItemId + uc.supplyPipeItemId + uc.deviceItemId);
    }
    EXPECT_EQ(cells, (std::vector<CellCoord>{{0, 0, 0}, {-1, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(ids, (std::vector<std::string>{"s", "d", "w"}));

    layer.ClearAll();
    EXPECT_EQ(layer.EntryCount(), 0);
    EXPECT_EQ(layer.AllOccupiedCells().begin(), layer.AllOccupiedCells().end());
}

TEST(UtilityGridDataTest, UtilityCellJsonRoundTripUsesFieldNamesInOrder) {
    UtilityCell c;
    c.type = UtilityType::Power;
    c.SetWire("wire_basic");
    c.SetDevice("battery", 90);
    Engine::Json j = c;
    std::vector<std::string> written;
    // The names are not alphabetical, so this passes only if the JSON type keeps insertion order.
    for (auto it = j.begin(); it != j.end(); ++it) written.push_back(it.key());
    EXPECT_EQ(written, (std::vector<std::string>{"type", "hasSupplyPipe", "hasWastePipe", "hasWire",
                                                 "supplyPipeItemId", "wastePipeItemId", "wireItemId",
                                                 "hasDevice", "deviceItemId", "rotation"}));
    EXPECT_EQ(j["type"], 3);
    EXPECT_EQ(j.get<UtilityCell>(), c);
}

}  // namespace
}  // namespace Tolvaran::Grid
