/*
 * Pins the fixed names used for push notifications and the text rules for payload URLs. The URL
 * tests run tables of input and expected output through EnsureUrlHasScheme and GetDisplayUrl, and
 * print the input when a row fails. No test needs a scene or leaves state for another.
 */
#include "common/ui/pushnotifications/PushNotificationUtils.h"
#include "common/ui/pushnotifications/local/PayloadUrlText.h"

#include "CommonUiTest.h"

#include <gtest/gtest.h>

using Common::Dtos::NotificationAudience;
using Common::PushNotifications::PushNotificationUtils;
using namespace Common::PushNotifications::Local;

class PushNotificationUtilsTest : public CommonUiTest { };

TEST_F(PushNotificationUtilsTest, NamesOfTopicsChannelAndDataKeys)
{
    // The returned name already includes the /topics/ prefix, so a caller must not add it again.
    EXPECT_EQ(PushNotificationUtils::Topics::GetTopic(NotificationAudience::General), "/topics/general");
    EXPECT_EQ(PushNotificationUtils::Topics::GetTopic(NotificationAudience::Vip), "/topics/vip");

    EXPECT_EQ(PushNotificationUtils::AndroidChannel::Id, "ZentorLiveChannel");
    EXPECT_EQ(PushNotificationUtils::AndroidChannel::Name, "Zentor Live Channel");
    EXPECT_EQ(PushNotificationUtils::AndroidChannel::Description, "Receive live updates for predictions!");

    using Data = PushNotificationUtils::Data;
    // Constants and strings are matched by position, so a new key has to go into the same place in
    // both lists.
    EXPECT_EQ((std::vector<std::string_view> { Data::Id, Data::Title, Data::Body, Data::IsCloudSaved, Data::DeepLinkUrl,
                  Data::UtcDateTime, Data::UrlPayloads, Data::AndroidChannelId, Data::Topic }),
        (std::vector<std::string_view> { "id", "title", "body", "isCloudSaved", "deepLinkUrl", "utcDateTime",
            "urlPayloads", "androidChannelId", "topic" }));
}

TEST_F(PushNotificationUtilsTest, CompletesUrlsWrittenWithoutAScheme)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        { "https://www.site.com/a", "https://www.site.com/a" },
        { "mailto:help@site.com", "mailto:help@site.com" },
        { "zentor://open/x", "zentor://open/x" },
        { "www.site.com/a/b", "https://www.site.com/a/b" },
        { "//site.com", "https://site.com" },
        { "///site.com/x", "https://site.com/x" },
        { "site.com", "https://site.com" },
        // A colon after letters reads as a scheme.
        { "localhost:8080/x", "localhost:8080/x" },
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EnsureUrlHasScheme(text), expected) << text;
}

TEST_F(PushNotificationUtilsTest, LabelsPayloadUrlsShortly)
{
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::vector<std::pair<std::string, std::string>> cases {
        { "https://zentor.app/zentor/strategies/" + guid, "strategies/" + guid },
        { "https://x.example/velmorsports/tickets/" + guid, "strategies/" + guid },
        { "https://zentor.app/zentor/events/" + guid, "events/" + guid },
        { "https://zentor.app/zentor/events/filters?date=05-03-2024&vip=1", "events/filters?date=05-03-2024&vip=1" },
        { "https://zentor.app/zentor/events/FILTERS?date=05-03-2024", "events/FILTERS?date=05-03-2024" },
        // Path words are case-sensitive, so this is an ordinary web address.
        { "https://zentor.app/zentor/EVENTS/filters?date=05-03-2024", "zentor.app" },
        { "https://zentor.app/zentor/matches/filters?date=05-03-2024", "/zentor/matches/filters?date=05-03-2024" },
        { "https://www.news.example.com/article/1", "news.example.com" },
        { "https://shop.example.com", "shop.example.com" },
        { "www.site.com/path/x", "site.com" },
        { "/site.com", "site.com" },
        { "mailto:help@site.com", "mailto:help@site.com" },
        { "not a url", "not a url" },
        { "", "" },
    };
    for (const auto& [url, label] : cases) EXPECT_EQ(GetDisplayUrl(url), label) << url;
}
