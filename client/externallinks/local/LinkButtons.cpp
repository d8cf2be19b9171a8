#include "client/externallinks/local/LinkButtons.h"

#include "client/externallinks/ExternalLinksManager.h"
#include "common/ui/deeplinking/Uri.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "platform/native/OpenUrl.h"

namespace ClientApp::ExternalLinks::Local {

namespace {

void Open(const std::string& url)
{
    if (!url.empty()) (void)Platform::Native::Application::OpenURL(url);
}

} // namespace

void PrivacyButton::OnClickAction()
{
    CustomButton::OnClickAction();
    Open(ExternalLinksManager::Instance()->UrlByPrivacyType(privacyType));
}

void RateUsButton::OnClickAction()
{
    CustomButton::OnClickAction();
    std::string url = ExternalLinksManager::Instance()->RateUsUrl();
    // The store's page has the store's own scheme (market, itms-apps), which the app declares as one it opens;
    // the link is the build's own, never remote data.
    if (auto uri = Common::DeepLinkingUtils::Uri::TryCreate(url))
        Platform::Native::Application::RegisterUrlScheme(uri->Scheme());
    Open(url);
}

void SocialMediaButton::OnClickAction()
{
    CustomButton::OnClickAction();
    BrimwoodFramework::Services::FirebaseSDK::FirebaseServices::SendEvent(
        BrimwoodFramework::Services::FirebaseSDK::AnalyticsEvents::SocialMedia(
            BrimwoodFramework::Utility::EnumToString(platform)));
    Open(ExternalLinksManager::Instance()->UrlBySocialMedia(platform));
}

} // namespace ClientApp::ExternalLinks::Local
