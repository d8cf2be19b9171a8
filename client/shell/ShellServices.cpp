/*
 * Forwards the shell's banner and frame-rate requests to framework services; without an ads
 * manager the banner calls do nothing or report false or 0.
 */
#include "client/shell/ShellServices.h"

#include "framework/services/advertising/AdsManager.h"
#include "framework/services/advertising/BannerManager.h"
#include "framework/services/settings/DynamicFPSManager.h"

namespace ClientApp::Shell {

using BrimwoodFramework::Services::Advertising::AdsManager;
using BrimwoodFramework::Services::Settings::DynamicFPSManager;

namespace {
// Checks HasInstance first, so Instance is not called when no manager exists; callers only test
// for null.
AdsManager* Ads() { return AdsManager::HasInstance() ? AdsManager::Instance() : nullptr; }
} // namespace

void ShowBannerAd()
{
    if (auto* ads = Ads()) ads->ShowBannerAd();
}

void HideBannerAd()
{
    if (auto* ads = Ads()) ads->HideBannerAd();
}

bool BannerAdShowing()
{
    auto* ads = Ads();
    return ads && ads->BannerAdShowing();
}

int TopBannerHeight()
{
    auto* ads = Ads();
    // A hidden banner takes up no room, so its height is asked for only while one is showing.
    if (!ads || !ads->BannerAdShowing()) return 0;
    auto* banners = ads->GetBannerManager();
    return banners ? banners->TopBannerHeight() : 0;
}

void MaxFrameRate() { DynamicFPSManager::MaxDynamicFPS(); }

void MinFrameRate() { DynamicFPSManager::MinDynamicFPS(); }

} // namespace ClientApp::Shell
