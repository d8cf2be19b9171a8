#pragma once

// ASCII letter case folded for comparisons of names and keys (enumeration names, JSON properties, platform
// names). Letters beyond ASCII compare as they are.

#include <cstddef>
#include <string_view>

namespace BrimwoodFramework::Utility {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoringCase(std::string_view left, std::string_view right)
{
    if (left.size() != right.size()) return false;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (AsciiLower(left[i]) != AsciiLower(right[i])) return false;
    return true;
}

} // namespace BrimwoodFramework::Utility
