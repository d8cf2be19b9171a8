/*
 * Decides whether a full-screen ad unit may be requested now, using a map of request times that
 * the caller owns and passes to each call.
 */
#include "framework/services/advertising/AdLoadingUtils.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <exception>

namespace BrimwoodFramework::Services::Advertising {

void AdLoadingUtils::LoadAdContainer(
    IAdContainer& container, Timestamps& timestamps, float adLoadingInterval, Loading forceAdLoading)
{
    bool forced = forceAdLoading == Loading::Forced;
    if (container.IsLoaded() && !forced) return;
    std::string id = container.AdIdentifier();
    auto [entry, added] = timestamps.try_emplace(id, DefaultTimestamp);
    double now = ::Platform::Engine::Time::realtimeSinceStartup();
    // With an interval of 30, a unit requested at 100 s is held back at 120 s and loads again from
    // 130 s on.
    if (!forced && now - entry->second < adLoadingInterval) return;
    container.LoadAd();
    // The time is stored only after LoadAd returns, so a load that throws leaves the old time and
    // does not delay the next attempt.
    timestamps[id] = now;
}

void AdLoadingUtils::LoadAdContainers(
    const std::vector<std::shared_ptr<IAdContainer>>& containers, Timestamps& timestamps, float adLoadingInterval)
{
    for (const auto& container : containers) {
        if (!container) continue;
        try {
            LoadAdContainer(*container, timestamps, adLoadingInterval, Loading::Throttled);
        } catch (const std::exception& e) {
            ::Platform::Engine::Log::Error("Error loading ad container " + container->ToString() + ": " + e.what());
        }
    }
}

} // namespace BrimwoodFramework::Services::Advertising
