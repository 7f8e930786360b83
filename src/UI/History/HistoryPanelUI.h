#pragma once
#include <array>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Widgets.h"
#include "Sim/History/DayRecord.h"

namespace Tolvaran::Sim::History {
class DailyHistory;
}

namespace Tolvaran::UI::History {

// The History tab of the dock: a line chart per figure of the run's daily record over the days
// so far (the day in progress last), the day under the pointer read out above them, the days
// with alerts marked along every chart's time axis, and a scrollable log of every alert of the
// run, newest first.
class HistoryPanelUI : public Engine::Component {
public:
    static constexpr int kFigureCount = 12;

    const Sim::History::DailyHistory* history = nullptr;
    float refreshSeconds = 0.5f;  // real seconds between rebuilding the charts while shown

    Engine::Panel panel;
    Engine::Label* readout = nullptr;
    std::array<Engine::LineChart*, kFigureCount> charts{};
    Engine::Label* logTitle = nullptr;
    Engine::ListView* log = nullptr;

    HistoryPanelUI();
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Rebuilds the charts and the log from the history now.
    void Refresh();
    // The records the charts show: the days that ended and the day in progress.
    const std::vector<Sim::History::DayRecord>& Shown() const { return _shown; }
    // The day the readout shows: the one under the pointer on any chart, else the latest.
    int ReadoutIndex() const;

private:
    void FillCharts();
    void FillLog();
    void ShowDay(int index);

    std::vector<Sim::History::DayRecord> _shown;
    double _lastRefresh = -1.0;
    std::size_t _loggedAlerts = 0;
};

}  // namespace Tolvaran::UI::History
