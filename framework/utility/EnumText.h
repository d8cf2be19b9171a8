#pragma once

// Enumeration values as text, the way stored records hold them: each enum that is written as text gives its
// names once, in declaration order, by specialising EnumNames next to the enum:
//
//     enum class LockingType { Free, LockedWithAd, LockedWithVip };
//     template <> struct BrimwoodFramework::Utility::EnumNames<LockingType> {
//         static constexpr std::array<std::string_view, 3> Names { "Free", "LockedWithAd", "LockedWithVip" };
//     };
//
// The value at index i of Names is the enum value i, so the enum's values must run 0, 1, 2, ... Reading text
// ignores ASCII letter case; text that matches no name reads as the first value (ParseEnum) or as nothing
// (TryParseEnum).

#include "framework/utility/TextCompare.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace BrimwoodFramework::Utility {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires
{
    {
        EnumNames<E>::Names.size()
        } -> std::convertible_to<std::size_t>;
    {
        EnumNames<E>::Names[0]
        } -> std::convertible_to<std::string_view>;
};

template <NamedEnum E>
constexpr std::size_t EnumCount()
{
    return EnumNames<E>::Names.size();
}

// Every value, in declaration order.
template <NamedEnum E>
constexpr std::array<E, EnumCount<E>()> EnumValues()
{
    std::array<E, EnumCount<E>()> values {};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

// The value's name; a value with no name gives its number ("7"), so nothing is lost in a log line.
template <NamedEnum E>
std::string EnumToString(E value)
{
    auto index = static_cast<std::underlying_type_t<E>>(value);
    if (index >= 0 && std::size_t(index) < EnumCount<E>()) return std::string(EnumNames<E>::Names[std::size_t(index)]);
    return std::to_string(index);
}

// The value whose name matches the text, ignoring case; empty when none does.
template <NamedEnum E>
constexpr std::optional<E> TryParseEnum(std::string_view text)
{
    for (std::size_t i = 0; i < EnumCount<E>(); ++i)
        if (EqualsIgnoringCase(EnumNames<E>::Names[i], text)) return static_cast<E>(i);
    return std::nullopt;
}

// As TryParseEnum, but text that matches no name gives the first value.
template <NamedEnum E>
constexpr E ParseEnum(std::string_view text)
{
    return TryParseEnum<E>(text).value_or(static_cast<E>(0));
}

} // namespace BrimwoodFramework::Utility
