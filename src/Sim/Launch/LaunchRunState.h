#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Sim::Launch {

class LaunchController;

// The launch's part of the run: whether the ship has launched, and once it has, the summary
// with its scores in the report. Not captured yet.
class LaunchRunState : public Run::IRunStateParticipant {
public:
    explicit LaunchRunState(const LaunchController& launch) : _launch(launch) {}

    std::string RunStateName() const override { return "launch"; }
    Engine::Json CaptureState() const override { return nullptr; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>&) override {}

private:
    const LaunchController& _launch;
};

}  // namespace Tolvaran::Sim::Launch
