/*
 * Sorts each value into a kind when it is constructed and fills the one field that kind uses, so
 * the sender only has to switch on the kind.
 */
#include "framework/services/firebase/EventValue.h"

#include <charconv>

namespace BrimwoodFramework::Services::FirebaseSDK {

EventValue::EventValue(const char* value)
{
    // The members keep their defaults, which are the null value; a std::string must not be built
    // from a null pointer.
    if (!value) return;
    kind = Kind::Text;
    text = value;
}

EventValue::EventValue(std::string value)
    : kind(Kind::Text)
    , text(std::move(value))
{
}

EventValue::EventValue(std::string_view value)
    : kind(Kind::Text)
    , text(value)
{
}

EventValue::EventValue(bool value)
    : kind(Kind::Other)
    , text(value ? "True" : "False")
{
}

EventValue::EventValue(char value)
    : kind(Kind::Other)
    , text(1, value)
{
}

EventValue::EventValue(float value)
    : kind(Kind::Other)
{
    char digits[32];
    // to_chars writes no terminator, so `end` marks the length; 0.5f gives "0.5".
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    text.assign(digits, error == std::errc() ? end : digits);
}

EventValue::EventValue(double value)
    : kind(Kind::Real)
    , real(value)
{
}

EventValue EventValue::OtherText(std::optional<std::string> textForm)
{
    EventValue value;
    value.kind = Kind::Other;
    value.text = textForm ? std::move(*textForm) : "null";
    return value;
}

} // namespace BrimwoodFramework::Services::FirebaseSDK
