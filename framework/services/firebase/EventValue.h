#pragma once

// One value of an analytics event as the app hands it over: any of the kinds the app has at hand. The
// event's parameter is chosen from the value's kind when the event is sent:
//   null                         -> the text "null"
//   text                         -> the text itself
//   64-bit real (double)         -> a real-number parameter
//   32- or 64-bit signed integer -> an integer parameter
//   anything else                -> its own text: "True"/"False" for booleans, the name for enumerations,
//                                   the shortest round-trip digits for 32-bit reals, the decimal digits
//                                   for other integer types; "null" when that text is null (OtherText).
// Plain value.

#include "framework/utility/EnumText.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BrimwoodFramework::Services::FirebaseSDK {

class EventValue {
public:
    enum class Kind { Null, Text, Integer, Real, Other };

    EventValue(std::nullptr_t) { }
    // A null pointer is the null value.
    EventValue(const char* text);
    EventValue(std::string text);
    EventValue(std::string_view text);
    EventValue(bool value);
    EventValue(char value);
    EventValue(float value);
    EventValue(double value);
    template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char>) EventValue(I value)
    {
        if constexpr (std::is_signed_v<I> && (sizeof(I) == 4 || sizeof(I) == 8)) {
            kind = Kind::Integer;
            integer = std::int64_t(value);
        } else {
            kind = Kind::Other;
            text = std::to_string(value);
        }
    }
    template <Utility::NamedEnum E>
    EventValue(E value)
        : kind(Kind::Other)
        , text(Utility::EnumToString(value))
    {
    }

    // A value of any other type, by its own text form (nothing: its text form is null).
    static EventValue OtherText(std::optional<std::string> textForm);

    Kind GetKind() const { return kind; }
    // The text of Text and Other values ("null" for an Other value whose text form is null).
    const std::string& Text() const { return text; }
    std::int64_t Integer() const { return integer; }
    double Real() const { return real; }

private:
    EventValue() = default;

    Kind kind { Kind::Null };
    std::string text;
    std::int64_t integer { 0 };
    double real { 0 };
};

// An event's values by parameter name, in the order they are sent.
using EventValues = std::vector<std::pair<std::string, EventValue>>;

} // namespace BrimwoodFramework::Services::FirebaseSDK
