#pragma once
#include <cstdint>

#include "Run/RunStateParticipant.h"

namespace Tolvaran::Engine {
class Host;
}

namespace Tolvaran::Run {

// The host's part of the run: frame count, game time and the state of the random source that
// every system draws from. First in the list, so the hash starts with the clock.
class HostClockState : public IRunStateParticipant {
public:
    explicit HostClockState(Engine::Host& host) : _host(host) {}

    // The saved clock, read and checked without a host (a save is checked before it is loaded).
    struct SavedClock {
        std::int64_t frameCount = 0;
        double time = 0.0;
        std::uint64_t random = 0;
        int lastObjectId = 0;
    };
    static constexpr float kMaxSavedFrameTime = 60.0f;
    // Far more objects than a run makes, far from where the next id would overflow.
    static constexpr int kMaxSavedObjectId = 1000000000;
    static constexpr float kMaxSavedTimeScale = 100.0f;
    static bool ReadState(const Engine::Json& state, SavedClock& out, std::string& reason);

    std::string RunStateName() const override { return "hostClock"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // Restored after every other entry: whatever the restores before it drew from the random
    // source or made as objects, the run goes on from the saved draws and object count.
    RestorePhase StatePhase() const override { return RestorePhase::Clock; }
    void AddToStateHash(StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>&) override {}

private:
    Engine::Host& _host;
};

}  // namespace Tolvaran::Run
