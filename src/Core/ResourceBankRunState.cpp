/*
 * Saves, checks and restores the bank's counters, and passes them to the run's hash and report.
 * One list of four kinds drives saving, reading and the invariant check, so a kind added there
 * takes part in all three.
 */
#include "Core/ResourceBank.h"

#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Core {

namespace {

// The kinds the bank counts, in the order the report and the saved record list them.
constexpr ResourceType kBankKinds[] = {ResourceType::Alloys, ResourceType::Electronics, ResourceType::Substrate,
                                       ResourceType::Fuel};

}  // namespace

Engine::Json ResourceBank::CaptureState() const {
    Engine::Json out = Engine::Json::object();
    for (ResourceType type : kBankKinds) out[ResourceTypeName(type)] = Get(type);
    return out;
}

// Stops at the first bad counter; out may then hold the kinds read before it, so use it only after
// true.
bool ResourceBank::ReadCounters(const Engine::Json& state, std::map<ResourceType, int>& out, std::string& reason) {
    for (ResourceType type : kBankKinds) {
        int amount = 0;
        if (!Engine::ReadMember(state, ResourceTypeName(type), amount, reason)) return false;
        // Both ends are allowed: 0 and 10000000 pass, while -1 and 10000001 fail.
        if (amount < 0 || amount > kMaxSavedCounter) {
            reason = std::string("counter ") + ResourceTypeName(type) + " must be from 0 to " +
                     std::to_string(kMaxSavedCounter) + ", not " + std::to_string(amount);
            return false;
        }
        out[type] = amount;
    }
    return true;
}

bool ResourceBank::RestoreState(const Engine::Json& state, std::string& reason) {
    // Reading into a local map leaves the bank unchanged when the record is bad.
    std::map<ResourceType, int> counters;
    if (!ReadCounters(state, counters, reason)) return false;
    _res = std::move(counters);
    return true;
}

// The hash takes the text, so rewording ToString changes the hash.
void ResourceBank::AddToStateHash(Run::StateHasher& hash) const { hash.Add(ToString()); }

void ResourceBank::AddToRunReport(Engine::Json& report) const { report["bank"] = CaptureState(); }

void ResourceBank::CheckInvariants(std::vector<std::string>& broken) {
    for (ResourceType type : kBankKinds)
        if (Get(type) < 0) broken.push_back(std::string("negative bank counter ") + ResourceTypeName(type));
}

}  // namespace Tolvaran::Core
