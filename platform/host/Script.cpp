/*
 * Turns script text into a list of commands, and quotes foreign text readably in error messages.
 * ReadScriptFile checks and loads the file, then ParseScript goes through it line by line:
 * nextWord peels off the verb and its arguments, and number and ParseKey convert them. The first
 * error ends the parse, so a caller gets either the complete list or one message, never part of a
 * list.
 */
#include "platform/host/Script.h"

#include "platform/engine/FileUtil.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace Platform::Host {

namespace {

std::string_view trim(std::string_view text)
{
    // The carriage return is included because getline leaves it at the end of each line of a file
    // with CRLF endings. The result is a view into the caller's text, not a copy.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Splits off the first word.
std::string_view nextWord(std::string_view& rest)
{
    // Moves rest past the word and the blanks after it: "drag A/B 10 0" gives "drag" and leaves
    // "A/B 10 0". With nothing left the word is empty, which number refuses, so a missing argument
    // needs no separate check.
    rest = trim(rest);
    auto space = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view {} : trim(rest.substr(space));
    return word;
}

std::optional<double> number(std::string_view text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number makes it invalid, so "10px" is refused rather than read as 10.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Longer waits are mistakes in a script (a frame-by-frame run of more than an hour), not test steps.
constexpr double kMaxSeconds = 3600;
// A drag or wheel step larger than this is no gesture; the bound also keeps the value a finite float.
constexpr double kMaxDelta = 100000;

} // namespace

std::string EscapeForMessage(std::string_view text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, because a plain char may be negative for bytes from 0x80 up, which would spoil
        // the shifts and the index into digits.
        auto c = static_cast<unsigned char>(text[i]);
        // A whole UTF-8 sequence is kept as it is; a byte that starts none is escaped like a control byte.
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        // A sequence cut off by the end of the text is not whole; the loop then checks that each
        // following byte has the form 10xxxxxx.
        bool whole = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        // Doubling the backslash keeps a literal \x41 in the text distinct from an escape written
        // here.
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f || !whole) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 0xf];
            // Only this one byte is used up, and the next is judged on its own: 0xc3 followed by
            // "a" becomes \xc3a. It also keeps the loop moving when length was 0.
            length = 1;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::optional<Key> ParseKey(std::string_view name)
{
    static const std::pair<std::string_view, Key> keys[] = { { "Escape", Key::Escape }, { "Enter", Key::Enter },
        { "Backspace", Key::Backspace }, { "Tab", Key::Tab }, { "Left", Key::Left }, { "Right", Key::Right },
        { "Home", Key::Home }, { "End", Key::End }, { "Delete", Key::Delete } };
    // The match is exact and case-sensitive, so "enter" finds nothing.
    for (auto& [text, key] : keys)
        if (text == name) return key;
    return std::nullopt;
}

std::variant<std::vector<ScriptCommand>, ScriptParseError> ParseScript(std::string_view text)
{
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first command.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(byteOrderMark.size());
    std::istringstream lines { std::string(text) };
    std::string raw;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        // line, rest and verb all point into raw, which the next getline overwrites; that is why
        // path and text are copied into strings below.
        std::string_view line = trim(raw);
        // Only a '#' that begins the line makes a comment. "type # hi" types "# hi", and "wait 1 #
        // pause" fails with words left over.
        if (line.empty() || line.front() == '#') continue;
        std::string_view rest = line;
        std::string_view verb = nextWord(rest);
        ScriptCommand command;
        command.line = lineNumber;
        auto fail = [&](std::string message) { return ScriptParseError { lineNumber, std::move(message) }; };
        // What is left of the line once a command has taken its arguments is a mistake, not a comment.
        auto leftOver = [&](std::string_view words) {
            return fail("unexpected '" + EscapeForMessage(words) + "' after the arguments of " + std::string(verb));
        };

        if (verb == "wait" || verb == "background") {
            auto seconds = number(nextWord(rest));
            if (!seconds || *seconds < 0) return fail(std::string(verb) + " needs a number of seconds");
            if (*seconds > kMaxSeconds) return fail(std::string(verb) + " takes at most 3600 seconds (one hour)");
            if (!rest.empty()) return leftOver(rest);
            command.kind = verb == "wait" ? ScriptCommand::Kind::Wait : ScriptCommand::Kind::Background;
            command.seconds = *seconds;
        } else if (verb == "tap") {
            if (rest.empty()) return fail("tap needs an element path");
            command.kind = ScriptCommand::Kind::Tap;
            // The whole rest of the line is the path, so names with spaces work here. For drag,
            // scroll and expect-text the path is a single word, since more arguments follow it.
            command.path = std::string(rest);
        } else if (verb == "drag" || verb == "scroll") {
            std::string_view path = nextWord(rest);
            auto dx = number(nextWord(rest));
            // A scroll has no DY, so a zero stands in and the checks below serve both verbs.
            std::optional<double> dy = verb == "drag" ? number(nextWord(rest)) : std::optional<double>(0);
            if (path.empty() || !dx || !dy)
                return fail(verb == "drag" ? "drag needs PATH DX DY" : "scroll needs PATH DELTA");
            // Must come before the casts to float below: a double such as 1e300 is outside float's
            // range, and converting it is undefined.
            if (std::fabs(*dx) > kMaxDelta || std::fabs(*dy) > kMaxDelta)
                return fail(std::string(verb) + " moves at most 100000 pixels");
            if (!rest.empty()) return leftOver(rest);
            command.kind = verb == "drag" ? ScriptCommand::Kind::Drag : ScriptCommand::Kind::Scroll;
            command.path = std::string(path);
            command.dx = float(*dx);
            command.dy = float(*dy);
        } else if (verb == "type") {
            command.kind = ScriptCommand::Kind::Type;
            // Empty text is accepted. Inner blanks are kept, but those at either end of the text
            // have been trimmed.
            command.text = std::string(rest);
        } else if (verb == "key") {
            std::string_view name = nextWord(rest);
            auto key = ParseKey(name);
            if (!key) return fail("unknown key '" + EscapeForMessage(name) + "'");
            if (!rest.empty()) return leftOver(rest);
            command.kind = ScriptCommand::Kind::Key;
            command.key = *key;
        } else if (verb == "screenshot") {
            if (rest.empty()) return fail("screenshot needs a file name");
            command.kind = ScriptCommand::Kind::Screenshot;
            command.text = std::string(rest);
        } else if (verb == "dump") {
            if (!rest.empty()) return leftOver(rest);
            command.kind = ScriptCommand::Kind::Dump;
        } else if (verb == "expect-text") {
            std::string_view path = nextWord(rest);
            if (path.empty()) return fail("expect-text needs PATH TEXT");
            command.kind = ScriptCommand::Kind::ExpectText;
            command.path = std::string(path);
            // May be empty, in which case the element has to show an empty text.
            command.text = std::string(rest);
        } else {
            return fail("unknown command '" + EscapeForMessage(verb) + "'");
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

std::variant<std::vector<ScriptCommand>, std::string> ReadScriptFile(const std::string& path)
{
    std::string shown = EscapeForMessage(path);
    std::error_code error;
    // With an error_code, status reports a failure there instead of throwing.
    auto status = std::filesystem::status(path, error);
    if (error) return "cannot read script " + shown + ": " + error.message();
    if (std::filesystem::is_directory(status)) return "cannot read script " + shown + ": it is a folder";
    // Turns away pipes and devices, where a read could block or never end.
    if (!std::filesystem::is_regular_file(status)) return "cannot read script " + shown + ": it is not a file";
    // Cleared so that a failed read does not report the leftover error of some earlier call; if
    // errno is still 0 afterwards, the message says "unreadable".
    errno = 0;
    auto text = Engine::ReadFile(path);
    if (!text) return "cannot read script " + shown + ": " + (errno ? std::strerror(errno) : "unreadable");
    auto parsed = ParseScript(*text);
    if (auto* failure = std::get_if<ScriptParseError>(&parsed))
        return "script " + shown + " line " + std::to_string(failure->line) + ": " + failure->message;
    return std::get<std::vector<ScriptCommand>>(std::move(parsed));
}

} // namespace Platform::Host
