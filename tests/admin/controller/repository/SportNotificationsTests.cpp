// The automatic per-sport announcement of newly published matches: the minimum per sport, the four-hour
// throttle (a future date included), a repeat announcement once enough new matches came, the earlier-day
// rule, a failed read of the recent notifications, and the one day basis of the count and the key.

#include "AdminRepositoryTest.h"

#include "admin/controller/repository/SportNotificationsSettings.h"
#include "common/ui/deeplinking/Uri.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "platform/engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace AdminApp::Controller::Dtos;
using AdminApp::Controller::Repository::SportNotificationsSettings;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

class SportNotificationsTest : public AdminRepositoryTest {
protected:
    // The stored announcements, newest first.
    std::vector<Notification> Announcements()
    {
        auto snapshot = Await(Db(DatabaseRegion::Europe).Collection(std::string(Collections::Notifications)).Get());
        std::vector<Notification> stored;
        for (const auto& document : snapshot.Documents())
            stored.push_back(Common::Database::Domain::FromDocument<Notification>(document.GetData()));
        std::sort(stored.begin(), stored.end(),
            [](const Notification& a, const Notification& b) { return a.UniversalDateTime > b.UniversalDateTime; });
        return stored;
    }
};

bool Pushed(const LogCapture& log)
{
    for (const auto& message : log.Messages(LogLevel::Info))
        if (message.starts_with("[SIMULATION] Push Notification Sent:")) return true;
    return false;
}

} // namespace

TEST_F(SportNotificationsTest, TheSettingsTable)
{
    struct Row {
        SportType sport;
        int minimum;
        std::string label;
    };
    const std::vector<Row> rows { { SportType::Football, 5, "⚽ Football" },
        { SportType::Basketball, 4, "🏀 Basketball" }, { SportType::Volleyball, 3, "🏐 Volleyball" },
        { SportType::Tennis, 3, "🎾 Tennis" }, { SportType::TableTennis, 2, "🏓 Table Tennis" },
        { SportType::Baseball, 2, "⚾ Baseball" }, { SportType::Hockey, 2, "🏒 Hockey" },
        { SportType::Handball, 2, "🤾 Handball" }, { SportType::NFL, 2, "🏈 NFL" },
        { SportType::Box, 1, "🥊 Boxing" } };
    for (const auto& row : rows) {
        auto setting = SportNotificationsSettings::SportSettings(row.sport);
        ASSERT_TRUE(setting) << row.label;
        EXPECT_EQ(setting->MinimumMatches, row.minimum) << row.label;
        EXPECT_EQ(setting->Label, row.label);
    }
}

TEST_F(SportNotificationsTest, TheFifthFootballMatchOfTheDayIsAnnouncedAndStoredTheFourthIsNot)
{
    SeedNotifications({ Announcement("tennis", Local(2026, 5, 10, 11), "Tennis", "10-05-2026", "3") });
    std::vector<bool> pushed;
    for (int i = 0; i < 5; ++i) {
        LogCapture log;
        ASSERT_TRUE(Publish(AdminMatch("f" + std::to_string(i), Utc(2026, 5, 10, 18).AddMinutes(i))).success);
        pushed.push_back(Pushed(log));
    }
    EXPECT_THAT(pushed, ElementsAre(false, false, false, false, true)) << "another sport's announcement does not block";

    auto stored = Announcements();
    ASSERT_THAT(stored, SizeIs(2));
    const auto& sent = stored[0];
    ASSERT_TRUE(sent.Id);
    EXPECT_TRUE(Common::DeepLinkingUtils::IsGuid(*sent.Id));
    EXPECT_EQ(sent.Title, "⚽ Football events were added!");
    EXPECT_EQ(sent.Message, "Check the insights now!");
    EXPECT_EQ(sent.Audience, "General");
    EXPECT_EQ(sent.UniversalDateTime.Date(), Utc(2026, 5, 10));
    ASSERT_TRUE(sent.Metadata);
    EXPECT_EQ(sent.Metadata->at("MatchesUTCDate"), "10-05-2026");
    EXPECT_EQ(sent.Metadata->at("MatchesCount"), "5");
    EXPECT_EQ(sent.Metadata->at("SportType"), "Football");
    Common::DeepLinkingUtils::Domain::DeepLinkingData link(
        Common::DeepLinkingUtils::Domain::DeepLinkingType::MatchesFiltering,
        Common::Database::Utility::MatchesFilterInfo(
            Local(2026, 5, 10, 18, 4), false, std::vector { SportType::Football }));
    ASSERT_THAT(sent.Payloads, SizeIs(1));
    EXPECT_EQ(sent.Payloads[0].Payload, link.Url());
    EXPECT_TRUE(InEveryRegion<Notification>(Collections::Notifications, *sent.Id));
}

TEST_F(SportNotificationsTest, AnAnnouncementUnderFourHoursOldOrDatedLaterBlocksTheSport)
{
    struct Row {
        std::string name;
        DateTime announced;
    };
    const std::vector<Row> rows { { "three hours old", Local(2026, 5, 10, 9) },
        { "dated later than now", Local(2026, 5, 10, 20) } };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        FreshStart(i);
        Create();
        SetUtcNow(Utc(2026, 5, 10, 12, 0));
        // Even the count of another day does not matter: the sport is blocked whatever the numbers.
        SeedNotifications({ Announcement("recent", rows[i].announced, "football", "09-05-2026", "1") });
        for (int m = 0; m < 7; ++m) {
            LogCapture log;
            ASSERT_TRUE(Publish(AdminMatch("f" + std::to_string(m), Utc(2026, 5, 10, 18).AddMinutes(m))).success);
            EXPECT_FALSE(Pushed(log)) << m;
        }
        EXPECT_THAT(Announcements(), SizeIs(1));
    }
}

TEST_F(SportNotificationsTest, AfterFourHoursTheSportIsAnnouncedAgainOnceEnoughNewMatchesCame)
{
    // Five were announced at 07:00; now it is 12:00 and the day holds those five.
    SeedNotifications({ Announcement("morning", Local(2026, 5, 10, 7), "Football", "10-05-2026", "5") });
    std::vector<Match> morning;
    for (int i = 0; i < 5; ++i)
        morning.push_back(StoredMatch("early" + std::to_string(i), Utc(2026, 5, 10, 14).AddMinutes(i)));
    SeedMatches(morning);

    std::vector<bool> pushed;
    for (int i = 5; i < 10; ++i) {
        LogCapture log;
        ASSERT_TRUE(Publish(AdminMatch("f" + std::to_string(i), Utc(2026, 5, 10, 18).AddMinutes(i))).success);
        pushed.push_back(Pushed(log));
    }
    EXPECT_THAT(pushed, ElementsAre(false, false, false, false, true)) << "the tenth match";
    auto stored = Announcements();
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_EQ(stored[0].Metadata->at("MatchesCount"), "10");
}

TEST_F(SportNotificationsTest, AMatchOfAnEarlierDayIsNeverAnnouncedAndAnEditNeverAnnounces)
{
    LogCapture log;
    ASSERT_TRUE(Publish(AdminMatch("yesterday", Utc(2026, 5, 9, 23, 59), "Box")).success);
    EXPECT_FALSE(Pushed(log));
    EXPECT_THAT(Announcements(), IsEmpty());

    // Boxing needs one match: a new one today is announced, an edit of it is not.
    auto today = AdminMatch("today", Utc(2026, 5, 10, 21), "Box");
    ASSERT_TRUE(Publish(today).success);
    EXPECT_TRUE(Pushed(log));
    log.Clear();
    SetUtcNow(Utc(2026, 5, 10, 23));
    ASSERT_TRUE(Publish(Edited(today, { Prediction("p1", "KO", "Free", "Win") })).success);
    EXPECT_FALSE(Pushed(log));
    EXPECT_THAT(Announcements(), SizeIs(1));
}

TEST_F(SportNotificationsTest, AFailedReadOfTheRecentNotificationsFailsThePublishAfterTheMatchIsStored)
{
    Firestore::InjectFault(
        DbId(DatabaseRegion::Europe), ErrorCode::Unavailable,
        [](const FirestoreOperation& operation) { return operation.collection == "notifications"; }, "down");
    LogCapture log;
    auto outcome = Publish(AdminMatch("box", Utc(2026, 5, 10, 21), "Box"));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.title, "GetNotificationsAsync had an exception.");
    EXPECT_FALSE(Pushed(log));
    EXPECT_TRUE(InEveryRegion<Match>(Collections::Matches, "box"));
    EXPECT_EQ(MatchStatsOf(Local(2026, 5, 10))->TotalEvents, 1);
}

TEST_F(SportNotificationsTest, TheCountAndTheAnnouncedDayShareTheLocalDay)
{
    // Three hours ahead of UTC in May: a match before 03:00 local lies on the previous UTC day. Now is 12:00.
    SetZone("Europe/Bucharest");
    SetUtcNow(Utc(2026, 5, 10, 9, 0));
    // Three tennis matches of the 10th announced at 03:00 local (00:00 UTC) under that day.
    SeedNotifications({ Announcement("night", Local(2026, 5, 10, 3), "Tennis", "10-05-2026", "3") });
    SeedMatches({ StoredMatch("t1", Local(2026, 5, 10, 20).ToUniversalTime(), "Tennis"),
        StoredMatch("t2", Local(2026, 5, 10, 21).ToUniversalTime(), "Tennis"),
        StoredMatch("t3", Local(2026, 5, 10, 22).ToUniversalTime(), "Tennis") });

    // A fourth tennis match early on the same local day (the previous UTC day) is one new match, and a fifth
    // late in the evening another: neither is worth another announcement.
    LogCapture log;
    ASSERT_TRUE(Publish(AdminMatch("t4", Local(2026, 5, 10, 1, 0).ToUniversalTime(), "Tennis")).success);
    ASSERT_TRUE(Publish(AdminMatch("t5", Local(2026, 5, 10, 23, 30).ToUniversalTime(), "Tennis")).success);
    EXPECT_FALSE(Pushed(log));
    EXPECT_THAT(Announcements(), SizeIs(1));

    // The sixth is three new ones: announced under the local day.
    ASSERT_TRUE(Publish(AdminMatch("t6", Local(2026, 5, 10, 0, 30).ToUniversalTime(), "Tennis")).success);
    EXPECT_TRUE(Pushed(log));
    auto stored = Announcements();
    ASSERT_THAT(stored, SizeIs(2));
    EXPECT_EQ(stored[0].Metadata->at("MatchesUTCDate"), "10-05-2026");
    EXPECT_EQ(stored[0].Metadata->at("MatchesCount"), "6");
}
