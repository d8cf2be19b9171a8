/*
 * Checks that the store link for rating the app follows the configured platform, first on the
 * shared embedded asset and then on a local object loaded with other settings. It also checks that
 * the tracking authorization helper calls back before it returns.
 */
#include "framework/release_platform/PlatformDataSo.h"
#include "framework/utility/tracking/AppleAuthorizationSupport.h"
#include "platform/engine/Resources.h"
#include "tests/framework/FrameworkTest.h"

#include <stdexcept>

using BrimwoodFramework::ReleasePlatform::DataSo::PlatformDataSo;
using StorePlatform = BrimwoodFramework::ReleasePlatform::Domain::Platform;

namespace {
class PlatformDataSoTest : public FrameworkTest { };
} // namespace

TEST_F(PlatformDataSoTest, TheEmbeddedAssetIsAGooglePlayBuild)
{
    PlatformDataSo* data = PlatformDataSo::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetCurrentPlatform(), StorePlatform::GooglePlay);
    EXPECT_EQ(data->RateUsLink(), "market://details?id=com.brimwood.zentor");
}

TEST_F(PlatformDataSoTest, TheRateLinkFollowsThePlatform)
{
    // A local object is loaded instead of the shared instance, so the embedded settings stay as
    // they are for other tests.
    PlatformDataSo data;
    // The lower-case platform name must be recognised as AppStore.
    data.Load({ { "currentPlatform", "appstore" }, { "appStoreId", "123456789" } });
    EXPECT_EQ(data.GetCurrentPlatform(), StorePlatform::AppStore);
    EXPECT_EQ(data.RateUsLink(), "itms-apps://itunes.apple.com/app/id123456789?action=write-review");
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(data.RateUsLink().rfind("itms-apps:", 0), 0u);

    data.Load({ { "currentPlatform", "GooglePlay" }, { "storePackageIdentifier", "com.example.app" } });
    EXPECT_EQ(data.RateUsLink().rfind("market:", 0), 0u);
    EXPECT_EQ(data.RateUsLink(), "market://details?id=com.example.app");

    // A platform value without a link must throw rather than yield an empty or wrong one.
    data.currentPlatform = static_cast<StorePlatform>(7);
    EXPECT_THROW((void)data.RateUsLink(), std::out_of_range);
}

TEST(AppleAuthorizationSupportTest, TheCallbackRunsAtOnce)
{
    int calls = 0;
    BrimwoodFramework::Utility::Tracking::AppleAuthorizationSupport::RequestAuthorizationTracking([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // An empty callback has to be accepted; invoking an empty std::function would throw
    // std::bad_function_call and fail the test.
    BrimwoodFramework::Utility::Tracking::AppleAuthorizationSupport::RequestAuthorizationTracking({});
}
