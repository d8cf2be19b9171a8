/*
 * Reads one stored text as a boolean, an integer or a double on each call, without keeping the
 * result or reporting a parse failure.
 */
#include "platform/firebase/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Platform::Firebase::RemoteConfig {

ConfigValue::ConfigValue(std::string text, ValueSource source)
    : text(std::move(text))
    , source(source)
{
}

bool ConfigValue::BooleanValue() const
{
    std::string lower = text;
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // UTF-8 bytes can be.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::int64_t ConfigValue::LongValue() const
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "42" gives 42, but "42px", "1.5", " 42", "+42", empty text
    // and out-of-range numbers give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

double ConfigValue::DoubleValue() const
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
}

} // namespace Platform::Firebase::RemoteConfig
