/*
 * Explains in words why an item cannot go at a cell, and separately warns when stock is short. An
 * empty string means no objection. Grid bounds and an existing blueprint are checked first, then
 * the rules for utilities or objects, then exposure to open space, and the first failure is the
 * one reported. The shortage text stands outside that chain, so missing materials do not refuse a
 * placement.
 */
#include "Build/PlacementRefusal.h"

#include "Build/BuildController.h"
#include "Build/BuildItemSO.h"
#include "Core/ResourceType.h"
#include "Core/Resources/ResourceWorld.h"
#include "Grid/GridData.h"
#include "Grid/UtilityGridData.h"

namespace Tolvaran::Build {

using Engine::CellCoord;
using Grid::CellType;

namespace {

bool HasConduitOfType(const Grid::UtilityCell& uc, Grid::UtilityType type) {
    switch (type) {
        case Grid::UtilityType::WaterSupply: return uc.hasSupplyPipe;
        case Grid::UtilityType::WaterWaste: return uc.hasWastePipe;
        case Grid::UtilityType::Power: return uc.hasWire;
        default: return false;
    }
}

std::string UtilityRefusal(const BuildController& build, const BuildItemSO& item, CellCoord cell) {
    if (build.Grid()->PeekCell(cell).Type == CellType::Void) return "Needs floor under it";
    const Grid::UtilityCell& uc = build.UtilityGrid()->PeekCell(cell);
    // Only a conduit of the same type clashes, so a wire can share a cell with a supply pipe.
    if (item.isConduit && HasConduitOfType(uc, item.utilityType)) return "There is one here already";
    if (item.isDevice && uc.hasDevice) return "A machine stands here already";
    return "";
}

std::string FootprintRefusal(const BuildController& build, const BuildItemSO& item, CellCoord anchor, Rot4 rot) {
    for (CellCoord c : BuildController::GetFootprintCells(anchor, item, rot)) {
        // The caller has checked the anchor cell alone, so every footprint cell is tested against
        // the grid before it is read.
        if (!build.IsInsideGrid(c)) return "Does not fit inside the ship's grid";
        const Grid::CellData& cd = build.Grid()->PeekCell(c);
        if (cd.Type != CellType::Floor && cd.Type != CellType::Scaffold) return "Needs floor under every cell";
        if (cd.Object != Grid::ObjectType::None || cd.HasBlueprint) return "Something is in the way";
    }
    return "";
}

}  // namespace

std::string PlacementRefusal(const BuildController& build, const BuildItemSO& item, CellCoord cell, Rot4 rot) {
    if (!build.Grid() || !build.IsInsideGrid(cell)) return "Outside the ship's grid";
    if (build.Grid()->PeekCell(cell).HasBlueprint) return "A blueprint is here already";

    std::string refusal;
    if (item.isUtility) refusal = UtilityRefusal(build, item, cell);
    else if (item.placementKind == BuildPlacementKind::Object) refusal = FootprintRefusal(build, item, cell, rot);
    else return "";  // tiles go down anywhere without a blueprint
    if (!refusal.empty()) return refusal;

    // Only utilities and objects get this far, since tiles have already returned.
    if (BuildController::RequiresExternalExposure(item) && !build.FootprintHasOutsideExposure(cell, item, rot))
        return "Must touch open space";
    return "";
}

std::string ShortageWarning(const BuildItemSO& item, const Core::Resources::ResourceWorld* world) {
    // Without a resource world there are no totals to compare, so nothing is reported.
    if (!world) return "";
    const std::pair<const char*, std::pair<Core::ResourceType, int>> costs[] = {
        {"alloys", {Core::ResourceType::Alloys, item.costAlloys}},
        {"electronics", {Core::ResourceType::Electronics, item.costElectronics}},
        {"substrate", {Core::ResourceType::Substrate, item.costSubstrate}},
        {"fuel", {Core::ResourceType::Fuel, item.costFuel}},
    };
    std::string shortOf;
    for (const auto& [name, cost] : costs) {
        // Stock equal to the cost is enough: a cost of 5 with 5 on board is not short, with 4 it
        // is.
        if (cost.second <= 0 || world->GetTotal(cost.first) >= cost.second) continue;
        if (!shortOf.empty()) shortOf += " and ";
        shortOf += name;
    }
    return shortOf.empty() ? "" : "Not enough " + shortOf + " on board yet: the crew will wait for it";
}

}  // namespace Tolvaran::Build
