#include "framework/services/advertising/RewardedAdContainer.h"

#include "framework/utility/MessagesUtils.h"
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Ads::LoadAdError;
using ::Platform::Ads::RewardedAd;
using ::Platform::Engine::Log;
using Utility::ActionUtils::DelayedActions;
using Utility::Messages::MessagesUtils;

RewardedAdContainer::RewardedAdContainer(AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest)
    : ecpm(ecpm)
    , adId(std::move(adId))
    , adRequest(std::move(adRequest))
{
}

RewardedAdContainer::~RewardedAdContainer()
{
    adEvents.clear();
    if (rewardedAd) rewardedAd->Destroy();
}

bool RewardedAdContainer::CanShowAd() const { return isLoaded && rewardedAd && rewardedAd->CanShowAd(); }

void RewardedAdContainer::DestroyAd()
{
    ++loadGeneration;
    adEvents.clear();
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    isLoaded = false;
}

void RewardedAdContainer::LoadAd()
{
    DestroyAd();
    int generation = ++loadGeneration;
    std::weak_ptr<RewardedAdContainer> weak = weak_from_this();
    RewardedAd::Load(adId, adRequest ? *adRequest : ::Platform::Ads::AdRequest {},
        [weak, generation](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
            auto self = weak.lock();
            // The container is gone, or a newer load or a destroy has come since: this ad is not wanted.
            if (!self || self->loadGeneration != generation) {
                if (ad) ad->Destroy();
                return;
            }
            self->OnAdLoaded(std::move(ad), std::move(error));
        });
}

void RewardedAdContainer::OnAdLoaded(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error)
{
    if (error) {
        Log::Info("RewardedAd failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        Log::Info("RewardedAd failed to load.");
        return;
    }
    Log::Info(MessagesUtils::SetColor("RewardedAd") + " loaded. eCPM: " + Utility::EnumToString(ecpm));
    rewardedAd = std::move(ad);
    isLoaded = true;
    ListenToAdEvents();
}

void RewardedAdContainer::ListenToAdEvents()
{
    std::weak_ptr<RewardedAdContainer> weak = weak_from_this();
    adEvents.push_back(rewardedAd->OnAdFullScreenContentClosed.Connect([weak] {
        if (auto self = weak.lock()) self->DestroyAd();
    }));
    adEvents.push_back(rewardedAd->OnAdFullScreenContentFailed.Connect([weak](const ::Platform::Ads::AdError& error) {
        auto self = weak.lock();
        if (!self) return;
        Log::Error("RewardedAd failed to open full screen content with error : " + error.GetMessage());
        self->DestroyAd();
    }));
}

void RewardedAdContainer::ShowAd(std::function<void()> callback)
{
    if (!rewardedAd || !rewardedAd->CanShowAd()) return;
    AdEcpm tier = ecpm;
    // The reward belongs to the user once earned: the callback runs even if the unit is destroyed meanwhile.
    rewardedAd->Show([tier, callback = std::move(callback)](::Platform::Ads::Reward) {
        DelayedActions::DelayRealtimeAction(
            [tier, callback] {
                Log::Info(MessagesUtils::SetColor("RewardedAd") + " watched. eCPM: " + MessagesUtils::SetColor(Utility::EnumToString(tier)));
                if (callback) callback();
            },
            0.2f);
    });
}

std::string RewardedAdContainer::ToString() const
{
    return "RewardedAdContainer (" + adId + ", " + Utility::EnumToString(ecpm) + ")";
}

} // namespace BrimwoodFramework::Services::Advertising
