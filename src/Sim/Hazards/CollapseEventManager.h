#pragma once
#include <array>

#include "Core/ResourceType.h"
#include "Engine/Component.h"
#include "Run/DailySystem.h"

namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Sim {
class Phase1Manager;
}
namespace Tolvaran::Sim::Alerts {
class IAlertSink;
}

namespace Tolvaran::Sim::Hazards {

// Collapse events: once a day a random amount of one stored resource (alloys, electronics or
// raw food) may be destroyed from the ship's stacks, more often from day 200 and as the
// collapse deepens. The alert tells how many units were actually lost.
class CollapseEventManager : public Engine::Component, public Run::IDailySystem {
public:
    // Lowest amount and one more than the highest amount of a loss.
    struct LossRange {
        int low = 0;
        int highExclusive = 0;
    };

    Phase1Manager* phase1 = nullptr;
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Alerts::IAlertSink* alerts = nullptr;

    float baseChance = 0.02f;
    float escalatedChance = 0.12f;
    LossRange alloysLoss{10, 60};
    LossRange electronicsLoss{5, 25};
    LossRange foodLoss{5, 20};

    static constexpr const char* kCollapseEventKey = "CollapseEvent";
    static constexpr int kEscalationDay = 200;  // fixed, whatever the day clock's own setting

    struct Stats {
        int events = 0;                       // rolls that hit, with or without a loss
        std::array<int, 3> lost{0, 0, 0};     // units destroyed: alloys, electronics, raw food
        int lastLossDay = -1;                 // the day, kind and units of the last loss
        int lastLossKind = 0;
        int lastLossUnits = 0;
    };

    void OnNewDay();
    void OnDay(const Run::NewDay&) override { OnNewDay(); }
    float EventChance(int day, float collapseLevel) const;
    // Destroys a drawn amount of the kind (0 alloys, 1 electronics, 2 raw food); the units
    // actually destroyed, which may be fewer than drawn, or 0 without a resource world.
    int DestroyStores(int kind);
    static Core::ResourceType KindResource(int kind);

    const Stats& GetStats() const { return _stats; }
    void RestoreStats(const Stats& stats) { _stats = stats; }

private:
    const LossRange& KindLoss(int kind) const;
    void ReleaseLostReservations(Core::ResourceType type);

    Stats _stats;
};

}  // namespace Tolvaran::Sim::Hazards
