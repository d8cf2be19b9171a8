// The query filters, the region names and the sport icon lookup.

#include "DatabaseTest.h"

#include "common/database/dtos/SportTypeIcon.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/database/utility/NotificationsFilterInfo.h"
#include "common/database/utility/RegionsData.h"
#include "common/database/utility/StatsFilterInfo.h"

#include <gtest/gtest.h>

using namespace Common::Database::Utility;
using Common::Dtos::NotificationAudience;
using Common::Dtos::SportType;
using Common::Dtos::SportTypeIcon;

// The filters hold exactly what the caller passed. The day keeps its 23:59, and the sports keep
// their order and their second NFL; cutting a day down to midnight is left to the reads.
TEST_F(DatabaseTest, FiltersKeepWhatTheyWereBuiltWith)
{
    auto day = Local(2026, 3, 29, 23, 59);
    MatchesFilterInfo allSports(day, false, std::nullopt);
    EXPECT_EQ(allSports.LocalDate(), day);
    EXPECT_FALSE(allSports.HasVipPredictions());
    // An absent sport list reads back as an empty one, so here "no list" and "empty list" are the
    // same filter. The audiences further down keep the two apart.
    EXPECT_TRUE(allSports.SportTypes().empty());
    MatchesFilterInfo vip(day, true, std::vector { SportType::NFL, SportType::Box, SportType::NFL });
    EXPECT_TRUE(vip.HasVipPredictions());
    EXPECT_EQ(vip.SportTypes(), (std::vector { SportType::NFL, SportType::Box, SportType::NFL }));

    NotificationsFilterInfo some(
        7, std::vector { NotificationAudience::Vip, NotificationAudience::General, NotificationAudience::Vip });
    EXPECT_EQ(some.Count(), 7);
    // Audiences come back as the text names of the enum values, in the order given and with the
    // repeated Vip.
    EXPECT_EQ(some.Audiences(), (std::vector<std::string> { "Vip", "General", "Vip" }));
    NotificationsFilterInfo everyone(30, std::nullopt);
    EXPECT_EQ(everyone.Count(), 30);
    EXPECT_FALSE(everyone.Audiences().has_value());
    // The empty list must come back as a present but empty list. An absent one would not compare
    // equal to it, so this fails if the filter folds the two together.
    EXPECT_EQ(
        NotificationsFilterInfo(5, std::vector<NotificationAudience> {}).Audiences(), std::vector<std::string> {});

    StatsFilterInfo period(Local(2026, 3, 1, 8), Local(2026, 3, 1, 20));
    EXPECT_EQ(period.StartLocalDatePeriod(), Local(2026, 3, 1, 8));
    EXPECT_EQ(period.EndLocalDatePeriod(), Local(2026, 3, 1, 20));
}

TEST_F(DatabaseTest, RegionsAreANewListOnEveryCall)
{
    auto first = RegionsData::Regions();
    // The change is made to the caller's own list. If Regions handed out shared storage, "N/A"
    // would show up in the second call.
    first.insert(first.begin(), std::string(RegionsData::NullName));
    EXPECT_EQ(first.front(), "N/A");
    EXPECT_EQ(RegionsData::Regions(),
        (std::vector<std::string> {
            "Africa", "Antarctica", "Asia", "Australia", "Europe", "North America", "South America", "World" }));
}

TEST_F(DatabaseTest, SportIconIsTheFirstMatchingEntry)
{
    auto sprite = [](const char* name) { return Platform::UI::Sprite::FromImage(name, Platform::Render::Image(1, 1)); };
    auto tennis = sprite("Tennis");
    auto box = sprite("Box");
    // Tennis is listed twice with different sprites. A search that let the later entry win would
    // return TennisOld and fail the first check.
    std::vector<SportTypeIcon> icons { { SportType::Tennis, tennis }, { SportType::Box, box },
        { SportType::Tennis, sprite("TennisOld") } };
    EXPECT_EQ(SportTypeIcon::Find(icons, SportType::Tennis), tennis);
    EXPECT_EQ(SportTypeIcon::Find(icons, SportType::Box), box);
    // A sport without an entry gives null rather than an error, and so does an empty icon list.
    EXPECT_EQ(SportTypeIcon::Find(icons, SportType::NFL), nullptr);
    EXPECT_EQ(SportTypeIcon::Find({}, SportType::Football), nullptr);
}
