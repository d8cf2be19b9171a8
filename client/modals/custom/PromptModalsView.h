#pragma once

// The two prompts of the pacing as the client shows them, built into shell modals:
//   rate-us ("RateUs"): a line and five stars; then "Thank you!" for four or five stars, or a feedback panel
//     with a mail button for one to three;
//   notification request ("RequestNotifications"): a bell, what notifications bring, and the enable button.
// Paths for scripts, below "Canvas/Modals/<object>/Container/Sheet/Body": "Request/Stars/Star1".."Star5",
// "ThankYou", "ShareFeedback/Feedback"; "Enable" for the notification request.

#include "client/externallinks/local/EmailComposerButton.h"
#include "client/modals/custom/RateUsModal.h"
#include "client/modals/custom/RequestNotificationsModal.h"
#include "client/shell/ClientShell.h"

namespace ClientApp::ModalsElements::Custom {

struct RateUsModalView {
    RateUsModal* modal { nullptr };
    ExternalLinks::Local::EmailComposerButton* feedback { nullptr };
};

RateUsModalView AddRateUsModal(Shell::ClientShell& shell, std::string objectName = "RateUs");
RequestNotificationsModal* AddRequestNotificationsModal(
    Shell::ClientShell& shell, std::string objectName = "RequestNotifications");

} // namespace ClientApp::ModalsElements::Custom
