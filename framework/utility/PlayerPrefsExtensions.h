#pragma once

// Booleans in the stored key-value settings, kept as integers: 1 for true, 0 for false.

#include <string_view>

namespace BrimwoodFramework::Utility::Extensions {

class PlayerPrefsExtensions {
public:
    // True only when the integer stored under `key` is 1; an absent key reads as `defaultValue`. Any other
    // integer (2, -1) is false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
};

} // namespace BrimwoodFramework::Utility::Extensions
