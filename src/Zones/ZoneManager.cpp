/*
 * Keeps the painted zones in three places that have to move together: the mask per cell, the crew
 * allowed into restricted cells, and the tiles on the zone layers. The masks decide; tiles are
 * written to match them and not read back here. Changes that can alter who may enter a cell also
 * draw a new permission version, so that answers kept by path searches go stale. Saving walks the
 * masks, and loading empties all three places before it fills them again.
 */
#include "Zones/ZoneManager.h"

#include <algorithm>

#include "Construction/BuildController.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"

namespace Tolvaran::Zones {

namespace {

// Versions are drawn from one sequence for every zone manager, so a manager made where an old
// one was destroyed never repeats a version that searches may have kept answers for. (Version 0,
// before any change, always means no restricted cells at all.)
std::uint64_t NextPermissionVersion() {
    // Raised before it is returned, so the first version handed out is 1 and 0 stays free for a
    // manager without changes.
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

void ZoneManager::Awake() { ApplyLayerTints(); }

void ZoneManager::PermissionsChanged() { _permissionVersion = NextPermissionVersion(); }

void ZoneManager::ApplyLayerTints() {
    const std::pair<Engine::TileLayer*, Engine::Color> tints[] = {
        {tmCargo, cargoColor}, {tmRestricted, restrictedColor}, {tmFood, foodColor},   {tmDorm, dormColor},
        {tmDining, diningColor}, {tmWork, workColor},           {tmClean, cleanColor}, {tmMuster, musterColor},
    };
    for (const auto& [layer, color] : tints)
        if (layer) layer->color = color;
}

ShipGrid* ZoneManager::Grid() const { return build ? build->Grid() : nullptr; }

Engine::TileLayer* ZoneManager::LayerFor(ZoneType z) const {
    switch (z) {
        case ZoneType::Cargo: return tmCargo;
        case ZoneType::RestrictedAccess: return tmRestricted;
        case ZoneType::FoodStorage: return tmFood;
        case ZoneType::Dormitory: return tmDorm;
        case ZoneType::DiningArea: return tmDining;
        case ZoneType::WorkPriority: return tmWork;
        case ZoneType::Clean: return tmClean;
        case ZoneType::Muster: return tmMuster;
        case ZoneType::None: break;
    }
    return nullptr;
}

std::uint32_t ZoneManager::GetMask(CellCoord cell) const {
    std::uint32_t mask = 0;
    return _maskAt.TryGet(cell, mask) ? mask : 0u;
}

bool ZoneManager::HasZone(CellCoord cell, ZoneType z) const { return (GetMask(cell) & ZoneBit(z)) != 0; }

void ZoneManager::SetZone(CellCoord cell, ZoneType z, bool enabled) {
    const ShipGrid* grid = Grid();
    if (!grid || !grid->IsInsideBounds(cell)) return;
    using Tolvaran::Grid::CellType;
    CellType type = grid->PeekCell(cell).Type;
    // Zones lie on floor or scaffold, and erasing passes the same test as painting.
    // ClearAllZonesAt has no such test, so it also works on a cell whose floor is gone.
    if (type != CellType::Floor && type != CellType::Scaffold) return;

    std::uint32_t mask = GetMask(cell);
    // With Cargo (bit value 2) already set, painting RestrictedAccess (bit value 4) gives 6;
    // erasing Cargo then leaves 4.
    mask = enabled ? (mask | ZoneBit(z)) : (mask & ~ZoneBit(z));
    // A cell without zones has no entry at all, so walks over the map meet zoned cells only.
    if (mask == 0) _maskAt.Remove(cell);
    else _maskAt.Set(cell, mask);
    // A restriction painted again starts with nobody allowed.
    if (!enabled && z == ZoneType::RestrictedAccess) _restrictedAllowed.erase(cell);
    // Other zones do not affect who may enter, so painting them leaves the searches' kept answers
    // valid.
    if (z == ZoneType::RestrictedAccess) PermissionsChanged();
    SetZoneVisual(cell, z, enabled);
}

void ZoneManager::SetZoneVisual(CellCoord cell, ZoneType z, bool enabled) {
    Engine::TileLayer* layer = LayerFor(z);
    // A zone without a layer still counts in the mask; it just has no picture.
    if (!layer) return;
    if (enabled) layer->SetTile(cell, zoneTile);
    else layer->ClearTile(cell);
}

void ZoneManager::ClearAllZonesAt(CellCoord cell) {
    std::uint32_t mask = 0;
    // Leaves before the version moves, so clearing an unzoned cell costs the searches nothing.
    if (!_maskAt.TryGet(cell, mask)) return;
    for (int z = kFirstZoneType; z <= kLastZoneType; ++z)
        if (mask & ZoneBit(static_cast<ZoneType>(z))) SetZoneVisual(cell, static_cast<ZoneType>(z), false);
    _maskAt.Remove(cell);
    _restrictedAllowed.erase(cell);
    PermissionsChanged();
}

std::vector<CellCoord> ZoneManager::GetCellsWithZone(ZoneType z) const {
    std::vector<CellCoord> cells;
    for (const auto& [cell, mask] : _maskAt.Entries())
        if (mask & ZoneBit(z)) cells.push_back(cell);
    return cells;
}

bool ZoneManager::IsCellAllowedForCrew(CellCoord cell, int crewId) const {
    if (!HasZone(cell, ZoneType::RestrictedAccess)) return true;
    // A restricted cell without an entry is closed to the whole crew; being let in takes an
    // explicit id.
    auto it = _restrictedAllowed.find(cell);
    return it != _restrictedAllowed.end() && it->second.count(crewId) > 0;
}

bool ZoneManager::TryListBarredCells(int crewId, std::vector<CellCoord>& barred) const {
    barred.clear();
    for (const auto& [cell, mask] : _maskAt.Entries())
        if ((mask & ZoneBit(ZoneType::RestrictedAccess)) && !IsCellAllowedForCrew(cell, crewId)) barred.push_back(cell);
    // Ordered by z, then y, then x, so the list does not depend on the order of the mask map:
    // (5,0) comes before (0,1).
    std::sort(barred.begin(), barred.end(), [](CellCoord a, CellCoord b) {
        if (a.z != b.z) return a.z < b.z;
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    // An empty list is an answer too: no zone bars this crew member.
    return true;
}

void ZoneManager::SetRestrictedAllowed(CellCoord cell, int crewId, bool allowed) {
    PermissionsChanged();
    if (allowed) {
        _restrictedAllowed[cell].insert(crewId);
        return;
    }
    auto it = _restrictedAllowed.find(cell);
    if (it == _restrictedAllowed.end()) return;
    it->second.erase(crewId);
    // An empty set would mean the same as no entry, so it is dropped.
    if (it->second.empty()) _restrictedAllowed.erase(it);
}

void ZoneManager::ClearRestrictedAt(CellCoord cell) {
    // The zone bit stays, so a restricted cell is closed to everyone after this, not opened.
    _restrictedAllowed.erase(cell);
    PermissionsChanged();
}

void ZoneManager::CaptureSaveState(std::vector<SavedZoneCell>& outZones) const {
    outZones.clear();
    for (const auto& [cell, mask] : _maskAt.Entries()) {
        SavedZoneCell saved;
        saved.cell = cell;
        // The zone bits 1 to 8 add up to 510 at most, so they fit the signed field, and the cast
        // in ApplySaveState gives the same bits back.
        saved.mask = static_cast<std::int32_t>(mask);
        auto it = _restrictedAllowed.find(cell);
        // The set is ordered, so the ids are saved in ascending order.
        if (it != _restrictedAllowed.end()) saved.restrictedAllowedCrewIds.assign(it->second.begin(), it->second.end());
        outZones.push_back(std::move(saved));
    }
}

void ZoneManager::ApplySaveState(const std::vector<SavedZoneCell>& zones) {
    _maskAt.Clear();
    _restrictedAllowed.clear();
    PermissionsChanged();
    // Whole layers are wiped, because the masks that told which cells had tiles are already gone.
    for (int z = kFirstZoneType; z <= kLastZoneType; ++z)
        if (Engine::TileLayer* layer = LayerFor(static_cast<ZoneType>(z))) layer->ClearAllTiles();
    for (const SavedZoneCell& saved : zones) {
        auto mask = static_cast<std::uint32_t>(saved.mask);
        // Keeps the rule that an entry has at least one zone.
        if (mask == 0) continue;
        _maskAt.Set(saved.cell, mask);
        if (!saved.restrictedAllowedCrewIds.empty())
            _restrictedAllowed[saved.cell] = std::set<int>(saved.restrictedAllowedCrewIds.begin(), saved.restrictedAllowedCrewIds.end());
        for (int z = kFirstZoneType; z <= kLastZoneType; ++z)
            if (mask & ZoneBit(static_cast<ZoneType>(z))) SetZoneVisual(saved.cell, static_cast<ZoneType>(z), true);
    }
}

}  // namespace Tolvaran::Zones
