#pragma once

// Whether the device has a network at all: the quick check before trying the internet. It says nothing
// about the internet being really reachable (a network behind a login portal is "reachable"); probing
// endpoints is the caller's job.
//
// On Linux the answer comes from the network interfaces: some interface other than loopback that is up,
// running and has an address means a local-area network. Desktop machines have no carrier data network,
// so ReachableViaCarrier only appears when set. Tests and the headless scripts set the answer with
// SetOverride; the engine's reset clears it. Main thread only.

#include "platform/http/forward.h"

#include <optional>
#include <string_view>

namespace Platform::Http {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

std::string_view NetworkReachabilityName(NetworkReachability reachability);

class Reachability {
public:
    static NetworkReachability InternetReachability();
    // Fixes the answer (nothing: back to the interfaces).
    static void SetOverride(std::optional<NetworkReachability> reachability);
    static std::optional<NetworkReachability> Override();
};

} // namespace Platform::Http
