#pragma once
#include <optional>
#include <vector>

#include "Agents/WorkerFlightState.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Engine {
class GridLayout;
}
namespace Tolvaran::Grid {
class GridData;
}
namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::Agents {

class CrewManager;

// The crew's part of the run: every crew member's record and where their pawn stands. The
// records are the save file's own; captured here is what each worker aboard is in the middle
// of (see WorkerFlightState), one entry per crew member in roster order, null for those
// without a pawn aboard. The invariants: needs stay
// within [0, 1], the dead have no active pawn, and a living pawn stands inside the grid on or
// next to its recorded cell.
class CrewRunState : public Run::IRunStateParticipant {
public:
    CrewRunState(CrewManager& crew, const Jobs::JobManager& jobs, const Grid::GridData& grid,
                 const Engine::GridLayout& layout)
        : _crew(crew), _jobs(jobs), _grid(grid), _layout(layout) {}

    // The workers of a capture, one entry per crew member (empty for those without a pawn
    // aboard), read against the board's tasks as saved; a repeated pawn id is refused.
    static bool ReadWorkers(const Engine::Json& state, const std::vector<Jobs::JobTaskPtr>& tasks,
                            std::vector<std::optional<WorkerFlightState>>& out, std::string& reason,
                            const char* key = "workers");
    // The same for the workers of those away on a mission (their switched-off pawns keep what
    // they were doing for their return); all empty for a capture without them.
    static bool ReadAwayWorkers(const Engine::Json& state, const std::vector<Jobs::JobTaskPtr>& tasks,
                                std::vector<std::optional<WorkerFlightState>>& out, std::string& reason);

    std::string RunStateName() const override { return "crew"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's own crew records (with the run's deaths); the state entry holds the work in
    // flight.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    CrewManager& _crew;
    const Jobs::JobManager& _jobs;
    const Grid::GridData& _grid;
    const Engine::GridLayout& _layout;
};

}  // namespace Tolvaran::Agents
