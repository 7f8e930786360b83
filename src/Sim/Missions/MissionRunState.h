#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Agents {
class CrewManager;
}

namespace Tolvaran::Sim::Missions {

class MissionManager;

// The missions' part of the run: counts, collapse pressure, active and pending missions and
// undelivered rewards. Not captured as JSON: the save file's own mission keys hold it. The
// invariants: crew away on a mission are off the ship (no live pawn), every away member
// belongs to an active mission, and a mission's countdown never passes zero unresolved.
class MissionRunState : public Run::IRunStateParticipant {
public:
    MissionRunState(MissionManager& missions, const Agents::CrewManager& crew) : _missions(missions), _crew(crew) {}

    std::string RunStateName() const override { return "missions"; }
    Engine::Json CaptureState() const override { return nullptr; }
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's mission keys and the missions under way are the missions' whole state.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    bool FileRecordsHoldWholeState() const override { return true; }
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    MissionManager& _missions;
    const Agents::CrewManager& _crew;
};

}  // namespace Tolvaran::Sim::Missions
