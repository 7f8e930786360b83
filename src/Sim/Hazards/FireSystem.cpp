// Fire: lifecycle, the daily outbreak roll, igniting and putting out single cells, and the
// dense map from cells to burning entries.
#include "Sim/Hazards/FireSystem.h"

#include <memory>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Jobs/JobManager.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Hazards/DisasterRamp.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Hazards {

using Engine::CellCoord;

void FireSystem::Start() {
    // The flag keeps a second Start from registering the handler twice, and tells OnDestroy
    // whether there is a handle to give back.
    if (build && !_subscribed) {
        // A burning cell that is deconstructed or walled over is no longer a fire.
        _gridChangedHandle = build->OnGridChanged.Subscribe([this] { DropFiresOnCellsThatCannotBurn(); });
        _subscribed = true;
    }
}

void FireSystem::OnDestroy() {
    // The handler captures this, so it must leave the event before the component goes, or a later
    // grid change would call into a destroyed object.
    if (build && _subscribed) build->OnGridChanged.Unsubscribe(_gridChangedHandle);
    _subscribed = false;
    for (Fire& fire : _fires) WithdrawTask(fire);
}

// At most one tick runs per frame, and time beyond the threshold is dropped. With 0.5 s ticks and
// 0.3 s frames, the second frame reaches 0.6, ticks, and starts again from 0, not 0.1.
void FireSystem::Update() {
    if (!build) return;
    _timer += GetHost().time.deltaTime;
    if (_timer < tickSeconds) return;
    _timer = 0.0f;
    TickFire();
}

// The collapse level is clamped to 0..1 and multiplies the base chance by 1 to 2.5. With the
// defaults, day 200 (ramp 0.5) at full collapse gives 2.5 * 0.5 * 0.02 = 0.025.
float FireSystem::IgnitionChance(int day, float collapseLevel) const {
    return (1.0f + 1.5f * Clamp01(collapseLevel)) * DisasterRamp(day) * igniteChancePerDay;
}

// Interpolates from the floor to spreadChancePerTick along the ramp. With the defaults, day 200
// gives 0.08 * 0.5 + 0.02 = 0.06, and the floor still applies before day 100.
float FireSystem::SpreadChance(int day) const {
    return (spreadChancePerTick - kSpreadChanceFloor) * DisasterRamp(day) + kSpreadChanceFloor;
}

void FireSystem::OnNewDay(float collapseLevel) {
    // The day is stored before the early return because TickFire takes its spread chance from it,
    // also for fires that burn on days without a roll.
    currentDay = phase1 ? phase1->Day() : 0;
    if (currentDay < noDisastersBeforeDay) return;
    const float chance = IgnitionChance(currentDay, collapseLevel);
    if (GetHost().random.Value() <= chance) IgniteRandomInterior();
}

// Collecting the candidates first gives each floor or scaffold cell the same weight and needs a
// single draw, however much of the grid is void or wall.
void FireSystem::IgniteRandomInterior() {
    if (!build || !build->Grid()) return;
    const Grid::GridData& grid = *build->Grid();
    std::vector<CellCoord> candidates;
    for (CellCoord c : grid.AllCellsInBounds()) {
        const Grid::CellType type = grid.PeekCell(c).Type;
        if (type == Grid::CellType::Floor || type == Grid::CellType::Scaffold) candidates.push_back(c);
    }
    if (candidates.empty()) return;
    const CellCoord picked = candidates[GetHost().random.Range(0, static_cast<int>(candidates.size()))];
    // Burning cells are among the candidates, so the pick can be refused; an outbreak is counted
    // only when a new fire really started.
    if (TryIgnite(picked)) {
        ++_stats.outbreaks;
        _stats.lastOutbreakDay = currentDay;
    }
    if (alerts) {
        Alerts::AlertData alert;
        alert.Type = Alerts::AlertType::Fire;
        alert.Message = "Fire detected";
        alert.HasCell = true;
        alert.Cell = picked;
        alert.Key = kFireShipKey;
        alerts->Push(alert);
    }
    DrawFireOverlay();
}

// The bounds test comes before the cell is read. Only level 0 can burn, because the slot map
// covers that one level.
bool FireSystem::CanBurn(CellCoord cell) const {
    if (!build || !build->Grid() || !build->Grid()->IsInsideBounds(cell) || cell.z != 0) return false;
    const Grid::CellType type = build->Grid()->PeekCell(cell).Type;
    return type == Grid::CellType::Floor || type == Grid::CellType::Scaffold;
}

bool FireSystem::TryIgnite(CellCoord cell) {
    // EnsureSlots must run before IsBurning, so that the lookup and the write below use a map that
    // fits the present grid.
    if (!CanBurn(cell) || !EnsureSlots() || IsBurning(cell)) return false;
    // The list size before the push is the index the new entry will get. The task stays null until
    // PostMissingTasks runs in a tick.
    _slots[static_cast<std::size_t>(IndexOf(cell))] = static_cast<int>(_fires.size());
    _fires.push_back({cell, 1.0f, nullptr});
    _overlayDirty = true;
    return true;
}

bool FireSystem::ExtinguishAtCell(CellCoord cell) {
    const int slot = SlotOf(cell);
    if (slot < 0) return false;
    // Even a single cell goes through RemoveFiresWhere, which also withdraws its task and
    // renumbers the fires behind it.
    std::vector<char> remove(_fires.size(), 0);
    remove[static_cast<std::size_t>(slot)] = 1;
    RemoveFiresWhere(remove);
    ++_stats.putOut;
    DrawFireOverlay();
    return true;
}

std::vector<CellCoord> FireSystem::ActiveFires() const {
    std::vector<CellCoord> cells;
    cells.reserve(_fires.size());
    for (const Fire& fire : _fires) cells.push_back(fire.cell);
    return cells;
}

float FireSystem::StrengthAt(CellCoord cell) const {
    const int slot = SlotOf(cell);
    return slot < 0 ? 0.0f : _fires[static_cast<std::size_t>(slot)].strength;
}

Jobs::JobTaskPtr FireSystem::TaskAt(CellCoord cell) const {
    const int slot = SlotOf(cell);
    return slot < 0 ? nullptr : _fires[static_cast<std::size_t>(slot)].task;
}

// The task of a fire that has gone leaves the board; a worker holding it sees it cancelled.
void FireSystem::WithdrawTask(Fire& fire) {
    if (!fire.task) return;
    fire.task->Cancelled = true;
    if (jobs) jobs->RemoveTask(fire.task);
    fire.task.reset();
}

// Removes the flagged entries, keeping the others in order, and renumbers the slot map.
void FireSystem::RemoveFiresWhere(const std::vector<char>& remove) {
    // kept is the next free position. With fires A, B, C and only B flagged, A stays at 0, B's
    // slot becomes -1, and C moves from 2 to 1 with its slot set to 1. The flag list must be at
    // least as long as _fires.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _fires.size(); ++i) {
        Fire& fire = _fires[i];
        const int index = IndexOf(fire.cell);
        if (remove[i]) {
            WithdrawTask(fire);
            if (index >= 0) _slots[static_cast<std::size_t>(index)] = -1;
            continue;
        }
        if (kept != i) _fires[kept] = std::move(fire);
        if (index >= 0) _slots[static_cast<std::size_t>(index)] = static_cast<int>(kept);
        ++kept;
    }
    // This comparison must come before the resize, after which the two sizes are equal.
    if (kept != _fires.size()) _overlayDirty = true;
    _fires.resize(kept);
}

// Runs on every grid change and at the start of each tick. When all fires can still burn it
// returns without touching the list, the tasks or the overlay. Without a grid, every fire is
// dropped.
void FireSystem::DropFiresOnCellsThatCannotBurn() {
    if (_fires.empty()) return;
    std::vector<char> remove(_fires.size(), 0);
    bool any = false;
    for (std::size_t i = 0; i < _fires.size(); ++i)
        if (!CanBurn(_fires[i].cell)) {
            remove[i] = 1;
            any = true;
        }
    if (!any) return;
    RemoveFiresWhere(remove);
    DrawFireOverlay();
}

std::vector<FireSystem::SavedFire> FireSystem::SavedFires() const {
    std::vector<SavedFire> saved;
    saved.reserve(_fires.size());
    for (const Fire& fire : _fires) saved.push_back({fire.cell, fire.strength});
    return saved;
}

void FireSystem::RestoreFires(const std::vector<SavedFire>& fires, float timer, const Stats& stats) {
    RemoveFiresWhere(std::vector<char>(_fires.size(), 1));
    // TryIgnite appends on success, so back() is the fire just added and its full strength can be
    // overwritten. A cell listed twice keeps the strength of its first record.
    for (const SavedFire& saved : fires)
        if (TryIgnite(saved.cell)) _fires.back().strength = saved.strength;
    _timer = timer;
    _stats = stats;
    DrawFireOverlay();
}

// --- slot map -------------------------------------------------------------------------------

bool FireSystem::EnsureSlots() {
    if (!build || !build->Grid()) return false;
    const Grid::GridData& grid = *build->Grid();
    const CellCoord origin = grid.OriginCell();
    // The map is rebuilt only when the grid's origin or size has changed. Fires are then entered
    // again by their position in the list; one outside the new bounds gets no slot.
    if (_slotWidth == grid.Size().x && _slotHeight == grid.Size().y && _slotOrigin == origin) return true;
    _slotOrigin = origin;
    _slotWidth = grid.Size().x;
    _slotHeight = grid.Size().y;
    _slots.assign(static_cast<std::size_t>(_slotWidth) * static_cast<std::size_t>(_slotHeight), -1);
    for (std::size_t i = 0; i < _fires.size(); ++i) {
        const int index = IndexOf(_fires[i].cell);
        if (index >= 0) _slots[static_cast<std::size_t>(index)] = static_cast<int>(i);
    }
    return true;
}

// Row by row from the origin: with origin (-5, -5) and width 10, cell (-3, -4) has dx 2 and dy 1,
// so index 12. The differences are taken in 64 bits so that far-off coordinates cannot overflow.
// Before the first EnsureSlots the width is 0 and every cell gives -1.
int FireSystem::IndexOf(CellCoord cell) const {
    if (cell.z != 0) return -1;
    const long long dx = static_cast<long long>(cell.x) - _slotOrigin.x;
    const long long dy = static_cast<long long>(cell.y) - _slotOrigin.y;
    if (dx < 0 || dy < 0 || dx >= _slotWidth || dy >= _slotHeight) return -1;
    return static_cast<int>(dy * _slotWidth + dx);
}

// Returns -1 both for a cell outside the map and for one that is not burning, so callers need just
// one test.
int FireSystem::SlotOf(CellCoord cell) const {
    const int index = IndexOf(cell);
    return index < 0 || _slots.empty() ? -1 : _slots[static_cast<std::size_t>(index)];
}

}  // namespace Tolvaran::Sim::Hazards
