/*
 * Builds a plain-text mail draft, writes it to the outbox and reports a result through the
 * engine's queue. The scripted result decides the path: Saved and Sent both write a draft, while
 * Cancelled and Failed skip straight to the callback. A bad recipient or a failed write turns the
 * result into Failed. The script and the list of written paths share one state, which the reset
 * returns to its defaults.
 */
#include "platform/native/MailComposer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/native/Outbox.h"

#include <chrono>
#include <ctime>
#include <variant>

namespace Platform::Native {

using Platform::Engine::Engine;
using Platform::Engine::Log;

namespace {

struct State {
    bool canSend { true };
    MailComposeResult result { MailComposeResult::Saved };
    std::vector<std::string> drafts;
};

State& state()
{
    static State instance;
    static const int resetHook =
        Engine::AddSystem(Platform::Engine::FramePhase::Input, {}, [] { instance = State {}; });
    (void)resetHook;
    return instance;
}

// Takes an unsigned char because UTF-8 bytes from 0x80 up would be negative in a signed char and
// pass as below 0x20.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::string headerText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    // Replaces byte for byte, so the length stays the same: "a\r\nb" becomes "a", two spaces and
    // "b". UTF-8 sequences pass through untouched.
    for (char c : text) clean += isControl(static_cast<unsigned char>(c)) ? ' ' : c;
    return clean;
}

std::string crlfLines(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // A CR directly followed by LF is taken as one break, so existing CRLF pairs are not
            // doubled: "a\r\nb\nc\rd" becomes four lines, each break a single CRLF.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines += "\r\n";
        } else if (text[i] == '\n') {
            lines += "\r\n";
        } else {
            lines += text[i];
        }
    }
    return lines;
}

std::string rfc5322Date()
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(Platform::Engine::Time::UtcNow());
    std::tm fields {};
    // The fields are in UTC, which the fixed "+0000" below depends on.
    gmtime_r(&seconds, &fields);
    // Fixed English names, indexed from Sunday = 0 and January = 0 as std::tm counts them; the
    // mail date format needs these whatever the locale.
    static const char* days[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    static const char* months[] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
        "Dec" };
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[fields.tm_wday], fields.tm_mday,
        months[fields.tm_mon], fields.tm_year + 1900, fields.tm_hour, fields.tm_min, fields.tm_sec);
    return text;
}

} // namespace

std::string_view MailComposeResultName(MailComposeResult result)
{
    switch (result) {
    case MailComposeResult::Cancelled:
        return "Cancelled";
    case MailComposeResult::Saved:
        return "Saved";
    case MailComposeResult::Sent:
        return "Sent";
    case MailComposeResult::Failed:
        return "Failed";
    }
    return "Failed";
}

bool MailComposer::IsPlainAddress(std::string_view address)
{
    std::size_t at = address.find('@');
    // Needs text on both sides: "a@b" passes, "@b" fails with the sign at 0, and "a@" fails
    // because nothing follows it. An empty address has no sign and fails too.
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    for (char c : address) {
        auto byte = static_cast<unsigned char>(c);
        // Commas and semicolons could split one entry into several recipients, and a line break
        // could start a new header, so the address can be joined into the To line as it stands.
        if (isControl(byte) || byte == ' ' || c == ',' || c == ';' || c == '<' || c == '>' || c == '"' || c == '(' ||
            c == ')' || c == '\\')
            return false;
    }
    return true;
}

std::optional<std::string> MailComposer::DraftText(const MailMessage& message)
{
    std::string to;
    for (const auto& address : message.to) {
        // One bad recipient rejects the whole draft; it is not quietly left out.
        if (!IsPlainAddress(address)) return std::nullopt;
        to += (to.empty() ? "" : ", ") + address;
    }
    std::string draft;
    // With no recipients the To line is omitted, leaving the user to fill it in.
    if (!to.empty()) draft += "To: " + to + "\r\n";
    draft += "Subject: " + headerText(message.subject) + "\r\n";
    draft += "Date: " + rfc5322Date() + "\r\n";
    draft += "MIME-Version: 1.0\r\n";
    draft += "Content-Type: text/plain; charset=UTF-8\r\n";
    draft += "Content-Transfer-Encoding: 8bit\r\n";
    // Mail programs open a message marked unsent as a draft to edit and send.
    draft += "X-Unsent: 1\r\n";
    // The empty line ends the headers; whatever follows is body, so header fields must be added
    // above it.
    draft += "\r\n";
    draft += crlfLines(message.body);
    return draft;
}

bool MailComposer::CanSendMail() { return state().canSend; }

void MailComposer::Compose(MailMessage message, ResultCallback onFinished)
{
    // Copied now, so a script changed before the queued callback runs does not alter this
    // composer's result.
    MailComposeResult result = state().result;
    if (result == MailComposeResult::Saved || result == MailComposeResult::Sent) {
        auto draft = DraftText(message);
        if (!draft) {
            Log::Error("Native: the mail composer refused a recipient that is not a plain address.");
            result = MailComposeResult::Failed;
        } else {
            auto written = Outbox::WriteNew("mail", "eml", *draft);
            if (auto* failed = std::get_if<Outbox::Failed>(&written)) {
                Log::Error("Native: the mail draft could not be written: " + failed->error);
                result = MailComposeResult::Failed;
            } else {
                const std::string& path = std::get<Outbox::Written>(written).path;
                // Only successful writes are recorded, so a Failed result adds no path.
                state().drafts.push_back(path);
                Log::Info("Native: mail draft written to " + path);
            }
        }
    }
    // Every path ends here, so the callback is queued once per call, including after a failure. It
    // owns its copies of the callback and result, since this function has returned by then.
    Engine::Post([onFinished = std::move(onFinished), result] {
        if (onFinished) onFinished(result);
    });
}

const std::vector<std::string>& MailComposer::Drafts() { return state().drafts; }

void MailComposer::SetCanSendMail(bool canSend) { state().canSend = canSend; }

void MailComposer::ScriptResult(MailComposeResult result) { state().result = result; }

} // namespace Platform::Native
