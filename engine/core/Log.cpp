/*
 * Sends each message to stderr, if enabled, and then to the registered sinks. One mutex guards the
 * sink list and the stderr switch, and sinks are called outside it. LogCapture registers a private
 * sink for its own lifetime and answers queries from the entries that sink has stored under a
 * separate mutex.
 */
#include "engine/core/Log.hpp"

#include "engine/core/Object.hpp"

#include <algorithm>
#include <iostream>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool stderrEnabled = true;
};

// Created on first use, so logging also works while other files' static objects are still being
// initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

} // namespace

namespace Log {

void Write(LogLevel level, std::string_view message, const Object* context) {
    // The context's name is copied here, so an entry a sink keeps does not depend on the object
    // staying alive.
    LogEntry entry{level, std::string(message), context ? context->name() : std::string()};
    auto& state = State();
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool toStderr;
    {
        std::lock_guard lock(state.mutex);
        // The list is copied so that the lock can be released before the sinks run. The mutex is
        // not recursive: a sink that logs or adds a sink would deadlock if it were still held. The
        // copied pointers also keep a sink alive if another thread removes it meanwhile, though it
        // may then still receive this entry.
        sinks = state.sinks;
        toStderr = state.stderrEnabled;
    }
    if (toStderr) {
        std::string line = std::string("[") + LevelName(level) + "] " + entry.message;
        if (!entry.context.empty()) line += " (" + entry.context + ")";
        // Locked again so that lines from different threads do not mix.
        std::lock_guard lock(state.mutex);
        std::cerr << line << '\n';
    }
    for (auto& sink : sinks)
        sink->Write(entry);
}

void Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().stderrEnabled = enabled;
}

} // namespace Log

// Has its own mutex because Write may run on any logging thread while a test reads the entries.
class LogCapture::Sink : public LogSink {
public:
    void Write(const LogEntry& entry) override {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    }
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
    Log::AddSink(_sink);
}
LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(_sink->mutex);
    return _sink->entries;
}

// The default empty fragment is found in every message, so Count(level) gives all entries of that
// level.
int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_sink->mutex);
    return static_cast<int>(std::count_if(_sink->entries.begin(), _sink->entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_sink->mutex);
    _sink->entries.clear();
}

} // namespace Engine
