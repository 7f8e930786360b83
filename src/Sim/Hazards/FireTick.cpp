// Fire: the half-second step — spreading, weakening and burning out, the extinguishing tasks,
// the overlay and the alert.
#include <memory>

#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"
#include "Grid/GridNeighbours.h"
#include "Jobs/JobManager.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Hazards/FireSystem.h"

namespace Tolvaran::Sim::Hazards {

using Engine::CellCoord;

namespace {

// A strength this close to zero counts as burnt out, so ten losses of 0.1 end a fire on the
// tenth tick despite single-precision rounding.
constexpr float kBurntOut = 1e-4f;

constexpr Engine::Color kFireTint{1.0f, 0.4f, 0.2f, 0.55f};

}  // namespace

void FireSystem::TickFire() {
    DropFiresOnCellsThatCannotBurn();
    if (_fires.empty()) {
        UpdateAlert();
        return;
    }
    const float chance = SpreadChance(currentDay);
    _toIgnite.clear();
    _toRemove.assign(_fires.size(), 0);
    for (std::size_t i = 0; i < _fires.size(); ++i) {
        Fire& fire = _fires[i];
        if (fire.strength <= 0.0f) fire.strength = 1.0f;
        CollectSpread(fire, chance, _toIgnite);
        fire.strength -= strengthLossPerTick;
        if (fire.strength <= kBurntOut) _toRemove[i] = 1;
    }

    // At most two new cells a tick, and none once the ship is at its fire limit.
    const std::size_t firstTwo = std::min(_toIgnite.size(), static_cast<std::size_t>(kMaxIgnitionsPerTick));
    for (std::size_t i = 0; i < firstTwo; ++i) {
        if (BurningCount() >= maxFires) break;
        if (TryIgnite(_toIgnite[i])) ++_stats.cellsCaught;
    }

    int burntOut = 0;
    for (char flagged : _toRemove) burntOut += flagged;
    if (burntOut > 0) {
        _toRemove.resize(_fires.size(), 0);  // cells that caught this tick stay
        RemoveFiresWhere(_toRemove);
        _stats.burntOut += burntOut;
    }

    PostMissingTasks();
    DrawFireOverlay();
    UpdateAlert();
}

void FireSystem::CollectSpread(const Fire& fire, float chance, std::vector<CellCoord>& toIgnite) {
    const Grid::GridData& grid = *build->Grid();
    // Neighbours in the order +x, -x, +y, -y: with two ignitions a tick, the order decides.
    for (CellCoord offset : Grid::kOrthogonalNeighbours) {
        const CellCoord n = fire.cell + offset;
        if (!grid.IsInsideBounds(n) || IsBurning(n)) continue;
        const Grid::CellData& cd = grid.PeekCell(n);
        if (cd.Type == Grid::CellType::Wall || cd.IsClosedDoor()) continue;
        if (cd.Type != Grid::CellType::Floor && cd.Type != Grid::CellType::Scaffold) continue;  // void never burns
        if (GetHost().random.Value() < chance) toIgnite.push_back(n);
    }
}

// Every burning cell with somewhere to stand next to it gets one extinguishing task. The board
// is read once, so a task that left it by any road is posted again.
void FireSystem::PostMissingTasks() {
    if (!jobs || !build) return;
    std::vector<char> covered(_fires.size(), 0);
    for (const Jobs::JobTaskPtr& task : jobs->Tasks()) {
        if (!task || task->Type != Jobs::TaskType::ExtinguishFire || task->Cancelled || task->IsComplete) continue;
        const int slot = SlotOf(task->Cell);
        if (slot >= 0) covered[static_cast<std::size_t>(slot)] = 1;
    }
    for (std::size_t i = 0; i < _fires.size(); ++i) {
        if (covered[i]) continue;
        Fire& fire = _fires[i];
        std::vector<CellCoord> workCells = build->GetAdjacentWorkCells(fire.cell);
        if (workCells.empty()) continue;
        auto task = std::make_shared<Jobs::JobTask>(Jobs::TaskType::ExtinguishFire, fire.cell,
                                                    std::make_shared<Jobs::WorkCellList>(std::move(workCells)),
                                                    kExtinguishPriority, kExtinguishWork);
        jobs->AddTask(task);
        if (!jobs->Tasks().empty() && jobs->Tasks().back() == task) fire.task = std::move(task);
    }
}

// Redraws the layer only when the burning set changed since the last drawing.
void FireSystem::DrawFireOverlay() {
    if (!_overlayDirty || !overlayTileLayer || fireOverlayTile.empty()) return;
    _overlayDirty = false;
    overlayTileLayer->ClearAllTiles();
    for (const Fire& fire : _fires) overlayTileLayer->SetTile(fire.cell, Engine::Tile{fireOverlayTile, kFireTint, 0});
}

void FireSystem::UpdateAlert() {
    if (!alerts) return;
    if (_fires.empty()) {
        alerts->RemoveByKey(kFireShipKey);
        return;
    }
    Alerts::AlertData alert;
    alert.Type = Alerts::AlertType::Fire;
    alert.Message = _fires.size() == 1 ? std::string("Fire detected")
                                       : Engine::Format("Fire detected ({0})", {static_cast<int>(_fires.size())});
    alert.HasCell = true;
    alert.Cell = _fires.front().cell;
    alert.Key = kFireShipKey;
    alerts->Push(alert);
}

}  // namespace Tolvaran::Sim::Hazards
