#include "Build/BuildController.h"
#include "Engine/Format.h"
#include "Grid/UtilityGridData.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"
#include "Sim/UtilityNetworkUtil.h"
#include "UI/InspectorPanel.h"

// The utility lines of a selected cell: which networks it belongs to and, for an item, its
// catalogue figures and whether it is supplied right now.

namespace Tolvaran::UI {

using namespace Engine;
using NetKind = Sim::UtilityNetworkUtil::NetKind;

namespace {

const char* YesNo(bool b) { return b ? "YES" : "NO"; }

bool Near(const std::function<bool(CellCoord, int)>& has, CellCoord cell) { return has && has(cell, 1); }

std::string ItemFigures(const Build::BuildItemSO& item) {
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

}  // namespace

std::string InspectorPanel::UtilityStats(CellCoord cell, const Grid::CellData& cd) const {
    if (!build || !build->UtilityGrid()) return "";
    const Grid::UtilityGridData* layer = build->UtilityGrid();
    const bool power = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::Power);
    const bool water = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterSupply);
    const bool waste = Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterWaste);
    std::string itemId = cd.ObjectItemId;
    if (itemId.empty() && layer->IsInsideBounds(cell)) itemId = layer->PeekCell(cell).deviceItemId;
    const Build::BuildItemSO* item = itemId.empty() ? nullptr : build->FindBuildItemById(itemId);
    if (!power && !water && !waste && !item) return "";

    std::string text = NetworkStats(cell, power, water, waste);
    if (item) {
        text += ItemFigures(*item);
        const bool hasPower = utilities && Near(utilities->hasPowerNear, cell);
        const bool hasWater = utilities && Near(utilities->hasWaterNear, cell);
        const bool hasWaste = utilities && Near(utilities->hasWasteRoomNear, cell);
        text += std::string("Supplied now: Power ") + YesNo(hasPower) + "  Water " + YesNo(hasWater) + "  Waste " +
                YesNo(hasWaste) + "\n";
        text += DeviceStats(cell);
    }
    return text;
}

}  // namespace Tolvaran::UI
