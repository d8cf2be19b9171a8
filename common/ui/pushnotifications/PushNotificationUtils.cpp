#include "common/ui/pushnotifications/PushNotificationUtils.h"

#include "framework/utility/TextCompare.h"

#include <algorithm>

namespace Common::PushNotifications {

std::string PushNotificationUtils::Topics::GetTopic(Common::Dtos::NotificationAudience audience)
{
    std::string name = Common::Dtos::EnumName(audience);
    std::transform(name.begin(), name.end(), name.begin(), BrimwoodFramework::Utility::AsciiLower);
    return "/topics/" + name;
}

} // namespace Common::PushNotifications
