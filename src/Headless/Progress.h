#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace Tolvaran::Headless {

// Shows how a headless run is going: on a terminal a progress bar with the day and an
// estimate of the time left; otherwise one line per game day.
class RunProgress {
public:
    RunProgress(FILE* out, bool terminal, int totalDays);

    // Called every frame with the current day; prints when something changed.
    void Update(int day, const std::string& daySummary);
    void Finish();

private:
    void DrawBar(int day);

    FILE* _out;
    bool _terminal;
    int _totalDays;
    int _lastDay = -1;
    std::chrono::steady_clock::time_point _start;
    std::chrono::steady_clock::time_point _lastDraw;
};

}  // namespace Tolvaran::Headless
