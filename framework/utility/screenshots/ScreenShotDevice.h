#pragma once

// The device classes the store screenshots are made for; each has its own folder and file prefix.

#include "framework/utility/EnumText.h"

#include <array>
#include <string_view>

namespace BrimwoodFramework::Utility::ScreenShotUtils {

enum class ScreenShotDevice { Other, Android, Ios, Tablet };

} // namespace BrimwoodFramework::Utility::ScreenShotUtils

template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::Utility::ScreenShotUtils::ScreenShotDevice> {
    static constexpr std::array<std::string_view, 4> Names { "Other", "Android", "Ios", "Tablet" };
};
