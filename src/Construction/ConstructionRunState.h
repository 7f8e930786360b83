#pragma once
#include "Construction/ConstructionFlightState.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Construction {

class BuildController;

// Construction's part of the run: the ship grid's cells (structure, objects, blueprints) and
// the supply records of the blueprints. The cells are the save file's own; captured here is
// what construction is in the middle of (see ConstructionFlightState). The report counts cell types,
// objects and pending blueprints and says whether the hull is sealed; the invariants are that
// every supply record belongs to a real blueprint and that no posted haul is out of the reach
// of every crew member aboard.
class ConstructionRunState : public Run::IRunStateParticipant {
public:
    explicit ConstructionRunState(BuildController& build) : _build(build) {}

    // The state of a capture, every record checked; what RestoreState hands construction.
    static bool ReadFlight(const Engine::Json& state, ConstructionFlightState& out, std::string& reason);

    std::string RunStateName() const override { return "construction"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's own record of the ship: its cells and utility cells, drawn again on a load;
    // once every record is in, the grid's change is told (blueprints posted again).
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    void SettleAfterRecords() override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    BuildController& _build;
};

}  // namespace Tolvaran::Construction
