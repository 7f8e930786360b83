/*
 * Checks how cells on a utility grid join into networks, kept apart for power, water supply and
 * water waste. The tests climb from mask arithmetic and neighbour order, through whether a cell is
 * a node, to whether two neighbouring nodes link. UtilityComponentMap takes the same layer and
 * catalogue and groups linked nodes into components, which later tests compare by key, by cell
 * order and by lookup around a cell. A map is empty until RebuildComponents has run, and then
 * keeps that result until the next rebuild. The last test compares the near lookup with a plain
 * search on random layers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Grid/DirMask4.h"
#include "Sim/UtilityComponentMap.h"
#include "Sim/UtilityNetworkUtil.h"

namespace Tolvaran::Sim {
namespace {

using Grid::CellCoord;
using Grid::DirMask4;
using Grid::UtilityGridData;
using Net = UtilityNetworkUtil;
using Kind = UtilityNetworkUtil::NetKind;

// Stands in for the real item lookup so that a test can choose port masks freely. Items sit in a
// std::map, so a pointer handed out by the lookup stays valid while further items are added.
class FakeCatalogue : public Construction::IBuildItemLookup {
public:
    // The port arguments are side masks, not counts. Zero, the default for both water kinds, means
    // the item has no port of that kind. Adding an id again overwrites the stored item in place.
    void Add(const std::string& id, int powerPorts, int waterPorts = 0, int wastePorts = 0) {
        Construction::BuildItemSO item;
        item.id = id;
        item.powerPorts = powerPorts;
        item.waterPorts = waterPorts;
        item.wastePorts = wastePorts;
        _items[id] = item;
    }
    const Construction::BuildItemSO* FindBuildItemById(const std::string& id) const override {
        auto it = _items.find(id);
        // An unknown id yields null, which the node test relies on for "unknown_item": a device
        // the catalogue does not know counts as having no ports.
        return it == _items.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Construction::BuildItemSO> _items;
};

// Keeps the order of Components(), so comparing the result checks the scan order as well as the
// set of keys.
std::vector<CellCoord> Keys(const UtilityComponentMap& map) {
    std::vector<CellCoord> keys;
    for (const auto& c : map.Components()) keys.push_back(c.key);
    return keys;
}

TEST(UtilityNetworkTest, MaskHelpers) {
    struct Rot { int mask; int degrees; int out; };
    // Positive degrees turn clockwise and wrap at a full circle: 450 is 360 + 90, so N becomes E,
    // and -90 equals 270, so N becomes W. Incomplete quarter turns are dropped, not rounded: 45
    // leaves N alone, and even 89 leaves E alone.
    const Rot rotations[] = {
        {DirMask4::N, 45, DirMask4::N},   {DirMask4::N, -90, DirMask4::W},
        {DirMask4::N, 90, DirMask4::E},   {DirMask4::N, 180, DirMask4::S},
        {DirMask4::N, 270, DirMask4::W},  {DirMask4::N, 450, DirMask4::E},
        {DirMask4::N, 360, DirMask4::N},  {DirMask4::W, 90, DirMask4::N},
        {DirMask4::N | DirMask4::E, 90, DirMask4::E | DirMask4::S},
        {DirMask4::All, 270, DirMask4::All}, {DirMask4::E, 89, DirMask4::E},
    };
    for (const Rot& r : rotations) {
        EXPECT_EQ(Net::RotateMask(r.mask, r.degrees), r.out) << r.mask << " @" << r.degrees;
    }

    struct Dir { CellCoord delta; int side; };
    // Just the four unit steps in x and y map to a side. Diagonals, the zero step and a step of
    // two give 0, while z is ignored, so {0, 1, 7} still counts as north.
    const Dir dirs[] = {{{0, 1, 0}, DirMask4::N},  {{1, 0, 0}, DirMask4::E}, {{0, -1, 0}, DirMask4::S},
                        {{-1, 0, 0}, DirMask4::W}, {{1, 1, 0}, 0},           {{0, 0, 0}, 0},
                        {{2, 0, 0}, 0},            {{0, 1, 7}, DirMask4::N}};
    for (const Dir& d : dirs) EXPECT_EQ(Net::DirToMask(d.delta), d.side);

    struct Opp { int in; int out; };
    // Opposite expects a single side. The value 3 has two bits set, so it gives 0 instead of a
    // turned pair; 0 and the out-of-range 16 give 0 too.
    const Opp opposites[] = {{DirMask4::N, DirMask4::S}, {DirMask4::S, DirMask4::N}, {DirMask4::E, DirMask4::W},
                             {DirMask4::W, DirMask4::E}, {3, 0}, {0, 0}, {16, 0}};
    for (const Opp& o : opposites) EXPECT_EQ(Net::Opposite(o.in), o.out) << o.in;

    // The order north, east, south, west is part of the contract, because the breadth-first cell
    // lists checked further down depend on it. The z coordinate is carried over unchanged.
    const auto n = Net::CardinalNeighbours({4, 5, 2});
    EXPECT_EQ(n[0], (CellCoord{4, 6, 2}));
    EXPECT_EQ(n[1], (CellCoord{5, 5, 2}));
    EXPECT_EQ(n[2], (CellCoord{4, 4, 2}));
    EXPECT_EQ(n[3], (CellCoord{3, 5, 2}));
}

TEST(UtilityNetworkTest, ConduitAndPortFieldsByKind) {
    Grid::UtilityCell wire, supply, waste;
    wire.SetWire("w");
    supply.SetSupplyPipe("s");
    waste.SetWastePipe("x");
    // A value that matches none of the three kinds must read as no conduit and no ports. It is
    // tried on a cell that does have a wire and an item that has ports, so falling back to a real
    // kind would show.
    const Kind bogus = static_cast<Kind>(5);
    EXPECT_TRUE(Net::HasConduit(wire, Kind::Power));
    EXPECT_FALSE(Net::HasConduit(wire, Kind::WaterSupply));
    EXPECT_TRUE(Net::HasConduit(supply, Kind::WaterSupply));
    EXPECT_FALSE(Net::HasConduit(supply, Kind::WaterWaste));
    EXPECT_TRUE(Net::HasConduit(waste, Kind::WaterWaste));
    EXPECT_FALSE(Net::HasConduit(waste, Kind::Power));
    EXPECT_FALSE(Net::HasConduit(wire, bogus));

    FakeCatalogue catalogue;
    // The three masks differ, so reading the field of the wrong kind cannot pass by accident.
    catalogue.Add("pump", 1, 2, 4);
    const Construction::BuildItemSO* pump = catalogue.FindBuildItemById("pump");
    EXPECT_EQ(Net::GetDevicePorts(pump, Kind::Power), 1);
    EXPECT_EQ(Net::GetDevicePorts(pump, Kind::WaterSupply), 2);
    EXPECT_EQ(Net::GetDevicePorts(pump, Kind::WaterWaste), 4);
    EXPECT_EQ(Net::GetDevicePorts(pump, bogus), 0);
    EXPECT_EQ(Net::GetDevicePorts(nullptr, Kind::Power), 0);
}

TEST(UtilityNetworkTest, NodeTestNeedsAConduitOrADeviceWithPortsOfTheKind) {
    FakeCatalogue catalogue;
    catalogue.Add("battery", DirMask4::All);
    catalogue.Add("tank", 0, DirMask4::N);
    // The first argument is the size and the second the lowest cell, so valid cells run from x = 0
    // to 3 and y = 0 to 1. That puts {4, 0, 0}, probed at the end, one column outside.
    UtilityGridData layer({4, 2}, {0, 0, 0});
    layer.SetDevice({0, 0, 0}, "battery", 0);
    layer.SetDevice({1, 0, 0}, "tank", 0);
    layer.SetDevice({2, 0, 0}, "unknown_item", 0);
    layer.SetDevice({3, 0, 0}, "", 0);
    layer.SetWire({1, 1, 0}, "w");

    EXPECT_TRUE(Net::IsNode(&layer, &catalogue, {0, 0, 0}, Kind::Power));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {0, 0, 0}, Kind::WaterSupply));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {1, 0, 0}, Kind::Power));
    EXPECT_TRUE(Net::IsNode(&layer, &catalogue, {1, 0, 0}, Kind::WaterSupply));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {2, 0, 0}, Kind::Power));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {3, 0, 0}, Kind::Power));
    EXPECT_TRUE(Net::IsNode(&layer, &catalogue, {1, 1, 0}, Kind::Power));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {2, 1, 0}, Kind::Power));
    // Absent catalogue: devices have no ports; absent layer or outside cells: never a node.
    EXPECT_FALSE(Net::IsNode(&layer, nullptr, {0, 0, 0}, Kind::Power));
    EXPECT_TRUE(Net::IsNode(&layer, nullptr, {1, 1, 0}, Kind::Power));
    EXPECT_FALSE(Net::IsNode(nullptr, &catalogue, {1, 1, 0}, Kind::Power));
    EXPECT_FALSE(Net::IsNode(&layer, &catalogue, {4, 0, 0}, Kind::Power));
}

TEST(UtilityNetworkTest, WireJoinsARotatedDeviceOnlyOnItsPortSide) {
    FakeCatalogue catalogue;
    catalogue.Add("lamp", DirMask4::N);  // turned by 90 the port faces east
    struct Case { CellCoord wire; bool joined; };
    // The lamp stands at (2, 2) and its turned port faces (3, 2), so just the first wire joins.
    // The wire at (2, 3) would join instead if the rotation were ignored.
    const Case cases[] = {{{3, 2, 0}, true}, {{1, 2, 0}, false}, {{2, 3, 0}, false}, {{2, 1, 0}, false}};
    for (const Case& k : cases) {
        // A fresh layer per case keeps the wire of one case from adding nodes to the next.
        UtilityGridData layer({5, 5}, {0, 0, 0});
        layer.SetDevice({2, 2, 0}, "lamp", 90);
        layer.SetWire(k.wire, "w");
        EXPECT_EQ(Net::AreConnected(&layer, &catalogue, k.wire, {2, 2, 0}, Kind::Power), k.joined);
        // The link has to be symmetric, so both argument orders are tried: wire to device and
        // device to wire.
        EXPECT_EQ(Net::AreConnected(&layer, &catalogue, {2, 2, 0}, k.wire, Kind::Power), k.joined);
        UtilityComponentMap power(Kind::Power);
        power.RebuildComponents(&layer, &catalogue);
        // The lamp has a power port and is therefore a node even when nothing links to it. An
        // unjoined pair thus counts as two components of one cell, not as one component plus an
        // ignored device.
        EXPECT_EQ(power.Components().size(), k.joined ? 1u : 2u) << k.wire.x << "," << k.wire.y;
    }
}

TEST(UtilityNetworkTest, LinkRules) {
    FakeCatalogue catalogue;
    catalogue.Add("east", DirMask4::E);
    catalogue.Add("west", DirMask4::W);
    UtilityGridData layer({6, 3}, {0, 0, 0});
    // Two parallel wires on neighbouring rows join sideways.
    layer.SetWire({0, 0, 0}, "w");
    layer.SetWire({0, 1, 0}, "w");
    EXPECT_TRUE(Net::AreConnected(&layer, &catalogue, {0, 0, 0}, {0, 1, 0}, Kind::Power));
    // Devices with facing ports join without any conduit; turned away, they do not.
    layer.SetDevice({2, 0, 0}, "east", 0);
    layer.SetDevice({3, 0, 0}, "west", 0);
    EXPECT_TRUE(Net::AreConnected(&layer, &catalogue, {2, 0, 0}, {3, 0, 0}, Kind::Power));
    // Setting a device on an occupied cell replaces the old one. Turned by 180, the west port
    // faces east, away from the device at (2, 0).
    layer.SetDevice({3, 0, 0}, "west", 180);
    EXPECT_FALSE(Net::AreConnected(&layer, &catalogue, {2, 0, 0}, {3, 0, 0}, Kind::Power));
    // A wire cell is judged by its wire alone: its own device's ports do not matter.
    layer.SetWire({2, 2, 0}, "w");
    layer.SetDevice({2, 2, 0}, "west", 0);  // faces away from (3,2)
    layer.SetDevice({3, 2, 0}, "west", 0);  // faces the wire cell
    EXPECT_TRUE(Net::AreConnected(&layer, &catalogue, {2, 2, 0}, {3, 2, 0}, Kind::Power));
    layer.SetDevice({2, 2, 0}, "east", 0);  // now faces (3,2), which faces back...
    layer.SetDevice({3, 2, 0}, "east", 0);  // ...no longer
    // The wire at (2, 2) accepts a link on this side, but the device at (3, 2) has no port towards
    // it. Both ends must agree, so one willing end is not enough.
    EXPECT_FALSE(Net::AreConnected(&layer, &catalogue, {2, 2, 0}, {3, 2, 0}, Kind::Power));
    // Not neighbours, diagonal, or outside.
    EXPECT_FALSE(Net::AreConnected(&layer, &catalogue, {0, 0, 0}, {0, 2, 0}, Kind::Power));
    EXPECT_FALSE(Net::AreConnected(&layer, &catalogue, {0, 0, 0}, {1, 1, 0}, Kind::Power));
    EXPECT_FALSE(Net::AreConnected(&layer, &catalogue, {0, 0, 0}, {-1, 0, 0}, Kind::Power));
    EXPECT_FALSE(Net::AreConnected(nullptr, &catalogue, {0, 0, 0}, {0, 1, 0}, Kind::Power));
}

TEST(UtilityNetworkTest, CrossingConduitsOfTwoKindsFormSeparateNetworks) {
    UtilityGridData layer({5, 5}, {0, 0, 0});
    // The wire row and the pipe column share the cell (2, 2). It has to be a node of both kinds
    // without merging them, so each network keeps its own five cells.
    for (int x = 0; x < 5; ++x) layer.SetWire({x, 2, 0}, "w");
    for (int y = 0; y < 5; ++y) layer.SetSupplyPipe({2, y, 0}, "s");
    EXPECT_TRUE(Net::IsNode(&layer, nullptr, {2, 2, 0}, Kind::Power));
    EXPECT_TRUE(Net::IsNode(&layer, nullptr, {2, 2, 0}, Kind::WaterSupply));

    UtilityComponentMap power(Kind::Power), supply(Kind::WaterSupply), waste(Kind::WaterWaste);
    // No catalogue is needed here: conduits are nodes by themselves, and ports matter just for
    // devices.
    power.RebuildComponents(&layer, nullptr);
    supply.RebuildComponents(&layer, nullptr);
    waste.RebuildComponents(&layer, nullptr);
    // The sizes are asserted, not merely expected, because the checks below index element 0.
    ASSERT_EQ(power.Components().size(), 1u);
    ASSERT_EQ(supply.Components().size(), 1u);
    EXPECT_TRUE(waste.Empty());
    EXPECT_EQ(power.Components()[0].key, (CellCoord{0, 2, 0}));
    EXPECT_EQ(power.Components()[0].cells.size(), 5u);
    EXPECT_EQ(supply.Components()[0].key, (CellCoord{2, 0, 0}));
    EXPECT_EQ(supply.Components()[0].cells,
              (std::vector<CellCoord>{{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 0}}));
}

TEST(UtilityNetworkTest, ComponentsAreKeyedByFirstScanCellAndCollectedBreadthFirstNESW) {
    UtilityGridData layer({4, 4}, {10, 10, 0});
    const CellCoord plus[] = {{11, 10, 0}, {11, 11, 0}, {10, 11, 0}, {12, 11, 0}, {11, 12, 0}};
    for (CellCoord c : plus) layer.SetWire(c, "w");
    layer.SetWire({13, 13, 0}, "w");
    UtilityComponentMap power(Kind::Power);
    power.RebuildComponents(&layer, nullptr);
    // The scan goes row by row from the lowest y, with x rising. Row 10 holds only (11, 10), so
    // that cell becomes the key; a scan by columns would have met (10, 11) first.
    EXPECT_EQ(Keys(power), (std::vector<CellCoord>{{11, 10, 0}, {13, 13, 0}}));
    // Starting at (11, 10), the sole neighbour is (11, 11) to the north. From there the order is
    // north (11, 12), east (12, 11), then west (10, 11), the south being the start and already
    // taken.
    EXPECT_EQ(power.Components()[0].cells,
              (std::vector<CellCoord>{{11, 10, 0}, {11, 11, 0}, {11, 12, 0}, {12, 11, 0}, {10, 11, 0}}));
    ASSERT_NE(power.FindComponent({13, 13, 0}), nullptr);
    EXPECT_EQ(power.FindComponent({11, 11, 0}), nullptr);  // a member, not a key

    // The map is a snapshot: later building joins only at the next rebuild.
    layer.SetWire({13, 12, 0}, "w");
    // This cell touches (11, 12) and (12, 11) of the plus, and (13, 12) touches (13, 13). Together
    // the two new wires bridge both components: 5 + 1 + 2 = 8 cells under the earlier key.
    layer.SetWire({12, 12, 0}, "w");
    EXPECT_EQ(power.Components().size(), 2u);
    power.RebuildComponents(&layer, nullptr);
    EXPECT_EQ(Keys(power), (std::vector<CellCoord>{{11, 10, 0}}));
    EXPECT_EQ(power.Components()[0].cells.size(), 8u);

    // Rebuilding without a layer empties the map instead of keeping the old components.
    power.RebuildComponents(nullptr, nullptr);
    EXPECT_TRUE(power.Empty());
}

TEST(UtilityNetworkTest, NodeSeenButNotLinkedStaysReachableByAnotherPath) {
    FakeCatalogue catalogue;
    catalogue.Add("south_port", DirMask4::S);
    UtilityGridData layer({3, 3}, {0, 0, 0});
    layer.SetWire({0, 0, 0}, "w");
    layer.SetWire({0, 1, 0}, "w");  // west of the device, which has no west port
    layer.SetWire({1, 0, 0}, "w");  // south of the device: linked
    layer.SetDevice({1, 1, 0}, "south_port", 0);
    UtilityComponentMap power(Kind::Power);
    power.RebuildComponents(&layer, &catalogue);
    ASSERT_EQ(power.Components().size(), 1u);
    // The walk reaches (0, 1) before (1, 0) and sees the device from its portless west side. That
    // refusal must not mark the device as visited: (1, 0) then reaches it through the south port,
    // which is why it comes last. Marked too early, it would drop out of this component.
    EXPECT_EQ(power.Components()[0].cells,
              (std::vector<CellCoord>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}));
}

TEST(UtilityNetworkTest, NearLookupProbesRowByRowFromTheLowerLeft) {
    UtilityGridData layer({6, 6}, {0, 0, 0});
    layer.SetWire({2, 2, 0}, "w");  // under the cell
    layer.SetWire({1, 1, 0}, "w");  // lower-left corner
    layer.SetWire({3, 3, 0}, "w");  // upper-right corner
    UtilityComponentMap power(Kind::Power);
    // Starts with a value no case expects, which proves that a failed lookup resets the key to
    // zero. The map has not been rebuilt yet, so nothing can be found.
    CellCoord key{7, 7, 7};
    EXPECT_FALSE(power.TryFindComponentKeyNear({2, 2, 0}, 1, key));
    EXPECT_EQ(key, (CellCoord{0, 0, 0}));

    power.RebuildComponents(&layer, nullptr);
    struct Case { CellCoord cell; int radius; bool found; CellCoord key; };
    // The three wires touch only at corners, so each is its own component and its own key. Probing
    // (2, 2) with radius 1 begins at (1, 1) and stops there, although the cell itself holds a
    // wire: scan order wins over distance. Radius 0 probes just the cell, and a negative radius
    // probes nothing.
    const Case cases[] = {
        {{2, 2, 0}, 1, true, {1, 1, 0}},
        {{2, 2, 0}, 0, true, {2, 2, 0}},
        {{2, 2, 0}, -1, false, {0, 0, 0}},
        {{3, 2, 0}, 1, true, {2, 2, 0}},  // (2,1),(3,1),(4,1) empty; (2,2) first
        {{4, 4, 0}, 1, true, {3, 3, 0}},
        {{5, 0, 0}, 1, false, {0, 0, 0}},
        {{0, 0, 0}, 1, true, {1, 1, 0}},   // probes outside the layer are skipped
        {{2, 2, 9}, 0, true, {2, 2, 0}},   // probes are taken on z = 0
    };
    for (const Case& k : cases) {
        CellCoord out{9, 9, 9};
        EXPECT_EQ(power.TryFindComponentKeyNear(k.cell, k.radius, out), k.found)
            << k.cell.x << "," << k.cell.y << " r" << k.radius;
        EXPECT_EQ(out, k.key) << k.cell.x << "," << k.cell.y << " r" << k.radius;
    }
}

// The near lookup indexes cells by component; the literal search walks every component's list.
TEST(UtilityNetworkTest, NearLookupMatchesTheLiteralSearchOnRandomLayers) {
    FakeCatalogue catalogue;
    // The ports differ by kind: dev_n serves power and supply, dev_ew power and waste. No waste
    // pipe is laid below, so waste components consist of dev_ew devices alone.
    catalogue.Add("dev_n", DirMask4::N, DirMask4::E);
    catalogue.Add("dev_ew", DirMask4::E | DirMask4::W, 0, DirMask4::S);
    int found = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Engine::Random rng(seed);
        UtilityGridData layer({12, 9}, {-3, 2, 0});
        for (CellCoord c : layer.AllCellsInBounds()) {
            // One roll decides the whole cell, so a cell gets a wire, a supply pipe, a device or
            // nothing, but no mixture.
            const int roll = rng.Range(0, 10);
            if (roll < 3) layer.SetWire(c, "w");
            if (roll == 3 || roll == 4) layer.SetSupplyPipe(c, "s");
            if (roll == 5) layer.SetDevice(c, rng.Range(0, 2) ? "dev_n" : "dev_ew", rng.Range(0, 4) * 90);
        }
        for (Kind kind : {Kind::Power, Kind::WaterSupply, Kind::WaterWaste}) {
            UtilityComponentMap map(kind);
            map.RebuildComponents(&layer, &catalogue);
            for (int probe = 0; probe < 40; ++probe) {
                // The layer starts at (-3, 2), and the probe ranges begin below that, so probes
                // outside the layer are covered as well. A radius of -1 leaves the loops below
                // without a single step.
                const CellCoord cell{rng.Range(-5, 11), rng.Range(0, 13), 0};
                const int radius = rng.Range(-1, 3);
                CellCoord literalKey{0, 0, 0};
                bool literalFound = false;
                // Both loop conditions test literalFound because the break leaves just the
                // component loop. Without them a later probe could replace the key of the first
                // hit.
                for (int dy = -radius; dy <= radius && !literalFound; ++dy) {
                    for (int dx = -radius; dx <= radius && !literalFound; ++dx) {
                        const CellCoord p{cell.x + dx, cell.y + dy, 0};
                        for (const auto& comp : map.Components()) {
                            if (std::find(comp.cells.begin(), comp.cells.end(), p) != comp.cells.end()) {
                                literalKey = comp.key;
                                literalFound = true;
                                break;
                            }
                        }
                    }
                }
                CellCoord key;
                EXPECT_EQ(map.TryFindComponentKeyNear(cell, radius, key), literalFound);
                EXPECT_EQ(key, literalKey);
                found += literalFound ? 1 : 0;
            }
        }
    }
    // Guards against agreement on nothing: of 30 × 3 × 40 = 3600 lookups, more than 500 must find
    // a component.
    EXPECT_GT(found, 500);
}

}  // namespace
}  // namespace Tolvaran::Sim
