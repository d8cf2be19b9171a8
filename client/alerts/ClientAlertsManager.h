#pragma once

// The client's toasts: every ClientAlert among the manager's children, one view per type, and one toast at a
// time (a new toast hides the toasts of the other types). The advertising service and the push handler use
// it; it is also the app's IAdsAlerts, so the ads service's toasts land here.
//
// A click action is wrapped: a tap first closes every modal (ModalsManager::ForceCloseModals) and, once they
// are closed, runs the action; an exception from it is logged as "Error in callback execution: {0}".

#include "client/alerts/ClientAlert.h"
#include "client/alerts/domain/ClientAlertType.h"
#include "framework/services/advertising/IAdsAlerts.h"
#include "framework/utility/singleton/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace ClientApp::Alerts {

class ClientAlertsManager : public BrimwoodFramework::Utility::Singleton::Singleton<ClientAlertsManager>,
                            public BrimwoodFramework::Services::Advertising::IAdsAlerts {
public:
    using ClientAlertType = Domain::ClientAlertType;
    using Action = std::function<void()>;

    // Shows a toast of that type; nothing when the scene has no view for it.
    void ShowAlert(ClientAlertType type, const std::string& title, const std::string& description, Action clickAction);

    // IAdsAlerts: the ads service's toasts, without an action.
    void ShowAlert(BrimwoodFramework::Services::Advertising::AdsAlertType type, const std::string& title,
        const std::string& description) override;

    Local::ClientAlert* ViewFor(ClientAlertType type) const;

protected:
    void Awake() override;

private:
    std::vector<Platform::Engine::Ref<Local::ClientAlert>> alerts;
};

} // namespace ClientApp::Alerts
