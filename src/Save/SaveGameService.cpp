#include "Save/SaveGameService.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "Agents/CrewRunState.h"
#include "Construction/ConstructionRunState.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Engine/Log.h"
#include "Jobs/JobManager.h"
#include "Run/GameRunContext.h"
#include "Run/HostClockState.h"
#include "Run/RunStateList.h"
#include "Save/SaveFileStore.h"

namespace Tolvaran::Save {

using Engine::Json;

namespace {

// The current UTC time as 2026-12-23T22:21:21.1234567Z.
std::string UtcNowRoundTrip() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const long long ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1000000000LL / 100;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, ticks);
    return text;
}

// A damaged entry of the run's state refuses the file before anything changes. The entries
// that can be read on their own (the clock, the bank) and the work in flight, which refers
// across systems (workers to the board's tasks, tasks to the stacks' reservations), are checked
// here, while the file is queued; every other entry is checked as its system takes it.
bool CheckRunState(const Json& runState, std::string& reason) {
    if (!runState.is_object()) return true;
    auto refuse = [&reason](const char* name) {
        reason = std::string("runState.") + name + ": " + reason;
        return false;
    };
    Run::HostClockState::SavedClock clock;
    if (runState.contains("hostClock") && !Run::HostClockState::ReadState(runState.at("hostClock"), clock, reason))
        return refuse("hostClock");
    std::map<Core::ResourceType, int> bank;
    if (runState.contains("resourceBank") && !Core::ResourceBank::ReadCounters(runState.at("resourceBank"), bank, reason))
        return refuse("resourceBank");
    Jobs::JobManager::TaskList tasks;
    if (runState.contains("jobBoard") && !Jobs::JobManager::ReadTasks(runState.at("jobBoard"), tasks, reason))
        return refuse("jobBoard");
    std::vector<std::optional<Agents::WorkerFlightState>> workers;
    if (runState.contains("crew") && (!Agents::CrewRunState::ReadWorkers(runState.at("crew"), tasks, workers, reason) ||
                                      !Agents::CrewRunState::ReadAwayWorkers(runState.at("crew"), tasks, workers, reason)))
        return refuse("crew");
    std::vector<std::optional<Core::Resources::ResourceWorld::SavedSlot>> slots;
    std::vector<int> free;
    if (runState.contains("resourceStacks") &&
        !Core::Resources::ResourceWorld::ReadLayout(runState.at("resourceStacks"), slots, free, reason))
        return refuse("resourceStacks");
    Construction::ConstructionFlightState construction;
    if (runState.contains("construction") &&
        !Construction::ConstructionRunState::ReadFlight(runState.at("construction"), construction, reason))
        return refuse("construction");
    return true;
}

}  // namespace

SaveGameService& SaveGameService::Ensure(Engine::Host& host) {
    if (auto* live = Instance(host)) return *live;
    return host.scenes.PersistentScene().CreateObject("SaveGameService").AddComponent<SaveGameService>();
}

SaveGameService* SaveGameService::Instance(const Engine::Host& host) { return host.GetInstance<SaveGameService>(); }

void SaveGameService::Awake() {
    if (GetHost().GetInstance<SaveGameService>()) {
        GetScene().Destroy(Object());
        return;
    }
    _isInstance = true;
    GetHost().SetInstance<SaveGameService>(this);
    GetHost().scenes.KeepAcrossLoads(Object());
}

void SaveGameService::OnDestroy() {
    if (_isInstance && GetHost().GetInstance<SaveGameService>() == this) GetHost().SetInstance<SaveGameService>(nullptr);
}

std::string SaveGameService::SavePath() const { return SaveFileStore(GetHost().files.DataDir(), SaveFileName, 0).Path(); }

bool SaveGameService::HasSaveFile() const { return SaveFileStore(GetHost().files.DataDir(), SaveFileName, 0).Exists(); }

SaveGameData SaveGameService::Capture(const Run::RunStateList& runState, const Engine::Host& host) {
    SaveGameData d;
    d.savedAtUtc = UtcNowRoundTrip();
    if (const GameRunContext* context = GameRunContext::Instance(host)) d.config = context->Config();
    runState.CaptureFileRecords(d);
    d.runState = runState.CaptureSavedEntries();
    return d;
}

std::string SaveGameService::ToFileText(const SaveGameData& data) { return SaveGameToText(data); }

bool SaveGameService::SaveFromScene(const Run::RunStateList& runState, std::string& error) {
    const std::string text = ToFileText(Capture(runState, GetHost()));
    SaveFileStore store(GetHost().files.DataDir(), SaveFileName, kKeptBackups);
    return store.Write(text, error);
}

SaveLimits SaveGameService::Limits() {
    SaveLimits limits;
    if (!_catalogue) {
        _catalogue = std::make_shared<Construction::BuildCatalogue>();
        Engine::Log quiet;  // the game scene reports catalogue problems; this copy only checks ids
        _catalogue->LoadFromAssets(GetHost().assets, quiet);
    }
    // Without any catalogue (no assets) every id is taken: the scene draws nothing for unknown ones.
    auto catalogue = _catalogue;
    if (isKnownItem)
        limits.isKnownItem = isKnownItem;
    else if (!catalogue->Items().empty())
        limits.isKnownItem = [catalogue](const std::string& id) { return catalogue->FindBuildItemById(id) != nullptr; };
    // What a charge store (a device with a capacity and power ports) holds at most.
    if (!catalogue->Items().empty())
        limits.chargeCapacityOf = [catalogue](const std::string& id) {
            const Construction::BuildItemSO* item = catalogue->FindBuildItemById(id);
            return item && item->capacity > 0 && item->powerPorts != 0 ? static_cast<float>(item->capacity) : -1.0f;
        };
    return limits;
}

bool SaveGameService::ParseFileText(std::string text, SaveGameData& out, std::string& reason) {
    const SaveLimits limits = Limits();
    if (SaveGameFromWrittenText(text, limits, kMaxSaveValues, out)) return CheckRunState(out.runState, reason);
    // Not laid out as the game writes, or not to be taken: the general read decides.
    const std::string tooMany =
        "the file holds more values than any saved run (over " + std::to_string(kMaxSaveValues) + ")";
    Engine::JsonDocument document;
    switch (document.Parse(std::move(text), kMaxSaveValues)) {
        case Engine::JsonDocument::ParseResult::Read: break;
        case Engine::JsonDocument::ParseResult::TooManyValues: reason = tooMany; return false;
        case Engine::JsonDocument::ParseResult::NotPlain: {
            // Unusual text (accented names, \u escapes) or a damaged file: the JSON library
            // decides. Counted before: a file of millions of tiny entries fits the size limit
            // but would take minutes and gigabytes to build as a tree.
            const std::string unusual(document.Text());
            if (Engine::JsonDocument::HoldsMoreValuesThan(unusual, kMaxSaveValues)) {
                reason = tooMany;
                return false;
            }
            Json json;
            if (!Engine::ParseJson(unusual, json, reason)) return false;
            document = Engine::JsonDocument::FromTree(json);
            break;
        }
    }
    return SaveGameFromJson(document.Root(), limits, out, reason) && CheckRunState(out.runState, reason);
}

const Json* SaveGameService::PendingRunState(const std::string& name) const {
    if (!_pendingLoad || !_pendingLoad->runState.is_object() || !_pendingLoad->runState.contains(name)) return nullptr;
    return &_pendingLoad->runState.at(name);
}

bool SaveGameService::QueueLoadFromDisk(std::string& error) {
    SaveFileStore store(GetHost().files.DataDir(), SaveFileName, kKeptBackups);
    if (!store.Exists()) {
        error = "No save file found.";
        return false;
    }
    std::string text, reason;
    if (!store.Read(text, kMaxSaveFileBytes, reason)) {
        error = "Load failed: " + reason;
        return false;
    }
    if (!QueueLoadFromText(std::move(text), error)) return false;
    _pendingFromSlot = true;
    return true;
}

bool SaveGameService::ReadSlot(SaveGameData& data, std::string& error) {
    SaveFileStore store(GetHost().files.DataDir(), SaveFileName, kKeptBackups);
    if (!store.Exists()) {
        error = "No save file found.";
        return false;
    }
    std::string text;
    return store.Read(text, kMaxSaveFileBytes, error) && ParseFileText(std::move(text), data, error);
}

bool SaveGameService::MarkSlotFinished(const std::string& outcome, std::string& error) {
    SaveGameData data;
    if (!ReadSlot(data, error)) return false;
    data.finished = outcome;
    SaveFileStore store(GetHost().files.DataDir(), SaveFileName, kKeptBackups);
    return store.Write(ToFileText(data), error);
}

bool SaveGameService::SlotFinished(std::string& outcome) {
    SaveGameData data;
    std::string ignored;
    if (!ReadSlot(data, ignored) || !data.finished) return false;
    outcome = *data.finished;
    return true;
}

bool SaveGameService::QueueLoadFromFile(const std::string& path, std::string& error, int& day) {
    std::string text, reason;
    if (!Engine::ReadTextFile(path, text, reason, kMaxSaveFileBytes)) {
        error = "Load failed: " + reason;
        return false;
    }
    if (!QueueLoadFromText(std::move(text), error)) return false;
    day = std::max(0, _pendingLoad->dayClock.day);
    return true;
}

bool SaveGameService::QueueLoadFromText(std::string text, std::string& error) {
    SaveGameData data;
    std::string reason;
    if (!ParseFileText(std::move(text), data, reason)) {
        error = "Load failed: " + reason;
        return false;
    }
    _pendingLoad = std::move(data);
    _pendingFromSlot = false;
    if (GameRunContext* context = GameRunContext::Instance(GetHost()))
        context->SetConfig(std::make_shared<GameStartConfig>(_pendingLoad->config));
    return true;
}

bool SaveGameService::ApplyPendingToScene(Run::RunStateList& runState, std::string& error) {
    if (!_pendingLoad) {
        error = "No pending save to apply.";
        return false;
    }
    SaveGameData d = std::move(*_pendingLoad);
    _pendingLoad.reset();
    // A system that refuses its entry fails the load with its reason: a run going on with one
    // system started afresh (the clock's random state, the bank) is not the run that was saved.
    if (runState.RestoreAll(&d, d.runState, error)) return true;
    error = "runState." + error;
    _applyFailure = error;
    return false;
}

}  // namespace Tolvaran::Save
