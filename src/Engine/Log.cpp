/*
 * Passes every logged text to the sinks in the order they were added; the console sink drops info
 * lines unless verbose, and the capturing sink counts matches by scanning its kept lines.
 */
#include "Engine/Log.h"

#include <cstdio>

namespace Tolvaran::Engine {

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void ConsoleSink::Write(const LogLine& line) {
    if (line.level == LogLevel::Info && !_verbose) return;
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(line.level), line.text.c_str());
}

bool CapturingSink::Contains(const std::string& text) const { return CountText(text) > 0; }

int CapturingSink::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines) n += l.level == level ? 1 : 0;
    return n;
}

// Counts matching lines, not occurrences: a line that holds the text twice adds one.
int CapturingSink::CountText(const std::string& text) const {
    int n = 0;
    for (auto& l : lines) n += l.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

void Log::Write(LogLevel level, const std::string& text) {
    LogLine line{level, text};
    for (auto& sink : _sinks) sink->Write(line);
}

}  // namespace Tolvaran::Engine
