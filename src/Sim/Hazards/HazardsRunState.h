#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Sim::Hazards {

class CollapseEventManager;
class FireSystem;
class HullBreachEvent;

// The hazards' part of the run: the burning cells with their strength, the breached walls
// waiting for their rebuild, and the figures of all three hazards. The invariants: nothing
// burns on a void or wall cell, every extinguishing task on the board has its fire, and every
// breach rebuild blueprint has its supply record.
class HazardsRunState : public Run::IRunStateParticipant {
public:
    HazardsRunState(FireSystem& fire, HullBreachEvent& breach, CollapseEventManager& collapse,
                    const Construction::BuildController& build, const Jobs::JobManager& jobs)
        : _fire(fire), _breach(breach), _collapse(collapse), _build(build), _jobs(jobs) {}

    std::string RunStateName() const override { return "hazards"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

    // What the daily rolls of the current day brought, for the run's day line ("" for nothing).
    std::string TodayText() const;

private:
    FireSystem& _fire;
    HullBreachEvent& _breach;
    CollapseEventManager& _collapse;
    const Construction::BuildController& _build;
    const Jobs::JobManager& _jobs;
};

}  // namespace Tolvaran::Sim::Hazards
