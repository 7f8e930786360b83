/*
 * Carries log text from the program to interchangeable outputs. The level methods of Log all go
 * through Log::Write, which wraps the text in a LogLine and calls each sink at once on the
 * caller's thread. With no sink added, a line is dropped and not kept for later.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Tolvaran::Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Writes warnings and errors (and info lines when verbose) to standard error.
class ConsoleSink : public LogSink {
public:
    explicit ConsoleSink(bool verbose) : _verbose(verbose) {}
    void Write(const LogLine& line) override;

private:
    bool _verbose;
};

// Keeps every line so tests can read what was logged.
class CapturingSink : public LogSink {
public:
    void Write(const LogLine& line) override { lines.push_back(line); }
    bool Contains(const std::string& text) const;
    int Count(LogLevel level) const;
    int CountText(const std::string& text) const;
    void Clear() { lines.clear(); }

    std::vector<LogLine> lines;
};

class Log {
public:
    void Info(const std::string& text) { Write(LogLevel::Info, text); }
    void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    void Error(const std::string& text) { Write(LogLevel::Error, text); }
    void Write(LogLevel level, const std::string& text);

    // Ownership is shared, so a test can keep its own pointer to a CapturingSink and read its
    // lines afterwards. A sink added twice gets each line twice.
    void AddSink(std::shared_ptr<LogSink> sink) { _sinks.push_back(std::move(sink)); }
    void ClearSinks() { _sinks.clear(); }

private:
    std::vector<std::shared_ptr<LogSink>> _sinks;
};

}  // namespace Tolvaran::Engine
