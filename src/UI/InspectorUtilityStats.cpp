/*
 * Writes the raw utility figures of a selected cell. UtilityStats finds out which of the three
 * networks the cell is a node of, passes those answers to NetworkStats, and adds the catalogue
 * figures, supply flags and device state when an item is shown at the cell. The text is built anew
 * from the utility systems on each call, and nothing is kept in the panel. A utility system that
 * is null drops its network lines and reads as NO in the supply line.
 */
#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityNetworkUtil.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/InspectorPanel.h"

// The utility lines of a selected cell: which networks it belongs to and, for an item, its
// catalogue figures and whether it is supplied right now.

namespace Tolvaran::UI {

using namespace Engine;
using NetKind = Sim::UtilityNetworkUtil::NetKind;

namespace {

const char* YesNo(bool b) { return b ? "YES" : "NO"; }

// Zero figures are printed too, unlike in InspectorWords::Device, where only positive ones are
// listed.
std::string ItemFigures(const Construction::BuildItemSO& item) {
    std::string text = "\n--- Selected Object ---\nName: " + item.displayName + "\n";
    text += Format("Needs/day: Power {0:0.##}, Water {1:0.##}, Waste {2:0.##}, O2 {3:0.##}, Fuel {4:0.##}\n",
                   {item.powerUsePerDay, item.waterUsePerDay, item.wasteUsePerDay, item.oxygenUsePerDay,
                    item.fuelUsePerDay});
    text += Format("Produces/day: Power {0:0.##}, Water {1:0.##}, Waste {2:0.##}, O2 {3:0.##}\n",
                   {item.powerGenPerDay, item.waterGenPerDay, item.wasteGenPerDay, item.oxygenGenPerDay});
    text += Format("Build cost: A {0}  E {1}  S {2}  F {3}\n",
                   {item.costAlloys, item.costElectronics, item.costSubstrate, item.costFuel});
    text += Format("Capacity: {0}  Throughput: {1}\n", {item.capacity, item.throughput});
    return text;
}

constexpr const char* kNetworksHeader = "\n--- Utility Networks ---\n";

}  // namespace

// The flags say which networks to report, not which have figures. A network that is asked for but
// whose lookup fails still gets a line saying that no component was found.
std::string InspectorPanel::NetworkStats(CellCoord cell, bool power, bool water, bool waste) const {
    std::string text;
    // The first network reported writes the heading, and the test for empty text keeps the later
    // ones from repeating it. If no network is reported the result stays empty, so the caller can
    // append it without a stray heading.
    auto header = [&text] {
        if (text.empty()) text = kNetworksHeader;
    };
    if (power && powerSystem) {
        header();
        Sim::Utilities::PowerStats s;
        if (powerSystem->TryGetPowerStatsNear(cell, 1, s)) {
            text += Format("Power network (cells): {0}\n", {s.componentCells});
            text += Format("Produced: {0:0.##}/{1:0.##} per day remaining\n", {s.producedRemaining, s.producedInitial});
            text += Format("Battery discharge: {0:0.##}/{1:0.##} per day remaining\n",
                           {s.dischargeRemaining, s.dischargeInitial});
            text += Format("Batteries: {0:0.##}/{1:0.##}\n", {s.stored, s.storedCapacity});
        } else {
            text += "Power network: (no component found)\n";
        }
    }
    if (water && waterSystem) {
        header();
        Sim::Utilities::WaterStats s;
        if (waterSystem->TryGetWaterStatsNear(cell, 1, s)) {
            text += Format("Water network: Tanks {0:0.##}/{1:0.##}\n", {s.stored, s.storedCapacity});
            // This pair counts up, delivered so far against the budget, while the power pairs
            // above count down what remains of the day's start.
            text += Format("Pump: {0}  Delivered {1:0.##}/{2:0.##} per day\n",
                           {YesNo(s.hasPump), s.deliveredSoFar, s.deliveredBudget});
        } else {
            text += "Water network: (no component found)\n";
        }
    }
    if (waste && wasteSystem) {
        header();
        Sim::Utilities::WasteStats s;
        if (wasteSystem->TryGetWasteStatsNear(cell, 1, s))
            text += Format("Waste network: Tanks {0:0.##}/{1:0.##}\n", {s.stored, s.storedCapacity});
        else
            text += "Waste network: (no component found)\n";
    }
    return text;
}

// Returns an empty string for an item with neither fuel figures nor a purifier's day, so it can be
// appended as it is.
std::string InspectorPanel::DeviceStats(CellCoord cell, const Construction::BuildItemSO& item) const {
    std::string text;
    float fuel = 0.0f, capacity = 0.0f;
    if (powerSystem && powerSystem->TryGetDeviceFuelStats(cell, fuel, capacity))
        text += Format("Device fuel: {0:0.##}/{1:0.##}\n", {fuel, capacity});
    // A purifier's day belongs to the purifier: a door or pipe beside it shows none.
    const bool purifier = item.wasteUsePerDay > 0.0f && item.waterGenPerDay > 0.0f;
    Sim::Utilities::PurifierDebugStats p;
    // An item counts as a purifier when its catalogue entry both uses waste and makes water; one
    // that only makes waste never reaches the lookup. The range passed is 0, against 1 in the
    // network lookups, and the record found must say it is a purifier too.
    if (purifier && wasteSystem && wasteSystem->TryGetPurifierDebugNear(cell, 0, p) && p.isPurifier) {
        text += std::string("Purifier today: ") + (p.ran ? "RUN" : "BLOCKED") + "\n";
        text += Format("Processed waste: {0:0.##}/{1:0.##}\n", {p.processedWaste, p.desiredWaste});
        text += Format("Water produced: {0:0.##}\n", {p.waterProduced});
        // Each reason brings its own leading space, so two of them read "Blockers: no-power
        // no-waste". All that are set get listed, whereas the worded text names only the first.
        std::string blockers;
        if (p.blockedNoPower) blockers += " no-power";
        if (p.blockedNoWaste) blockers += " no-waste";
        if (p.blockedNoWaterCapacity) blockers += " no-water-capacity";
        text += "Blockers:" + (blockers.empty() ? std::string(" none") : blockers) + "\n";
    }
    return text;
}

std::string InspectorPanel::UtilityStats(CellCoord cell, const Grid::CellData& cd) const {
    if (!build || !build->UtilityGrid()) return "";
    const Grid::UtilityGridData* layer = build->UtilityGrid();
    const bool power = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::Power);
    const bool water = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterSupply);
    const bool waste = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterWaste);
    const Construction::BuildItemSO* item = ItemShownAt(cell, cd);
    // Leaves only when all four are missing: a network cell without an item still gets its network
    // lines, and an item on no network still gets its figures.
    if (!power && !water && !waste && !item) return "";

    std::string text = NetworkStats(cell, power, water, waste);
    if (item) {
        text += ItemFigures(*item);
        // These flags are asked for whatever the node tests above said, so an item on a cell that
        // is no node can still show YES.
        const bool hasPower = powerSystem && powerSystem->HasPowerNear(cell, 1);
        const bool hasWater = waterSystem && waterSystem->HasWaterNear(cell, 1);
        const bool hasWaste = wasteSystem && wasteSystem->HasWasteStorageNear(cell, 1);
        text += std::string("Supplied now: Power ") + YesNo(hasPower) + "  Water " + YesNo(hasWater) + "  Waste " +
                YesNo(hasWaste) + "\n";
        text += DeviceStats(cell, *item);
    }
    return text;
}

}  // namespace Tolvaran::UI
