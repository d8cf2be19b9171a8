#pragma once

// The settings tab: the ways out of the app's own screens. Two of its buttons show only while they can do
// something: enableNotifications (opens this app's page of the system settings) while the system does not
// allow notifications, and privacySettings (the advertising-consent form) while the consent service offers
// the form in the settings. Both are worked out each time the page is enabled; when the app comes back to
// the foreground only the notifications button is, so a permission granted in the system settings hides it
// at once.

#include "client/navigation/NavigationPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/ads/AppStateEventNotifier.h"
#include "platform/engine/Event.h"

namespace ClientApp::Navigation::Custom {

class SettingsPage : public NavigationPage {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> enableNotifications;
    Platform::Engine::Ref<Common::Buttons::CustomButton> privacySettings;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateNotificationsButton();
    void UpdatePrivacyButton();

    Platform::Engine::Connection appStateChanged;
};

} // namespace ClientApp::Navigation::Custom
