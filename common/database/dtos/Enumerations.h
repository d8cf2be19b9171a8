#pragma once

// The four enumerations that classify the shared content, used by every part of both apps. Stored records
// hold them as their names in text ("LockedWithVip", "NFL"); client and admin records hold the values. The
// names below are the stored spelling, so they must never change.
//
// Reading a stored name ignores letter case, and a text that names no value (or no text at all) reads as the
// first value (Football, Free, Undefined, General).

#include "framework/utility/EnumText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Common::Dtos {

enum class SportType { Football, TableTennis, Tennis, Basketball, Volleyball, Baseball, Hockey, Handball, Box, NFL };

// The tier of a prediction or a ticket.
enum class LockingType { Free, LockedWithAd, LockedWithVip };

// The outcome of a prediction or a ticket; Undefined means not decided yet.
enum class WinStatus { Undefined, Win, Loss };

// Who a notification is meant for.
enum class NotificationAudience { General, Vip };

// The stored name of a value ("LockedWithAd"), never its number.
template <BrimwoodFramework::Utility::NamedEnum E>
std::string EnumName(E value)
{
    return BrimwoodFramework::Utility::EnumToString(value);
}

// The value a stored name reads as: matching ignores case; an absent or unknown name gives the first value.
template <BrimwoodFramework::Utility::NamedEnum E>
constexpr E ParseStoredName(const std::optional<std::string>& name)
{
    return name ? BrimwoodFramework::Utility::ParseEnum<E>(*name) : static_cast<E>(0);
}

} // namespace Common::Dtos

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::Dtos::SportType> {
    static constexpr std::array<std::string_view, 10> Names { "Football", "TableTennis", "Tennis", "Basketball",
        "Volleyball", "Baseball", "Hockey", "Handball", "Box", "NFL" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::Dtos::LockingType> {
    static constexpr std::array<std::string_view, 3> Names { "Free", "LockedWithAd", "LockedWithVip" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::Dtos::WinStatus> {
    static constexpr std::array<std::string_view, 3> Names { "Undefined", "Win", "Loss" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::Dtos::NotificationAudience> {
    static constexpr std::array<std::string_view, 2> Names { "General", "Vip" };
};
