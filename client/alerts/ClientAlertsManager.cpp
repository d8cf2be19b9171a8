/*
 * Picks the view for a toast type, hides the other types' toasts and passes the new one on with
 * its click action wrapped. The wrapper looks for a modals manager at the tap, not when the toast
 * is shown. Toasts from the ads overload take the same path with an empty action.
 */
#include "client/alerts/ClientAlertsManager.h"

#include "client/modals/ModalsManager.h"
#include "platform/engine/Log.h"

#include <exception>

namespace ClientApp::Alerts {

void ClientAlertsManager::Awake()
{
    Singleton::Awake();
    // A duplicate manager stops here with an empty list, so its ViewFor finds nothing.
    if (IsDestroyed() || Instance() != this) return;
    for (auto* alert : gameObject()->GetComponentsInChildren<Local::ClientAlert>(true)) alerts.emplace_back(alert);
}

Local::ClientAlert* ClientAlertsManager::ViewFor(ClientAlertType type) const
{
    for (const auto& alert : alerts)
        if (auto* live = alert.Get(); live && live->AlertType() == type) return live;
    return nullptr;
}

namespace {

void RunGuarded(const ClientAlertsManager::Action& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        Platform::Engine::Log::Error(std::string("Error in callback execution: ") + error.what());
    } catch (...) {
        Platform::Engine::Log::Error("Error in callback execution: unknown exception");
    }
}

} // namespace

void ClientAlertsManager::ShowAlert(
    ClientAlertType type, const std::string& title, const std::string& description, Action clickAction)
{
    auto* view = ViewFor(type);
    // Checked before the loop, so a type without a view leaves the current toast on screen.
    if (!view) return;
    for (const auto& alert : alerts)
        if (auto* live = alert.Get(); live && live->AlertType() != type && live->gameObject()->activeSelf())
            live->DisableAlert();

    // Stays empty without an action, since ClientAlert shows its arrow for any non-empty callback.
    Action wrapped;
    if (clickAction) {
        wrapped = [action = std::move(clickAction)] {
            if (!ModalsElements::ModalsManager::HasInstance()) {
                RunGuarded(action);
                return;
            }
            // The inner lambda holds its own copy, so the action survives even if the modals
            // finish closing after OnPointerClick has returned.
            ModalsElements::ModalsManager::Instance()->ForceCloseModals([action] { RunGuarded(action); });
        };
    }
    view->ShowAlert(title, description, std::move(wrapped));
}

void ClientAlertsManager::ShowAlert(BrimwoodFramework::Services::Advertising::AdsAlertType type,
    const std::string& title, const std::string& description)
{
    using BrimwoodFramework::Services::Advertising::AdsAlertType;
    // Any ads type other than Warning and Success becomes a Notification.
    ClientAlertType kind = type == AdsAlertType::Warning ? ClientAlertType::Warning
        : type == AdsAlertType::Success                  ? ClientAlertType::Success
                                                         : ClientAlertType::Notification;
    ShowAlert(kind, title, description, {});
}

} // namespace ClientApp::Alerts
