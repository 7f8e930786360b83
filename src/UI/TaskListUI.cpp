#include "UI/TaskListUI.h"

#include <memory>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::UI {

using namespace Engine;

TaskListUI::TaskListUI() {
    panel.anchor = Anchor::TopRight;
    panel.offset = {8.0f, 78.0f};
    panel.size = {420.0f, 0.0f};
    panel.drawOrder = 10;
    titleText = &panel.Add<Label>("title");
    titleText->color = {0.55f, 0.85f, 1.0f, 1.0f};
    contentRoot = &panel.Add<ListView>("rows");
    contentRoot->height = 180.0f;
    rowTemplate.scale = 0.85f;
    rowTemplate.color = {0.82f, 0.85f, 0.9f, 1.0f};
}

void TaskListUI::Awake() {
    if (!jobs) GetHost().log.Error("TaskListUI: JobManager not assigned.");
    GetScene().AddPanel(&panel);
}

void TaskListUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void TaskListUI::Update() {
    _t += GetHost().time.deltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

Label& TaskListUI::AddRow() {
    auto row = std::make_unique<WidgetGroup>();
    Label& label = row->Add<Label>("task");
    label.scale = rowTemplate.scale;
    label.color = rowTemplate.color;
    label.wrap = rowTemplate.wrap;
    label.width = rowTemplate.width;
    contentRoot->rows.push_back(std::move(row));
    _rows.push_back(&label);
    return label;
}

void TaskListUI::Refresh() {
    if (!jobs || !contentRoot) return;
    const auto& tasks = jobs->Tasks();
    if (titleText) titleText->text = Format("Tasks ({0})", {static_cast<int>(tasks.size())});
    while (_rows.size() < tasks.size()) AddRow();
    auto now = static_cast<float>(GetHost().time.time);
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        WidgetGroup& row = *contentRoot->rows[i];
        row.visible = i < tasks.size();
        if (row.visible) _rows[i]->text = tasks[i]->DebugString(now);
    }
}

}  // namespace Tolvaran::UI
