/*
 * Walks the registered participants in the order they were added, to capture, restore, hash,
 * report on and check a run. Captures key each state by the participant's name and RestoreAll
 * looks entries up by the same name, so a renamed participant no longer finds its saved entry.
 * With a file, CaptureFileRecords and CaptureSavedEntries split the state between them, and
 * RestoreAll takes both halves back.
 */
#include "Run/RunStateList.h"

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Run {

RunStateList* RunStateList::Of(Engine::Scene& scene) { return scene.FindComponent<RunStateList>(); }

void RunStateList::Add(IRunStateParticipant& participant) {
    // Two participants under one name would overwrite each other in a captured run.
    if (Find(participant.RunStateName())) {
        GetHost().log.Error("RunStateList: a second participant named " + participant.RunStateName() + " is left out.");
        return;
    }
    _participants.push_back(&participant);
}

void RunStateList::Add(std::unique_ptr<IRunStateParticipant> participant) {
    if (!participant) return;
    Add(*participant);
    // Listed before the move, which leaves the object at the same address, so the listed pointer
    // stays valid. One refused for its name is still kept alive here, but not walked.
    _owned.push_back(std::move(participant));
}

IRunStateParticipant* RunStateList::Find(const std::string& name) const {
    for (auto* p : _participants)
        if (p->RunStateName() == name) return p;
    return nullptr;
}

Engine::Json RunStateList::CaptureAll() const {
    Engine::Json out = Engine::Json::object();
    for (auto* p : _participants) out[p->RunStateName()] = p->CaptureState();
    return out;
}

void RunStateList::CaptureFileRecords(SaveFileRecords& file) const {
    for (auto* p : _participants) p->CaptureFileRecords(file);
}

Engine::Json RunStateList::CaptureSavedEntries() const {
    Engine::Json out = Engine::Json::object();
    // Room for every entry first: the members of a JSON object live in a vector whose entries
    // are copied, not moved, when it grows, and a run's state entries are large trees.
    out.get_ref<Engine::Json::object_t&>().reserve(_participants.size());
    for (auto* p : _participants) {
        if (p->FileRecordsHoldWholeState()) continue;
        Engine::Json state = p->CaptureState();
        if (!state.is_null()) out[p->RunStateName()] = std::move(state);
    }
    return out;
}

namespace {

// RestoreAll runs only the steps named here, in this order: a participant whose StatePhase is
// missing from the array would never get its RestoreState call.
constexpr RestorePhase kRestorePhases[] = {RestorePhase::Records, RestorePhase::Settle, RestorePhase::Tasks,
                                           RestorePhase::InFlight, RestorePhase::Clock};

}  // namespace

bool RunStateList::RestoreAll(const SaveFileRecords* file, const Engine::Json& saved, std::string& reason) {
    if (!saved.is_object()) {
        reason = "the saved run state is not an object";
        return false;
    }
    for (RestorePhase phase : kRestorePhases)
        for (auto* p : _participants) {
            if (file && phase == RestorePhase::Records) p->RestoreFileRecords(*file);
            if (file && phase == RestorePhase::Settle) p->SettleAfterRecords();
            // Without a file the entry is the sole source, so it is taken even for a participant
            // whose record would hold its whole state; CaptureAll writes those entries too.
            if (p->StatePhase() != phase || (file && p->FileRecordsHoldWholeState())) continue;
            const std::string name = p->RunStateName();
            if (!saved.contains(name) || saved.at(name).is_null()) continue;  // nothing saved for it
            std::string why;
            if (!p->RestoreState(saved.at(name), why)) {
                reason = name + ": " + why;
                // What was restored before the refusal stays in place; nothing here rolls it back.
                return false;
            }
        }
    return true;
}

std::string RunStateList::StateHash() const {
    StateHasher hash;
    for (auto* p : _participants) p->AddToStateHash(hash);
    return hash.Hex();
}

void RunStateList::AddToRunReport(Engine::Json& report) const {
    for (auto* p : _participants) p->AddToRunReport(report);
}

std::vector<std::string> RunStateList::CheckInvariants() {
    std::vector<std::string> broken;
    for (auto* p : _participants) p->CheckInvariants(broken);
    return broken;
}

}  // namespace Tolvaran::Run
