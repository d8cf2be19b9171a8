#pragma once

// The one reader of dotted version texts, shared by the store's update check and the app's forced-update
// rule: "1.2.0" is 1, 2, 0. Each part is digits only (no sign, space or suffix such as "-beta") and at most
// 2^31 - 1, the range of a version part on the stores. How many parts a caller accepts, and how versions of
// different lengths compare, is the caller's rule.

#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Native {

// The parts of `text` in order, or nothing when it is not one or more dot-separated numbers.
std::optional<std::vector<long>> ParseVersionNumbers(std::string_view text);

} // namespace Platform::Native
