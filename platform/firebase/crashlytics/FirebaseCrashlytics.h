#pragma once

// Firebase Crashlytics, local stand-in. With uncaught exceptions reported as fatal, an exception that ends
// the process (std::terminate with an exception in flight) leaves a crash report in
// "<persistent data folder>/crashes/crash-<UTC time>-<process id>.json" and an error line in the log
// before the process ends as it would have anyway:
//
//   {"fatal":true,"time":"2025-05-01T10:00:00Z","exception":"std::runtime_error","message":"boom"}
//
// The terminate hook is installed the first time reporting is switched on and stays; switching reporting
// off makes it pass straight through to the previous handler. Reports are written whole or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Firebase::Crashlytics {

class FirebaseCrashlytics {
public:
    static void SetReportUncaughtExceptionsAsFatal(bool enabled);
    static bool ReportUncaughtExceptionsAsFatal();

    // Where reports go; fixed when reporting is switched on.
    static std::string CrashReportFolder();
    // Writes one report and returns its path, or nothing when it could not be written. Used by the
    // terminate hook; callable from any thread.
    static std::optional<std::string> WriteCrashReport(std::string_view exceptionType, std::string_view message);
};

} // namespace Platform::Firebase::Crashlytics
