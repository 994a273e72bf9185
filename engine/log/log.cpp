/*
 * Log calls go through one process-wide sink, kept in a slot that a mutex guards. Writing copies
 * the shared pointer under that lock and calls the sink after releasing it, so a sink used from
 * several threads needs locking of its own. The capturing sink has its own mutex for this.
 */
#include "engine/log/log.h"

#include <unistd.h>

#include <cstdio>

#include "engine/log/terminal_colours.h"

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so logging during static initialisation already finds a sink. Touch the
// returned reference only with SinkMutex held.
std::shared_ptr<LogSink>& SinkSlot() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StderrLogSink>();
    return sink;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Critical: return "critical";
    }
    return "?";
}

StderrLogSink::StderrLogSink(LogLevel threshold, std::FILE* out)
    : threshold_(threshold), out_(out), terminal_(out != nullptr && isatty(fileno(out)) == 1) {}

void StderrLogSink::Write(LogLevel level, std::string_view message) {
    if (level < threshold_ || out_ == nullptr) return;
    // The converted text needs a named local because the view on the next line points into it.
    const std::string shown = terminal_ ? ColourTagsForTerminal(message) : std::string();
    const std::string_view text = terminal_ ? std::string_view(shown) : message;
    std::fprintf(out_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::Write(LogLevel level, std::string_view message) {
    // This local shared_ptr keeps the sink alive through the call even if another thread replaces
    // it meanwhile.
    std::shared_ptr<LogSink> sink = Sink();
    if (sink) sink->Write(level, message);
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    if (!sink) sink = std::make_shared<StderrLogSink>();
    // After the swap the parameter holds the previous sink, which goes back to the caller.
    std::swap(SinkSlot(), sink);
    return sink;
}

std::shared_ptr<LogSink> Log::Sink() {
    std::lock_guard lock(SinkMutex());
    return SinkSlot();
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CapturingLogSink::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.message);
    return out;
}

std::vector<std::string> CapturingLogSink::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool CapturingLogSink::Contains(std::string_view message) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message == message) return true;
    return false;
}

bool CapturingLogSink::ContainsPrefix(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    // substr stops at the entry's end, so an entry shorter than the prefix compares unequal.
    for (const auto& e : entries_)
        if (std::string_view(e.message).substr(0, prefix.size()) == prefix) return true;
    return false;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

LogCapture::LogCapture() : sink_(std::make_shared<CapturingLogSink>()) { previous_ = Log::SetSink(sink_); }

// Nested captures must end in reverse order of creation, or an older sink replaces one still in
// use.
LogCapture::~LogCapture() { Log::SetSink(previous_); }

}  // namespace engine
