#include "framework/utility/Iso8601.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace BrimwoodFramework::Utility::TimeUtils;

namespace {

// The process zone for one test; the tests otherwise run in UTC.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone)
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneGuard()
    {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
};

} // namespace

TEST(Iso8601Test, ReadsTheFormsServicesWriteAndRefusesTheRest)
{
    struct Case {
        const char* text;
        bool zoned;
        const char* local; // in Europe/Bucharest, "" when refused
    };
    ZoneGuard zone("Europe/Bucharest");
    for (const Case& c : std::initializer_list<Case> {
             { "2026-03-07T18:45:00+00:00", true, "2026-03-07T20:45:00" },
             { "2026-03-07T18:45:00Z", true, "2026-03-07T20:45:00" },
             { "2026-03-07T18:45:00.250-0330", true, "2026-03-08T00:15:00" },
             { "2026-03-07 18:45", false, "2026-03-07T18:45:00" },
             { "2026-03-07", false, "2026-03-07T00:00:00" },
             { "2026-02-30T10:00:00Z", false, "" },
             { "07/03/2026", false, "" },
             { "2026-03-07T18:45:00+", false, "" },
             { "2026-03-07T18:45:00+02:00junk", false, "" },
             { "", false, "" },
         }) {
        auto parsed = Iso8601::TryParse(c.text);
        if (*c.local == '\0') {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Offset.has_value(), c.zoned) << c.text;
        EXPECT_EQ(parsed->ToLocalWhenZoned().ToString("yyyy-MM-ddTHH:mm:ss"), c.local) << c.text;
    }
}

TEST(Iso8601Test, WritesLocalTimeWithTheZonesOffsetOfThatDay)
{
    ZoneGuard zone("Europe/Bucharest");
    EXPECT_EQ(Iso8601::FormatLocalWithOffset(DateTime(2026, 1, 10, 12, 0, 0, DateTimeKind::Local)),
        "2026-01-10T12:00:00+02:00");
    EXPECT_EQ(Iso8601::FormatLocalWithOffset(DateTime(2026, 7, 10, 9, 0, 0, DateTimeKind::Utc)),
        "2026-07-10T12:00:00+03:00");
}
