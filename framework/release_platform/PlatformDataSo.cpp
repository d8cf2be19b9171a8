/*
 * Reads the store settings from a JSON asset over the current values and builds the review link
 * from the identifier that the selected platform needs. Load has to run first for the asset's
 * values to reach the link.
 */
#include "framework/release_platform/PlatformDataSo.h"

#include <stdexcept>

namespace BrimwoodFramework::ReleasePlatform::DataSo {

void PlatformDataSo::Load(const nlohmann::json& asset)
{
    if (auto it = asset.find("currentPlatform"); it != asset.end() && it->is_string())
        currentPlatform = Utility::ParseEnum<Domain::Platform>(it->get<std::string>());
    if (auto it = asset.find("storePackageIdentifier"); it != asset.end() && it->is_string())
        storePackageIdentifier = it->get<std::string>();
    // The id must be a JSON string: a bare number such as 123 is skipped and the former value
    // stays.
    if (auto it = asset.find("appStoreId"); it != asset.end() && it->is_string()) appStoreId = it->get<std::string>();
}

std::string PlatformDataSo::RateUsLink() const
{
    switch (currentPlatform) {
    case Domain::Platform::GooglePlay:
        return "market://details?id=" + storePackageIdentifier;
    case Domain::Platform::AppStore:
        return "itms-apps://itunes.apple.com/app/id" + appStoreId + "?action=write-review";
    }
    throw std::out_of_range("PlatformDataSo: currentPlatform is not a store platform");
}

} // namespace BrimwoodFramework::ReleasePlatform::DataSo
