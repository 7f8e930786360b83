#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Agents/PawnWorkerSeams.h"
#include "Core/Resources/CellSlotMap.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Run/RunStateParticipant.h"
#include "Zones/SavedZoneCell.h"
#include "Zones/ZoneType.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Engine {
class TileLayer;
}
namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Zones {

using Engine::CellCoord;
using ShipGrid = Tolvaran::Grid::GridData;

// The painted zones beside the ship grid: a bit mask per cell, the crew allowed into each
// restricted cell, and one tinted tile layer per zone type. Answers which cells are cargo and
// dormitory cells and whether a crew member may enter a cell.
class ZoneManager : public Engine::Component, public Agents::WorkerZones, public Run::IRunStateParticipant {
public:
    Construction::BuildController* build = nullptr;
    std::string zoneTile = "solid";

    Engine::TileLayer* tmCargo = nullptr;
    Engine::TileLayer* tmRestricted = nullptr;
    Engine::TileLayer* tmFood = nullptr;
    Engine::TileLayer* tmDorm = nullptr;
    Engine::TileLayer* tmDining = nullptr;
    Engine::TileLayer* tmWork = nullptr;
    Engine::TileLayer* tmClean = nullptr;
    Engine::TileLayer* tmMuster = nullptr;

    Engine::Color cargoColor{0.2f, 0.7f, 1.0f, 0.1f};
    Engine::Color restrictedColor{1.0f, 0.2f, 0.2f, 0.1f};
    Engine::Color foodColor{0.2f, 1.0f, 0.4f, 0.1f};
    Engine::Color dormColor{0.7f, 0.4f, 1.0f, 0.1f};
    Engine::Color diningColor{1.0f, 0.8f, 0.2f, 0.1f};
    Engine::Color workColor{1.0f, 0.5f, 0.1f, 0.1f};
    Engine::Color cleanColor{0.8f, 0.8f, 0.8f, 0.1f};
    Engine::Color musterColor{0.2f, 1.0f, 1.0f, 0.1f};

    void Awake() override;

    // The construction controller's ship grid, or nullptr.
    ShipGrid* Grid() const;

    std::uint32_t GetMask(CellCoord cell) const;
    bool HasZone(CellCoord cell, ZoneType z) const;
    // Paints (enabled) or erases one zone on a floor or scaffold cell of the grid.
    void SetZone(CellCoord cell, ZoneType z, bool enabled);
    void SetZoneVisual(CellCoord cell, ZoneType z, bool enabled);
    void ClearAllZonesAt(CellCoord cell);
    // The cells whose mask has the zone's bit, in the zone map's order.
    std::vector<CellCoord> GetCellsWithZone(ZoneType z) const;

    bool IsCellAllowedForCrew(CellCoord cell, int crewId) const override;
    // The restricted cells the crew member is not allowed into, for path searches to keep.
    bool TryListBarredCells(int crewId, std::vector<CellCoord>& barred) const override;
    std::uint64_t PermissionVersion() const override { return _permissionVersion; }
    void SetRestrictedAllowed(CellCoord cell, int crewId, bool allowed);
    void ClearRestrictedAt(CellCoord cell);

    // What workers ask (cargo hauling and sleeping places).
    bool IsCargoCell(CellCoord cell) const override { return HasZone(cell, ZoneType::Cargo); }
    std::vector<CellCoord> CargoCells() const override { return GetCellsWithZone(ZoneType::Cargo); }
    std::vector<CellCoord> DormitoryCells() const override { return GetCellsWithZone(ZoneType::Dormitory); }

    void CaptureSaveState(std::vector<SavedZoneCell>& outZones) const;
    void ApplySaveState(const std::vector<SavedZoneCell>& zones);

    // Run state: the zoned cells with their masks and allowed crew. Zones are not in the state
    // hash or the report yet (the crew's behaviour, which they steer, is).
    std::string RunStateName() const override { return "zones"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's zoned cells are the zones' whole state.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    bool FileRecordsHoldWholeState() const override { return true; }
    void AddToStateHash(Run::StateHasher&) const override {}
    void AddToRunReport(Engine::Json&) const override {}
    void CheckInvariants(std::vector<std::string>&) override {}

    // The tile layer of a zone type; nullptr for None or a missing layer.
    Engine::TileLayer* LayerFor(ZoneType z) const;

private:
    void ApplyLayerTints();
    // Something that decides IsCellAllowedForCrew changed.
    void PermissionsChanged();

    Core::Resources::CellSlotMap<std::uint32_t> _maskAt;
    // Looked up per cell by path searches, never walked: saves follow the mask map's order.
    std::unordered_map<CellCoord, std::set<int>> _restrictedAllowed;
    std::uint64_t _permissionVersion = 0;
};

}  // namespace Tolvaran::Zones
