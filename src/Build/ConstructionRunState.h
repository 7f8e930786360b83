#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Build {

class BuildController;

// Construction's part of the run: the ship grid's cells (structure, objects, blueprints) and
// the supply records of the blueprints. Not captured yet. The report counts cell types,
// objects and pending blueprints and says whether the hull is sealed; the invariants are that
// every supply record belongs to a real blueprint and that no posted haul is out of the reach
// of every crew member aboard.
class ConstructionRunState : public Run::IRunStateParticipant {
public:
    explicit ConstructionRunState(const BuildController& build) : _build(build) {}

    std::string RunStateName() const override { return "construction"; }
    Engine::Json CaptureState() const override { return nullptr; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    const BuildController& _build;
};

}  // namespace Tolvaran::Build
