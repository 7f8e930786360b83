#include "Jobs/JobManager.h"

#include <algorithm>
#include <string>

#include "Run/StateHasher.h"

namespace Tolvaran::Jobs {

namespace {

std::string CellText(CellCoord c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

}  // namespace

bool JobManager::RestoreState(const Engine::Json&, std::string& reason) {
    reason = "the job board is not saved yet";
    return false;
}

void JobManager::AddToStateHash(Run::StateHasher& hash) const {
    const float now = Now();
    for (const auto& task : _tasks) hash.Add(task->DebugString(now));
}

void JobManager::AddToRunReport(Engine::Json& report) const { report["tasks"] = static_cast<int>(_tasks.size()); }

void JobManager::CheckInvariants(std::vector<std::string>& broken) {
    std::vector<const JobTask*> orphans;
    for (const auto& task : _tasks) {
        if (task->Cancelled) broken.push_back("cancelled task on the board at " + CellText(task->Cell));
        if (task->ReservedByPawnId == 0 || IsPawnActive(task->ReservedByPawnId)) continue;
        // The clean-up pass frees such a reservation on the next frame; only a second sighting is a fault.
        if (std::find(_orphanedAtLastCheck.begin(), _orphanedAtLastCheck.end(), task.get()) != _orphanedAtLastCheck.end())
            broken.push_back("task at " + CellText(task->Cell) + " still reserved by unregistered pawn " +
                             std::to_string(task->ReservedByPawnId));
        orphans.push_back(task.get());
    }
    _orphanedAtLastCheck = std::move(orphans);
}

}  // namespace Tolvaran::Jobs
