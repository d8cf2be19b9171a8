#pragma once

#include "framework/utility/EnumText.h"

namespace BrimwoodFramework::ReleasePlatform::Domain {

// The store a build is made for.
enum class Platform { GooglePlay, AppStore };

} // namespace BrimwoodFramework::ReleasePlatform::Domain

template <>
struct BrimwoodFramework::Utility::EnumNames<BrimwoodFramework::ReleasePlatform::Domain::Platform> {
    static constexpr std::array<std::string_view, 2> Names { "GooglePlay", "AppStore" };
};
