#pragma once

#include <string>

namespace Platform::Ads {

// What a rewarded ad grants once it has been watched.
struct Reward {
    std::string Type { "coins" };
    double Amount { 1 };
};

} // namespace Platform::Ads
