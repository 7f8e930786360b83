#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"

namespace Tolvaran::Jobs {
class JobManager;
}

namespace Tolvaran::UI {

// A debug list of every task on the job board, one row per task in the board's order.
// Rows are made on demand and never removed; rows past the task count are hidden.
class TaskListUI : public Engine::Component {
public:
    Jobs::JobManager* jobs = nullptr;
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

    float _t = 0.0f;
    std::vector<Engine::Label*> _rows;
};

}  // namespace Tolvaran::UI
