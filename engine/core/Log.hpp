#pragma once
// The engine log: info, warning and error messages with an optional context object, written to sinks.
// Thread-safe, so jobs may log; the stderr sink is installed by default and a LogCapture records for tests.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context; // name of the context object, empty without one
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

namespace Log {
void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);
void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

void AddSink(std::shared_ptr<LogSink> sink);
void RemoveSink(const std::shared_ptr<LogSink>& sink);
// Turns the default stderr sink on or off (headless runs that print their own report turn it off).
void SetStderrEnabled(bool enabled);
} // namespace Log

// Records every entry while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Number of entries of the level whose message contains the fragment.
    int Count(LogLevel level, std::string_view fragment = {}) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

} // namespace Engine
