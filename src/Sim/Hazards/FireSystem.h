#pragma once
#include <string>
#include <vector>

#include "Agents/PawnWorkerSeams.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Jobs/JobTask.h"
#include "Run/DailySystem.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Engine {
class TileLayer;
}
namespace Tolvaran::Jobs {
class JobManager;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Alerts {
class IAlertSink;
}

namespace Tolvaran::Sim::Hazards {

// Shipboard fires. Once a day, from a set day on, a fire may break out on a random floor or
// scaffold cell, more likely as the days pass and the collapse deepens. Every tick each burning
// cell may spread to its four neighbours (walls and closed doors stop it) and weakens until it
// burns out; each burning cell has an extinguishing task on the job board, and the crew member
// who finishes it puts the fire out. Fires are drawn on an overlay layer and reported in one
// alert. They harm nothing else and are not saved.
class FireSystem : public Engine::Component,
                   public Run::IDailySystem,
                   public Agents::WorkerFireControl {
public:
    // --- references set in the scene ---
    Construction::BuildController* build = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Engine::TileLayer* overlayTileLayer = nullptr;
    std::string fireOverlayTile = "fire";
    Phase1Manager* phase1 = nullptr;
    Alerts::IAlertSink* alerts = nullptr;

    // --- settings ---
    float igniteChancePerDay = 0.02f;
    float spreadChancePerTick = 0.1f;  // per neighbour and tick once the collapse has fully ramped
    int maxFires = 25;                 // no spreading while this many cells burn
    int noDisastersBeforeDay = 100;
    float tickSeconds = 0.5f;
    float strengthLossPerTick = 0.1f;  // a fire left alone burns 1 / this many ticks

    static constexpr const char* kFireShipKey = "FireShip";
    static constexpr int kExtinguishPriority = 9;
    static constexpr float kExtinguishWork = 2.0f;
    static constexpr float kSpreadChanceFloor = 0.02f;  // the spread chance before the ramp starts
    static constexpr int kMaxIgnitionsPerTick = 2;

    // What the run report shows.
    struct Stats {
        int outbreaks = 0;   // fires started by the daily roll
        int cellsCaught = 0; // cells that caught fire by spreading
        int putOut = 0;      // cells the crew put out
        int burntOut = 0;    // cells that burnt out by themselves
        int lastOutbreakDay = -1;
    };

    // --- the run's state ---
    struct SavedFire {
        Engine::CellCoord cell;
        float strength = 1.0f;
    };
    std::vector<SavedFire> SavedFires() const;
    float TimerSeconds() const { return _timer; }
    // Replaces every fire (their tasks are withdrawn), the tick timer and the figures. Cells that
    // cannot burn are skipped; the tasks are posted again at the next tick.
    void RestoreFires(const std::vector<SavedFire>& fires, float timer, const Stats& stats);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- the daily roll ---
    void OnNewDay(float collapseLevel);
    void OnDay(const Run::NewDay& day) override { OnNewDay(day.collapse); }
    // The chance of a fire breaking out on `day` at a collapse level.
    float IgnitionChance(int day, float collapseLevel) const;
    // The chance a burning cell sets one neighbour alight in a tick on `day`.
    float SpreadChance(int day) const;

    // Sets a floor or scaffold cell alight with full strength; false when it already burns or
    // cannot burn (void, wall, outside the grid).
    bool TryIgnite(Engine::CellCoord cell);
    // Puts out the fire on a cell; false when it does not burn.
    bool ExtinguishAtCell(Engine::CellCoord cell);
    void ExtinguishAt(Engine::CellCoord cell) override { ExtinguishAtCell(cell); }

    // One spreading and burning step (the per-frame timer calls it every tickSeconds).
    void TickFire();

    bool IsBurning(Engine::CellCoord cell) const { return SlotOf(cell) >= 0; }
    // The burning cells, oldest first.
    std::vector<Engine::CellCoord> ActiveFires() const;
    int BurningCount() const { return static_cast<int>(_fires.size()); }
    float StrengthAt(Engine::CellCoord cell) const;
    int CurrentDay() const { return currentDay; }
    const Stats& GetStats() const { return _stats; }
    // The extinguishing task posted for a burning cell, or nullptr.
    Jobs::JobTaskPtr TaskAt(Engine::CellCoord cell) const;

    int currentDay = 0;  // the day last seen by the daily roll

private:
    struct Fire {
        Engine::CellCoord cell;
        float strength = 1.0f;
        Jobs::JobTaskPtr task;  // this cell's extinguishing task, while it is on the board
    };

    void IgniteRandomInterior();
    bool CanBurn(Engine::CellCoord cell) const;
    void CollectSpread(const Fire& fire, float chance, std::vector<Engine::CellCoord>& toIgnite);
    void PostMissingTasks();
    void WithdrawTask(Fire& fire);
    void RemoveFiresWhere(const std::vector<char>& remove);
    void DropFiresOnCellsThatCannotBurn();
    void DrawFireOverlay();
    void UpdateAlert();

    // Dense slot map: for every grid cell the index into _fires, or -1.
    bool EnsureSlots();
    int SlotOf(Engine::CellCoord cell) const;
    int IndexOf(Engine::CellCoord cell) const;

    std::vector<Fire> _fires;  // in the order they caught
    std::vector<int> _slots;
    Engine::CellCoord _slotOrigin;
    int _slotWidth = 0;
    int _slotHeight = 0;
    float _timer = 0.0f;
    bool _overlayDirty = false;
    Stats _stats;
    Engine::Event<>::Handle _gridChangedHandle = 0;
    bool _subscribed = false;
    // Scratch lists of a tick, kept to avoid allocating every half second.
    std::vector<Engine::CellCoord> _toIgnite;
    std::vector<char> _toRemove;
};

}  // namespace Tolvaran::Sim::Hazards
