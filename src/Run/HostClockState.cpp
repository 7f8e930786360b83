#include "Run/HostClockState.h"

#include <charconv>
#include <cstdint>

#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Run {

Engine::Json HostClockState::CaptureState() const {
    // The random state as text: JSON numbers do not carry 64 unsigned bits everywhere.
    // The frame time and speed are the runner's, not restored here: a headless continuation
    // reads them to run on as the saved run did.
    return {{"frameCount", _host.time.frameCount},
            {"time", _host.time.time},
            {"random", std::to_string(_host.random.State())},
            {"lastObjectId", _host.LastObjectId()},
            {"frameTime", _host.time.unscaledDeltaTime},
            {"timeScale", _host.time.timeScale}};
}

bool HostClockState::ReadState(const Engine::Json& state, SavedClock& out, std::string& reason) {
    std::string random;
    if (!Engine::ReadMember(state, "frameCount", out.frameCount, reason) ||
        !Engine::ReadMember(state, "time", out.time, reason) || !Engine::ReadMember(state, "random", random, reason))
        return false;
    auto [end, error] = std::from_chars(random.data(), random.data() + random.size(), out.random);
    if (error != std::errc() || end != random.data() + random.size() || random.empty()) {
        reason = "field \"random\" is not a number";
        return false;
    }
    if (out.frameCount < 0 || !(out.time >= 0.0)) {
        reason = "the clock is negative";
        return false;
    }
    // Absent from older saves.
    if (state.contains("lastObjectId") && !Engine::ReadMember(state, "lastObjectId", out.lastObjectId, reason))
        return false;
    if (out.lastObjectId < 0 || out.lastObjectId > kMaxSavedObjectId) {
        reason = "field \"lastObjectId\" must be from 0 to " + std::to_string(kMaxSavedObjectId);
        return false;
    }
    // A frame takes some time; a run saved while paused has a speed of 0.
    float frameTime = 1.0f, timeScale = 1.0f;
    if (state.contains("frameTime") && !Engine::ReadMember(state, "frameTime", frameTime, reason)) return false;
    if (state.contains("timeScale") && !Engine::ReadMember(state, "timeScale", timeScale, reason)) return false;
    if (!(frameTime > 0.0f && frameTime <= kMaxSavedFrameTime)) {
        reason = "field \"frameTime\" must be above 0 and at most " + std::to_string(static_cast<int>(kMaxSavedFrameTime)) +
                 " seconds";
        return false;
    }
    if (!(timeScale >= 0.0f && timeScale <= kMaxSavedTimeScale)) {
        reason = "field \"timeScale\" must be from 0 (paused) to " + std::to_string(static_cast<int>(kMaxSavedTimeScale));
        return false;
    }
    return true;
}

bool HostClockState::RestoreState(const Engine::Json& state, std::string& reason) {
    SavedClock saved;
    if (!ReadState(state, saved, reason)) return false;
    _host.time.frameCount = saved.frameCount;
    _host.time.time = saved.time;
    _host.random.Seed(saved.random);
    // Pawn ids are object ids: a recruit after the load is numbered as in the run that never
    // stopped. An older save without the count goes on from what the load made.
    if (saved.lastObjectId > 0) _host.ContinueIdsAfter(saved.lastObjectId);
    return true;
}

void HostClockState::AddToStateHash(StateHasher& hash) const {
    hash.AddInt(_host.time.frameCount);
    hash.AddDouble(_host.time.time);
    hash.AddInt(static_cast<std::int64_t>(_host.random.State()));
}

void HostClockState::AddToRunReport(Engine::Json& report) const { report["gameSeconds"] = _host.time.time; }

}  // namespace Tolvaran::Run
