/*
 * A tap gathers the support address, a subject chosen by kind and a block of device details, then
 * hands them to the native mail composer, or packs them into one link when the device cannot send
 * mail. Only the link path needs the escaping helpers; the composer gets the raw texts. The days
 * active and the user id may be unavailable and then fall back to 0 and an empty text, so the mail
 * can still be written.
 */
#include "client/externallinks/local/EmailComposerButton.h"

#include "client/externallinks/ExternalLinksManager.h"
#include "client/monetization/MonetizationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/http/UrlEscape.h"
#include "platform/native/DeviceInfo.h"
#include "platform/native/MailComposer.h"
#include "platform/native/OpenUrl.h"

namespace ClientApp::ExternalLinks::Local {

using Platform::Native::DeviceInfo;

namespace {

std::string CurrentUserId()
{
    // Asking for the user may throw. Catching it here costs the mail only its user id; without it
    // the exception would leave the click handler and no mail would open.
    try {
        auto user = Platform::Firebase::Auth::Auth::DefaultInstance().CurrentUser();
        return user ? user->Uid() : std::string();
    } catch (const std::exception& exception) {
        Platform::Engine::Log::Warning(std::string("Support mail: no user id: ") + exception.what());
        return {};
    }
}

} // namespace

void EmailComposerButton::OnClickAction()
{
    CustomButton::OnClickAction();
    EmailAction();
}

std::string EmailComposerButton::Subject(Domain::EmailComposerType type)
{
    switch (type) {
    case Domain::EmailComposerType::Contact:
        return "Velmor Sports - Contact";
    case Domain::EmailComposerType::BugReport:
        return "Velmor Sports - Issue";
    }
    return "Velmor Sports - General";
}

std::string EmailComposerButton::DeviceInformation()
{
    int daysActive = Monetization::MonetizationManager::HasInstance()
        ? Monetization::MonetizationManager::Instance()->DaysActive()
        : 0;
    return "\n\n\n\n\nPlease do not modify this if you are reporting a bug.\n________\nModel: " +
        DeviceInfo::deviceModel() + "\nOS: " + DeviceInfo::operatingSystem() +
        "\nApp Version: " + std::string(Platform::Engine::Application::version()) +
        "\nMemory Size: " + std::to_string(DeviceInfo::graphicsMemorySize()) +
        "\nDays active: " + std::to_string(daysActive) + "\nUserId: " + CurrentUserId() + "\n________";
}

std::string EmailComposerButton::MyEscapeURL(std::string_view text)
{
    std::string escaped = Platform::Http::EscapeURL(text);
    std::string result;
    result.reserve(escaped.size());
    // The escaper has already turned a literal plus into "%2B", so a "+" met here stands for a
    // space: "a+b c" becomes "a%2Bb+c", then "a%2Bb%20c". Mail links do not read "+" as a space.
    for (char c : escaped) {
        if (c == '+')
            result += "%20";
        else
            result += c;
    }
    return result;
}

std::string EmailComposerButton::MailtoLink(std::string_view address, std::string_view subject, std::string_view body)
{
    return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void EmailComposerButton::EmailAction()
{
    std::string address = ExternalLinksManager::Instance()->SupportEmail();
    std::string subject = Subject(type);
    std::string body = DeviceInformation();
    if (Platform::Native::MailComposer::CanSendMail()) {
        Platform::Native::MailMessage message { { address }, subject, body, false };
        // The callback captures nothing, so it stays valid even if the button is gone by the time
        // the composer closes.
        Platform::Native::MailComposer::Compose(std::move(message), [](Platform::Native::MailComposeResult result) {
            Platform::Engine::Log::Info("Mail composer was closed. Result code: " +
                std::string(Platform::Native::MailComposeResultName(result)));
        });
        return;
    }
    (void)Platform::Native::Application::OpenURL(MailtoLink(address, subject, body));
}

} // namespace ClientApp::ExternalLinks::Local
