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
namespace Tolvaran::Build {
class BuildController;
}
namespace Tolvaran::Jobs {
class JobManager;
class JobTask;
}

namespace Tolvaran::UI {

// A list of every task on the job board, one row per task in the board's order: the board's
// own summary, wrapped inside the panel, with the task in plain words as the row's tooltip.
// Rows are made on demand and never removed; rows past the task count are hidden. Only the rows
// in the list's window (and a few beside it) are filled in; the others keep what they last showed.
class TaskListUI : public Engine::Component {
public:
    Jobs::JobManager* jobs = nullptr;
    Build::BuildController* build = nullptr;    // names the item at a task's cell (optional)
    Agents::CrewManager* crewManager = nullptr; // names who holds a task (optional)
    float refreshSeconds = 0.25f;

    Engine::Panel panel;
    Engine::Label* titleText = nullptr;
    Engine::ListView* contentRoot = nullptr;
    Engine::Label rowTemplate;  // the look every row label is copied from

    TaskListUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Refresh();
    const std::vector<Engine::Label*>& Rows() const { return _rows; }

private:
    Engine::Label& AddRow();
    // The rows to fill in, [first, end): those the list last showed, a few more either side.
    std::pair<std::size_t, std::size_t> RowsToFill(std::size_t taskCount) const;
    // One row's text and tooltip: the task's summary and the task in plain words.
    void FillRow(Engine::Label& row, const Jobs::JobTask& task, float now,
                 const std::unordered_map<int, std::string>& holders) const;
    std::string ItemNameAt(const Jobs::JobTask& task) const;
    // The name of the crew member holding each task, by pawn id (the first crew entry with that
    // id, as a search of the crew list would find).
    std::unordered_map<int, std::string> HolderNames() const;

    float _t = 0.0f;
    std::vector<Engine::Label*> _rows;
};

}  // namespace Tolvaran::UI
