/*
 * Sends each log entry to stderr and to the registered sinks, all under the mutex of one shared
 * registry. The console gets a rendered text, while sinks get the message with its colour tags
 * intact. LogCapture is itself a sink: it adds itself on construction, gathers entries in a state
 * with its own mutex, and removes itself on destruction.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace Platform::Engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId { 1 };
    bool console { true };
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// The views cover whole string literals, so they end in a null character; Write relies on that
// when it prints data() with %s.
std::string_view LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message)
{
    LogEntry entry { level, std::string(message) };
    auto& reg = registry();
    // Held until the last sink returns. The mutex is not recursive, so a sink must not log, add or
    // remove sinks, or switch the console.
    std::lock_guard lock(reg.mutex);
    if (reg.console) {
        // Asked once per process; escape codes are left out when stderr is a pipe or a file.
        static const bool tty = isatty(fileno(stderr)) == 1;
        const char* prefix = "";
        const char* suffix = "";
        if (tty && level == LogLevel::Warning) {
            prefix = "\x1b[33m";
            suffix = "\x1b[0m";
        }
        if (tty && level == LogLevel::Error) {
            prefix = "\x1b[31m";
            suffix = "\x1b[0m";
        }
        std::string text = RenderConsoleText(entry.Message, tty);
        std::fprintf(stderr, "%s[%s] %s%s\n", prefix, LogLevelName(level).data(), text.c_str(), suffix);
    }
    for (auto& [id, sink] : reg.sinks) sink(entry);
}

int Log::AddSink(Sink sink)
{
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    int id = reg.nextId++;
    reg.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id)
{
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    std::erase_if(reg.sinks, [id](auto& pair) { return pair.first == id; });
}

void Log::SetConsoleEnabled(bool enabled)
{
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    reg.console = enabled;
}

// Scans from left to right and copies whatever is not a complete, valid tag unchanged. With `ansi`
// set, "<color=#ff8000>" gives r = 15 * 16 + 15 = 255, g = 8 * 16 + 0 = 128 and b = 0, so
// "38;2;255;128;0" goes into the escape code. Of eight digits the last two are checked but not
// used.
std::string Log::RenderConsoleText(std::string_view message, bool ansi)
{
    std::string out;
    out.reserve(message.size());
    size_t i = 0;
    while (i < message.size()) {
        if (message.substr(i, 8) == "<color=#") {
            size_t close = message.find('>', i);
            if (close != std::string_view::npos) {
                // The opening prefix contains no '>', so `close` is at least i + 8 and the length
                // cannot wrap below zero.
                std::string_view hex = message.substr(i + 8, close - i - 8);
                if ((hex.size() == 6 || hex.size() == 8) &&
                    std::all_of(hex.begin(), hex.end(), [](char c) { return hexValue(c) >= 0; })) {
                    if (ansi) {
                        int r = hexValue(hex[0]) * 16 + hexValue(hex[1]);
                        int g = hexValue(hex[2]) * 16 + hexValue(hex[3]);
                        int b = hexValue(hex[4]) * 16 + hexValue(hex[5]);
                        out +=
                            "\x1b[38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) + "m";
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        if (message.substr(i, 8) == "</color>") {
            if (ansi) out += "\x1b[39m";
            i += 8;
            continue;
        }
        out += message[i++];
    }
    return out;
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture()
    : state(std::make_shared<State>())
{
    // The sink holds its own reference to the state rather than `this`, so the entries live as
    // long as either needs them.
    auto shared = state;
    sinkId = Log::AddSink([shared](const LogEntry& entry) {
        std::lock_guard lock(shared->mutex);
        shared->entries.push_back(entry);
    });
}

// RemoveSink waits for the registry's mutex, so a write in progress on another thread has finished
// with this sink before the destructor returns.
LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

std::vector<LogEntry> LogCapture::Entries() const
{
    std::lock_guard lock(state->mutex);
    return state->entries;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const
{
    std::vector<std::string> out;
    // Entries returns a copy, so the loop runs without the lock and entries logged meanwhile are
    // not seen.
    for (auto& entry : Entries())
        if (entry.Level == level) out.push_back(entry.Message);
    return out;
}

bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }

int LogCapture::Count(std::string_view message) const
{
    int count = 0;
    for (auto& entry : Entries())
        if (entry.Message == message) ++count;
    return count;
}

void LogCapture::Clear()
{
    std::lock_guard lock(state->mutex);
    state->entries.clear();
}

} // namespace Platform::Engine
