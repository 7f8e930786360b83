/*
 * Shows the run's daily records as line charts, a one-line readout of a single day and a log of
 * alerts. The constructor makes the widgets once, and Awake and OnDestroy add the panel to the
 * scene and take it out. While the panel is visible, Update copies the history into _shown at
 * intervals and refills charts and log from it, and picks the readout day anew on each call. Chart
 * points, alert marks and the guide all use the index into _shown, so a point under the pointer
 * leads straight to its record.
 */
#include "UI/History/HistoryPanelUI.h"

#include <cmath>
#include <limits>
#include <string>

#include "Engine/ChartScale.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Sim/History/DailyHistory.h"
#include "UI/Alerts/AlertLook.h"
#include "UI/TabPanelPlacement.h"

namespace Tolvaran::UI::History {

using Engine::Color;
using Sim::History::DayRecord;

namespace {

constexpr float kChartWidth = 272.0f;
constexpr float kChartHeight = 66.0f;
constexpr int kChartsPerRow = 4;
constexpr float kLogHeight = 118.0f;
// Stands for a day without a figure. It stays in the chart's values as NaN, and ValueText prints
// it as a dash.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// One chart: its title, how its value is read from a day's record, the unit after the value and
// the line's colour.
struct Figure {
    const char* id;
    const char* title;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must work
    // from the record alone.
    float (*read)(const DayRecord&);
    const char* unit;
    Color color;
};

// The order here is the order of the charts: entry i fills charts[i]. When an entry is removed,
// kFigureCount must drop too, or the last entry would be left with a null read function that
// FillCharts calls.
const Figure kFigures[HistoryPanelUI::kFigureCount] = {
    {"chartAir", "Air per cell", [](const DayRecord& r) { return r.oxygenPerCell; }, "", {0.55f, 0.85f, 1.0f, 1.0f}},
    {"chartFood", "Raw food", [](const DayRecord& r) { return static_cast<float>(r.rawFood); }, "", {0.6f, 0.9f, 0.45f, 1.0f}},
    {"chartFoodDays", "Food days left",
     [](const DayRecord& r) { return r.foodDaysLeft < 0.0f ? kNoValue : r.foodDaysLeft; }, " d", {0.85f, 0.9f, 0.45f, 1.0f}},
    {"chartPowerMade", "Power made", [](const DayRecord& r) { return r.powerProduced; }, "", {1.0f, 0.85f, 0.35f, 1.0f}},
    {"chartPowerUsed", "Power used", [](const DayRecord& r) { return r.powerConsumed; }, "", {1.0f, 0.7f, 0.3f, 1.0f}},
    {"chartPowerStored", "Power stored", [](const DayRecord& r) { return r.powerStored; }, "", {0.95f, 0.95f, 0.55f, 1.0f}},
    {"chartFuel", "Fuel in generators", [](const DayRecord& r) { return r.fuel; }, "", {0.95f, 0.55f, 0.35f, 1.0f}},
    {"chartFuelStock", "Fuel in store", [](const DayRecord& r) { return static_cast<float>(r.fuelStock); }, "", {0.85f, 0.5f, 0.45f, 1.0f}},
    {"chartWater", "Water", [](const DayRecord& r) { return r.water; }, "", {0.4f, 0.65f, 1.0f, 1.0f}},
    {"chartWaste", "Waste", [](const DayRecord& r) { return r.waste; }, "", {0.7f, 0.6f, 0.45f, 1.0f}},
    {"chartCrew", "Crew alive", [](const DayRecord& r) { return static_cast<float>(r.crewAlive); }, "", {0.9f, 0.9f, 0.95f, 1.0f}},
    {"chartCollapse", "Collapse", [](const DayRecord& r) { return r.collapse * 100.0f; }, "%", {1.0f, 0.45f, 0.45f, 1.0f}},
};

// NaN and infinities give a bare dash; the unit is added to finite values only.
std::string ValueText(float value, const char* unit) {
    return std::isfinite(value) ? Engine::ChartValueText(value) + unit : "-";
}

std::string DayText(const DayRecord& r, bool inProgress) {
    return Engine::Format(inProgress ? "Day {0} (so far)" : "Day {0}", {r.day});
}

}  // namespace

// The widgets belong to the panel, and the members keep pointers to them for later refills. The
// panel starts hidden, so Update does nothing costly until it is shown.
HistoryPanelUI::HistoryPanelUI() {
    PlaceAsTabPanel(panel);
    panel.title = "History";
    panel.visible = false;
    panel.flow = true;
    readout = &panel.Add<Engine::Label>("readout");
    readout->wrap = true;
    // Four charts of 272 plus 8 each give 1120; the log uses the same sum, so the two must change
    // together.
    readout->width = kChartsPerRow * (kChartWidth + 8.0f);
    for (int i = 0; i < kFigureCount; ++i) {
        Engine::LineChart& chart = panel.Add<Engine::LineChart>(kFigures[i].id);
        chart.title = kFigures[i].title;
        chart.color = kFigures[i].color;
        chart.width = kChartWidth;
        chart.height = kChartHeight;
        // Charts 0, 4 and 8 start a new line, which puts the twelve charts in three rows of four.
        chart.sameLine = i % kChartsPerRow != 0;
        charts[i] = &chart;
    }
    logTitle = &panel.Add<Engine::Label>("logTitle");
    logTitle->text = "Alerts of the run, newest first";
    log = &panel.Add<Engine::ListView>("log");
    log->height = kLogHeight;
    log->width = kChartsPerRow * (kChartWidth + 8.0f);
}

void HistoryPanelUI::Awake() { GetScene().AddPanel(&panel); }

// The scene was given the address of a member, so it has to be removed before this component goes
// away.
void HistoryPanelUI::OnDestroy() { GetScene().RemovePanel(&panel); }

void HistoryPanelUI::Update() {
    if (!panel.visible) {
        // Forgets the last refresh while hidden, so the first update after the panel is shown
        // rebuilds at once and does not show old charts.
        _lastRefresh = -1.0;
        return;
    }
    // Unscaled time keeps the refresh going at the same real pace whatever the game speed. With
    // the default of 0.5, a refresh at 10.0 is followed by none at 10.3 and the next from 10.5 on.
    const double now = GetHost().time.unscaledTime;
    if (_lastRefresh < 0.0 || now - _lastRefresh >= refreshSeconds) {
        Refresh();
        _lastRefresh = now;
    }
    // Runs between refreshes too, so that the readout follows the pointer without waiting for the
    // next rebuild.
    ShowDay(ReadoutIndex());
}

void HistoryPanelUI::Refresh() {
    _shown.clear();
    if (history) {
        _shown = history->Days();
        // The day in progress must stay last: ShowDay takes the last record as the unfinished one.
        _shown.push_back(history->Today());
    }
    FillCharts();
    FillLog();
    ShowDay(ReadoutIndex());
}

// The first chart in table order with a valid pointer index wins. The upper bound guards against
// an index from a longer list, and an empty list gives -1, which ShowDay accepts.
int HistoryPanelUI::ReadoutIndex() const {
    for (const Engine::LineChart* chart : charts)
        if (chart->pointerIndex >= 0 && chart->pointerIndex < static_cast<int>(_shown.size())) return chart->pointerIndex;
    return static_cast<int>(_shown.size()) - 1;
}

void HistoryPanelUI::FillCharts() {
    // Holds positions in _shown, not day numbers: with days 1 to 3 shown and an alert on day 2, it
    // is {1}.
    std::vector<int> marks;
    for (int i = 0; i < static_cast<int>(_shown.size()); ++i)
        if (!_shown[i].alerts.empty()) marks.push_back(i);
    const std::string first = _shown.empty() ? "" : "day " + std::to_string(_shown.front().day);
    const std::string last = _shown.empty() ? "" : "day " + std::to_string(_shown.back().day);
    for (int f = 0; f < kFigureCount; ++f) {
        Engine::LineChart& chart = *charts[f];
        chart.values.clear();
        // Days without a value are pushed as well. Leaving them out would shift the later points
        // against the marks and the cursor.
        for (const DayRecord& r : _shown) chart.values.push_back(kFigures[f].read(r));
        const Engine::ChartRange range = Engine::ChartRangeFor(chart.values);
        chart.low = range.low;
        chart.high = range.high;
        chart.lowText = ValueText(range.low, kFigures[f].unit);
        chart.highText = ValueText(range.high, kFigures[f].unit);
        chart.firstText = first;
        chart.lastText = last;
        chart.marks = marks;
    }
}

// The log is rebuilt only when an alert came since: it can hold every alert of a long run.
void HistoryPanelUI::FillLog() {
    std::size_t total = 0;
    for (const DayRecord& r : _shown) total += r.alerts.size();
    // The count alone tells whether something is new, which relies on alerts being added and not
    // replaced. The test for empty rows lets the first call through when both counts are 0, so
    // that the placeholder row gets made.
    if (!log->rows.empty() && total == _loggedAlerts) return;
    _loggedAlerts = total;
    log->rows.clear();
    // Days and the alerts within them are both walked backwards, so newest first holds as long as
    // each list is stored oldest first.
    for (auto day = _shown.rbegin(); day != _shown.rend(); ++day)
        for (auto alert = day->alerts.rbegin(); alert != day->alerts.rend(); ++alert) {
            auto row = std::make_unique<Engine::WidgetGroup>();
            Engine::Label& text = row->Add<Engine::Label>("alert");
            text.text = Engine::Format("Day {0}   {1}", {day->day, alert->message});
            text.color = Alerts::LookFor(alert->type).textColor;
            log->rows.push_back(std::move(row));
        }
    if (log->rows.empty()) {
        auto row = std::make_unique<Engine::WidgetGroup>();
        row->Add<Engine::Label>("none").text = "No alerts yet.";
        log->rows.push_back(std::move(row));
    }
}

// The readout line above the charts, each chart's value at that day and the guide on every chart.
void HistoryPanelUI::ShowDay(int index) {
    if (index < 0 || index >= static_cast<int>(_shown.size())) {
        readout->text = "No days recorded yet.";
        return;
    }
    const DayRecord& r = _shown[index];
    // With five records, index 4 is the day in progress and gets the "(so far)" wording.
    const bool inProgress = index + 1 == static_cast<int>(_shown.size());
    std::string text = DayText(r, inProgress) + ":  ";
    for (int f = 0; f < kFigureCount; ++f) {
        const std::string value = ValueText(kFigures[f].read(r), kFigures[f].unit);
        charts[f]->valueText = value;
        // Set on all charts, not just the one under the pointer, so the guides line up on the same
        // day.
        charts[f]->cursorIndex = index;
    }
    text += Engine::Format("crew {0} alive, air {1} per cell, raw food {2}", {r.crewAlive, ValueText(r.oxygenPerCell, ""), r.rawFood});
    // A negative foodDaysLeft means there is no figure, so the bracket is left out here, while the
    // chart shows a dash.
    if (r.foodDaysLeft >= 0.0f) text += " (" + ValueText(r.foodDaysLeft, "") + " days)";
    text += Engine::Format(", power {0} made / {1} used / {2} stored, collapse {3}%",
                           {ValueText(r.powerProduced, ""), ValueText(r.powerConsumed, ""), ValueText(r.powerStored, ""),
                            ValueText(r.collapse * 100.0f, "")});
    if (r.alerts.empty()) {
        text += ".  No alerts.";
    } else {
        text += ".  Alerts: ";
        for (std::size_t i = 0; i < r.alerts.size(); ++i) text += (i ? "; " : "") + r.alerts[i].message;
    }
    readout->text = text;
}

}  // namespace Tolvaran::UI::History
