#pragma once

// The native kit's mail composer: whether the device can send mail, and a composer opened with recipients,
// a subject and a body that reports how the user left it. On a desktop the composer is a draft: an RFC 5322
// message (".eml", UTF-8 plain text) written into the outbox (Outbox.h), which any mail program opens. The
// result arrives on the main thread's queue, never inside the call: Saved once the draft is written, Failed
// when it could not be written or a recipient is not a plain address, or what a test scripted (Cancelled
// writes nothing).
//
// Header fields are built so that no text can add a header of its own: a recipient must be one plain
// address (no spaces, control characters, commas, quotes or angle brackets), and control characters of the
// subject (line breaks included) become spaces. The body's line breaks become CRLF.
//
// Main thread only; Engine::Reset clears the records and the script.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Native {

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

std::string_view MailComposeResultName(MailComposeResult result);

struct MailMessage {
    std::vector<std::string> to;
    std::string subject;
    std::string body;
    // Plain text only; an HTML body is written as text.
    bool isHtml { false };
};

class MailComposer {
public:
    using ResultCallback = std::function<void(MailComposeResult result)>;

    // Whether a mail account is set up (true unless a test said otherwise).
    static bool CanSendMail();
    // Opens the composer (see the file comment).
    static void Compose(MailMessage message, ResultCallback onFinished = {});

    // The draft's text as it is written into the outbox; nothing when a recipient is not a plain address.
    static std::optional<std::string> DraftText(const MailMessage& message);
    static bool IsPlainAddress(std::string_view address);

    // Records and scripting (tests, demos) -------------------------------------------------------------------
    // The path of every draft written since the engine's last reset, in order.
    static const std::vector<std::string>& Drafts();
    static void SetCanSendMail(bool canSend);
    // How the user leaves the next composers (Saved by default).
    static void ScriptResult(MailComposeResult result);
};

} // namespace Platform::Native
