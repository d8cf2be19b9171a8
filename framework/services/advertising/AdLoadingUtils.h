#pragma once

// The throttled loader of full-screen units. Each kind of unit keeps a map from unit id to the real time
// (seconds since start) of its last load request; a unit never seen counts as requested at -1000 s, so its
// first load is never held back.

#include "framework/services/advertising/IAdContainer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BrimwoodFramework::Services::Advertising {

class AdLoadingUtils {
public:
    using Timestamps = std::map<std::string, double>;

    static constexpr double DefaultTimestamp = -1000;

    // Throttled: only an unloaded unit not requested in the last adLoadingInterval seconds loads. Forced: the
    // unit loads regardless.
    enum class Loading { Throttled, Forced };

    // Loads the unit unless it is loaded or was requested less than adLoadingInterval seconds ago; a forced
    // load skips both tests. Records the request time.
    static void LoadAdContainer(
        IAdContainer& container, Timestamps& timestamps, float adLoadingInterval, Loading forceAdLoading);
    // LoadAdContainer on each unit in order, unforced; a unit that throws is logged and the others go on.
    static void LoadAdContainers(
        const std::vector<std::shared_ptr<IAdContainer>>& containers, Timestamps& timestamps, float adLoadingInterval);
};

} // namespace BrimwoodFramework::Services::Advertising
