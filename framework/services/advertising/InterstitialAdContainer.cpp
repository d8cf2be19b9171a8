#include "framework/services/advertising/InterstitialAdContainer.h"

#include "framework/utility/MessagesUtils.h"
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::InterstitialAd;
using ::Platform::Ads::LoadAdError;
using ::Platform::Engine::Log;
using Utility::ActionUtils::DelayedActions;
using Utility::Messages::MessagesUtils;

InterstitialAdContainer::InterstitialAdContainer(AdEcpm ecpm, std::string adId,
    std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest)
    : ecpm(ecpm)
    , adId(std::move(adId))
    , adRequest(std::move(adRequest))
{
}

InterstitialAdContainer::~InterstitialAdContainer()
{
    adEvents.clear();
    if (interstitialAd) interstitialAd->Destroy();
}

bool InterstitialAdContainer::CanShowAd() const { return isLoaded && interstitialAd && interstitialAd->CanShowAd(); }

void InterstitialAdContainer::DestroyAd()
{
    ++loadGeneration;
    adEvents.clear();
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    isLoaded = false;
    callback = nullptr;
}

void InterstitialAdContainer::LoadAd()
{
    DestroyAd();
    int generation = ++loadGeneration;
    std::weak_ptr<InterstitialAdContainer> weak = weak_from_this();
    InterstitialAd::Load(adId, adRequest ? *adRequest : ::Platform::Ads::AdRequest {},
        [weak, generation](std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error) {
            auto self = weak.lock();
            if (!self || self->loadGeneration != generation) {
                if (ad) ad->Destroy();
                return;
            }
            self->OnAdLoaded(std::move(ad), std::move(error));
        });
}

void InterstitialAdContainer::OnAdLoaded(std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error)
{
    if (error) {
        Log::Info("InterstitialAd failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        Log::Info("InterstitialAd failed to load.");
        return;
    }
    Log::Info(MessagesUtils::SetColor("InterstitialAd") + " loaded. eCPM: " + Utility::EnumToString(ecpm));
    interstitialAd = std::move(ad);
    isLoaded = true;
    ListenToAdEvents();
}

void InterstitialAdContainer::ListenToAdEvents()
{
    std::weak_ptr<InterstitialAdContainer> weak = weak_from_this();
    adEvents.push_back(interstitialAd->OnAdFullScreenContentClosed.Connect([weak] {
        if (auto self = weak.lock()) self->OnAdClosed();
    }));
    adEvents.push_back(interstitialAd->OnAdFullScreenContentFailed.Connect([weak](const ::Platform::Ads::AdError& error) {
        auto self = weak.lock();
        if (!self) return;
        Log::Error("InterstitialAd failed to open full screen content with error : " + error.GetMessage());
        // The callback goes with the ad: an ad that never opened completes nothing.
        self->DestroyAd();
    }));
}

void InterstitialAdContainer::OnAdClosed()
{
    std::weak_ptr<InterstitialAdContainer> weak = weak_from_this();
    DelayedActions::DelayRealtimeAction(
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            Log::Info(MessagesUtils::SetColor("InterstitialAd") + " watched. eCPM: " + Utility::EnumToString(self->ecpm));
            if (auto run = self->callback) run();
            self->DestroyAd();
        },
        0.2f);
}

void InterstitialAdContainer::ShowAd(std::function<void()> showCallback)
{
    callback = std::move(showCallback);
    if (interstitialAd) interstitialAd->Show();
}

std::string InterstitialAdContainer::ToString() const
{
    return "InterstitialAdContainer (" + adId + ", " + Utility::EnumToString(ecpm) + ")";
}

} // namespace BrimwoodFramework::Services::Advertising
