#pragma once
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Run/DailySystem.h"

namespace Tolvaran::Construction {
class BuildController;
struct BuildItemSO;
}
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Alerts {
class IAlertSink;
}

namespace Tolvaran::Sim::Hazards {

// Hull breaches: once a day, from a set day on, one outer wall may be knocked out. The wall
// becomes void, the room behind it leaks, and a wall blueprint is placed on the cell so the
// crew supply and rebuild it like any wall the player orders.
class HullBreachEvent : public Engine::Component, public Run::IDailySystem {
public:
    Construction::BuildController* build = nullptr;
    Phase1Manager* phase1 = nullptr;
    Alerts::IAlertSink* alerts = nullptr;

    float chancePerDay = 0.03f;
    int noDisastersBeforeDay = 100;

    static constexpr const char* kBreachShipKey = "BreachShip";
    static constexpr int kRebuildPriority = 10;

    struct Stats {
        int breaches = 0;
        int lastBreachDay = -1;
    };

    void OnNewDay(float collapseLevel);
    void OnDay(const Run::NewDay& day) override { OnNewDay(day.collapse); }
    // The chance of a breach on `day` at a collapse level.
    float BreachChance(int day, float collapseLevel) const;
    // Knocks out one wall next to the void; false when there is none.
    bool TryBreachOuterWall();
    // A neighbour (+x, -x, +y, -y) lies outside the grid or is void.
    static bool IsAdjacentToVoid(const Grid::GridData& grid, Engine::CellCoord cell);

    // Cells breached whose rebuild blueprint is still standing, oldest first.
    std::vector<Engine::CellCoord> PendingRebuilds() const;
    const Stats& GetStats() const { return _stats; }
    // Every breached cell remembered, oldest first, and their restore.
    const std::vector<Engine::CellCoord>& Breached() const { return _breached; }
    void Restore(std::vector<Engine::CellCoord> breached, const Stats& stats) {
        _breached = std::move(breached);
        _stats = stats;
    }

    int currentDay = 0;

private:
    void OrderRebuild(Engine::CellCoord cell, const Construction::BuildItemSO* wall);

    std::vector<Engine::CellCoord> _breached;  // every breached cell, oldest first
    Stats _stats;
};

}  // namespace Tolvaran::Sim::Hazards
