/*
 * Rolls once a day for a collapse event and, on a hit, destroys a random amount of one resource
 * across the ship's stacks. OnNewDay draws the hit and then the kind; DestroyStores draws the
 * amount, takes what the world has and trims reservations the stacks can no longer cover. One kind
 * number, 0 to 2, selects the resource, the loss range, the message and the loss counter, so these
 * must stay in the same order.
 */
#include "Sim/Hazards/CollapseEventManager.h"

#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Hazards/DisasterRamp.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Hazards {

namespace {

constexpr const char* kLossMessages[] = {"Collapse Event Lost {0} Alloys", "Collapse Event Lost {0} Electronics",
                                         "Collapse Event Lost {0} Food"};

}  // namespace

// Full collapse multiplies the base by 2.5: with the default chances, 0.02 becomes 0.05 before day
// 200 and 0.12 becomes 0.3 from then on.
float CollapseEventManager::EventChance(int day, float collapseLevel) const {
    const float base = day < kEscalationDay ? baseChance : escalatedChance;
    return base * (1.0f + 1.5f * Clamp01(collapseLevel));
}

Core::ResourceType CollapseEventManager::KindResource(int kind) {
    switch (kind) {
        case 0: return Core::ResourceType::Alloys;
        case 1: return Core::ResourceType::Electronics;
        default: return Core::ResourceType::RawFood;
    }
}

const CollapseEventManager::LossRange& CollapseEventManager::KindLoss(int kind) const {
    switch (kind) {
        case 0: return alloysLoss;
        case 1: return electronicsLoss;
        default: return foodLoss;
    }
}

void CollapseEventManager::OnNewDay() {
    if (!phase1) return;
    const float chance = EventChance(phase1->Day(), phase1->CollapseLevel());
    const float r = GetHost().random.Value();
    // The test for zero is needed because a draw of exactly 0 is not above a chance of 0 and would
    // count as a hit.
    if (chance <= 0.0f || r > chance) return;
    const int kind = GetHost().random.Range(0, 3);
    if (!resourceWorld) return;
    ++_stats.events;
    const int destroyed = DestroyStores(kind);
    _stats.lastLossDay = phase1->Day();
    _stats.lastLossKind = kind;
    _stats.lastLossUnits = destroyed;
    // The player hears about what was lost, not about what the event asked for.
    if (!alerts || destroyed <= 0) return;
    Alerts::AlertData alert;
    alert.Type = Alerts::AlertType::CollapseEvent;
    alert.Message = Engine::Format(kLossMessages[kind], {destroyed});
    alert.Key = kCollapseEventKey;
    alerts->Push(alert);
}

int CollapseEventManager::DestroyStores(int kind) {
    // Rejects other kinds here, since the switches would treat them as raw food and the loss
    // counter has three entries.
    if (!resourceWorld || kind < 0 || kind > 2) return 0;
    const LossRange& loss = KindLoss(kind);
    const int drawn = GetHost().random.Range(loss.low, loss.highExclusive);
    const int destroyed = drawn > 0 ? resourceWorld->TakeFromWorld(KindResource(kind), drawn) : 0;
    ReleaseLostReservations(KindResource(kind));
    _stats.lost[static_cast<std::size_t>(kind)] += destroyed;
    return destroyed;
}

// The loss ignores reservations, so a stack may now promise haulers more than it holds; it
// keeps only the promises it can still keep.
void CollapseEventManager::ReleaseLostReservations(Core::ResourceType type) {
    for (Core::Resources::ResourceStack* stack : resourceWorld->AllStacks()) {
        if (!stack->Def() || stack->Def()->resourceType != type) continue;
        // A stack holding 12 units with 30 reserved gives up 18 reservations.
        const int excess = stack->ReservedUnits() - stack->Amount();
        if (excess > 0) stack->Unreserve(excess);
    }
}

}  // namespace Tolvaran::Sim::Hazards
