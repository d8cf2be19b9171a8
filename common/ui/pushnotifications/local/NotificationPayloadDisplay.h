#pragma once

// The tappable link row under a notification: shows one payload URL by a short label and opens it when
// tapped (app links navigate inside the app, other web addresses open outside). A row made from an empty
// URL ignores taps.

#include "common/ui/buttons/CustomButton.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace Common::PushNotifications::Local {

class NotificationPayloadDisplay
    : public Platform::Engine::Clonable<NotificationPayloadDisplay, Common::Buttons::CustomButton> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> textDisplay;

    // Sets the row up for one payload URL: an empty one makes the row not interactable; any other is stored
    // with a scheme (https:// when it had none) and labelled by GetDisplayUrl.
    void Initialise(std::string_view urlPayload);

    // See PayloadUrlText.h.
    static std::string EnsureUrlHasScheme(std::string_view text);
    static std::string GetDisplayUrl(std::string_view url);

    // Whether Initialise was given a URL to open.
    bool HasPayload() const { return m_isInitialized; }
    const std::string& UrlPayload() const { return m_urlPayload; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    // Opens the URL as a payload link of a notification shown in the app; the base click event is not raised.
    void OnClickAction() override;

private:
    bool m_isInitialized { false };
    std::string m_urlPayload;
};

} // namespace Common::PushNotifications::Local
