#include "Agents/PawnAgent.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Jobs/JobTask.h"

// Putting carried units down: on the spot (or beside it, off any object) when a haul is given
// up, or near the pawn when an idle worker still has something in its hands.

namespace Tolvaran::Agents {

namespace {

constexpr float kForcedDropRetrySeconds = 5.0f;
// A haul given up puts its units down where the hauler stands, or just beside it when that is
// a door, a bed or another object.
constexpr int kForcedDropRadius = 2;
constexpr int kDumpRadius = 20;
constexpr float kDumpNothingPlacedRetrySeconds = 1.0f;
constexpr float kDumpPartlyPlacedRetrySeconds = 0.1f;
constexpr float kDumpNextKindSeconds = 0.05f;

}  // namespace

void PawnWorker::ForceDropCarriedHere(Jobs::JobTask& t) {
    if (!_inv || !_resourceWorld || !_pawn) return;
    auto def = _resourceWorld->GetDef(t.HaulType);
    if (!def) return;
    int carried = _inv->Get(t.HaulType);
    if (carried <= 0) return;
    int removed = _inv->Remove(t.HaulType, carried);
    int accepted = 0;
    _resourceWorld->TrySpawnNear(def, removed, _pawn->Cell(), kForcedDropRadius, accepted);
    if (removed > accepted) {
        _inv->Add(t.HaulType, removed - accepted);
        _dump.target = Engine::CellCoord::None();
        _dump.targetType = Core::ResourceType::Alloys;
        _dump.retryAt = Now() + kForcedDropRetrySeconds;
    }
    t.HaulCarrying = 0;
}

void PawnWorker::UnreservePickup(const Jobs::JobTask* t) {
    if (!t || !_resourceWorld || t->HaulRemaining <= 0) return;
    UnreserveStackAt(t->PickupCell, t->HaulRemaining);
}

bool PawnWorker::TryDumpInventory() {
    if (!_inv || _inv->IsEmpty() || !_resourceWorld || !_pawn) return true;
    _pawn->AllowWander = true;
    float now = Now();
    // True here means nothing to do this frame, not empty hands.
    if (now < _dump.nextAttemptAt) return true;
    // A copy, because Remove erases an emptied entry and would invalidate a loop over the live
    // list.
    const PawnInventory::CarriedList carried = _inv->Carried();
    for (const auto& [type, count] : carried) {
        if (count <= 0) continue;
        auto def = _resourceWorld->GetDef(type);
        if (!def) continue;
        int placed = 0;
        _resourceWorld->TrySpawnNear(def, count, _pawn->Cell(), kDumpRadius, placed);
        if (placed <= 0) {
            _dump.nextAttemptAt = now + kDumpNothingPlacedRetrySeconds;
            return true;
        }
        // Removed only after placing, and only the placed count, so a refused unit never leaves
        // the hands.
        _inv->Remove(type, placed);
        if (placed < count) {
            _dump.nextAttemptAt = now + kDumpPartlyPlacedRetrySeconds;
            return true;
        }
    }
    _dump.nextAttemptAt = now + kDumpNextKindSeconds;
    // Still false after a full pass if a kind without a definition was skipped and remains
    // carried.
    return _inv->IsEmpty();
}

}  // namespace Tolvaran::Agents
