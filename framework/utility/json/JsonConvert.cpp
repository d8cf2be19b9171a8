/*
 * Holds the non-template half of the JSON reader: Parse turns text into a token tree, and the
 * readers turn single tokens into field values. The Read template picks a reader by the field's
 * type and passes along the path built so far. A reader either delivers a fitting value or throws
 * through Fail, which puts that path in the message. Signed integers, map keys and most unsigned
 * values meet in ReadInteger, so they share its rules.
 */
#include "framework/utility/json/JsonConvert.h"

#include "framework/utility/Iso8601.h"
#include "framework/utility/TextCompare.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace BrimwoodFramework::Utility::Json {

namespace Detail {

namespace {

// The casts matter because std::isspace is undefined for negative char values, which UTF-8 bytes
// can be. The result is a copy, so callers may pass a temporary string.
std::string trim(std::string_view text)
{
    while (!text.empty() && std::isspace((unsigned char)text.front())) text.remove_prefix(1);
    while (!text.empty() && std::isspace((unsigned char)text.back())) text.remove_suffix(1);
    return std::string(text);
}

} // namespace

// The result points into `object` and is valid only while that lives unchanged. Keys are walked in
// sorted order, so for "url" an object with "URL" and "Url" yields "URL".
const nlohmann::json* FindIgnoringCase(const nlohmann::json& object, std::string_view name)
{
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (BrimwoodFramework::Utility::EqualsIgnoringCase(it.key(), name)) return &*it;
    return nullptr;
}

std::string Describe(const nlohmann::json& token)
{
    if (token.is_string()) return token.get<std::string>();
    // Invalid UTF-8 is replaced, as the default handler would throw from dump and hide the error
    // being reported.
    return token.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Fail(const nlohmann::json& token, const std::string& typeName, const std::string& path)
{
    throw JsonReadException(
        "Error converting value " + Describe(token) + " to type '" + typeName + "'. Path '" + path + "'.");
}

// The root path is empty, so a top-level name gets no leading dot.
std::string JoinPath(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Numbers are written from their parsed value, not their original spelling: 1.50 gives "1.5". Null
// empties the text, while arrays and objects fail.
void ReadText(const nlohmann::json& token, std::string& target, const std::string& path)
{
    if (token.is_string())
        target = token.get<std::string>();
    else if (token.is_null())
        target.clear();
    else if (token.is_boolean())
        target = token.get<bool>() ? "True" : "False";
    else if (token.is_number())
        target = token.dump();
    else
        Fail(token, "String", path);
}

// Text is trimmed and matched in any letter case, so " TRUE " is accepted; numbers, including 0
// and 1, and null fail.
void ReadBool(const nlohmann::json& token, bool& target, const std::string& path)
{
    if (token.is_boolean()) {
        target = token.get<bool>();
        return;
    }
    if (token.is_string()) {
        std::string text = trim(token.get<std::string>());
        if (BrimwoodFramework::Utility::EqualsIgnoringCase(text, "true")) {
            target = true;
            return;
        }
        if (BrimwoodFramework::Utility::EqualsIgnoringCase(text, "false")) {
            target = false;
            return;
        }
    }
    Fail(token, "Boolean", path);
}

std::int64_t ReadInteger(const nlohmann::json& token, std::int64_t min, std::int64_t max, const std::string& typeName,
    const std::string& path)
{
    std::int64_t value = 0;
    bool ok = false;
    // The library's integer test is also true for unsigned tokens, hence the second condition.
    // Parsed literals without a minus sign are stored as unsigned and take the next branch.
    if (token.is_number_integer() && !token.is_number_unsigned()) {
        value = token.get<std::int64_t>();
        ok = true;
    } else if (token.is_number_unsigned()) {
        auto raw = token.get<std::uint64_t>();
        // Anything above the signed 64-bit maximum is refused here, before the converted value
        // could pass as a negative number.
        ok = raw <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
        value = std::int64_t(raw);
    } else if (token.is_number_float()) {
        double real = token.get<double>();
        ok = std::isfinite(real) && std::floor(real) == real && std::fabs(real) < 9.2e18;
        value = std::int64_t(real);
    } else if (token.is_string()) {
        std::string text = trim(token.get<std::string>());
        // from_chars skips no leading blanks, which is why the text is trimmed first, and it stops
        // quietly at the first foreign character. Requiring `end` to be the end of the text
        // refuses "12abc".
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        ok = !text.empty() && error == std::errc() && end == text.data() + text.size();
    }
    // Null, booleans, arrays and objects arrive with `ok` still false. For an 8-bit signed field,
    // 300 parses well but exceeds 127 and fails here.
    if (!ok || value < min || value > max) Fail(token, typeName, path);
    return value;
}

std::uint64_t ReadUnsigned(
    const nlohmann::json& token, std::uint64_t max, const std::string& typeName, const std::string& path)
{
    // Unsigned tokens are handled directly because values above the signed 64-bit maximum don't
    // fit through ReadInteger.
    if (token.is_number_unsigned()) {
        auto value = token.get<std::uint64_t>();
        if (value <= max) return value;
        Fail(token, typeName, path);
    }
    // The lower bound of 0 makes -1 fail inside ReadInteger. The text "300" passes it and then
    // fails the next test when `max` is 255.
    std::int64_t value = ReadInteger(token, 0, std::numeric_limits<std::int64_t>::max(), typeName, path);
    if (std::uint64_t(value) > max) Fail(token, typeName, path);
    return std::uint64_t(value);
}

double ReadReal(const nlohmann::json& token, const std::string& typeName, const std::string& path)
{
    if (token.is_number()) return token.get<double>();
    if (token.is_string()) {
        std::string text = trim(token.get<std::string>());
        double value = 0;
        // from_chars ignores the locale, so "1.5" reads the same on every device and "1,5" fails
        // at the comma.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return value;
    }
    Fail(token, typeName, path);
}

void ReadDateTime(const nlohmann::json& token, TimeUtils::DateTime& target, const std::string& path)
{
    if (token.is_string()) {
        if (auto parsed = TimeUtils::Iso8601::TryParse(trim(token.get<std::string>()))) {
            target = parsed->ToLocalWhenZoned();
            return;
        }
    }
    Fail(token, "DateTime", path);
}

std::int64_t ReadIntegerKey(const std::string& key, std::int64_t min, std::int64_t max, const std::string& typeName,
    const std::string& path)
{
    // Wrapping the key as a JSON string sends it through the text branch: "7" gives 7, while "7.0"
    // fails.
    return ReadInteger(nlohmann::json(key), min, max, typeName, path);
}

nlohmann::ordered_json WriteDateTime(const TimeUtils::DateTime& value)
{
    return TimeUtils::Iso8601::FormatLocalWithOffset(value);
}

} // namespace Detail

nlohmann::json JsonConvert::Parse(std::string_view text)
{
    bool blank = true;
    for (char c : text)
        if (!std::isspace((unsigned char)c)) blank = false;
    // The parser would reject blank text as a syntax error, so it is turned into JSON null
    // beforehand.
    if (blank) return nullptr;
    // The depth check runs as the parser goes, so a hostile text is refused before a deep tree exists.
    nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MaxDepth)
            throw JsonReadException("JSON nested deeper than " + std::to_string(MaxDepth) + " levels.");
        // Returning false would make the parser drop the value from the tree.
        return true;
    };
    return nlohmann::json::parse(text, limitDepth);
}

nlohmann::json JsonConvert::ParseValue(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Only the library's own errors are converted; the depth error is already a
        // JsonReadException and passes through unchanged.
        throw JsonReadException(e.what());
    }
}

} // namespace BrimwoodFramework::Utility::Json
