#include "UI/TaskListUI.h"

#include "UI/ScreenDocks.h"

#include <algorithm>
#include <memory>

#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildController.h"
#include "Jobs/JobManager.h"
#include "UI/TaskText.h"
#include "UI/UnreachableBlueprintMarks.h"

namespace Tolvaran::UI {

using namespace Engine;

namespace {

constexpr float kListHeight = 180.0f;  // the list's height with many tasks
constexpr float kLeastListHeight = 32.0f;  // a column shorter than this scrolls the whole panel
constexpr float kBesidesListGuess = 60.0f;  // title and padding, before the first drawing
// Rows just outside the list's window are filled in too, so a short scroll shows no stale row.
constexpr std::size_t kRowsBeyondWindow = 4;
// Before the list is drawn: the rows its height can show, at the smallest row height.
constexpr float kShortestRowHeight = 16.0f;
constexpr Color kTitleColor{0.55f, 0.85f, 1.0f, 1.0f};
constexpr Color kStuckTitleColor{1.0f, 0.62f, 0.45f, 1.0f};  // blueprints wait with nobody able to reach them

}  // namespace

TaskListUI::TaskListUI() {
    panel.anchor = Anchor::TopRight;
    panel.offset = {8.0f, 78.0f};
    panel.size = {340.0f, 0.0f};
    panel.drawOrder = 10;
    panel.dock = PanelDock::TopRight;
    panel.dockOrder = kDockOrderTaskList;
    titleText = &panel.Add<Label>("title");
    titleText->color = kTitleColor;
    // The blueprints nobody can reach go on a line of their own, wrapped, so the title is never cut.
    unreachableText = &panel.Add<Label>("unreachable");
    unreachableText->color = kStuckTitleColor;
    unreachableText->wrap = true;
    unreachableText->scale = 0.9f;
    unreachableText->visible = false;
    contentRoot = &panel.Add<ListView>("rows");
    contentRoot->height = kListHeight;
    rowTemplate.scale = 0.85f;
    rowTemplate.wrap = true;  // long summaries wrap at the list's edge instead of being cut
    rowTemplate.color = {0.82f, 0.85f, 0.9f, 1.0f};
}

// A missing job manager is only logged: the panel still joins the scene, and Refresh returns early
// while `jobs` is null.
void TaskListUI::Awake() {
    if (!jobs) GetHost().log.Error("TaskListUI: JobManager not assigned.");
    GetScene().AddPanel(&panel);
}

void TaskListUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void TaskListUI::Update() {
    _t += GetHost().time.unscaledDeltaTime;
    if (_t < refreshSeconds) return;
    _t = 0.0f;
    Refresh();
}

Label& TaskListUI::AddRow() {
    auto row = std::make_unique<WidgetGroup>();
    Image& icon = row->Add<Image>("icon");
    icon.size = {16.0f, 16.0f};
    Label& label = row->Add<Label>("task");
    label.scale = rowTemplate.scale;
    label.color = rowTemplate.color;
    label.wrap = rowTemplate.wrap;
    label.width = rowTemplate.width;
    label.sameLine = true;
    contentRoot->rows.push_back(std::move(row));
    _rows.push_back(&label);
    _icons.push_back(&icon);
    return label;
}

void TaskListUI::RefreshTitle(int taskCount) {
    const int stuck = unreachable ? unreachable->Count() : 0;
    titleText->text = Format("Tasks ({0})", {taskCount});
    unreachableText->visible = stuck > 0;
    if (stuck == 0) return;
    unreachableText->text = stuck == 1 ? std::string("+ 1 blueprint nobody can reach")
                                       : Format("+ {0} blueprints nobody can reach", {stuck});
    unreachableText->tooltip = Format("{0} of the blueprints have no task: {1}. They are marked on the map with a "
                                      "dashed red outline.",
                                      {stuck, UnreachableBlueprintMarks::kReason});
}

void TaskListUI::Refresh() {
    if (!jobs || !contentRoot) return;
    const auto& tasks = jobs->Tasks();
    if (titleText) RefreshTitle(static_cast<int>(tasks.size()));
    // A short board takes a short list, and the list never asks more than the column has left.
    wantedListHeight = std::clamp(24.0f + 20.0f * static_cast<float>(tasks.size()), 48.0f, kListHeight);
    contentRoot->height = std::max(kLeastListHeight, std::min(wantedListHeight, ListRoom()));
    while (_rows.size() < tasks.size()) AddRow();
    const auto now = static_cast<float>(GetHost().time.time);
    const std::unordered_map<int, std::string> holders = HolderNames();
    const auto [first, end] = RowsToFill(tasks.size());
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        WidgetGroup& row = *contentRoot->rows[i];
        row.visible = i < tasks.size();
        if (row.visible && i >= first && i < end) FillRow(i, *tasks[i], now, holders);
    }
}

// From the room the panel's place in the column gave it last frame, less what it drew besides
// the list (title, padding); unbounded before any drawing.
float TaskListUI::ListRoom() const {
    const Display& display = GetHost().display;
    if (!display.Present() || panel.dockRoom.x <= 0.0f) return kListHeight;
    const float scale = display.uiScale > 0.0f ? display.uiScale : 1.0f;
    const float besides = panel.screenRect.h > 0.0f && contentRoot->screenRect.h > 0.0f
                              ? panel.screenRect.h - contentRoot->screenRect.h
                              : kBesidesListGuess * scale;
    return std::max(0.0f, (panel.dockRoom.y - besides) / scale);
}

std::pair<std::size_t, std::size_t> TaskListUI::RowsToFill(std::size_t taskCount) const {
    const std::size_t shown = contentRoot->shownRowCount > 0
                                  ? contentRoot->shownRowCount
                                  : static_cast<std::size_t>(contentRoot->height / kShortestRowHeight) + 1;
    const std::size_t top = contentRoot->firstShownRow;
    const std::size_t first = top > kRowsBeyondWindow ? top - kRowsBeyondWindow : 0;
    return {first, std::min(taskCount, top + shown + kRowsBeyondWindow)};
}

void TaskListUI::FillRow(std::size_t index, const Jobs::JobTask& task, float now,
                         const std::unordered_map<int, std::string>& holders) const {
    const auto holder = task.ReservedByPawnId == 0 ? holders.end() : holders.find(task.ReservedByPawnId);
    const TaskTextInput in{ItemNameAt(task), holder == holders.end() ? std::string() : holder->second, now};
    Label& row = *_rows[index];
    Image& icon = *_icons[index];
    row.text = TaskRowText(task, in);
    row.tooltip = TaskRowTooltip(task, in);
    icon.picture = TaskRowPicture(task);
    icon.visible = !icon.picture.empty();
    row.sameLine = icon.visible;
}

std::string TaskListUI::ItemNameAt(const Jobs::JobTask& task) const {
    if (!build || !build->Grid() || !build->Grid()->IsInsideBounds(task.Cell)) return "";
    const Grid::CellData& cd = build->Grid()->PeekCell(task.Cell);
    // A take-down order names no item of its own: what it takes down is the cell's object.
    const std::string& id = cd.HasBlueprint && !cd.BlueprintItemId.empty() ? cd.BlueprintItemId : cd.ObjectItemId;
    const Construction::BuildItemSO* item = id.empty() ? nullptr : build->FindBuildItemById(id);
    if (!item) return "";
    return item->displayName.empty() ? item->id : item->displayName;
}

std::unordered_map<int, std::string> TaskListUI::HolderNames() const {
    std::unordered_map<int, std::string> names;
    if (!crewManager) return names;
    for (const Agents::CrewRuntime& entry : crewManager->CrewRuntime()) {
        if (!entry.Pawn || !entry.Data) continue;
        const auto* worker = entry.Pawn->Object().GetComponent<Agents::PawnWorker>();
        if (worker) names.emplace(worker->PawnId(), entry.Data->Name);
    }
    return names;
}

}  // namespace Tolvaran::UI
