#pragma once

// One parameter of an analytics event: a name and a text, a 64-bit integer or a real number, the three
// kinds the analytics backend stores. Plain value.

#include <cstdint>
#include <string>
#include <variant>

namespace Platform::Firebase::Analytics {

class Parameter {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    Parameter(std::string name, std::string value);
    Parameter(std::string name, const char* value);
    Parameter(std::string name, std::int64_t value);
    Parameter(std::string name, double value);

    const std::string& Name() const { return name; }
    const Value& GetValue() const { return value; }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsDouble() const { return std::holds_alternative<double>(value); }
    // The value as the event log shows it: text in quotes, numbers as numbers.
    std::string ToString() const;

    bool operator==(const Parameter&) const = default;

private:
    std::string name;
    Value value;
};

} // namespace Platform::Firebase::Analytics
