/*
 * Keeps two buttons in step with two services: the Update methods ask afresh each time and pass
 * the answer to SetShown, with nothing cached. Awake's connection lasts through disabling until
 * OnDestroy, while the click handlers are assigned once, in Start.
 */
#include "client/navigation/custom/SettingsPage.h"

#include "framework/services/advertising/ConsentManager.h"
#include "framework/services/notifications/NotificationsEngine.h"
#include "platform/engine/GameObject.h"
#include "platform/native/AppSettings.h"

namespace ClientApp::Navigation::Custom {

using BrimwoodFramework::Services::Advertising::ConsentManager;
using BrimwoodFramework::Services::Notifications::NotificationsEngine;

namespace {

void SetShown(Common::Buttons::CustomButton* button, bool shown)
{
    if (button) button->gameObject()->SetActive(shown);
}

} // namespace

void SettingsPage::Awake()
{
    // The page is inactive while another tab shows, and the foreground must reach it then too: the next
    // enabling would re-evaluate anyway, but a page on screen must follow at once.
    appStateChanged =
        Platform::Ads::AppStateEventNotifier::AppStateChanged().Connect([this](Platform::Ads::AppState state) {
            if (state == Platform::Ads::AppState::Foreground) UpdateNotificationsButton();
        });
}

void SettingsPage::Start()
{
    if (auto* privacy = privacySettings.Get())
        privacy->AssignClickEvent(
            this,
            [] {
                // Asked at the tap, not when the handler is assigned, so a tap without a consent
                // service does nothing.
                if (ConsentManager::HasInstance()) ConsentManager::Instance()->LoadAndShowConsent();
            },
            true);
    if (auto* notifications = enableNotifications.Get())
        notifications->AssignClickEvent(
            this, [] { Platform::Native::AppSettings::OpenAppSettings(); }, true);
}

void SettingsPage::OnEnable()
{
    UpdatePrivacyButton();
    UpdateNotificationsButton();
}

// The handler captures `this`; left connected, it would call into a destroyed page at the next
// foreground event.
void SettingsPage::OnDestroy() { appStateChanged.Disconnect(); }

void SettingsPage::UpdateNotificationsButton()
{
    SetShown(enableNotifications.Get(), !NotificationsEngine::AreNotificationsAllowed());
}

void SettingsPage::UpdatePrivacyButton()
{
    // The order matters: Instance() is used only once HasInstance() has said yes, and without a
    // service the button is hidden.
    bool canShow = ConsentManager::HasInstance() && ConsentManager::Instance()->CanShowConsentInSettings();
    SetShown(privacySettings.Get(), canShow);
}

} // namespace ClientApp::Navigation::Custom
