/*
 * Answers from the override if one is set, otherwise from a fresh scan of the system's interfaces.
 * Nothing is cached, so a change of network shows at the next call.
 */
#include "platform/http/Reachability.h"

#include "platform/engine/Engine.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Platform::Http {

namespace {

// Holds the one override behind a function so that it is created at first use; that same first use
// registers the engine reset hook, once.
std::optional<NetworkReachability>& overrideValue()
{
    static std::optional<NetworkReachability> value;
    static const int resetHook = Platform::Engine::Engine::OnReset([] { overrideValue().reset(); });
    (void)resetHook;
    return value;
}

bool hasNetworkInterface()
{
    ifaddrs* list = nullptr;
    // A failed query counts as having no network.
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // The system can list an interface without an address, and reading its family would
        // dereference null.
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        found = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
            !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

} // namespace

std::string_view NetworkReachabilityName(NetworkReachability reachability)
{
    switch (reachability) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrier:
        return "ReachableViaCarrier";
    case NetworkReachability::ReachableViaLocalArea:
        return "ReachableViaLocalArea";
    }
    return "NotReachable";
}

NetworkReachability Reachability::InternetReachability()
{
    if (auto fixed = overrideValue()) return *fixed;
    return hasNetworkInterface() ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { overrideValue() = reachability; }

std::optional<NetworkReachability> Reachability::Override() { return overrideValue(); }

} // namespace Platform::Http
