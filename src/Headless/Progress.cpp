/*
 * Turns per-frame updates into either a bar redrawn in place or one line per day. A null output
 * silences it, and _lastDay is what detects a new day in both modes.
 */
#include "Headless/Progress.h"

#include <algorithm>

namespace Tolvaran::Headless {

using Clock = std::chrono::steady_clock;

// At least one day, so DrawBar does not divide by zero.
RunProgress::RunProgress(FILE* out, bool terminal, int totalDays)
    : _out(out), _terminal(terminal), _totalDays(std::max(1, totalDays)), _start(Clock::now()), _lastDraw(_start) {}

void RunProgress::Update(int day, const std::string& daySummary) {
    if (!_out) return;
    if (_terminal) {
        // Redraw at most ten times a second, and on every new day.
        auto now = Clock::now();
        if (day == _lastDay && now - _lastDraw < std::chrono::milliseconds(100)) return;
        _lastDraw = now;
        _lastDay = day;
        DrawBar(day);
        return;
    }
    if (day == _lastDay) return;
    _lastDay = day;
    // Day 0 is recorded without printing a line.
    if (day > 0) std::fprintf(_out, "%s\n", daySummary.c_str());
    std::fflush(_out);
}

void RunProgress::DrawBar(int day) {
    constexpr int kWidth = 30;
    double fraction = std::clamp(static_cast<double>(day) / _totalDays, 0.0, 1.0);
    int filled = static_cast<int>(fraction * kWidth);
    double elapsed = std::chrono::duration<double>(Clock::now() - _start).count();
    std::string bar(filled, '#');
    bar.append(kWidth - filled, '.');
    if (fraction > 0.0) {
        // Assumes the remaining days take as long as those done: 20 s for day 5 of 20 is a
        // fraction of 0.25, so 20 / 0.25 - 20 = 60 s left.
        double left = elapsed / fraction - elapsed;
        std::fprintf(_out, "\r[%s] day %d/%d  %.1fs left   ", bar.c_str(), day, _totalDays, left);
    } else {
        std::fprintf(_out, "\r[%s] day %d/%d  estimating...", bar.c_str(), day, _totalDays);
    }
    std::fflush(_out);
}

void RunProgress::Finish() {
    if (_out && _terminal) {
        DrawBar(_totalDays);
        std::fprintf(_out, "\n");
    }
}

}  // namespace Tolvaran::Headless
