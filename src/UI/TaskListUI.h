#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Agents {
class CrewManager;
}
namespace Tolvaran::Construction {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
class JobTask;
}

namespace Tolvaran::UI {

class UnreachableBlueprintMarks;

// A list of every task on the job board, one row per task in the board's order: the task in
// plain words with the resource a haul carries, wrapped inside the panel, and the board's own
// summary in the row's tooltip. The title counts the tasks; a line under it counts the blueprints
// nobody can reach, which have none. Rows are made on demand and never removed; rows past the task count are
// hidden. Only the rows in the list's window (and a few beside it) are filled in; the others keep
// what they last showed. It refreshes on real time, so a paused game shows the blueprints just placed.
class TaskListUI : public Engine::Component {
public:
    Jobs::JobManager* jobs = nullptr;
    Construction::BuildController* build = nullptr;    // names the item at a task's cell (optional)
    Agents::CrewManager* crewManager = nullptr; // names who holds a task (optional)
    const UnreachableBlueprintMarks* unreachable = nullptr;  // counted in the title (optional)
    float refreshSeconds = 0.25f;

    Engine::Panel panel;
    Engine::Label* titleText = nullptr;
    Engine::Label* unreachableText = nullptr;  // under the title while blueprints wait unreached
    Engine::ListView* contentRoot = nullptr;
    Engine::Label rowTemplate;  // the look every row label is copied from

    TaskListUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    const std::vector<Engine::Label*>& Rows() const { return _rows; }
    // The list's height the side column has room for, in canvas units.
    float ListRoom() const;
    float wantedListHeight = 0.0f;  // what the board's tasks would take, in canvas units

private:
    Engine::Label& AddRow();
    // The rows to fill in, [first, end): those the list last showed, a few more either side.
    std::pair<std::size_t, std::size_t> RowsToFill(std::size_t taskCount) const;
    // One row's text, tooltip and picture, all from the task's words (UI/TaskText).
    void FillRow(std::size_t index, const Jobs::JobTask& task, float now,
                 const std::unordered_map<int, std::string>& holders) const;
    void RefreshTitle(int taskCount);
    std::string ItemNameAt(const Jobs::JobTask& task) const;
    // The name of the crew member holding each task, by pawn id (the first crew entry with that
    // id, as a search of the crew list would find).
    std::unordered_map<int, std::string> HolderNames() const;

    float _t = 1e9f;  // the first frame refreshes at once, paused or not
    std::vector<Engine::Label*> _rows;
    std::vector<Engine::Image*> _icons;  // the resource picture before each row
};

}  // namespace Tolvaran::UI
