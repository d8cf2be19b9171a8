#pragma once

// The day a date picker chooses at set-up when its page gives none.

#include "framework/utility/EnumText.h"

#include <array>
#include <string_view>

namespace Common::DatePicker::Domain {

enum class StartingDay { Today = 0, Yesterday = 1 };

} // namespace Common::DatePicker::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<Common::DatePicker::Domain::StartingDay> {
    static constexpr std::array<std::string_view, 2> Names { "Today", "Yesterday" };
};
