#pragma once

// Firebase Analytics, local stand-in. Logged events go to the app's event log, one JSON object per line in
// "<persistent data folder>/analytics.jsonl", and to the engine's log:
//
//   {"time":"2025-05-01T10:00:00.000Z","event":"MatchClicked","parameters":[{"name":"MatchId","string":"m1"},
//    {"name":"Stars","int":5},{"name":"Rate","double":2.5}]}
//
// The key beside each parameter's name says its kind, so a reader can tell the text "5" from the integer 5.
// Lines are appended, each in one write; a line cut short by a crash is left alone and the next line starts
// on a line of its own, so readers skip at most that one damaged line.
//
// Collection starts enabled, as on a fresh install; while it is disabled events are dropped. Consent is
// recorded as set. Event names follow the backend's rule (1 to 40 letters, digits and underscores, starting
// with a letter, no reserved prefix); an event with another name is dropped with a warning. Main thread
// only.

#include "platform/firebase/analytics/Parameter.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Firebase::Analytics {

enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

std::string_view ConsentTypeName(ConsentType type);

class FirebaseAnalytics {
public:
    // Settings ---------------------------------------------------------------------------------------------
    // Sets the given consent types; the others keep their state.
    static void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);
    static void SetAnalyticsCollectionEnabled(bool enabled);

    // Events -----------------------------------------------------------------------------------------------
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    // State (tests, settings screens) -------------------------------------------------------------------
    static bool IsCollectionEnabled();
    // Nothing until the type was set.
    static std::optional<ConsentStatus> GetConsent(ConsentType type);
    static std::string EventLogPath();
    // Whether a name passes the backend's rule.
    static bool IsValidEventName(std::string_view name);

    // Fault injection: the next call of any operation above throws std::runtime_error with `message`
    // instead of acting. The engine's reset clears it and the settings.
    static void FailNextCall(std::string message);
};

} // namespace Platform::Firebase::Analytics
