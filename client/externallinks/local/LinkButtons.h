#pragma once

// The link buttons of the settings page. Each one raises its click event first, then opens its link with the
// system's URL opener when the link is not empty:
//   PrivacyButton       the privacy page of its type
//   RateUsButton        the store's rating page of this build's platform
//   SocialMediaButton   sends the analytics event "SocialMedia" ("SocialPlatform" = the platform's name),
//                       then opens its platform's link

#include "client/externallinks/domain/ExternalLinkTypes.h"
#include "common/ui/buttons/CustomButton.h"

namespace ClientApp::ExternalLinks::Local {

class PrivacyButton : public Platform::Engine::Clonable<PrivacyButton, Common::Buttons::CustomButton> {
public:
    Domain::PrivacyType privacyType { Domain::PrivacyType::PrivacyPolicy };

    void OnClickAction() override;
};

class RateUsButton : public Platform::Engine::Clonable<RateUsButton, Common::Buttons::CustomButton> {
public:
    void OnClickAction() override;
};

class SocialMediaButton : public Platform::Engine::Clonable<SocialMediaButton, Common::Buttons::CustomButton> {
public:
    Domain::SocialMediaPlatform platform { Domain::SocialMediaPlatform::Instagram };

    void OnClickAction() override;
};

} // namespace ClientApp::ExternalLinks::Local
