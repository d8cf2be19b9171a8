/*
 * Completes a payload URL with a scheme, shows a short label for it and hands the stored URL to
 * the deep-linking code on a tap. Initialise has to run with a non-empty URL first, because a tap
 * does nothing before that.
 */
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"

#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "common/ui/pushnotifications/local/PayloadUrlText.h"

namespace Common::PushNotifications::Local {

void NotificationPayloadDisplay::Initialise(std::string_view urlPayload)
{
    if (urlPayload.empty()) {
        SetInteractableStatus(false);
        return;
    }
    // The label is made from the completed URL, not the raw text, so what is shown matches what a
    // tap opens.
    m_urlPayload = EnsureUrlHasScheme(urlPayload);
    if (auto* text = textDisplay.Get()) text->SetText(GetDisplayUrl(m_urlPayload));
    m_isInitialized = true;
}

std::string NotificationPayloadDisplay::EnsureUrlHasScheme(std::string_view text)
{
    return Local::EnsureUrlHasScheme(text);
}

std::string NotificationPayloadDisplay::GetDisplayUrl(std::string_view url) { return Local::GetDisplayUrl(url); }

void NotificationPayloadDisplay::OnClickAction()
{
    if (!m_isInitialized || m_urlPayload.empty()) return;
    Common::DeepLinkingUtils::DeepLinkingUrls::OpenUrl(
        m_urlPayload, Common::DeepLinkingUtils::Domain::DeepLinkingSource::LocalNotifications);
}

void NotificationPayloadDisplay::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(textDisplay);
}

} // namespace Common::PushNotifications::Local
