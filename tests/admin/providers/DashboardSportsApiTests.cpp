/*
 * Checks the DashboardSportsApi client against the fixture's replay object, for football with its
 * pages and logos and for six further sports. Get runs one day's request to its end, and the tests
 * then compare match ids, logged requests, log lines and the day's cache file. A plain call reads
 * that file first and goes to the network if it is absent or unusable, whereas a forced call
 * downloads again. The order of calls inside a test therefore matters, since a day that succeeded
 * once is later answered from disk. The last test maps country codes without the fixture.
 */
#include "admin/providers/dashboard/DashboardSportsApi.h"

#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/providers/dashboard/DashboardApiResponses.h"
#include "platform/engine/FileUtil.h"
#include "tests/admin/providers/ProviderFixture.h"

using namespace ZentorTests;
using AdminApp::Controller::ExternalApis::DashboardApi::DashboardSportsApi;
using AdminApp::Controller::LocalMemory::LocalMemoryUtils;
using Common::Dtos::SportType;
using Platform::Engine::LogLevel;

namespace {

// Holds a client built from the replay settings. GoogleTest creates the fixture anew for each
// test, so a changed client cannot leak into the next one.
class DashboardSportsApiTest : public ProviderFixture {
protected:
    void SetUp() override
    {
        // Has to come before the client is built, which reads its settings through replay.
        ProviderFixture::SetUp();
        api = std::make_unique<DashboardSportsApi>(replay->Settings());
    }

    // Waits for the asynchronous call and returns its result. Passing a client in "with" swaps the
    // settings, such as key or time limit, while the cache files stay shared with api; null means
    // api.
    AdminApp::Controller::ExternalApis::Abstractions::MatchListResult Get(
        SportType sport, DateTime day, bool force = false, DashboardSportsApi* with = nullptr)
    {
        return Run((with ? with : api.get())->GetLiveMatchesAsync(sport, day, force, {}));
    }

    // Compares by MatchId, as Id differs between two reads of the same day.
    static std::vector<std::string> MatchIds(const AdminApp::Controller::ExternalApis::Abstractions::MatchList& matches)
    {
        std::vector<std::string> ids;
        for (auto& match : matches) ids.push_back(match->MatchId());
        return ids;
    }

    std::unique_ptr<DashboardSportsApi> api;
};

} // namespace

TEST_F(DashboardSportsApiTest, FootballGathersEveryPageIntoOneCacheFileAndReadsItBeforeTheNetwork)
{
    auto first = Get(SportType::Football, Day(2026, 3, 7));
    ASSERT_TRUE(first.IsSuccess()) << first.FirstError().TitleText();
    EXPECT_EQ(MatchIds(first.Value()), (std::vector<std::string> { "1001", "1002", "1003", "1004" }));
    // The list is compared unsorted, so the pages must be asked one after the other. The first
    // request carries no page parameter; pages 2 and 3 follow from what the provider reports.
    EXPECT_EQ(Requests(),
        (std::vector<std::string> { "GET /stats/football/fixtures?date=2026-03-07&timezone=Europe/Bucharest",
            "GET /stats/football/fixtures?date=2026-03-07&page=2&timezone=Europe/Bucharest",
            "GET /stats/football/fixtures?date=2026-03-07&page=3&timezone=Europe/Bucharest" }))
        << "the replay logs parameters sorted by name";
    // A null entry and a fixture without goals fail the validity rule.
    EXPECT_TRUE(log.Contains("Found 4 filtered Football matches from a total of 6."));
    // All three pages end up in this single file, named by sport and day.
    std::string file = LocalMemoryUtils::LiveMatchesFile(SportType::Football, Day(2026, 3, 7));
    EXPECT_TRUE(log.Contains("Football matches saved successfully to " + file));

    auto& match = *first.Value()[0];
    EXPECT_EQ(match.LocalDateTime(), DateTime(2026, 3, 7, 15, 0, 0)); // 17:00 in Bucharest, the tests run in UTC
    EXPECT_EQ(match.Competition()->Name(), "Premier League");
    EXPECT_EQ(match.Competition()->CountryCode(), "GB");
    EXPECT_EQ(match.TeamOne()->Id(), "33");
    EXPECT_EQ(match.TeamOne()->Score(), 2);
    EXPECT_EQ(first.Value()[1]->Competition()->CountryCode(), "RO");
    // "World" is not a country: the code stays empty and the name is kept as the region.
    EXPECT_EQ(first.Value()[2]->Competition()->CountryCode(), std::nullopt);
    EXPECT_EQ(first.Value()[2]->Competition()->Region(), "World");
    // Logos of the teams named, stored once each under their URL's file name.
    EXPECT_TRUE(Exists(LocalMemoryUtils::ImagesFolder(SportType::Football) + "/33.png"));
    EXPECT_TRUE(Exists(LocalMemoryUtils::ImagesFolder(SportType::Football) + "/44.png"));
    EXPECT_EQ(Requests("/logos/football/40.png").size(), 1u) << "a team named twice is downloaded once";
    // Four matches name eight teams, one of them twice, which leaves seven downloads. The plain
    // Requests() above equals the three fixture requests, so logo downloads have to be looked up
    // by path.
    EXPECT_EQ(Requests("/logos/").size(), 7u);

    ClearRequests();
    auto cached = Get(SportType::Football, Day(2026, 3, 7));
    ASSERT_TRUE(cached.IsSuccess());
    EXPECT_EQ(Requests().size(), 0u);
    EXPECT_EQ(MatchIds(cached.Value()), MatchIds(first.Value()));
    // The cached day is converted again: Id is new, while MatchId and start time are the same.
    EXPECT_NE(cached.Value()[0]->Id(), first.Value()[0]->Id());
    EXPECT_EQ(cached.Value()[0]->LocalDateTime(), match.LocalDateTime());

    auto forced = Get(SportType::Football, Day(2026, 3, 7), true);
    ASSERT_TRUE(forced.IsSuccess());
    // The file exists by now, yet force asks all three pages again.
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(DashboardSportsApiTest, FootballPagingEndsOnEveryProviderAnswer)
{
    auto single = Get(SportType::Football, Day(2026, 3, 8));
    ASSERT_TRUE(single.IsSuccess());
    EXPECT_EQ(Requests().size(), 1u) << "no paging block, one request";

    ClearRequests();
    auto repeated = Get(SportType::Football, Day(2026, 3, 9));
    ASSERT_TRUE(repeated.IsSuccess());
    // Page 2 brings the content of page 1 again. That ends the loop after two requests, whatever
    // number of pages the provider claims.
    EXPECT_EQ(Requests().size(), 2u) << "a provider that ignores the page parameter is not asked for ever";
    EXPECT_EQ(MatchIds(repeated.Value()), std::vector<std::string> { "1201" }) << "the repeated page is not gathered";
    EXPECT_TRUE(log.Contains("Dashboard API repeated page 1 of Football; no further pages are asked."));

    ClearRequests();
    auto limited = Get(SportType::Football, Day(2026, 3, 10));
    ASSERT_TRUE(limited.IsFailure());
    EXPECT_EQ(limited.FirstError().TitleText(), "API returned an error code: TooManyRequests");
    // Page 1 succeeded and page 2 was refused. The refused page is not tried again, and the
    // matches already gathered are not returned as a partial day.
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_FALSE(Exists(LocalMemoryUtils::LiveMatchesFile(SportType::Football, Day(2026, 3, 10))))
        << "a failed page fails the day and writes nothing";
    EXPECT_TRUE(log.Contains("API returned an error: TooManyRequests"));

    // An empty day as the provider writes it reports an empty error list, and that is what fails it.
    auto empty = Get(SportType::Football, Day(2026, 5, 1));
    ASSERT_TRUE(empty.IsFailure());
    EXPECT_EQ(empty.FirstError().TitleText(), "Dashboard API returned errors.");
    // The title reports errors, but the list has no entries to quote, so the message is empty.
    EXPECT_EQ(empty.FirstError().MessageText(), "");
    auto none = Get(SportType::Football, Day(2026, 3, 11));
    // Without a reported error list, a day with no matches still fails, but under a title of its
    // own that names the sport.
    EXPECT_EQ(none.FirstError().TitleText(), "No Football matches found.");
}

TEST_F(DashboardSportsApiTest, EverySportConvertsItsOwnFixturesAndDropsTheOnesItCannotUse)
{
    // The ids in kept are those that survive both steps: conversion, which skips a fixture with a
    // warning, and the validity rule, which filters without one.
    struct Case {
        SportType sport;
        std::vector<std::string> kept;
    };
    // Baseball keeps two fixtures, one of them without scores, while a hockey fixture without
    // scores is dropped.
    for (const Case& c : std::initializer_list<Case> {
             { SportType::NFL, { "5001" } },
             { SportType::Hockey, { "7001" } },
             { SportType::Handball, { "8001" } },
             { SportType::Basketball, { "9001" } },
             { SportType::Volleyball, { "9501" } },
             { SportType::Baseball, { "9801", "9802" } },
         }) {
        auto day = Get(c.sport, Day(2026, 3, 7));
        ASSERT_TRUE(day.IsSuccess()) << Common::Dtos::EnumName(c.sport) << ": " << day.FirstError().TitleText();
        EXPECT_EQ(MatchIds(day.Value()), c.kept) << Common::Dtos::EnumName(c.sport);
        // Guards against a converter that labels its matches with another sport.
        for (auto& match : day.Value()) EXPECT_EQ(match->SportType(), c.sport);
        EXPECT_TRUE(Exists(LocalMemoryUtils::LiveMatchesFile(c.sport, Day(2026, 3, 7))))
            << "a fixture that cannot be converted never keeps its day from the cache";
    }
    // Hockey: one without scores and one with an unreadable start are dropped with a warning; one without a
    // league fails the validity rule.
    EXPECT_TRUE(log.Contains("Skipped a Hockey fixture that cannot be converted: The fixture has no scores."));
    EXPECT_TRUE(log.Contains("Skipped a Hockey fixture that cannot be converted: Invalid date format: tomorrow evening"));
    // The four hockey fixtures add up: two cannot be converted, one fails the validity rule and
    // one is kept.
    EXPECT_TRUE(log.Contains("Found 1 filtered Hockey matches from a total of 4."));
    EXPECT_TRUE(log.Contains("Skipped a NFL fixture that cannot be converted: Invalid date format: 2026-03-07 late"));

    // The cached days convert the same way again.
    auto nfl = Get(SportType::NFL, Day(2026, 3, 7));
    // The loop above has already stored this day, so the values below come from the cache file and
    // not from a new download.
    ASSERT_TRUE(nfl.IsSuccess());
    auto& game = *nfl.Value()[0];
    EXPECT_EQ(game.LocalDateTime(), DateTime(2026, 3, 7, 18, 30, 0)) << "20:30 in the request zone";
    EXPECT_EQ(game.Competition()->CountryCode(), "US");
    EXPECT_EQ(game.TeamOne()->Score(), 24);
    EXPECT_EQ(game.TeamTwo()->Score(), 17);

    auto basketball = Get(SportType::Basketball, Day(2026, 3, 7));
    EXPECT_EQ(basketball.Value()[0]->Competition()->Region(), "Europe");
    EXPECT_EQ(basketball.Value()[0]->TeamOne()->Score(), 88);
    auto baseball = Get(SportType::Baseball, Day(2026, 3, 7));
    EXPECT_EQ(baseball.Value()[0]->TeamOne()->Score(), 0) << "baseball without scores counts 0";
    // Index 1 is fixture 9802, which has scores; index 0 is 9801, which counts 0.
    EXPECT_EQ(baseball.Value()[1]->TeamOne()->Score(), 5);
    auto hockey = Get(SportType::Hockey, Day(2026, 3, 7));
    // Start times are compared in the UTC of the test run, not in the zone sent with the request.
    EXPECT_EQ(hockey.Value()[0]->LocalDateTime(), DateTime(2026, 3, 7, 17, 0, 0));
    EXPECT_EQ(hockey.Value()[0]->Competition()->Id(), "16");
}

TEST_F(DashboardSportsApiTest, FailedDaysGiveClearFailuresAndCacheNothing)
{
    // A message of nullopt means that the text is not compared, while "" demands an empty one.
    struct Case {
        int day;
        std::string title;
        std::optional<std::string> message;
    };
    // Titles are compared exactly, including the space that ends the one for day 15. There the
    // reported errors are joined as "key: text" with "; " between them, whereas the empty list of
    // day 8 gives the title without that space. Day 14 is left out because the time-out test uses
    // it.
    for (const Case& c : std::initializer_list<Case> {
             { 8, "Dashboard API returned errors.", "" },
             { 9, "Invalid response from Dashboard API.", std::nullopt },
             { 10, "Invalid response from Dashboard API.", std::nullopt },
             { 11, "Invalid response from Dashboard API.", std::nullopt },
             { 12, "Invalid response from Dashboard API.", std::nullopt },
             { 13, "API returned an error code: TooManyRequests", std::nullopt },
             { 15, "Dashboard API returned errors. ",
                 "token: Error/Missing application key.; plan: Free plans do not have access to this season." },
             { 16, "Empty response from Dashboard API.", std::nullopt },
             { 17, "Unexpected errors format: Rate limit reached", std::nullopt },
             { 18, "Empty response from Dashboard API.", std::nullopt },
             { 19, "No Hockey matches found.", std::nullopt },
         }) {
        auto result = Get(SportType::Hockey, Day(2026, 3, c.day));
        ASSERT_TRUE(result.IsFailure()) << c.day;
        EXPECT_EQ(result.FirstError().TitleText(), c.title) << c.day;
        if (c.message) EXPECT_EQ(result.FirstError().MessageText(), *c.message) << c.day;
        EXPECT_LE(result.FirstError().MessageText().size(), 400u) << "hostile bodies are not quoted whole";
        // A failed day must leave no file, or the next plain call would take the failure's remains
        // for a cached day.
        EXPECT_FALSE(Exists(LocalMemoryUtils::LiveMatchesFile(SportType::Hockey, Day(2026, 3, c.day)))) << c.day;
    }
    // Reported errors beside fixtures do not stop the day.
    auto withErrors = Get(SportType::Hockey, Day(2026, 3, 20));
    // Reported errors fail a day that has no fixtures; here a usable fixture came with them, so
    // the day succeeds.
    ASSERT_TRUE(withErrors.IsSuccess());
    EXPECT_EQ(MatchIds(withErrors.Value()), std::vector<std::string> { "7401" });

    auto basketball = Get(SportType::Basketball, Day(2026, 5, 2));
    EXPECT_EQ(basketball.FirstError().TitleText(), "Dashboard API returned errors.");
    auto unsupported = Get(SportType::Tennis, Day(2026, 3, 7));
    // Tennis is refused by its sport type, with the sport named in the title.
    EXPECT_EQ(unsupported.FirstError().TitleText(), "Sport type 'Tennis' is not supported.");
}

TEST_F(DashboardSportsApiTest, TimeOutsWrongKeysAndMissingSettingsFailWithoutTouchingTheCache)
{
    // Changes to this copy affect the clients built from it below, not the fixture's api.
    auto settings = replay->Settings();
    settings.TimeoutSeconds = 0.3;
    DashboardSportsApi impatient(settings);
    auto slow = Get(SportType::Hockey, Day(2026, 3, 14), false, &impatient);
    ASSERT_TRUE(slow.IsFailure());
    EXPECT_EQ(slow.FirstError().TitleText(), "Error fetching data from Dashboard API.");
    // The title is fixed, so the cause of the failure is found in the message, which the log line
    // repeats.
    EXPECT_FALSE(slow.FirstError().MessageText().empty());
    EXPECT_TRUE(log.Contains("Error fetching data from API: " + slow.FirstError().MessageText()));

    // Resets the time limit, so that the next client differs from api by its key alone.
    settings = replay->Settings();
    settings.SportsApiKey = "0123456789abcdef0123456789abcdef";
    DashboardSportsApi stranger(settings);
    // Has to run before the successful download of the same day further down. Once that file
    // exists, a plain call with the wrong key succeeds from the cache, as the last line of this
    // test shows.
    auto refused = Get(SportType::Hockey, Day(2026, 3, 7), false, &stranger);
    EXPECT_EQ(refused.FirstError().TitleText(), "API returned an error code: Unauthorized");

    // Default settings stand for a provider that was never set up. The client can still be built;
    // the failure comes as a result when a day is asked for.
    DashboardSportsApi unconfigured(AdminApp::Controller::ExternalApis::ProviderSettings {});
    auto offline = Get(SportType::Hockey, Day(2026, 3, 7), false, &unconfigured);
    EXPECT_EQ(offline.FirstError().TitleText(), "Dashboard API is not configured.");

    // A forced download that fails leaves the day's file as it was, and the next plain call reads it.
    ASSERT_TRUE(Get(SportType::Hockey, Day(2026, 3, 7)).IsSuccess());
    std::string file = LocalMemoryUtils::LiveMatchesFile(SportType::Hockey, Day(2026, 3, 7));
    // The content is kept, not just the file's presence, so that a rewritten or shortened file
    // would be noticed.
    auto before = Platform::Engine::ReadFile(file);
    auto failedForce = Get(SportType::Hockey, Day(2026, 3, 7), true, &stranger);
    ASSERT_TRUE(failedForce.IsFailure());
    EXPECT_EQ(Platform::Engine::ReadFile(file), before);
    // A file written through api serves a client with another key: the cache depends on sport and
    // day, and the key matters for downloads alone.
    EXPECT_TRUE(Get(SportType::Hockey, Day(2026, 3, 7), false, &stranger).IsSuccess());
}

TEST_F(DashboardSportsApiTest, AnUnreadableCacheFileIsLoggedAndTheDayDownloadedAgain)
{
    // The first text is not JSON at all; the second parses but holds no fixtures. Both must count
    // as unreadable and lead to a download.
    for (const std::string& content : { std::string("{ not json"), std::string(R"({"errors": []})") }) {
        std::string file = LocalMemoryUtils::LiveMatchesFile(SportType::Volleyball, Day(2026, 3, 7));
        // In the second round this overwrites the good file that the first round's download left
        // behind.
        home.Write(file, content);
        ClearRequests();
        // Without clearing, the message of the first round would satisfy the check in the second.
        log.Clear();
        auto day = Get(SportType::Volleyball, Day(2026, 3, 7));
        ASSERT_TRUE(day.IsSuccess()) << content;
        EXPECT_EQ(Requests().size(), 1u) << content;
        auto infos = log.Messages(LogLevel::Info);
        // rfind with position 0 tests for a prefix. The rest of the message is left open, since it
        // may differ between the two contents.
        EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](auto& m) { return m.rfind("Fail to load Volleyball matches: ", 0) == 0; }))
            << content;
    }
}

TEST(DashboardApiFootballResponseTest, CountryCodesFollowTheFlagThenTheName)
{
    using Match = AdminApp::Controller::ExternalApis::DashboardApi::Domain::DashboardApiFootballResponse::MatchData;
    // There is no fixture here to supply a log, so the test captures its own.
    Platform::Engine::LogCapture log;
    struct Case {
        std::optional<std::string> flag, country, code;
    };
    // A flag decides before the name: br.svg beside "Scotland" gives BR. Of a flag's file name the
    // part before the hyphen counts, gb-sct giving GB, but of a language-style name the part after
    // it, fr-CA giving CA. An empty flag counts as none, and a bare code such as "de" is put in
    // capitals.
    for (const Case& c : std::initializer_list<Case> {
             { "https://media.example/flags/br.svg", "Scotland", "BR" },
             { "https://media.example/flags/gb-sct.svg", "Scotland", "GB" },
             { std::nullopt, "Northern-Ireland", "GB" },
             { "", "World", std::nullopt },
             { std::nullopt, "de", "DE" },
             { std::nullopt, "fr-CA", "CA" },
             { std::nullopt, "Atlantis", std::nullopt },
             { std::nullopt, std::nullopt, std::nullopt },
         })
        EXPECT_EQ(Match::GetCountryCode(c.flag, c.country), c.code) << c.country.value_or("none");
    // An unknown name gives no code but leaves a trace in the log, so that a missing mapping can
    // be found.
    EXPECT_TRUE(log.Contains("Unable to map country name 'Atlantis' to an ISO code."));
}
