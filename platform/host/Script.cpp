#include "platform/host/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Platform::Host {

namespace {

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Splits off the first word.
std::string_view nextWord(std::string_view& rest)
{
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
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::optional<Key> ParseKey(std::string_view name)
{
    static const std::pair<std::string_view, Key> keys[] = { { "Escape", Key::Escape }, { "Enter", Key::Enter },
        { "Backspace", Key::Backspace }, { "Tab", Key::Tab }, { "Left", Key::Left }, { "Right", Key::Right },
        { "Home", Key::Home }, { "End", Key::End }, { "Delete", Key::Delete } };
    for (auto& [text, key] : keys)
        if (text == name) return key;
    return std::nullopt;
}

std::variant<std::vector<ScriptCommand>, ScriptParseError> ParseScript(std::string_view text)
{
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::istringstream lines { std::string(text) };
    std::string raw;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::string_view rest = line;
        std::string_view verb = nextWord(rest);
        ScriptCommand command;
        command.line = lineNumber;
        auto fail = [&](std::string message) { return ScriptParseError { lineNumber, std::move(message) }; };

        if (verb == "wait" || verb == "background") {
            auto seconds = number(rest);
            if (!seconds || *seconds < 0) return fail(std::string(verb) + " needs a number of seconds");
            command.kind = verb == "wait" ? ScriptCommand::Kind::Wait : ScriptCommand::Kind::Background;
            command.seconds = *seconds;
        } else if (verb == "tap") {
            if (rest.empty()) return fail("tap needs an element path");
            command.kind = ScriptCommand::Kind::Tap;
            command.path = std::string(rest);
        } else if (verb == "drag" || verb == "scroll") {
            std::string_view path = nextWord(rest);
            auto dx = number(nextWord(rest));
            std::optional<double> dy = verb == "drag" ? number(nextWord(rest)) : std::optional<double>(0);
            if (path.empty() || !dx || !dy || !rest.empty())
                return fail(verb == "drag" ? "drag needs PATH DX DY" : "scroll needs PATH DELTA");
            command.kind = verb == "drag" ? ScriptCommand::Kind::Drag : ScriptCommand::Kind::Scroll;
            command.path = std::string(path);
            command.dx = float(*dx);
            command.dy = float(*dy);
        } else if (verb == "type") {
            command.kind = ScriptCommand::Kind::Type;
            command.text = std::string(rest);
        } else if (verb == "key") {
            auto key = ParseKey(rest);
            if (!key) return fail("unknown key '" + std::string(rest) + "'");
            command.kind = ScriptCommand::Kind::Key;
            command.key = *key;
        } else if (verb == "screenshot") {
            if (rest.empty()) return fail("screenshot needs a file name");
            command.kind = ScriptCommand::Kind::Screenshot;
            command.text = std::string(rest);
        } else if (verb == "dump") {
            command.kind = ScriptCommand::Kind::Dump;
        } else if (verb == "expect-text") {
            std::string_view path = nextWord(rest);
            if (path.empty()) return fail("expect-text needs PATH TEXT");
            command.kind = ScriptCommand::Kind::ExpectText;
            command.path = std::string(path);
            command.text = std::string(rest);
        } else {
            return fail("unknown command '" + std::string(verb) + "'");
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace Platform::Host
