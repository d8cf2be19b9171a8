#pragma once

// What MobileAds::Initialize reports when the SDK has started: the state of each mediation adapter. The
// test ads have one adapter, always ready.

#include <map>
#include <string>

namespace Platform::Ads {

struct AdapterStatus {
    enum class State { NotReady, Ready };
    State InitializationState { State::Ready };
    std::string Description;
    double LatencySeconds { 0 };
};

class InitializationStatus {
public:
    explicit InitializationStatus(std::map<std::string, AdapterStatus> adapters)
        : adapters(std::move(adapters))
    {
    }
    const std::map<std::string, AdapterStatus>& getAdapterStatusMap() const { return adapters; }

private:
    std::map<std::string, AdapterStatus> adapters;
};

} // namespace Platform::Ads
