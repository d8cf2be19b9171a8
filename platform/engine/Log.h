#pragma once

// The engine's log: three levels, a coloured console sink and any number of extra sinks (tests install a
// capture sink). Safe to call from any thread; sinks are called under one lock, in registration order.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel Level { LogLevel::Info };
    std::string Message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Adds a sink and returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The console sink prints every entry to stderr; tests switch it off to keep their output short.
    static void SetConsoleEnabled(bool enabled);

    // Renders the rich-text colour tags of a message as ANSI colours (for a terminal) or drops them.
    static std::string RenderConsoleText(std::string_view message, bool ansi);
};

// Collects every entry written while it lives. Used by tests to check exact log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state;
    int sinkId { -1 };
};

} // namespace Platform::Engine
