/*
 * Derives the test device id by upper-casing the platform's device identifier.
 */
#include "framework/services/advertising/AdsUtils.h"

#include "platform/ads/DeviceIdentifier.h"

#include <algorithm>
#include <cctype>

namespace BrimwoodFramework::Services::Advertising {

std::string AdsUtils::GetTestDeviceId()
{
    std::string id = ::Platform::Ads::DeviceIdentifier::Get();
    // The unsigned char parameter matters: std::toupper has undefined behaviour for negative
    // values other than EOF.
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return id;
}

} // namespace BrimwoodFramework::Services::Advertising
