/*
 * Checks that recorded answers can be moved to another day: first the dates in file names, then
 * dates and Unix times inside JSON bodies, then a whole folder copied into a cache under the new
 * day's name. The last test serves such a copy from a second replay and compares it with the
 * untouched recording through the same kind of client. Shifts are whole days, so clock times and
 * offsets stay as recorded.
 */
#include "admin/providers/replay/ReplayRedating.h"
#include "admin/providers/dashboard/DashboardSportsApi.h"
#include "admin/providers/replay/ProviderReplay.h"
#include "platform/engine/FileUtil.h"
#include "tests/admin/providers/ProviderFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace ZentorTests;
using namespace AdminApp::Controller::ExternalApis;
using Common::Dtos::SportType;

namespace {

constexpr date::year_month_day Ymd(int y, unsigned m, unsigned d) { return { date::year { y }, date::month { m }, date::day { d } }; }

TEST(ReplayRedatingTest, FileNamesMoveTheirDatesAcrossMonthAndYearEnds)
{
    // 296 days from 9 March 2026 is 30 December, and 300 is 3 January 2027. Dates move with and
    // without dashes, and the rest of the name stays. A name without a date, or with an impossible
    // one such as month 13, comes back as it was.
    struct Case {
        const char* name;
        int days;
        const char* expected;
    } cases[] = {
        { "date=2026-03-09.json", 296, "date=2026-12-30.json" },
        { "date=2026-03-09&page=2.json.meta", 300, "date=2027-01-03&page=2.json.meta" },
        { "day=20260307&page=1&sport_id=92.json", -7, "day=20260228&page=1&sport_id=92.json" },
        { "day=20240228.json", 1, "day=20240229.json" },
        { "_default.json", 40, "_default.json" },
        { "date=tomorrow.json", 3, "date=tomorrow.json" },
        { "date=2026-13-01.json", 3, "date=2026-13-01.json" },
    };
    for (const auto& c : cases) EXPECT_EQ(ShiftNameDates(c.name, c.days), c.expected) << c.name;
}

// A body that is not rewritten comes back byte for byte. The last of the three bodies at the end
// is well-formed JSON, but nested 100 levels deep, and is left alone too.
TEST(ReplayRedatingTest, BodiesMoveDatesAndUnixTimesAndKeepEverythingElse)
{
    // Both Unix times move by 2 * 86400 = 172800 seconds: 1773072000, which is 16:00 UTC on 9
    // March, becomes 1773244800. The id 2026030912 looks like a date but has to stay.
    auto shifted = nlohmann::json::parse(ShiftJsonDates(R"({
        "fixture": { "date": "2026-03-09T18:00:00+02:00", "timestamp": 1773072000, "timezone": "UTC" },
        "time": "1772874000", "games": [ { "date": "2026-03-09", "time": "17:00", "timestamp": 0 } ],
        "logo": "${REPLAY_BASE_URL}/logos/33.png", "note": "tomorrow evening", "id": 2026030912 })",
        2));
    EXPECT_EQ(shifted["fixture"]["date"], "2026-03-11T18:00:00+02:00");
    EXPECT_EQ(shifted["fixture"]["timestamp"], 1773072000 + 2 * 86400);
    EXPECT_EQ(shifted["time"], std::to_string(1772874000 + 2 * 86400)) << "digit strings stay strings";
    EXPECT_EQ(shifted["games"][0]["date"], "2026-03-11");
    EXPECT_EQ(shifted["games"][0]["time"], "17:00") << "a clock time is no Unix time";
    EXPECT_EQ(shifted["games"][0]["timestamp"], 0) << "a missing time stays missing";
    EXPECT_EQ(shifted["logo"], "${REPLAY_BASE_URL}/logos/33.png");
    EXPECT_EQ(shifted["note"], "tomorrow evening");
    EXPECT_EQ(shifted["id"], 2026030912) << "only the time keys hold Unix times";

    // Recordings of broken answers stay broken.
    for (std::string body : { std::string("{\"response\": [ {\"date\": \"2026-03-09\""), std::string("not json"),
             std::string(100, '[') + "\"2026-03-09\"" + std::string(100, ']') })
        EXPECT_EQ(ShiftJsonDates(body, 5), body);
}

TEST(ReplayRedatingTest, TheCopyIsMadeOncePerDayAndReplacesOlderDays)
{
    TempHome home;
    const std::string source = home.Root() + "/recorded", cache = home.Root() + "/cache";
    home.Write(source + "/stats/football/fixtures/date=2026-03-07.json", R"({"response":[{"date":"2026-03-07"}]})");
    home.Write(source + "/stats/football/fixtures/date=2026-03-07.json.meta", "delay-ms 10\n");
    home.Write(source + "/logos/33.png", std::string("\x89PNG\r\n\x1a\n", 8));

    // The recording's 7 March becomes 30 December, 298 days later, in the body and in the names of
    // both the answer and its .meta file, whose content is copied unchanged.
    auto made = RedatedReplayCopy(source, cache, Ymd(2026, 12, 30));
    ASSERT_TRUE(made.IsSuccess()) << made.FirstError().MessageText();
    EXPECT_EQ(made.Value(), cache + "/2026-12-30");
    auto body = Platform::Engine::ReadFile(made.Value() + "/stats/football/fixtures/date=2026-12-30.json");
    ASSERT_TRUE(body);
    EXPECT_EQ(nlohmann::json::parse(*body)["response"][0]["date"], "2026-12-30");
    EXPECT_EQ(Platform::Engine::ReadFile(made.Value() + "/stats/football/fixtures/date=2026-12-30.json.meta"), "delay-ms 10\n");
    EXPECT_EQ(Platform::Engine::ReadFile(made.Value() + "/logos/33.png")->size(), 8u);

    // The same day again reads the folder as it is; the next day replaces it.
    home.Write(made.Value() + "/marker", "kept");
    // The marker is not part of the source, so it would be lost if the folder were built again.
    EXPECT_EQ(RedatedReplayCopy(source, cache, Ymd(2026, 12, 30)).Value(), made.Value());
    EXPECT_TRUE(std::filesystem::exists(made.Value() + "/marker"));
    auto next = RedatedReplayCopy(source, cache, Ymd(2026, 12, 31));
    ASSERT_TRUE(next.IsSuccess());
    EXPECT_TRUE(std::filesystem::exists(next.Value() + "/stats/football/fixtures/date=2026-12-31.json"));
    EXPECT_FALSE(std::filesystem::exists(made.Value()));

    // The folder for 30 December was just removed, so this call cannot be answered from the cache
    // and has to look at the missing source.
    auto missing = RedatedReplayCopy(home.Root() + "/nothing", cache, Ymd(2026, 12, 30));
    ASSERT_TRUE(missing.IsFailure());
    EXPECT_EQ(missing.FirstError().TitleText(), "Replay data unavailable.");
}

class RedatedReplayTest : public ProviderFixture { };

// The anchor day's recorded football fixtures come back as today's, through the provider's own client.
TEST_F(RedatedReplayTest, TodaysFootballIsTheAnchorDaysRecording)
{
    auto copy = RedatedReplayCopy(ProviderReplay::DefaultRoot(), home.Root() + "/replay", Ymd(2026, 12, 30));
    ASSERT_TRUE(copy.IsSuccess()) << copy.FirstError().MessageText();
    ProviderReplay redated(copy.Value());
    ASSERT_TRUE(redated.IsRunning());
    DashboardApi::DashboardSportsApi api(redated.Settings());

    // The client is a temporary that lives to the end of this expression. Run waits for the task
    // inside it, so the download ends before the client does.
    auto recorded = Run(DashboardApi::DashboardSportsApi(replay->Settings())
                            .GetLiveMatchesAsync(SportType::Football, Day(2026, 3, 7), false, {}));
    auto today = Run(api.GetLiveMatchesAsync(SportType::Football, Day(2026, 12, 30), false, {}));
    ASSERT_TRUE(recorded.IsSuccess() && today.IsSuccess()) << today.FirstError().MessageText();
    ASSERT_FALSE(today.Value().empty());
    // Entries are compared by position, so the sizes have to match before the loop indexes both
    // lists. Moving the dates must also leave the order of the matches as it was.
    ASSERT_EQ(today.Value().size(), recorded.Value().size());
    for (std::size_t i = 0; i < today.Value().size(); ++i) {
        EXPECT_EQ(today.Value()[i]->MatchId(), recorded.Value()[i]->MatchId());
        EXPECT_EQ(today.Value()[i]->LocalDateTime().Date(), Day(2026, 12, 30)) << today.Value()[i]->MatchId();
    }
}

} // namespace
