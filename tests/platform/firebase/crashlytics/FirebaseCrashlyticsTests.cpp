/*
 * Ends child processes with an uncaught exception and inspects the crash reports left on disk. The
 * EXPECT_DEATH statement runs in a child, so switching reporting on there leaves the parent's
 * setting alone, while the report file in the temporary home can be read by both.
 */
#include "platform/firebase/crashlytics/FirebaseCrashlytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempHome.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using Platform::Firebase::Crashlytics::FirebaseCrashlytics;

namespace {

class CrashlyticsTest : public EngineFixture {
protected:
    // The error_code overload turns a missing crash folder into an empty range instead of an
    // exception, so no reports gives an empty list.
    std::vector<std::filesystem::path> Reports() const
    {
        std::vector<std::filesystem::path> found;
        std::error_code ignored;
        for (auto& entry : std::filesystem::directory_iterator(home.Root() + "/client/crashes", ignored))
            found.push_back(entry.path());
        return found;
    }

    ZentorTests::TempHome home;
};

[[noreturn]] void ThrowUncaught() noexcept(false) { throw std::runtime_error("boom at start-up"); }

void EndWithUncaughtException() noexcept
{
    // Escaping a noexcept function ends the process through std::terminate with the exception in flight.
    ThrowUncaught();
}

} // namespace

TEST_F(CrashlyticsTest, AnUncaughtExceptionLeavesAFatalReportBeforeTheProcessEnds)
{
    // The empty pattern matches whatever the child prints; only its death and the report count.
    EXPECT_DEATH(
        {
            FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(true);
            EndWithUncaughtException();
        },
        "");

    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].filename().string().rfind("crash-", 0), 0u);
    std::ifstream file(reports[0]);
    auto report = nlohmann::json::parse(file);
    EXPECT_EQ(report["fatal"], true);
    EXPECT_EQ(report["exception"], "std::runtime_error");
    EXPECT_EQ(report["message"], "boom at start-up");
}

TEST_F(CrashlyticsTest, WithReportingOffNoReportIsWritten)
{
    EXPECT_DEATH(
        {
            FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(true);
            FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(false);
            EndWithUncaughtException();
        },
        "");
    EXPECT_TRUE(Reports().empty());
    // Reads the parent's own setting, which the calls in the child did not touch.
    EXPECT_FALSE(FirebaseCrashlytics::ReportUncaughtExceptionsAsFatal());
}
