#pragma once

// Readable DateTime values in test failure messages.

#include "framework/utility/DateTime.h"

#include <ostream>

namespace BrimwoodFramework::Utility::TimeUtils {

inline void PrintTo(const DateTime& time, std::ostream* out)
{
    static constexpr const char* kinds[] = { "Unspecified", "Utc", "Local" };
    *out << time.ToString("yyyy-MM-ddTHH:mm:ss.ffffff") << ' ' << kinds[int(time.Kind())];
}

} // namespace BrimwoodFramework::Utility::TimeUtils
