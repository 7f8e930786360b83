/*
 * Turns the placement rules and an item's material costs into short texts for the player.
 * PlacementRefusal runs its checks in order and returns the first failure, so an empty string
 * means that the item may go down. Utilities and objects each have their own check, and both then
 * go through the test for outside exposure. The cost texts all walk the same list of materials, so
 * they name them in the same order.
 */
#include "Construction/PlacementRefusal.h"

#include "Construction/BuildController.h"
#include "Construction/BuildItemSO.h"
#include "Core/ResourceType.h"
#include "Core/Resources/ResourceWorld.h"
#include "Grid/GridData.h"
#include "Grid/UtilityGridData.h"

namespace Tolvaran::Construction {

using Engine::CellCoord;
using Grid::CellType;

namespace {

// A utility type without a flag here reads as absent, so UtilityRefusal never reports a duplicate
// for it.
bool HasConduitOfType(const Grid::UtilityCell& uc, Grid::UtilityType type) {
    switch (type) {
        case Grid::UtilityType::WaterSupply: return uc.hasSupplyPipe;
        case Grid::UtilityType::WaterWaste: return uc.hasWastePipe;
        case Grid::UtilityType::Power: return uc.hasWire;
        default: return false;
    }
}

std::string At(CellCoord c) { return std::to_string(c.x) + ", " + std::to_string(c.y); }

// The fallback keeps the message readable when no build item has the id.
std::string NameOf(const BuildController& build, const std::string& itemId, const char* fallback) {
    if (const BuildItemSO* item = build.FindBuildItemById(itemId)) return ItemName(*item);
    return fallback;
}

// Why a cell with a blueprint refuses the item: the same item planned there reads as done, not as
// a fault, since that is what the player sees right after placing it.
std::string BlueprintInTheWay(const BuildController& build, const BuildItemSO& item, CellCoord c, const Grid::CellData& cd) {
    if (cd.BlueprintItemId == item.id) return "The " + ItemName(item) + " is planned here already";
    return "Blocked at " + At(c) + " by the " + NameOf(build, cd.BlueprintItemId, "planned work") + " blueprint";
}

// What stands on a cell and is in the way: "the Bed", "the Command Core blueprint", "a wall".
std::string WhatIsOn(const BuildController& build, const Grid::CellData& cd) {
    if (cd.HasBlueprint) return "the " + NameOf(build, cd.BlueprintItemId, "planned work") + " blueprint";
    if (cd.Object != Grid::ObjectType::None) return "the " + NameOf(build, cd.ObjectItemId, Grid::ObjectTypeName(cd.Object));
    if (cd.Type == CellType::Wall) return "a wall";
    // Suits only cells already known not to be floor or scaffold, since a bare cell of any type
    // but wall ends up here.
    return "open space";
}

// Conduits of different types and a device may share a cell: only a conduit of the same type, or a
// second device, is refused. A wire can therefore go where a supply pipe already runs.
std::string UtilityRefusal(const BuildController& build, const BuildItemSO& item, CellCoord cell) {
    if (build.Grid()->PeekCell(cell).Type == CellType::Void) return "Needs floor under it: " + At(cell) + " is open space";
    const Grid::UtilityCell& uc = build.UtilityGrid()->PeekCell(cell);
    if (item.isConduit && HasConduitOfType(uc, item.utilityType)) return "There is one here already";
    if (item.isDevice && uc.hasDevice) return "The " + NameOf(build, uc.deviceItemId, "machine") + " stands here already";
    return "";
}

// Stops at the first bad cell in the order GetFootprintCells gives, so the message names one cell
// even when several are blocked.
std::string FootprintRefusal(const BuildController& build, const BuildItemSO& item, CellCoord anchor, Rot4 rot) {
    for (CellCoord c : BuildController::GetFootprintCells(anchor, item, rot)) {
        // PlacementRefusal has tested only the anchor, and a larger item can still reach over the
        // edge, so each cell is tested before it is read.
        if (!build.IsInsideGrid(c)) return "Does not fit inside the ship's grid";
        const Grid::CellData& cd = build.Grid()->PeekCell(c);
        if (cd.HasBlueprint) return BlueprintInTheWay(build, item, c, cd);
        if (cd.Object != Grid::ObjectType::None) return "Blocked at " + At(c) + " by " + WhatIsOn(build, cd);
        if (cd.Type != CellType::Floor && cd.Type != CellType::Scaffold)
            return "Needs floor under every cell: " + At(c) + " is " + WhatIsOn(build, cd);
    }
    return "";
}

struct Cost {
    const char* name;
    Core::ResourceType type;
    int amount;
};

// Zero amounts are listed too, so each caller has to skip them. The order here is the order of the
// materials in the texts.
std::vector<Cost> CostsOf(const BuildItemSO& item) {
    return {{"alloys", Core::ResourceType::Alloys, item.costAlloys},
            {"electronics", Core::ResourceType::Electronics, item.costElectronics},
            {"substrate", Core::ResourceType::Substrate, item.costSubstrate},
            {"fuel", Core::ResourceType::Fuel, item.costFuel}};
}

void Join(std::string& list, const std::string& part) {
    if (!list.empty()) list += " and ";
    list += part;
}

}  // namespace

std::string ItemName(const BuildItemSO& item) { return item.displayName.empty() ? item.id : item.displayName; }

std::string PlacementRefusal(const BuildController& build, const BuildItemSO& item, CellCoord cell, Rot4 rot) {
    if (!build.Grid() || !build.IsInsideGrid(cell)) return "Outside the ship's grid";
    const Grid::CellData& here = build.Grid()->PeekCell(cell);
    // This covers the anchor for tiles and utilities as well, whose paths have no blueprint test
    // of their own; FootprintRefusal repeats it for the remaining cells of an object.
    if (here.HasBlueprint) return BlueprintInTheWay(build, item, cell, here);

    std::string refusal;
    if (item.isUtility) refusal = UtilityRefusal(build, item, cell);
    else if (item.placementKind == BuildPlacementKind::Object) refusal = FootprintRefusal(build, item, cell, rot);
    else return "";  // tiles go down anywhere without a blueprint
    if (!refusal.empty()) return refusal;

    // Comes last, so a blocked cell is reported before a missing outer edge. Tiles have returned
    // by now and are not held to this rule.
    if (BuildController::RequiresExternalExposure(item) && !build.FootprintHasOutsideExposure(cell, item, rot))
        return "Must touch open space: place it on the hull's outer edge";
    return "";
}

std::string ShortageWarning(const BuildItemSO& item, const Core::Resources::ResourceWorld* world) {
    if (!world) return "";
    std::string shortOf;
    // Having exactly the cost on board is enough: with a cost of 24, a total of 24 is not short
    // and a total of 23 is.
    for (const Cost& cost : CostsOf(item))
        if (cost.amount > 0 && world->GetTotal(cost.type) < cost.amount) Join(shortOf, cost.name);
    return shortOf.empty() ? "" : "Not enough " + shortOf + " on board yet: the crew will wait for it";
}

std::string CostText(const BuildItemSO& item, int count) {
    std::string text;
    for (const Cost& cost : CostsOf(item))
        if (cost.amount > 0) Join(text, std::to_string(cost.amount * count) + " " + cost.name);
    return text.empty() ? "free" : text;
}

std::string ShortfallText(const BuildItemSO& item, int count, const Core::Resources::ResourceWorld* world) {
    if (!world) return "";
    std::string text;
    for (const Cost& cost : CostsOf(item)) {
        // With a cost of 8, a count of 3 and 19 on board, 24 - 19 leaves 5 missing. Zero or less
        // means the stock covers it.
        const int missing = cost.amount * count - world->GetTotal(cost.type);
        if (cost.amount > 0 && missing > 0) Join(text, std::to_string(missing) + " " + cost.name);
    }
    return text.empty() ? "" : "short by " + text;
}

}  // namespace Tolvaran::Construction
