#pragma once

// Where the advertising service puts its toasts. The app's alerts component implements it; the ads
// manager looks for a live one in the loaded scenes each time it has something to say, and when there is
// none it writes the toast to the log.

#include <string>

namespace BrimwoodFramework::Services::Advertising {

enum class AdsAlertType { Warning, Success, Notification };

class IAdsAlerts {
public:
    virtual ~IAdsAlerts() = default;
    virtual void ShowAlert(AdsAlertType type, const std::string& title, const std::string& description) = 0;
};

} // namespace BrimwoodFramework::Services::Advertising
