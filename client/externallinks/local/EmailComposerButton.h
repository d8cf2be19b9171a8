#pragma once

// The support e-mail button: after the click event, a mail to the support address with a subject by kind
// and the device details as the body, through the native mail composer, or as a "mailto:" link when the
// device cannot send mail.

#include "client/externallinks/domain/ExternalLinkTypes.h"
#include "common/ui/buttons/CustomButton.h"

#include <string>
#include <string_view>

namespace ClientApp::ExternalLinks::Local {

class EmailComposerButton : public Platform::Engine::Clonable<EmailComposerButton, Common::Buttons::CustomButton> {
public:
    // Scene data.
    Domain::EmailComposerType type { Domain::EmailComposerType::Contact };

    void OnClickAction() override;

    void EmailAction();
    // "Velmor Sports - Contact", "Velmor Sports - Issue", or "Velmor Sports - General" for any other kind.
    static std::string Subject(Domain::EmailComposerType type);
    // The body: the device model, system, app version, graphics memory, days active and user id, between
    // two rules, below five empty lines for the user's own text.
    static std::string DeviceInformation();
    // Form-style URL escaping with every "+" (the escaped spaces) written as "%20".
    static std::string MyEscapeURL(std::string_view text);
    // The fallback link: "mailto:" + address + "?subject=" + escaped subject + "&body=" + escaped body.
    static std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);
};

} // namespace ClientApp::ExternalLinks::Local
