#pragma once

// One banner unit: at most one SDK banner view at a time, replaced by each load. After a failed load it
// retries every 10 s of real time until a load succeeds or the banner is destroyed. The showing state is
// the wish to have the banner on screen; a loaded banner follows it.

#include "framework/services/advertising/AdEnums.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/BannerView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class BannerAdContainer : public std::enable_shared_from_this<BannerAdContainer> {
public:
    using HeightCallback = std::function<void(float heightPixels, ::Platform::Ads::AdPosition position)>;
    // Adaptive: the anchored adaptive size for the current orientation at full width; Standard: the standard
    // banner size.
    enum class Sizing { Standard, Adaptive };

    BannerAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest,
        Sizing sizing, ::Platform::Ads::AdPosition adPosition, HeightCallback onBannerHeightUpdated);
    // Destroys the view and stops a pending reload.
    ~BannerAdContainer();
    BannerAdContainer(const BannerAdContainer&) = delete;
    BannerAdContainer& operator=(const BannerAdContainer&) = delete;

    // Replaces the view with a new one and loads it; a given state becomes the showing state first.
    void LoadAd(std::optional<bool> showingState = std::nullopt);
    void ShowAd();
    void HideAd();
    // Destroys the view, stops a pending reload and clears the loaded flag.
    void DestroyAd();
    // DestroyAd, and the banner is no longer wanted on screen.
    void DestroyBannerAd();

    AdEcpm Ecpm() const { return ecpm; }
    ::Platform::Ads::AdPosition AdPosition() const { return adPosition; }
    bool IsLoaded() const { return isLoaded; }
    bool IsShowing() const { return isShowing; }
    const std::string& AdIdentifier() const { return adId; }
    ::Platform::Ads::BannerView* View() const { return bannerView.get(); }
    bool IsReloadPending() const { return reloadRoutine.IsRunning(); }

private:
    void CreateBannerView();
    void ListenToAdEvents();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const ::Platform::Ads::LoadAdError& error);
    void StopReload();

    AdEcpm ecpm;
    ::Platform::Ads::AdPosition adPosition;
    bool isLoaded { false };
    bool isShowing { false };
    std::string adId;
    ::Platform::Ads::AdSize adSize;
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest;
    std::unique_ptr<::Platform::Ads::BannerView> bannerView;
    ::Platform::Engine::RoutineHandle reloadRoutine;
    HeightCallback onBannerHeightUpdated;
    std::vector<::Platform::Engine::Connection> viewEvents;
};

} // namespace BrimwoodFramework::Services::Advertising
