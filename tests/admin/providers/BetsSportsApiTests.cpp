/*
 * Checks the BetsSportsApi client against answers served by the fixture's replay object. A test
 * sets the clock, calls Get and then compares the returned matches, the logged requests, the log
 * lines and the cache files. A day asked for is put together from three provider days, the one
 * before, the day itself and the one after, and their distance from today decides whether the
 * ended endpoint, the upcoming one or both are read. Requests pile up within a test, so
 * ClearRequests comes before a call whose requests are counted alone. The last test parses scores
 * directly, without the fixture.
 */
#include "admin/providers/bets/BetsSportsApi.h"

#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/providers/bets/BetsApiResponses.h"
#include "framework/utility/json/JsonConvert.h"
#include "tests/admin/providers/ProviderFixture.h"

#include <algorithm>

using namespace ZentorTests;
using AdminApp::Controller::ExternalApis::BetsApi::BetsSportsApi;
using AdminApp::Controller::LocalMemory::LocalMemoryUtils;
using Common::Dtos::SportType;

namespace {

// GoogleTest builds a new fixture object for each test, so the client and the clock set here are
// not carried over from one test to the next.
class BetsSportsApiTest : public ProviderFixture {
protected:
    void SetUp() override
    {
        // The base is set up first, since the next line already takes its settings from replay.
        ProviderFixture::SetUp();
        api = std::make_unique<BetsSportsApi>(replay->Settings());
        SetNow(2026, 6, 1); // every test day lies in the past: the ended endpoint alone
    }

    // Runs the asynchronous call to its end, so the tests read as sequential code. A client passed
    // in "with" replaces the fixture's own for this one call, for example to try other settings;
    // null picks api.
    AdminApp::Controller::ExternalApis::Abstractions::MatchListResult Get(
        SportType sport, DateTime day, bool force = false, BetsSportsApi* with = nullptr)
    {
        return Run((with ? with : api.get())->GetLiveMatchesAsync(sport, day, force, {}));
    }

    // Joins the two team ids of a match, as in 103-104, so that one comparison covers both which
    // matches were kept and their order.
    static std::vector<std::string> Teams(const AdminApp::Controller::ExternalApis::Abstractions::MatchList& matches)
    {
        std::vector<std::string> teams;
        for (auto& match : matches) teams.push_back(match->TeamOne()->Id() + "-" + match->TeamTwo()->Id());
        return teams;
    }

    // The requests' paths and days, sorted, without the token.
    std::vector<std::string> Asked() const
    {
        // A request for ended?day=20260307&page=2 becomes "ended 20260307 2". Sorting makes the
        // comparison independent of the order in which the requests were logged, while a request
        // sent twice still shows up twice.
        std::vector<std::string> asked;
        for (auto& line : Requests()) {
            // The endpoint lies between the last slash of the whole line and the question mark, so
            // a slash inside a parameter value would break this reading.
            auto endpoint = line.substr(line.rfind('/') + 1, line.find('?') - line.rfind('/') - 1);
            auto day = line.substr(line.find("day=") + 4, 8);
            // Unlike the eight-digit day, the page number has no fixed width. If page is the last
            // parameter, find returns npos and the huge length that remains makes substr read to
            // the end of the line.
            auto page = line.substr(line.find("page=") + 5, line.find('&', line.find("page=")) - line.find("page=") - 5);
            asked.push_back(endpoint + " " + day + " " + page);
        }
        std::sort(asked.begin(), asked.end());
        return asked;
    }

    std::unique_ptr<BetsSportsApi> api;
};

} // namespace

TEST_F(BetsSportsApiTest, ADayIsReadFromThreeProviderDaysWithTheirPagesAndCachedPerDay)
{
    auto day = Get(SportType::TableTennis, Day(2026, 3, 7));
    ASSERT_TRUE(day.IsSuccess()) << day.FirstError().TitleText();
    EXPECT_EQ(Asked(), (std::vector<std::string> { "ended 20260306 1", "ended 20260307 1", "ended 20260307 2",
                           "ended 20260307 3", "ended 20260308 1" }));
    // 00:30 listed under the day before and 23:30 listed under the day after belong to the asked day; the
    // copy of an event on a later page and an event without a readable time are dropped.
    EXPECT_EQ(Teams(day.Value()), (std::vector<std::string> { "103-104", "201-202", "203-204", "205-206", "105-106" }));
    // The logged 7 is not the size of the result, which holds the five matches compared above.
    EXPECT_TRUE(log.Contains("Found 7 filtered TableTennis matches from a total of 9."));

    // Index 1 is the match of teams 201 and 202; the list starts with 103-104.
    auto& first = *day.Value()[1];
    EXPECT_EQ(first.MatchId(), "29097201202") << "the status key with an underscore does not bind";
    EXPECT_EQ(first.SportType(), SportType::TableTennis);
    EXPECT_EQ(first.LocalDateTime(), DateTime(2026, 3, 7, 9, 0, 0));
    EXPECT_EQ(first.Competition()->CountryCode(), "cz");
    EXPECT_EQ(first.TeamOne()->Score(), 3);
    EXPECT_EQ(first.TeamTwo()->Score(), 0) << "\"3\" has no second part";
    EXPECT_EQ(day.Value()[2]->TeamOne()->Score(), 0) << "an empty score reads as 0-0";
    EXPECT_EQ(day.Value()[3]->TeamTwo()->Score(), 2) << "x-2";
    // The cache is kept by provider day: one call leaves a file for the asked day and one for each
    // neighbour.
    for (int d : { 6, 7, 8 }) EXPECT_TRUE(Exists(LocalMemoryUtils::LiveMatchesFile(SportType::TableTennis, Day(2026, 3, d))));

    ClearRequests();
    auto cached = Get(SportType::TableTennis, Day(2026, 3, 7));
    ASSERT_TRUE(cached.IsSuccess());
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Teams(cached.Value()), Teams(day.Value()));
    // Id is made anew when a day is read again, while MatchId stays the same. Code that follows a
    // match across reads has to compare MatchId.
    EXPECT_NE(cached.Value()[0]->Id(), day.Value()[0]->Id());
    EXPECT_EQ(cached.Value()[0]->MatchId(), day.Value()[0]->MatchId());

    auto forced = Get(SportType::TableTennis, Day(2026, 3, 7), true);
    ASSERT_TRUE(forced.IsSuccess());
    // Forcing skips the three files just used and repeats the full download: one page for day 6,
    // three for day 7 and one for day 8.
    EXPECT_EQ(Requests().size(), 5u);
}

TEST_F(BetsSportsApiTest, EndpointsFollowTheDaysDistanceFromToday)
{
    // With today in the middle, the provider days are at most one day away, and both endpoints are
    // asked for all three. The later calls in this test reach days at least six days away, where
    // one endpoint is enough.
    SetNow(2026, 3, 7);
    auto today = Get(SportType::TableTennis, Day(2026, 3, 7));
    ASSERT_TRUE(today.IsSuccess());
    EXPECT_EQ(Asked(), (std::vector<std::string> { "ended 20260306 1", "ended 20260307 1", "ended 20260307 2",
                           "ended 20260307 3", "ended 20260308 1", "upcoming 20260306 1", "upcoming 20260307 1",
                           "upcoming 20260308 1" }));
    ClearRequests();
    ASSERT_TRUE(Get(SportType::TableTennis, Day(2026, 2, 28)).IsSuccess());
    EXPECT_EQ(Asked(), (std::vector<std::string> { "ended 20260227 1", "ended 20260228 1", "ended 20260301 1" }));
    ClearRequests();
    auto ahead = Get(SportType::TableTennis, Day(2026, 3, 14));
    ASSERT_TRUE(ahead.IsSuccess());
    // A day without events is a success with an empty list, not a failure.
    EXPECT_TRUE(ahead.Value().empty());
    EXPECT_EQ(Asked(), (std::vector<std::string> { "upcoming 20260313 1", "upcoming 20260314 1", "upcoming 20260315 1" }));
    EXPECT_FALSE(Exists(LocalMemoryUtils::LiveMatchesFile(SportType::TableTennis, Day(2026, 3, 14))))
        << "a day without events writes no file and is asked again";
    ClearRequests();
    ASSERT_TRUE(Get(SportType::TableTennis, Day(2026, 3, 14)).IsSuccess());
    EXPECT_EQ(Requests().size(), 3u);
}

TEST_F(BetsSportsApiTest, PageCountsFromTheProviderAreBounded)
{
    ASSERT_TRUE(Get(SportType::TableTennis, Day(2026, 4, 5)).IsSuccess());
    // One request for 4 April, one for 6 April and MaxPages for 5 April. The log text below spells
    // out 25, so it has to change together with MaxPages.
    EXPECT_EQ(Requests().size(), std::size_t(2 + BetsSportsApi::MaxPages)) << "its neighbours, and the capped pages";
    EXPECT_TRUE(log.Contains("BetSports API reports 2147483647 events of 1 per page; only the first 25 pages are asked."));
    // Day 9 has Per_Page 0 and day 10 a negative total: neither asks a further page.
    ClearRequests();
    ASSERT_TRUE(Get(SportType::TableTennis, Day(2026, 4, 9)).IsSuccess());
    // Days 9 and 10 are neighbours, so this one call covers both odd page counts.
    EXPECT_EQ(Asked(), (std::vector<std::string> { "ended 20260408 1", "ended 20260409 1", "ended 20260410 1" }));
}

TEST_F(BetsSportsApiTest, FailedDaysGiveClearFailuresAndCacheNothing)
{
    struct Case {
        int month, day;
        std::string title;
    };
    // The days lie four apart, so the three provider days of one case never overlap those of the
    // next: 13 reads 12 to 14, 17 reads 16 to 18.
    for (const Case& c : std::initializer_list<Case> {
             { 4, 1, "API returned an internal error code: 0" },
             { 4, 13, "Error fetching data from BetSports API." },
             { 4, 17, "API returned an error code: InternalServerError" },
             { 4, 21, "API returned a null response" },
             { 4, 25, "Error fetching data from BetSports API." },
             { 4, 29, "Error fetching data from BetSports API." },
         }) {
        ClearRequests();
        auto result = Get(SportType::TableTennis, Day(2026, c.month, c.day));
        ASSERT_TRUE(result.IsFailure()) << c.day;
        EXPECT_EQ(result.FirstError().TitleText(), c.title) << c.day;
        // Keeps a long provider answer from ending up whole in the error message.
        EXPECT_LE(result.FirstError().MessageText().size(), 400u);
        EXPECT_FALSE(Exists(LocalMemoryUtils::LiveMatchesFile(SportType::TableTennis, Day(2026, c.month, c.day))));
    }
    // A failing ended endpoint keeps the upcoming one of that day from being asked.
    SetNow(2026, 4, 17);
    ClearRequests();
    ASSERT_TRUE(Get(SportType::TableTennis, Day(2026, 4, 17)).IsFailure());
    // Asked builds a new vector on each call; this copy gives count a begin and an end from the
    // same one.
    auto asked = Asked();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "upcoming 20260417 1"), 0);
    // The failure stays with its own provider day: the 16th still gets its upcoming request.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "upcoming 20260416 1"), 1);

    // An event whose time has no calendar date is unusable; the day's other events stay.
    SetNow(2026, 6, 1);
    // The clock is back in June by now; seen from 17 April, 7 May would be a future day and its
    // ended events would not be asked for.
    auto far = Get(SportType::TableTennis, Day(2026, 5, 7));
    ASSERT_TRUE(far.IsSuccess());
    EXPECT_EQ(Teams(far.Value()), std::vector<std::string> { "119-120" });

    auto unsupported = Get(SportType::Football, Day(2026, 3, 7));
    EXPECT_EQ(unsupported.FirstError().TitleText(), "Sport type 'Football' is not supported.");
}

TEST_F(BetsSportsApiTest, TimeOutsAndWrongTokensFail)
{
    // A copy, so the shorter limit applies to the client built from it and not to api.
    auto settings = replay->Settings();
    settings.TimeoutSeconds = 0.3;
    BetsSportsApi impatient(settings);
    auto slow = Get(SportType::TableTennis, Day(2026, 5, 3), false, &impatient);
    ASSERT_TRUE(slow.IsFailure());
    EXPECT_EQ(slow.FirstError().TitleText(), "Error fetching data from BetSports API.");

    // Starting again from the replay settings restores the normal time limit; otherwise this
    // client could run into a time-out before the refusal.
    settings = replay->Settings();
    settings.BetsToken = "123456-ABCDEFGHIJ1234";
    BetsSportsApi stranger(settings);
    EXPECT_EQ(Get(SportType::Tennis, Day(2026, 3, 7), false, &stranger).FirstError().TitleText(),
        "API returned an error code: Unauthorized");
}

TEST_F(BetsSportsApiTest, TennisCountsSetsWon)
{
    auto day = Get(SportType::Tennis, Day(2026, 3, 7));
    ASSERT_TRUE(day.IsSuccess()) << day.FirstError().TitleText();
    // Stops the test here on a wrong count, because the lines below index up to 2 without a check.
    ASSERT_EQ(day.Value().size(), 3u);
    auto score = [&](int i) { return std::to_string(day.Value()[i]->TeamOne()->Score()) + "-" + std::to_string(day.Value()[i]->TeamTwo()->Score()); };
    EXPECT_EQ(score(0), "2-1");
    EXPECT_EQ(score(1), "2-0");
    EXPECT_EQ(score(2), "0-0") << "6-4-1 is no set";
    EXPECT_EQ(day.Value()[2]->Competition()->Name(), "Unknown");
    EXPECT_EQ(day.Value()[2]->TeamOne()->Name(), "Unknown");
    EXPECT_EQ(day.Value()[0]->SportType(), SportType::Tennis);
}

TEST(BetsApiResponseTest, ScoresOfBothSports)
{
    using namespace AdminApp::Controller::ExternalApis::BetsApi::Domain;
    struct Case {
        std::optional<std::string> ss;
        int home, away;
    };
    // A side that is missing or unreadable counts 0 without spoiling the other: "x-2" gives 0-2,
    // and 99999999999-1 gives 0-1 because the first number does not fit an int. A third part is
    // ignored, so "3-1-4" is 3-1.
    for (const Case& c : std::initializer_list<Case> { { "3-1", 3, 1 }, { "3", 3, 0 }, { "", 0, 0 }, { std::nullopt, 0, 0 },
             { "  ", 0, 0 }, { "x-2", 0, 2 }, { "3-1-4", 3, 1 }, { "99999999999-1", 0, 1 } }) {
        BetsApiTableTennisResponse::MatchData event;
        event.Ss = c.ss;
        EXPECT_EQ(event.ReadScores(), std::make_pair(c.home, c.away)) << c.ss.value_or("none");
    }
    BetsApiTennisResponse::MatchData tennis;
    // Neither set has a winner: 6-6 is level and "x" is no number. Ss would give 2-0, so the
    // expected 0-0 shows that it is not used as a fallback.
    tennis.Scores = std::map<std::int32_t, Shapes::SetScore> { { 1, { "6", "6" } }, { 2, { "7", "x" } } };
    tennis.Ss = "6-0,6-0";
    EXPECT_EQ(tennis.ReadScores(), std::make_pair(0, 0)) << "sets are read from Scores alone when it has any";
}
