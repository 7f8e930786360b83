#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Sim::Launch {

class CrewLostController;
class LaunchController;

// The end of the run: whether the ship has launched or its crew is lost, the report's
// `outcome` ("launched", "crewLost" or "running"), and once launched the summary with its
// scores. Not captured: a launch or a lost crew ends the run, and the save slot holds the run
// as it was last saved.
class LaunchRunState : public Run::IRunStateParticipant {
public:
    LaunchRunState(const LaunchController& launch, const CrewLostController* crewLost)
        : _launch(launch), _crewLost(crewLost) {}

    std::string RunStateName() const override { return "launch"; }
    Engine::Json CaptureState() const override { return nullptr; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>&) override {}

    // "launched", "crewLost" or "running".
    std::string Outcome() const;

private:
    const LaunchController& _launch;
    const CrewLostController* _crewLost;
};

}  // namespace Tolvaran::Sim::Launch
