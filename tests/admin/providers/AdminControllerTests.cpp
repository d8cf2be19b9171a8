// The admin controller end to end: the real providers against the replay server, the real repository over the
// embedded store, and the engine's settings in memory. Downloading a day, publishing some of its fixtures and
// seeing them take the fixtures' places; which provider answers a sport; fixtures that share a key; and the
// three daily clean-ups by their settings keys.

#include "admin/controller/AdminController.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/localmemory/LocalMemoryUtils.h"
#include "admin/providers/replay/ProviderReplay.h"
#include "admin/providers/setup/SportsApis.h"
#include "common/database/domain/Match.h"
#include "common/database/domain/Notification.h"
#include "common/database/domain/Ticket.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "tests/common/database/RepositoryTest.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <filesystem>
#include <fstream>

using AdminApp::Controller::AdminController;
using AdminApp::Controller::Dtos::MatchAdminDto;
using AdminApp::Controller::Dtos::MatchAdminDtoRef;
using AdminApp::Controller::Dtos::PredictionAdminDto;
using AdminApp::Controller::ExternalApis::DefaultSportsApis;
using AdminApp::Controller::ExternalApis::ProviderReplay;
using AdminApp::Controller::LocalMemory::LocalMemoryUtils;
using Common::Dtos::SportType;
using Platform::Engine::PlayerPrefs;

namespace {

// Drives the controller through whole operations and checks the outcome in its results, the store,
// the replay server's request list, the log, the preferences and the files on disk. SetUp fixes
// the clock at 7 March 2026 and hands the controller providers that talk to a replay server
// created for the test. Run pumps the frame loop until a task ends, and Live and Publish build on
// it for the two commonest calls. Day names, stored dates and file ages in the tests all follow
// from that fixed clock, so changing it changes the expected values.
class AdminControllerTest : public RepositoryTest {
protected:
    using Collections = Common::Database::Utility::DatabaseUtils::Collections;

    void SetUp() override
    {
        RepositoryTest::SetUp();
        Platform::Engine::Application::SetAppName("admin");
        SetUtcNow(Utc(2026, 3, 7, 12, 0));
        replay = std::make_unique<ProviderReplay>();
        // The settings given to the controller below come from this server, so a server that did
        // not start ends the setup here.
        ASSERT_TRUE(replay->IsRunning());
        controller = AdminController::Instance();
        // The controller is reached through Instance and not created here, so the provider list is
        // set anew for each test. One test replaces it with an empty list.
        controller->SetSportsApis(DefaultSportsApis(replay->Settings()));
    }
    void TearDown() override
    {
        // The replay server is destroyed before the base fixture takes down its own part.
        replay.reset();
        RepositoryTest::TearDown();
    }

    // Runs a task to its end on the frame loop (the providers answer in real time).
    template <class T>
    static T Run(Platform::Tasks::Task<T> task)
    {
        // GetResult throws for a faulted task, so an exception inside the controller surfaces in
        // the test that called Run.
        EXPECT_TRUE(ZentorTests::PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    std::vector<MatchAdminDtoRef> Live(SportType sport, DateTime day, bool overrideClientMatches = true)
    {
        auto result = Run(controller->GetLiveMatchesAsync(sport, day, false, overrideClientMatches));
        EXPECT_TRUE(result.IsSuccess()) << result.FirstError().TitleText();
        // A failed call is recorded as a test failure and yields an empty list, so callers check
        // the size or the ids before they index into it.
        return result.IsSuccess() ? result.Value() : std::vector<MatchAdminDtoRef> {};
    }
    void Publish(const MatchAdminDtoRef& match)
    {
        auto published = Run(controller->AddOrUpdateClientMatchAsync(match));
        // ASSERT_TRUE leaves only this helper; the calling test continues after a failed publish
        // and shows the follow-on failures too.
        ASSERT_TRUE(published.IsSuccess()) << published.FirstError().TitleText();
    }
    // A fixture as an editor publishes it: the same record with a prediction, and another start when given.
    static MatchAdminDtoRef WithPrediction(const MatchAdminDtoRef& fixture,
        std::optional<DateTime> start = std::nullopt,
        Common::Dtos::WinStatus status = Common::Dtos::WinStatus::Undefined)
    {
        // Works on a clone, so the caller's fixture stays unchanged and can be published again
        // later with other values.
        auto copy = fixture->Clone();
        // Id and fixture id are carried over, which lets the published record be matched to its
        // fixture. The prediction's id is built from the match's id, so calling this twice for one
        // fixture gives the same prediction id, even with another status.
        auto edited =
            std::make_shared<MatchAdminDto>(copy->Id(), copy->MatchId(), start.value_or(copy->LocalDateTime()),
                copy->Competition(), copy->SportType(), copy->TeamOne(), copy->TeamTwo(),
                AdminApp::Controller::Dtos::PredictionList { std::vector { std::make_shared<PredictionAdminDto>(
                    "p-" + copy->Id(), "Over 2.5", status, Common::Dtos::LockingType::Free) } });
        return edited;
    }
    static std::vector<std::string> MatchIds(const std::vector<MatchAdminDtoRef>& matches)
    {
        std::vector<std::string> ids;
        for (const auto& match : matches) ids.push_back(match->MatchId());
        return ids;
    }
    std::vector<std::string> ApiRequests() const
    {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the start, so it works as a prefix test.
        // Requests outside the two API paths are left out, so an empty result means that no
        // provider API was asked.
        for (auto& line : replay->Server().Requests())
            if (line.rfind("GET /stats/", 0) == 0 || line.rfind("GET /bets/", 0) == 0) out.push_back(line);
        return out;
    }

    // --- Clean-ups ---
    static std::string DayName(int daysBeforeToday)
    {
        // Counts back from the fixed clock: 35 days before 2026-03-07 is 2026-01-31, and 36 days
        // before it is 2026-01-30.
        return DateTime::Today().AddDays(-daysBeforeToday).ToString("yyyy-MM-dd");
    }
    static std::string Touch(SportType sport, const std::string& name)
    {
        namespace fs = std::filesystem;
        fs::path path = fs::path(LocalMemoryUtils::LiveMatchesDownloadFolder(sport)) / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before its path is returned.
        std::ofstream(path) << "{}";
        return path.string();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
    static Common::Database::Domain::Match StoredMatchAt(const std::string& id, DateTime utc)
    {
        // Builds the database record, whose start is in UTC, for seeding the store directly
        // without going through a publish.
        return Common::Database::Domain::Match(id, "fixture-" + id, utc,
            Common::Database::Domain::Competition("39", "Premier League", "England", "GB", "Europe"), "Football",
            Common::Database::Domain::Team("1", "Home", 0, std::nullopt),
            Common::Database::Domain::Team("2", "Away", 0, std::nullopt), false, {});
    }

    // Members are destroyed in reverse order, so home outlives the log and the replay server.
    ZentorTests::TempHome home;
    // Capturing begins when the fixture is constructed, so it also holds messages from SetUp.
    // Tests that care about one step clear it first.
    Platform::Engine::LogCapture log;
    std::unique_ptr<ProviderReplay> replay;
    AdminController* controller { nullptr };
};

} // namespace

// --- Fixtures of a day ------------------------------------------------------------------------------------

TEST_F(AdminControllerTest, ADownloadedDayShowsItsPublishedMatchesInTheFixturesPlaces)
{
    const DateTime day = Local(2026, 3, 7);
    auto fixtures = Live(SportType::Football, day);
    // The exact ids are asserted because the steps below address the four fixtures by index.
    ASSERT_EQ(MatchIds(fixtures), (std::vector<std::string> { "1001", "1002", "1003", "1004" }));
    // Logos the provider stored are on the records; a team without one shows the sport's icon (none here).
    EXPECT_NE(fixtures[0]->TeamOne()->TeamIcon(), nullptr);

    // The first fixture published as it is; the second with its start moved by one minute; a hockey match
    // with the third fixture's id and start; a football match with the fourth's id on the next day.
    auto first = WithPrediction(fixtures[0]);
    // The start is part of what ties a published match to a fixture. One minute of difference is
    // enough to leave fixture 1002 as the provider delivered it.
    auto moved = WithPrediction(fixtures[1], fixtures[1]->LocalDateTime().AddMinutes(1));
    Publish(first);
    Publish(moved);
    auto hockey = std::make_shared<MatchAdminDto>("hockey-1", fixtures[2]->MatchId(), fixtures[2]->LocalDateTime(),
        fixtures[2]->Competition()->Clone(), SportType::Hockey, fixtures[2]->TeamOne()->Clone(),
        fixtures[2]->TeamTwo()->Clone(), AdminApp::Controller::Dtos::PredictionList {});
    Publish(hockey);
    Publish(WithPrediction(
        std::make_shared<MatchAdminDto>("next-day", fixtures[3]->MatchId(), fixtures[3]->LocalDateTime().AddDays(1),
            fixtures[3]->Competition()->Clone(), SportType::Football, fixtures[3]->TeamOne()->Clone(),
            fixtures[3]->TeamTwo()->Clone(), AdminApp::Controller::Dtos::PredictionList {})));

    // Forgets the requests of the first download, so that the list checked below covers the second
    // read alone.
    replay->Server().ClearRequests();
    auto merged = Live(SportType::Football, day);
    EXPECT_TRUE(ApiRequests().empty()) << "the day is read from its cache file";
    ASSERT_EQ(MatchIds(merged), MatchIds(fixtures)) << "the provider's order, nothing added";
    // Each read gives the fixtures new ids, so finding the published id here shows that the stored
    // record was returned, not a fixture with a prediction added.
    EXPECT_EQ(merged[0]->Id(), first->Id());
    EXPECT_TRUE(merged[0]->HasPredictions()) << "the published version takes the fixture's place";
    for (std::size_t i = 1; i < merged.size(); ++i)
        EXPECT_FALSE(merged[i]->HasPredictions()) << "fixture " << merged[i]->MatchId() << " stays the provider's";

    // Without the override every fixture is the provider's, each a new record.
    auto plain = Live(SportType::Football, day, false);
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_FALSE(plain[0]->HasPredictions());
    EXPECT_NE(plain[0]->Id(), first->Id());

    // What was published is in the store and in the day's statistics.
    auto stored = Run(controller->GetMatchesByDateAsync(day, true));
    ASSERT_TRUE(stored.IsSuccess());
    // Four matches were published, but the one moved to 8 March lies outside the requested day.
    EXPECT_EQ(stored.Value().size(), 3u) << "the two football matches and the hockey match of the day";
    EXPECT_TRUE(Stored<Common::Database::Domain::Match>(DatabaseRegion::Europe, Collections::Matches, first->Id()));
    auto stats = Run(controller->GetMatchesStatsAsync(Common::Database::Utility::StatsFilterInfo(day, day)));
    ASSERT_TRUE(stats.IsSuccess()) << stats.FirstError().TitleText();
    // Statistics are kept per day, not per match: three matches on 7 March still give one entry
    // for the range from that day to itself.
    EXPECT_EQ(stats.Value().size(), 1u);

    // A ticket holding the published match follows its outcome when the match is published again.
    auto ticket = std::make_shared<AdminApp::Controller::Dtos::TicketAdminDto>(
        "ticket-1", "Saturday", Common::Dtos::LockingType::Free, std::nullopt);
    // The ticket takes its own form of the match, with the prediction still undecided. The later
    // change of status must therefore reach it through the store.
    ticket->AddOrUpdateMatch(first->ToTicketMatch());
    auto added = Run(controller->AddOrUpdateTicketAsync(ticket));
    ASSERT_TRUE(added.IsSuccess()) << added.FirstError().TitleText();
    // Same match id and same prediction id as the first time, with only the status going from
    // Undefined to Win. This makes it an update of the match the ticket holds.
    Publish(WithPrediction(fixtures[0], std::nullopt, Common::Dtos::WinStatus::Win));
    auto tickets = Run(controller->GetTicketsByDateAsync(day));
    ASSERT_TRUE(tickets.IsSuccess());
    ASSERT_EQ(tickets.Value().size(), 1u);
    const auto& predictions = tickets.Value()[0]->Matches().at(0)->Predictions();
    // The list itself can be absent, so it is tested before its size is read.
    ASSERT_TRUE(predictions && predictions->size() == 1u);
    EXPECT_EQ(predictions->at(0)->Status(), Common::Dtos::WinStatus::Win);
    auto ticketStats = Run(controller->GetTicketStatsAsync(Common::Database::Utility::StatsFilterInfo(day, day)));
    ASSERT_TRUE(ticketStats.IsSuccess());
    EXPECT_EQ(ticketStats.Value().size(), 1u);

    // Deleting the match through the controller empties the ticket, which goes with it.
    ASSERT_TRUE(Run(controller->DeleteMatchAsync(first->Id())).IsSuccess());
    EXPECT_TRUE(Run(controller->GetTicketsByDateAsync(day)).Value().empty());
}

TEST_F(AdminControllerTest, NotificationsPassThroughToTheRepositoryAndThePushService)
{
    auto notification = std::make_shared<AdminApp::Controller::Dtos::NotificationAdminDto>("n-1",
        Common::Dtos::NotificationAudience::General, "Tonight", Local(2026, 3, 7, 18), "Three new insights",
        std::nullopt, std::nullopt);
    ASSERT_TRUE(Run(controller->AddOrUpdateNotificationAsync(notification)).IsSuccess());
    auto read = Run(controller->GetNotificationsAsync(10, true));
    ASSERT_TRUE(read.IsSuccess());
    ASSERT_EQ(read.Value().size(), 1u);
    EXPECT_EQ(read.Value()[0]->Title(), "Tonight");

    ASSERT_TRUE(Run(controller->SendCloudPushNotification(notification, true, std::nullopt)).IsSuccess());
    // The log spans the whole test, so a count of exactly one also shows that saving the
    // notification above did not send it.
    int sent = 0;
    for (const auto& line : log.Messages(Platform::Engine::LogLevel::Info))
        if (line.rfind("[SIMULATION] Push Notification Sent:", 0) == 0) ++sent;
    EXPECT_EQ(sent, 1);

    ASSERT_TRUE(Run(controller->DeleteNotificationAsync("n-1")).IsSuccess());
    EXPECT_TRUE(Run(controller->GetNotificationsAsync(10, true)).Value().empty());
    // The second delete of the same id is reported as a failure, not accepted as already done.
    auto missing = Run(controller->DeleteNotificationAsync("n-1"));
    EXPECT_EQ(missing.FirstError().TitleText(), "No notification found with Id: n-1") << "the repository's own answer";
}

TEST_F(AdminControllerTest, EachSportGoesToTheFirstProviderThatAnswersIt)
{
    // No provider answers boxing: it fails at once, asking no one.
    auto box = Run(controller->GetLiveMatchesAsync(SportType::Box, Local(2026, 3, 7), false, true));
    ASSERT_TRUE(box.IsFailure());
    EXPECT_EQ(box.FirstError().TitleText(), "Box is not supported!");
    EXPECT_EQ(box.FirstError().Message(), std::nullopt);
    EXPECT_TRUE(ApiRequests().empty());

    // Tennis is the betting-events provider's, football the sports-statistics provider's.
    Live(SportType::Tennis, Local(2026, 3, 7));
    auto requests = ApiRequests();
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(requests.empty());
    for (const auto& request : requests) EXPECT_EQ(request.rfind("GET /bets/", 0), 0u) << request;

    // A provider's failure comes back unchanged, and an empty provider list supports nothing.
    auto none = Run(controller->GetLiveMatchesAsync(SportType::Football, Local(2026, 3, 11), false, true));
    ASSERT_TRUE(none.IsFailure());
    EXPECT_EQ(none.FirstError().TitleText(), "No Football matches found.");
    // The same sport on a day that downloads elsewhere in these tests now fails, so support
    // depends on the provider list alone.
    controller->SetSportsApis({});
    auto unsupported = Run(controller->GetLiveMatchesAsync(SportType::Football, Local(2026, 3, 7), false, false));
    EXPECT_EQ(unsupported.FirstError().TitleText(), "Football is not supported!");
}

TEST_F(AdminControllerTest, FixturesSharingAKeyMatchTheFirstAndWarnInsteadOfFailingTheDay)
{
    // The second page repeats the last fixture of the first, as a provider does when fixtures move between
    // pages while they are read.
    const DateTime day = Local(2026, 3, 12);
    auto fixtures = Live(SportType::Football, day);
    ASSERT_EQ(MatchIds(fixtures), (std::vector<std::string> { "1301", "1302", "1302", "1303" }));

    // Taken from the first of the two 1302 entries. Both share the same sport, id and start, so
    // the published match could fit either of them.
    auto published = WithPrediction(fixtures[1]);
    Publish(published);
    auto merged = Live(SportType::Football, day);
    // The repeated fixture is kept in the list, so four entries remain and only the one at index 1
    // changes.
    ASSERT_EQ(MatchIds(merged), MatchIds(fixtures));
    EXPECT_EQ(merged[1]->Id(), published->Id());
    EXPECT_FALSE(merged[2]->HasPredictions()) << "the later duplicate stays the provider's";
    EXPECT_FALSE(log.Contains("Error retrieving live matches: "));
    // The day with the duplicate was read twice, yet the warning is expected exactly once over
    // both reads.
    EXPECT_EQ(
        log.Count("Duplicate live match 1302 of Football at 2026-03-12 19:45:00; only the first one is matched."), 1);
}

TEST_F(AdminControllerTest, AFailedReadOfThePublishedMatchesFailsTheCall)
{
    // This read happens while the store still answers and leaves the day's fixtures cached, so the
    // failure below comes from the store and not from a download.
    ASSERT_EQ(Live(SportType::Football, Local(2026, 3, 8)).size(), 1u);
    // Every region is made to fail, so the outcome does not depend on which one the read goes to.
    for (auto region : kRegions) Firestore::InjectFault(DbId(region), ErrorCode::Unavailable, 50);
    auto failed = Run(controller->GetLiveMatchesAsync(SportType::Football, Local(2026, 3, 8), false, true));
    EXPECT_TRUE(failed.IsFailure()) << "the fixtures are not returned without the published matches";
    // The faults are still in place, so success here shows that the store plays no part without
    // the override.
    auto plain = Run(controller->GetLiveMatchesAsync(SportType::Football, Local(2026, 3, 8), false, false));
    EXPECT_TRUE(plain.IsSuccess()) << "without the override the store is not read";
}

// --- Daily clean-ups -------------------------------------------------------------------------------------

TEST_F(AdminControllerTest, MatchesCleanupDeletesDayFilesOlderThanTheRetentionAndStoresTheDate)
{
    // These two files sit on either side of the limit: 2026-01-31 is exactly 35 days old and
    // stays, while 2026-01-30 is 36 days old and goes.
    const std::string kept = Touch(SportType::Football, DayName(35) + ".json");
    const std::string old = Touch(SportType::Football, DayName(36) + ".json");
    const std::string notADay = Touch(SportType::Football, "notes.txt");
    const std::string oldTennis = Touch(SportType::Tennis, DayName(100) + ".json");
    // Creates the folder without a file, the one case where a sport has a folder but nothing to
    // clean.
    std::filesystem::create_directories(LocalMemoryUtils::LiveMatchesDownloadFolder(SportType::Hockey));
    // Against the fixed clock the first match is 65 days old and the second one day old, so only
    // the first falls under the clean-up of the store.
    Seed(Collections::Matches,
        std::vector { StoredMatchAt("old", Utc(2026, 1, 1, 12)), StoredMatchAt("recent", Utc(2026, 3, 6, 12)) });

    auto cleaned = Run(controller->CleanMatchesAsync());
    ASSERT_TRUE(cleaned.IsSuccess()) << cleaned.FirstError().TitleText();
    EXPECT_TRUE(Exists(kept)) << "35 days old is inside the retention";
    EXPECT_FALSE(Exists(old));
    EXPECT_FALSE(Exists(oldTennis));
    EXPECT_TRUE(Exists(notADay));
    // A file whose name is not a day is reported and left alone, and the other files in the same
    // folder are still handled.
    EXPECT_TRUE(log.Contains("Invalid file name format: " + notADay));
    // Only deleted files are counted: of the three in the football folder, the one at the limit
    // and the text file do not add to the number.
    EXPECT_TRUE(log.Contains("1 files deleted in matches cleanup for Football."));
    EXPECT_TRUE(log.Contains("1 files deleted in matches cleanup for Tennis."));
    EXPECT_EQ(log.Count("files deleted in matches cleanup for Hockey."), 0) << "an empty folder is skipped";
    EXPECT_FALSE(Stored<Common::Database::Domain::Match>(DatabaseRegion::Europe, Collections::Matches, "old"));
    EXPECT_TRUE(Stored<Common::Database::Domain::Match>(DatabaseRegion::Europe, Collections::Matches, "recent"));
    EXPECT_EQ(PlayerPrefs::GetString("MatchesLastCleanupDate"), "2026-03-07");

    // The same day again: nothing is looked at.
    const std::string later = Touch(SportType::Football, DayName(40) + ".json");
    log.Clear();
    ASSERT_TRUE(Run(controller->CleanMatchesAsync()).IsSuccess());
    EXPECT_TRUE(log.Contains("Cleanup already performed today."));
    EXPECT_TRUE(Exists(later));
}

TEST_F(AdminControllerTest, AStoredDateOfTodayOrLaterSkipsACleanupAndAnythingElseRunsIt)
{
    struct Case {
        const char* stored;
        bool skipped;
    };
    // A past date or text that is no date, such as month 13, lets the clean-up run. Today or a
    // later day skips it, and neither a time after the day nor spaces around it change that.
    const Case cases[] = { { "", false }, { "not a date", false }, { "2026-03-06", false }, { "2026-13-07", false },
        { "2026-03-07", true }, { "2026-03-08", true }, { "2026-03-07T08:30:00", true }, { " 2026-03-07 ", true } };
    for (const auto& c : cases) {
        // Set afresh for each case, because a clean-up that ran has just stored today's date and
        // would make the next one skip.
        PlayerPrefs::SetString("TicketsLastCleanupDate", c.stored);
        log.Clear();
        ASSERT_TRUE(Run(controller->CleanTicketsAsync()).IsSuccess()) << c.stored;
        EXPECT_EQ(log.Contains("Cleanup already performed today."), c.skipped) << c.stored;
        // A skipped run leaves the stored text exactly as it was, spaces and time included. A
        // completed run replaces it with the plain day.
        EXPECT_EQ(PlayerPrefs::GetString("TicketsLastCleanupDate"), c.skipped ? c.stored : "2026-03-07") << c.stored;
    }
}

TEST_F(AdminControllerTest, NotificationsAndTicketsCleanupsDeleteOldRecordsUnderTheirOwnKeys)
{
    Seed(Collections::Notifications,
        std::vector { Common::Database::Domain::Notification("n-old", Utc(2026, 1, 2), "Old", "Old",
                          Common::Dtos::NotificationAudience::General, std::nullopt, std::nullopt),
            Common::Database::Domain::Notification("n-new", Utc(2026, 3, 6), "New", "New",
                Common::Dtos::NotificationAudience::General, std::nullopt, std::nullopt) });
    ASSERT_TRUE(Run(controller->CleanNotificationsAsync()).IsSuccess());
    EXPECT_FALSE(
        Stored<Common::Database::Domain::Notification>(DatabaseRegion::Africa, Collections::Notifications, "n-old"));
    EXPECT_TRUE(
        Stored<Common::Database::Domain::Notification>(DatabaseRegion::Africa, Collections::Notifications, "n-new"));
    EXPECT_EQ(PlayerPrefs::GetString("NotificationsLastCleanupDate"), "2026-03-07");
    // A shared key would make the first clean-up of the day block the other two, so a
    // notifications run must leave both of these unset.
    EXPECT_FALSE(PlayerPrefs::HasKey("TicketsLastCleanupDate"));
    EXPECT_FALSE(PlayerPrefs::HasKey("MatchesLastCleanupDate"));

    ASSERT_TRUE(Run(controller->CleanTicketsAsync()).IsSuccess());
    EXPECT_EQ(PlayerPrefs::GetString("TicketsLastCleanupDate"), "2026-03-07");
}

TEST_F(AdminControllerTest, AFailedBulkDeleteStoresNoDateSoTheNextStartTriesAgain)
{
    // Any date before today lets the clean-up run, and a known old value makes it visible whether
    // the failed run overwrote it.
    PlayerPrefs::SetString("NotificationsLastCleanupDate", "2026-03-01");
    for (auto region : kRegions) Firestore::InjectFault(DbId(region), ErrorCode::Unavailable, 50);
    auto failed = Run(controller->CleanNotificationsAsync());
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_NE(failed.FirstError().TitleText(), "CleanNotificationsAsync failed with exception!")
        << "the repository's failure comes back as it is";
    EXPECT_EQ(PlayerPrefs::GetString("NotificationsLastCleanupDate"), "2026-03-01");

    // Fifty days old, so well past the limit. The store's faults are still active and do not
    // affect files.
    const std::string old = Touch(SportType::Football, DayName(50) + ".json");
    auto matches = Run(controller->CleanMatchesAsync());
    ASSERT_TRUE(matches.IsFailure());
    EXPECT_FALSE(Exists(old)) << "the files go even when the store does not answer";
    // With no date stored, a later call on the same day is not skipped and gets another chance at
    // the records left in the store.
    EXPECT_FALSE(PlayerPrefs::HasKey("MatchesLastCleanupDate"));

    for (auto region : kRegions) Firestore::ClearFaults(DbId(region));
    // Runs on the same day as the failed attempt and still does its work, because the stored date
    // is 1 March.
    EXPECT_TRUE(Run(controller->CleanNotificationsAsync()).IsSuccess());
    EXPECT_EQ(PlayerPrefs::GetString("NotificationsLastCleanupDate"), "2026-03-07");
}
