#pragma once

// The names the whole system uses for push messages: the Cloud Messaging topic of each audience, the one
// Android notification channel, and the keys of a message's data part. The admin app writes messages with
// these names and the client reads them, so none of them may change.

#include "common/database/dtos/Enumerations.h"

#include <string>
#include <string_view>

namespace Common::PushNotifications {

struct PushNotificationUtils {
    struct Topics {
        // "/topics/" followed by the audience's name in lower case: "/topics/general", "/topics/vip".
        static std::string GetTopic(Common::Dtos::NotificationAudience audience);
    };

    // The channel the notifications service registers once the permission request has been answered.
    struct AndroidChannel {
        static constexpr std::string_view Id = "ZentorLiveChannel";
        static constexpr std::string_view Name = "Zentor Live Channel";
        static constexpr std::string_view Description = "Receive live updates for predictions!";
    };

    // Keys of a message's data part; every value is text.
    struct Data {
        // The notification's identifier.
        static constexpr std::string_view Id = "id";
        // Read when the message has no notification title or body.
        static constexpr std::string_view Title = "title";
        static constexpr std::string_view Body = "body";
        // "true" or "false": whether the notification is also kept in the cloud database; the client lists
        // only such messages.
        static constexpr std::string_view IsCloudSaved = "isCloudSaved";
        // The link opened when the notification is tapped.
        static constexpr std::string_view DeepLinkUrl = "deepLinkUrl";
        // The notification's UTC time as yyyy-MM-ddTHH:mm:ss, with or without a trailing Z.
        static constexpr std::string_view UtcDateTime = "utcDateTime";
        // A JSON array of the URL texts shown under the notification.
        static constexpr std::string_view UrlPayloads = "urlPayloads";
        static constexpr std::string_view AndroidChannelId = "androidChannelId";
        static constexpr std::string_view Topic = "topic";
    };
};

} // namespace Common::PushNotifications
