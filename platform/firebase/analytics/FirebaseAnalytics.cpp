/*
 * Turns each logged event into one JSON line in a file and one readable line in the engine's log.
 * Both LogEvent overloads end in record, which goes through the scripted failure, the collection
 * switch and the name check, in that order, before it builds or writes anything. The settings and
 * the scripted failure share one process-wide state, which the engine's reset puts back to its
 * defaults. Consent is kept there to be read back; it does not decide whether an event is written.
 */
#include "platform/firebase/analytics/FirebaseAnalytics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace Platform::Firebase::Analytics {

using Platform::Engine::Log;

namespace {

struct State {
    bool collectionEnabled { true };
    std::map<ConsentType, ConsentStatus> consent;
    std::optional<std::string> failNext;
};

State& state()
{
    static State instance;
    // Being a static, the hook is registered once, on first use. The reset assigns a fresh State
    // to the same object, so references to it stay valid.
    static const int resetHook = Platform::Engine::Engine::OnReset([] { state() = State {}; });
    (void)resetHook;
    return instance;
}

void throwIfScripted()
{
    // The exchange empties failNext before the throw, so one scripted message fails exactly one
    // call.
    if (auto message = std::exchange(state().failNext, std::nullopt)) throw std::runtime_error(*message);
}

std::string isoNow()
{
    using namespace std::chrono;
    auto now = Platform::Engine::Time::UtcNow();
    // Cutting to whole seconds leaves the milliseconds as the remainder: 10:00:00.250 gives
    // 10:00:00 and 250, printed as "10:00:00.250Z".
    auto seconds = time_point_cast<std::chrono::seconds>(now);
    auto millis = duration_cast<milliseconds>(now - seconds).count();
    std::time_t t = system_clock::to_time_t(seconds);
    std::tm tm {};
    gmtime_r(&t, &tm);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
        tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, int(millis));
    return text;
}

nlohmann::ordered_json parameterJson(const Parameter& parameter)
{
    // The ordered JSON type keeps insertion order, so "name" is written ahead of the value's key.
    nlohmann::ordered_json entry { { "name", parameter.Name() } };
    std::visit(
        [&entry](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>)
                entry["string"] = value;
            else if constexpr (std::is_same_v<V, std::int64_t>)
                entry["int"] = value;
            else
                entry["double"] = value;
        },
        parameter.GetValue());
    return entry;
}

// Appends one whole line. A previous line cut short (no final newline) gets its newline first, so this line
// stays readable.
void appendLine(const std::string& path, std::string line)
{
    // A failure here needs no report of its own: without the folder the open below fails and
    // warns.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Warning(std::string("Analytics: cannot open the event log: ") + std::strerror(errno));
        return;
    }
    // Starts as a newline so that an empty or unreadable file gets no extra line break. If the
    // file ends in a cut-off line such as {"time":"20, the last byte read is 0 and the new line is
    // given a leading newline.
    char last = '\n';
    int reader = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader >= 0) {
        off_t size = ::lseek(reader, 0, SEEK_END);
        if (size > 0 && ::pread(reader, &last, 1, size - 1) != 1) last = '\n';
        ::close(reader);
    }
    if (last != '\n') line.insert(line.begin(), '\n');
    line.push_back('\n');
    // The line and its newlines go out in one call, and O_APPEND places them at the file's current
    // end.
    ssize_t written = ::write(fd, line.data(), line.size());
    if (written != ssize_t(line.size()))
        Log::Warning(std::string("Analytics: cannot write the event log: ") +
            (written < 0 ? std::strerror(errno) : "short write"));
    ::close(fd);
}

void record(std::string_view name, const std::vector<Parameter>& parameters)
{
    // Comes before the collection check, so a scripted failure is thrown even while collection is
    // disabled.
    throwIfScripted();
    if (!state().collectionEnabled) return;
    if (!FirebaseAnalytics::IsValidEventName(name)) {
        Log::Warning("Analytics: event name '" + std::string(name) + "' is not valid; the event was dropped.");
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::string summary;
    for (const auto& parameter : parameters) {
        list.push_back(parameterJson(parameter));
        // Builds text such as MatchId: "m1", Stars: 5 for the engine's log; the separator is left
        // out before the first entry.
        summary += (summary.empty() ? "" : ", ") + parameter.Name() + ": " + parameter.ToString();
    }
    nlohmann::ordered_json line { { "time", isoNow() }, { "event", std::string(name) },
        { "parameters", std::move(list) } };
    // The compact dump escapes line breaks inside texts, which keeps an event on one line. The
    // replace handler substitutes invalid UTF-8, where the default handler would throw.
    appendLine(FirebaseAnalytics::EventLogPath(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Reached even when appendLine could only warn, so the event still shows in the engine's log.
    Log::Info("Analytics event " + std::string(name) + (summary.empty() ? "" : " (" + summary + ")"));
}

} // namespace

std::string_view ConsentTypeName(ConsentType type)
{
    switch (type) {
    case ConsentType::AdStorage:
        return "AdStorage";
    case ConsentType::AnalyticsStorage:
        return "AnalyticsStorage";
    case ConsentType::AdUserData:
        return "AdUserData";
    case ConsentType::AdPersonalization:
        return "AdPersonalization";
    }
    return "AdStorage";
}

void FirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent)
{
    throwIfScripted();
    for (auto [type, status] : consent) state().consent[type] = status;
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    throwIfScripted();
    state().collectionEnabled = enabled;
}

void FirebaseAnalytics::LogEvent(std::string_view name) { record(name, {}); }

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters)
{
    record(name, parameters);
}

bool FirebaseAnalytics::IsCollectionEnabled() { return state().collectionEnabled; }

std::optional<ConsentStatus> FirebaseAnalytics::GetConsent(ConsentType type)
{
    auto it = state().consent.find(type);
    if (it == state().consent.end()) return std::nullopt;
    return it->second;
}

std::string FirebaseAnalytics::EventLogPath()
{
    return Platform::Engine::Application::persistentDataPath() + "/analytics.jsonl";
}

bool FirebaseAnalytics::IsValidEventName(std::string_view name)
{
    // The cast matters because isalpha is undefined for negative char values, which bytes above
    // 127 can be.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name.front()))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    // The substr is clamped to the name's length, so short names need no extra check. The match is
    // case-sensitive and includes the underscore: "ga_start" is refused, "game_start" passes
    // because it begins with "gam".
    for (std::string_view reserved : { "firebase_", "google_", "ga_" })
        if (name.substr(0, reserved.size()) == reserved) return false;
    return true;
}

void FirebaseAnalytics::FailNextCall(std::string message) { state().failNext = std::move(message); }

} // namespace Platform::Firebase::Analytics
