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

bool HostClockState::RestoreState(const Engine::Json& state, std::string& reason) {
    std::int64_t frameCount = 0;
    double time = 0.0;
    std::string random;
    if (!Engine::ReadMember(state, "frameCount", frameCount, reason) || !Engine::ReadMember(state, "time", time, reason) ||
        !Engine::ReadMember(state, "random", random, reason))
        return false;
    std::uint64_t randomState = 0;
    auto [end, error] = std::from_chars(random.data(), random.data() + random.size(), randomState);
    if (error != std::errc() || end != random.data() + random.size() || random.empty()) {
        reason = "field \"random\" is not a number";
        return false;
    }
    if (frameCount < 0 || time < 0.0) {
        reason = "the clock is negative";
        return false;
    }
    int lastObjectId = 0;  // absent from older saves
    if (state.contains("lastObjectId") && !Engine::ReadMember(state, "lastObjectId", lastObjectId, reason)) return false;
    _host.time.frameCount = frameCount;
    _host.time.time = time;
    _host.random.Seed(randomState);
    // Pawn ids are object ids: a recruit after the load is numbered as in the run that never stopped.
    _host.RaiseLastObjectIdTo(lastObjectId);
    return true;
}

void HostClockState::AddToStateHash(StateHasher& hash) const {
    hash.AddInt(_host.time.frameCount);
    hash.AddDouble(_host.time.time);
    hash.AddInt(static_cast<std::int64_t>(_host.random.State()));
}

void HostClockState::AddToRunReport(Engine::Json& report) const { report["gameSeconds"] = _host.time.time; }

}  // namespace Tolvaran::Run
