#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Sim::History {

class DailyHistory;

// The run's history in the run's state: the records of the days that ended, the alerts of the
// day in progress and the morning's power pool. The report's `history` lists the records, one
// per day, and the day in progress once its clock has run. Saves written before the history was
// kept have no entry for it and load with an empty one.
// The invariants: the records' days rise one by one and end before the day in progress.
class HistoryRunState : public Run::IRunStateParticipant {
public:
    explicit HistoryRunState(DailyHistory& history) : _history(history) {}

    std::string RunStateName() const override { return "history"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    DailyHistory& _history;
};

}  // namespace Tolvaran::Sim::History
