#pragma once
// Process-wide log with exact texts. The app prints to stderr above a level;
// tests install a CapturingLogSink and assert lines exactly.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Critical = 3 };

const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Prints "[level] message" to stderr (or `out`) for messages at or above a threshold. On a terminal the
// interface's colour tags in a message show as colours, the tags removed; to a file or a pipe every message
// goes out exactly as written. Which of the two is decided once, for the stream given.
class StderrLogSink final : public LogSink {
public:
    explicit StderrLogSink(LogLevel threshold = LogLevel::Info, std::FILE* out = stderr);
    void Write(LogLevel level, std::string_view message) override;
    void SetThreshold(LogLevel threshold) { threshold_ = threshold; }
    bool WritesToTerminal() const { return terminal_; }

private:
    LogLevel threshold_;
    std::FILE* out_;
    bool terminal_;
};

struct LogEntry {
    LogLevel level;
    std::string message;
    bool operator==(const LogEntry&) const = default;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Critical(std::string_view message) { Write(LogLevel::Critical, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; returns the previous one. A null sink restores the default (stderr, Info).
    static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
    static std::shared_ptr<LogSink> Sink();
};

// Records every line; installs itself on construction and restores the previous sink on destruction.
class CapturingLogSink final : public LogSink, public std::enable_shared_from_this<CapturingLogSink> {
public:
    void Write(LogLevel level, std::string_view message) override;
    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    bool ContainsPrefix(std::string_view prefix) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// RAII capture for tests: `LogCapture capture; ... EXPECT_TRUE(capture->Contains("..."));`
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    CapturingLogSink* operator->() const { return sink_.get(); }
    CapturingLogSink& operator*() const { return *sink_; }

private:
    std::shared_ptr<CapturingLogSink> sink_;
    std::shared_ptr<LogSink> previous_;
};

}  // namespace engine
