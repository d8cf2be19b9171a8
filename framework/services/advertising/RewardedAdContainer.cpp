/*
 * Shows a rewarded ad and passes the earned reward on to the caller after a short real-time delay.
 * The callback travels inside the lambdas and is never stored in the unit, so DestroyAd cannot
 * drop it.
 */
#include "framework/services/advertising/RewardedAdContainer.h"

#include "framework/utility/MessagesUtils.h"
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/Log.h"

namespace BrimwoodFramework::Services::Advertising {

using ::Platform::Engine::Log;
using Utility::ActionUtils::DelayedActions;
using Utility::Messages::MessagesUtils;

RewardedAdContainer::RewardedAdContainer(
    AdEcpm ecpm, std::string adId, std::shared_ptr<const ::Platform::Ads::AdRequest> adRequest)
    : FullScreenAdContainer(ecpm, std::move(adId), std::move(adRequest))
{
}

void RewardedAdContainer::ShowAd(std::function<void()> callback)
{
    // On this path the callback is discarded without being called.
    if (!ad || !ad->CanShowAd()) return;
    // Copied so that the lambdas need nothing from this unit, which may be gone when they run.
    AdEcpm tier = ecpm;
    // The reward belongs to the user once earned: the callback runs even if the unit is destroyed meanwhile.
    ad->Show([tier, callback = std::move(callback)](::Platform::Ads::Reward) {
        DelayedActions::DelayRealtimeAction(
            [tier, callback] {
                Log::Info(MessagesUtils::SetColor("RewardedAd") +
                    " watched. eCPM: " + MessagesUtils::SetColor(Utility::EnumToString(tier)));
                if (callback) callback();
            },
            0.2f);
    });
}

} // namespace BrimwoodFramework::Services::Advertising
