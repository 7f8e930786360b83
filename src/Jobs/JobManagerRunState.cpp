/*
 * Turns the board's posted tasks into a saved state and back, and feeds the state hash, the run
 * report and the invariant check from the same list. Capture writes the tasks in board order
 * through TaskRecord. Restore first has ReadTasks build a separate list, and only when that
 * succeeds does it empty the board and take the list over, so a refused state leaves the posted
 * tasks as they were. CheckInvariants carries its list of orphaned reservations from one call to
 * the next.
 */
#include "Jobs/JobManager.h"

#include <algorithm>
#include <string>

#include "Engine/CellText.h"
#include "Engine/JsonRead.h"
#include "Jobs/JobTaskRecord.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Jobs {

namespace {

// More tasks than any ship posts: a longer list is a damaged record.
constexpr std::size_t kMaxSavedTasks = 200000;

using Engine::CellText;

}  // namespace

Engine::Json JobManager::CaptureState() const {
    Engine::Json tasks = Engine::Json::array();
    for (const auto& task : _tasks)
        if (task) tasks.push_back(TaskRecord(*task));
    return {{"tasks", std::move(tasks)}};
}

// Fills a local list and moves it to `out` only at the end, so on failure `out` keeps what it held
// and only `reason` changes.
bool JobManager::ReadTasks(const Engine::Json& state, TaskList& out, std::string& reason) {
    if (!state.is_object() || !state.contains("tasks") || !state.at("tasks").is_array()) {
        reason = "field \"tasks\" is missing or not a list";
        return false;
    }
    const Engine::Json& records = state.at("tasks");
    // Tested before the reserve below, so a damaged count cannot cause a huge allocation; exactly
    // 200000 records still pass.
    if (records.size() > kMaxSavedTasks) {
        reason = "more tasks than any ship posts";
        return false;
    }
    TaskList tasks;
    tasks.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        JobTaskPtr task;
        if (!ReadTaskRecord(records[i], task, reason)) {
            // Puts the record's place in front of the reader's own reason: a bad third record is
            // reported as "tasks[2]: ...".
            reason = "tasks[" + std::to_string(i) + "]: " + reason;
            return false;
        }
        tasks.push_back(std::move(task));
    }
    out = std::move(tasks);
    return true;
}

bool JobManager::RestoreState(const Engine::Json& state, std::string& reason) {
    TaskList tasks;
    if (!ReadTasks(state, tasks, reason)) return false;
    // Has to come before the assignment: clearing afterwards would drop the tasks just loaded.
    ClearAllTasks();  // restarts the removals' readers too
    _tasks = std::move(tasks);
    // These pointers belong to the replaced board; a loaded task that happened to get the same
    // address would be reported on its first sighting.
    _orphanedAtLastCheck.clear();
    return true;
}

int JobManager::IndexOf(const JobTask* task) const {
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i].get() == task) return static_cast<int>(i);
    return -1;
}


void JobManager::AddToStateHash(Run::StateHasher& hash) const {
    // Read once, so the summaries hashed in one pass refer to the same game time.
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
    // Replaces the old list rather than adding to it, so only a task orphaned at two checks in a
    // row is reported; one that was freed in between starts over.
    _orphanedAtLastCheck = std::move(orphans);
}

}  // namespace Tolvaran::Jobs
