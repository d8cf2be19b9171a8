#pragma once

// The settings tab as the client shows it, built into a shell tab page: the notifications card (the
// enable-notifications button, shown while notifications are off), the privacy card (privacy policy, terms,
// and the advertising-consent form while it is offered), the support card (contact, bug report, rating) and
// the social-media row, with the app's version at the bottom.
//
// Paths for scripts, below "Canvas/Main/Pages/<title>/Content/Column": "Notifications",
// "Privacy/PrivacyPolicy", "Privacy/Terms", "Privacy/PrivacySettings", "Support/Contact", "Support/BugReport",
// "Support/RateUs", "Social/<platform name>".

#include "client/externallinks/local/EmailComposerButton.h"
#include "client/externallinks/local/LinkButtons.h"
#include "client/navigation/custom/SettingsPage.h"
#include "client/shell/ClientShell.h"

#include <string>
#include <vector>

namespace ClientApp::Navigation::Custom {

struct SettingsPageView {
    SettingsPage* page { nullptr };
    Platform::Engine::GameObject* column { nullptr };
    ExternalLinks::Local::EmailComposerButton* contact { nullptr };
    ExternalLinks::Local::EmailComposerButton* bugReport { nullptr };
    ExternalLinks::Local::RateUsButton* rateUs { nullptr };
    ExternalLinks::Local::PrivacyButton* privacyPolicy { nullptr };
    ExternalLinks::Local::PrivacyButton* terms { nullptr };
    std::vector<ExternalLinks::Local::SocialMediaButton*> socialMedia;
};

SettingsPageView AddSettingsPage(Shell::ClientShell& shell, int index, std::string title = "Settings");

} // namespace ClientApp::Navigation::Custom
