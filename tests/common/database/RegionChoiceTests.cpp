// The regional databases, the remembered region and the probe that picks the read database: all seven
// probed at once on the virtual clock, with injected latencies and failures.

#include "DatabaseTest.h"

#include "common/database/ReadFirestoreRepository.h"
#include "common/database/utility/DatabaseUtils.h"
#include "platform/firebase/firestore/Firestore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Common::Database::Utility;
using Common::Database::ReadFirestoreRepository;
using Platform::Engine::Engine;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::PlayerPrefs;
using Platform::Firebase::Firestore::ErrorCode;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::Firestore;
using Databases = DatabaseUtils::Databases;

namespace {

// The tests read and write these two settings directly, so both names must stay equal to the keys
// the region code uses.
constexpr const char* kRegionKey = "LastKnownRegion";
constexpr const char* kDateKey = "LastKnownRegionSaveDate";

// The stand-in's database id of each region's database.
std::string DatabaseIdOf(DatabaseRegion region)
{
    // Indexed by the region's numeric value, so the order must follow the enumerators: Africa,
    // with value 1, gives "africa". A value outside the seven regions would read past the array,
    // so callers pass real regions only.
    static const char* ids[] = { "(default)", "africa", "unitedstates", "southamerica", "australia", "southasia",
        "asia-northeast" };
    return ids[int(region)];
}

// Same order as the id table above. Region-wide loops and the seeding below walk this list, so a
// new region has to be added in both places.
const std::vector<DatabaseRegion> kAllRegions { DatabaseRegion::Europe, DatabaseRegion::Africa,
    DatabaseRegion::NorthAmerica, DatabaseRegion::SouthAmerica, DatabaseRegion::Australia, DatabaseRegion::SouthAsia,
    DatabaseRegion::NorthEastAsia };

// Today is 5 March 2026, 10:00 UTC.
class RegionTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Set after the base set-up, so that this date stands whatever the base does to the clock.
        // The expected "05-03-2026" texts below depend on it.
        SetUtcNow(Utc(2026, 3, 5, 10, 0));
    }

    // One document in "latency" of every database but those in `without`.
    static void SeedLatency(const std::vector<DatabaseRegion>& without = {})
    {
        // Each write is awaited before the next one starts, so every document is in place when
        // this returns. The tests seed before they inject latencies or faults, which keeps the
        // seeding writes clear of both.
        for (auto region : kAllRegions) {
            if (std::ranges::find(without, region) != without.end()) continue;
            auto write = Firestore::GetInstance(DatabaseIdOf(region))
                             .Collection("latency")
                             .Document("probe")
                             .Set({ { "Region", FieldValue::String(DatabaseIdOf(region)) } });
            Await(write);
        }
    }

    // The fastest region answers in 0.125 s, every other in 1.25 s.
    static void SetLatencies(DatabaseRegion fastest)
    {
        // The default covers all databases and the second call overrides one of them. Both numbers
        // are exact in binary, so the logged times come out as exactly 125ms and 1,250ms.
        Firestore::SetDefaultLatency(1.25);
        Firestore::SetLatency(DatabaseIdOf(fastest), 0.125);
    }

    // Runs a whole start and returns the region that became the shared read database, rather than
    // something asked of the repository. Without a preferred region the choice falls to the
    // remembered region or the probe.
    static DatabaseRegion Create(std::optional<DatabaseRegion> preferred = std::nullopt)
    {
        auto task = ReadFirestoreRepository::CreateAsync(preferred);
        auto repository = Await(task);
        EXPECT_NE(repository, nullptr);
        return Databases::ReadDatabase().Region();
    }

    // Writes the raw texts with no check, so that a test can plant misspelt regions and malformed
    // dates. Without a date the date key is left as it was, not removed.
    static void Remember(const char* region, std::optional<std::string> date)
    {
        PlayerPrefs::SetString(kRegionKey, region);
        if (date) PlayerPrefs::SetString(kDateKey, *date);
    }
    static std::string Setting(const char* key)
    {
        // The marker tells a key that is absent from one that holds an empty text.
        return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key) : "<none>";
    }

    static int ProbeLines(const LogCapture& capture)
    {
        // Counts one line per answered probe: successes and missing documents start with
        // "[PingDatabase]", faults with "Error pinging". The "Fastest db region" line matches
        // neither prefix and is not counted.
        int count = 0;
        for (const auto& entry : capture.Entries())
            if (entry.Message.starts_with("[PingDatabase]") || entry.Message.starts_with("Error pinging")) ++count;
        return count;
    }
};

} // namespace

TEST_F(RegionTest, SevenDatabasesInFanOutOrder)
{
    struct Expected {
        const char* name;
        DatabaseRegion region;
    };
    // The position in this list is part of the expectation, because other fixtures index the
    // available databases by region value. Note that the name "default" belongs to the database id
    // "(default)".
    const std::vector<Expected> expected { { "default", DatabaseRegion::Europe }, { "africa", DatabaseRegion::Africa },
        { "unitedstates", DatabaseRegion::NorthAmerica }, { "southamerica", DatabaseRegion::SouthAmerica },
        { "australia", DatabaseRegion::Australia }, { "southasia", DatabaseRegion::SouthAsia },
        { "asia-northeast", DatabaseRegion::NorthEastAsia } };
    const auto& available = Databases::Available();
    // An assertion rather than an expectation, because the loop below indexes the available
    // databases by the expected count.
    ASSERT_EQ(available.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(available[i].Name(), expected[i].name);
        EXPECT_EQ(available[i].Region(), expected[i].region);
        EXPECT_EQ(available[i].Firestore().DatabaseId(), DatabaseIdOf(expected[i].region));
    }
    // The name is matched to the default database ignoring case.
    EXPECT_EQ(DatabaseModel("DeFaUlT", DatabaseRegion::Europe).Firestore().DatabaseId(), "(default)");
    EXPECT_EQ(Databases::ReadDatabase().Region(), DatabaseRegion::Europe);
    EXPECT_EQ(DatabaseUtils::Collections::Latency, "latency");
    EXPECT_EQ(DatabaseUtils::Collections::MatchesStats, "daily-stats");
    EXPECT_EQ(DatabaseUtils::Collections::TicketsStats, "daily-ticket-stats");
}

TEST_F(RegionTest, SetReadDatabaseRemembersOnlyARealRegionWhenAsked)
{
    // A choice for this run switches the read database but must leave the settings untouched,
    // which the check after the loop confirms for all seven regions at once.
    for (auto region : kAllRegions) {
        Databases::SetReadDatabase(region, Databases::Choice::ThisRun);
        EXPECT_EQ(Databases::ReadDatabase().Region(), region);
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(kRegionKey));

    // 42 is no region, so the choice falls back to Europe and nothing is saved even though
    // remembering was asked for. The loop above ended on NorthEastAsia, so Europe here is a real
    // change and not a leftover.
    Databases::SetReadDatabase(DatabaseRegion(42), Databases::Choice::Remembered);
    EXPECT_EQ(Databases::ReadDatabase().Region(), DatabaseRegion::Europe);
    EXPECT_FALSE(PlayerPrefs::HasKey(kRegionKey));
    EXPECT_FALSE(PlayerPrefs::HasKey(kDateKey));

    // A day of 31 cannot be mistaken for a month, so the expected "31-12-2026" pins the
    // day-month-year order, and one minute before the new year pins the day and year as well.
    SetUtcNow(Utc(2026, 12, 31, 23, 59));
    Databases::SetReadDatabase(DatabaseRegion::SouthAsia, Databases::Choice::Remembered);
    EXPECT_EQ(Databases::ReadDatabase().Name(), "southasia");
    EXPECT_EQ(Setting(kRegionKey), "SouthAsia");
    EXPECT_EQ(Setting(kDateKey), "31-12-2026");
}

// Today is 5 March 2026 (UTC).
TEST_F(RegionTest, RememberedRegionIsValidForSevenDays)
{
    // An empty `expected` means that no region is remembered; `kept` tells whether the settings
    // survive being read.
    struct Case {
        const char* region;
        std::optional<std::string> date;
        std::optional<DatabaseRegion> expected;
        bool kept;
    };
    // From 27 February to 5 March 2026 is 6 days and still valid; from 26 February is 7 days and
    // already expired. A date in the future is accepted. Expired or unreadable entries are deleted
    // by the read itself, and "3" is rejected because a region must be given by name. A region
    // without a date gives nothing but stays stored.
    const std::vector<Case> cases {
        { "Africa", "05-03-2026", DatabaseRegion::Africa, true },
        { "southasia", "27-02-2026", DatabaseRegion::SouthAsia, true },
        { "NORTHEASTASIA", "12-03-2026", DatabaseRegion::NorthEastAsia, true },
        { "Africa", "26-02-2026", std::nullopt, false },
        { "Africa", "01-01-2025", std::nullopt, false },
        { "Africa", "2026-03-05", std::nullopt, false },
        { "Africa", "5-3-2026", std::nullopt, false },
        { "Mars", "05-03-2026", std::nullopt, false },
        { "3", "05-03-2026", std::nullopt, false },
        { "Africa", std::nullopt, std::nullopt, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.date.value_or("<none>"));
        // Needed because Remember leaves an existing date alone: the last case, which has no date,
        // would otherwise see one from an earlier case.
        PlayerPrefs::DeleteAll();
        Remember(c.region, c.date);
        EXPECT_EQ(Databases::LastReadDatabaseRegion(), c.expected);
        EXPECT_EQ(PlayerPrefs::HasKey(kRegionKey), c.kept);
        EXPECT_EQ(PlayerPrefs::HasKey(kDateKey), c.kept && c.date.has_value());
    }
    PlayerPrefs::DeleteAll();
    // The opposite half of the pair: a date without a region gives no region, and the date is left
    // in place.
    PlayerPrefs::SetString(kDateKey, "05-03-2026");
    EXPECT_EQ(Databases::LastReadDatabaseRegion(), std::nullopt);
    EXPECT_EQ(Setting(kDateKey), "05-03-2026");
}

// The first probe to finish decides, whatever its outcome; the others run on and still log.
TEST_F(RegionTest, FirstProbeToFinishDecides)
{
    enum class Outcome { Found, NoLatencyDocument, Fault };
    // `line` is the exact message the fastest probe logs, and `expected` the read database
    // afterwards, which differs from `fastest` when that probe found nothing or failed.
    struct Case {
        DatabaseRegion fastest;
        Outcome outcome;
        DatabaseRegion expected;
        std::string line;
        LogLevel level;
    };
    // Europe is also the fallback, so its Found case is told apart from a fallback by the "Fastest
    // db region" line and the saved settings. In the last two cases six healthy databases would
    // still answer, yet Europe is taken without waiting for them.
    const std::vector<Case> cases {
        { DatabaseRegion::Africa, Outcome::Found, DatabaseRegion::Africa, "[PingDatabase] Africa responded in 125ms.",
            LogLevel::Info },
        { DatabaseRegion::Europe, Outcome::Found, DatabaseRegion::Europe, "[PingDatabase] Europe responded in 125ms.",
            LogLevel::Info },
        { DatabaseRegion::NorthEastAsia, Outcome::Found, DatabaseRegion::NorthEastAsia,
            "[PingDatabase] NorthEastAsia responded in 125ms.", LogLevel::Info },
        { DatabaseRegion::Africa, Outcome::NoLatencyDocument, DatabaseRegion::Europe,
            "[PingDatabase] No documents found in \u201Clatency\u201D on region Africa.", LogLevel::Warning },
        { DatabaseRegion::SouthAmerica, Outcome::Fault, DatabaseRegion::Europe,
            "Error pinging database SouthAmerica: Firestore: southamerica is unreachable", LogLevel::Error },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.line);
        FreshStart(i);
        // In the NoLatencyDocument case the fastest database alone is left unseeded, so its probe
        // succeeds but returns no documents.
        SeedLatency(
            c.outcome == Outcome::NoLatencyDocument ? std::vector { c.fastest } : std::vector<DatabaseRegion> {});
        SetLatencies(c.fastest);
        // Injected after the seeding, since a write to the same database could otherwise run into
        // the fault meant for the probe.
        if (c.outcome == Outcome::Fault)
            Firestore::InjectFault(DatabaseIdOf(c.fastest), ErrorCode::Unavailable, 1,
                "Firestore: " + DatabaseIdOf(c.fastest) + " is unreachable");
        // Capturing starts after the preparation, so the entries compared below come from the
        // start itself.
        LogCapture capture;

        EXPECT_EQ(Create(), c.expected);
        std::string fastestLine =
            "Fastest db region: <color=#00FFFFFF>" + BrimwoodFramework::Utility::EnumToString(c.fastest) + "</color>";
        // The probe's own line comes first; the "Fastest db region" line follows only when a
        // document was found.
        std::vector<Platform::Engine::LogEntry> expectedLog { { c.level, c.line } };
        if (c.outcome == Outcome::Found) expectedLog.push_back({ LogLevel::Info, fastestLine });
        auto log = capture.Entries();
        // The start finishes at 0.125 s while the others need 1.25 s, so there are exactly two
        // entries for Found and one otherwise. The assertion also protects the indexing below.
        ASSERT_EQ(log.size(), expectedLog.size()) << "the slower probes have not answered yet";
        for (std::size_t line = 0; line < log.size(); ++line) {
            EXPECT_EQ(log[line].Level, expectedLog[line].Level);
            EXPECT_EQ(log[line].Message, expectedLog[line].Message);
        }
        // Only a region that really answered is remembered. The Europe fallback is not saved, so a
        // later start would probe again instead of keeping Europe for days.
        if (c.outcome == Outcome::Found) {
            EXPECT_EQ(Setting(kRegionKey), BrimwoodFramework::Utility::EnumToString(c.fastest));
            EXPECT_EQ(Setting(kDateKey), "05-03-2026");
        } else {
            EXPECT_FALSE(PlayerPrefs::HasKey(kRegionKey));
            EXPECT_FALSE(PlayerPrefs::HasKey(kDateKey));
        }

        // The slower answers are due 1.125 s after the first one, so this run takes the clock past
        // all of them.
        Engine::RunFor(2, kFrame);
        // One line from the fastest probe and six from the others, which shows that the losing
        // probes are not cancelled.
        EXPECT_EQ(ProbeLines(capture), 7);
        // Australia is never the fastest in these cases, so it takes 1.25 s in each of them; the
        // message groups thousands with a comma.
        EXPECT_TRUE(capture.Contains("[PingDatabase] Australia responded in 1,250ms."));
        EXPECT_EQ(Databases::ReadDatabase().Region(), c.expected) << "later answers change nothing";
    }
}

// Which way the read database is chosen on a start: a preferred region, a remembered one, or a probe (Africa
// answers first). Today is 5 March 2026 (UTC).
TEST_F(RegionTest, StartUsesPreferredThenRememberedThenProbedRegion)
{
    // `regionAfter` and `dateAfter` are the settings once the start is over, which shows whether
    // the start rewrote them or left them alone.
    struct Case {
        const char* name;
        std::optional<DatabaseRegion> preferred;
        std::optional<std::string> region;
        std::optional<std::string> date;
        DatabaseRegion expected;
        bool probed;
        std::string regionAfter;
        std::string dateAfter;
    };
    // A probe replaces both settings, while a valid remembered region is used without being
    // rewritten: "southasia" stays in lower case and the date is not renewed. The preferred case
    // carries a long expired date on purpose: reading the remembered region would have deleted it,
    // so its survival shows that the settings were not consulted.
    const std::vector<Case> cases {
        { "fresh install", std::nullopt, std::nullopt, std::nullopt, DatabaseRegion::Africa, true, "Africa",
            "05-03-2026" },
        { "remembered 6 days ago", std::nullopt, "Australia", "27-02-2026", DatabaseRegion::Australia, false,
            "Australia", "27-02-2026" },
        { "remembered in lower case", std::nullopt, "southasia", "05-03-2026", DatabaseRegion::SouthAsia, false,
            "southasia", "05-03-2026" },
        { "remembered 7 days ago", std::nullopt, "Australia", "26-02-2026", DatabaseRegion::Africa, true, "Africa",
            "05-03-2026" },
        { "unreadable date", std::nullopt, "Australia", "2026-03-05", DatabaseRegion::Africa, true, "Africa",
            "05-03-2026" },
        { "only the region", std::nullopt, "Australia", std::nullopt, DatabaseRegion::Africa, true, "Africa",
            "05-03-2026" },
        { "preferred", DatabaseRegion::NorthAmerica, "Australia", "01-01-2020", DatabaseRegion::NorthAmerica, false,
            "Australia", "01-01-2020" },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        FreshStart(i);
        SeedLatency();
        SetLatencies(DatabaseRegion::Africa);
        if (c.region) Remember(c.region->c_str(), c.date);
        LogCapture capture;

        EXPECT_EQ(Create(c.preferred), c.expected);
        // Compared with zero and not with seven, because at this point the slower probes have not
        // answered yet.
        EXPECT_EQ(ProbeLines(capture) > 0, c.probed);
        EXPECT_EQ(Setting(kRegionKey), c.regionAfter);
        EXPECT_EQ(Setting(kDateKey), c.dateAfter);
    }
}
