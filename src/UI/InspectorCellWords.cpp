/*
 * Gathers facts about one cell from the grid, the build controller and the utility systems, and
 * hands them to InspectorWords to be put into text. CellWords describes what stands or is planned
 * and appends UtilityWords, which adds the shown item's device text and then its networks. A
 * collaborator that is absent just leaves its facts unset.
 */
#include "Construction/BuildController.h"
#include "Grid/UtilityGridData.h"
#include "Sim/UtilityNetworkUtil.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"
#include "UI/InspectorPanel.h"
#include "UI/InspectorWords.h"
#include "UI/UnreachableBlueprintMarks.h"

// A selected cell in plain words: what stands or is planned there, the networks it is joined
// to and, for a machine, what it does and whether it is supplied. Each object shows its own
// figures only: a purifier's day is told on the purifier, not on the door beside it.

namespace Tolvaran::UI {

using namespace Engine;
using NetKind = Sim::UtilityNetworkUtil::NetKind;

namespace {

std::string DisplayName(const Construction::BuildItemSO* item) {
    if (!item) return "";
    // An item without a display name is shown by its id rather than as a blank.
    return item->displayName.empty() ? item->id : item->displayName;
}

// Both rates must be above zero, so an item that only takes in waste does not count.
bool IsPurifier(const Construction::BuildItemSO& item) { return item.wasteUsePerDay > 0.0f && item.waterGenPerDay > 0.0f; }

}  // namespace

const Construction::BuildItemSO* InspectorPanel::ItemShownAt(CellCoord cell, const Grid::CellData& cd) const {
    if (!build) return nullptr;
    // A wall's recorded item has no networks or rates to show.
    std::string itemId = cd.Type == Grid::CellType::Wall && cd.Object == Grid::ObjectType::None ? std::string() : cd.ObjectItemId;
    const Grid::UtilityGridData* layer = build->UtilityGrid();
    // The device layer is asked only when the object gave no item. A plain wall's id was blanked
    // above, so a device recorded in the same cell can still be shown.
    if (itemId.empty() && layer && layer->IsInsideBounds(cell)) itemId = layer->PeekCell(cell).deviceItemId;
    return itemId.empty() ? nullptr : build->FindBuildItemById(itemId);
}

std::string InspectorPanel::CellWords(CellCoord cell, const Grid::CellData& cd) const {
    InspectorWords::CellFacts facts;
    facts.cd = cd;
    if (build) {
        facts.standingName = DisplayName(cd.ObjectItemId.empty() ? nullptr : build->FindBuildItemById(cd.ObjectItemId));
        if (cd.HasBlueprint) facts.plannedName = DisplayName(build->FindBlueprintItem(cd, cd.BlueprintType));
        if (const Construction::BlueprintSupply* supply = build->FindSupply(cell)) facts.supply = *supply;
    }
    facts.unreachable = unreachable && unreachable->IsMarked(cell);
    // No separator is needed: UtilityWords returns either nothing or text that starts with its own
    // line break.
    return InspectorWords::Cell(facts) + UtilityWords(cell, cd);
}

std::string InspectorPanel::UtilityWords(CellCoord cell, const Grid::CellData& cd) const {
    if (!build || !build->UtilityGrid()) return "";
    const Grid::UtilityGridData* layer = build->UtilityGrid();
    InspectorWords::NetworkFacts nets;
    if (powerSystem && Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::Power)) {
        // Filling the entry records that the cell is joined to the network; known records
        // separately whether figures were found. A joined cell without figures thus stays distinct
        // from an unjoined one. Water and waste follow the same pattern.
        nets.power.emplace();
        nets.power->known = powerSystem->TryGetPowerStatsNear(cell, 1, nets.power->stats);
    }
    if (waterSystem && Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterSupply)) {
        nets.water.emplace();
        nets.water->known = waterSystem->TryGetWaterStatsNear(cell, 1, nets.water->stats);
    }
    if (wasteSystem && Sim::UtilityNetworkUtil::IsNode(layer, build, cell, NetKind::WaterWaste)) {
        nets.waste.emplace();
        nets.waste->known = wasteSystem->TryGetWasteStatsNear(cell, 1, nets.waste->stats);
    }
    InspectorWords::DeviceFacts device;
    device.item = ItemShownAt(cell, cd);
    if (device.item) {
        device.hasPower = powerSystem && powerSystem->HasPowerNear(cell, 1);
        device.hasWater = waterSystem && waterSystem->HasWaterNear(cell, 1);
        device.hasWasteTank = wasteSystem && wasteSystem->HasWasteStorageNear(cell, 1);
        float fuel = 0.0f, capacity = 0.0f;
        if (powerSystem && powerSystem->TryGetDeviceFuelStats(cell, fuel, capacity)) device.fuel = {fuel, capacity};
        Sim::Utilities::PurifierDebugStats day;
        // The item test comes first, so a purifier's figures are looked up only for a cell whose
        // shown item is one.
        if (wasteSystem && IsPurifier(*device.item) && wasteSystem->TryGetPurifierDebugNear(cell, 0, day))
            device.purifierDay = day;
    }
    std::string text = InspectorWords::Device(device);
    const std::string networks = InspectorWords::Networks(nets);
    // The inner break appears only between two non-empty parts: device D and networks N give
    // "\nD\nN", networks alone give "\nN", and neither gives an empty string.
    if (!networks.empty()) text += (text.empty() ? "" : "\n") + networks;
    return text.empty() ? "" : "\n" + text;
}

}  // namespace Tolvaran::UI
