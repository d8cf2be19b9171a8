#pragma once

// One remote-config value as the app reads it: the active remote value, else the in-app default, else
// the static value (empty text, false, 0). Plain value.

#include <cstdint>
#include <string>

namespace Platform::Firebase::RemoteConfig {

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source);

    const std::string& StringValue() const { return text; }
    // "true", "1", "yes", "on" (any case) are true; everything else is false.
    bool BooleanValue() const;
    // The text as a number; 0 when it is not one.
    std::int64_t LongValue() const;
    double DoubleValue() const;
    ValueSource Source() const { return source; }

private:
    std::string text;
    ValueSource source { ValueSource::StaticValue };
};

} // namespace Platform::Firebase::RemoteConfig
