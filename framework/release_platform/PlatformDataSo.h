#pragma once

// The configuration asset that says which store this build is made for ("UpdatedSo/PlatformDataSo"), and
// the store identifiers of the app that its review link is built from. The values below are the embedded
// defaults; the asset's fields replace them.

#include "framework/release_platform/Platform.h"
#include "framework/utility/singleton/SingletonScriptableObject.h"

#include <string>

namespace BrimwoodFramework::ReleasePlatform::DataSo {

class PlatformDataSo : public Utility::Singleton::SingletonScriptableObject<PlatformDataSo> {
public:
    Domain::Platform currentPlatform { Domain::Platform::GooglePlay };
    // The app's package identifier in the Android store.
    std::string storePackageIdentifier { "com.brimwood.zentor" };
    // The app's numeric id in the iOS store.
    std::string appStoreId { "0000000000" };

    Domain::Platform GetCurrentPlatform() const { return currentPlatform; }

    // Where a rating is left: for GooglePlay the store's details page of the app
    // ("market://details?id=<package>"), for AppStore its review page
    // ("itms-apps://itunes.apple.com/app/id<number>?action=write-review"). Any other platform value throws
    // std::out_of_range.
    std::string RateUsLink() const;

    // Reads "currentPlatform" (a platform name, any letter case; an unknown name reads as GooglePlay),
    // "storePackageIdentifier" and "appStoreId" (texts); absent fields keep their values.
    void Load(const nlohmann::json& asset) override;
};

} // namespace BrimwoodFramework::ReleasePlatform::DataSo
