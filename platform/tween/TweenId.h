#pragma once

// The id a tween may carry so that code can stop or query a group of tweens without holding their handles
// ("scrollId"). An id is a number or a text; the two kinds never match each other, so 1 and "1" are
// different ids. A default id is unset: a tween without an id matches no id, and killing by an unset id
// kills nothing.

#include <string>
#include <string_view>
#include <variant>

namespace Platform::Tweening {

class TweenId {
public:
    TweenId() = default;
    TweenId(int number)
        : value(number)
    {
    }
    // A null pointer gives an unset id.
    TweenId(const char* text)
    {
        if (text) value = std::string(text);
    }
    TweenId(std::string_view text)
        : value(std::string(text))
    {
    }
    TweenId(std::string text)
        : value(std::move(text))
    {
    }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(value); }

    friend bool operator==(const TweenId&, const TweenId&) = default;

private:
    std::variant<std::monostate, int, std::string> value;
};

} // namespace Platform::Tweening
