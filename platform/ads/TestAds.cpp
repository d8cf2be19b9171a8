/*
 * Keeps the scripts and counters of the simulated ads backend in one state, made on first use. The
 * static setters change it, and loads and shows read their scripts from it. Delayed work remembers
 * the epoch it was scheduled in; a reset raises the epoch and replaces the state, so such work
 * does nothing when its time comes.
 */
#include "platform/ads/TestAds.h"

#include "platform/ads/BannerView.h"
#include "platform/ads/internal/TestAdsState.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>

namespace Platform::Ads {

namespace Internal {

namespace {
// Bumped by every reset, so work scheduled before it finds itself stale.
int epoch = 0;

std::size_t FormatIndex(AdFormat format) { return static_cast<std::size_t>(format); }
} // namespace

AdsState& State()
{
    static AdsState state;
    // Registered once, on first use. The reset assigns into the same object, so references from
    // State() stay valid and see the defaults.
    static const int resetHook = Platform::Engine::Engine::OnReset([] {
        ++epoch;
        state = AdsState {};
    });
    (void)resetHook;
    return state;
}

// With two scripts queued for a unit, its first two loads use them and the third falls back to the
// unit's own script or the format's. A used-up queue stays in the map, hence the check for empty.
LoadScript NextLoadScript(AdFormat format, const std::string& adUnitId)
{
    auto& s = State();
    if (auto queued = s.queuedScripts.find(adUnitId); queued != s.queuedScripts.end() && !queued->second.empty()) {
        LoadScript script = queued->second.front();
        queued->second.pop_front();
        return script;
    }
    if (auto own = s.unitScripts.find(adUnitId); own != s.unitScripts.end()) return own->second;
    return s.formatScripts[FormatIndex(format)];
}

void AfterRealtime(double seconds, std::function<void()> work)
{
    // Makes sure the reset hook is registered before the epoch is read; otherwise a reset could
    // leave the epoch unchanged and this work would still run.
    State();
    int scheduledIn = epoch;
    Platform::Tasks::Scheduler::AfterRealtime(seconds, [scheduledIn, work = std::move(work)] {
        if (scheduledIn == epoch && work) work();
    });
}

void Later(std::function<void()> work)
{
    State();
    int scheduledIn = epoch;
    Platform::Engine::Engine::Post([scheduledIn, work = std::move(work)] {
        if (scheduledIn == epoch && work) work();
    });
}

} // namespace Internal

using Internal::State;

void TestAds::SetInitializeScript(InitializeScript script) { State().initializeScript = script; }

void TestAds::SetLoadScript(AdFormat format, LoadScript script)
{
    State().formatScripts[static_cast<std::size_t>(format)] = std::move(script);
}

void TestAds::SetLoadScript(const std::string& adUnitId, LoadScript script)
{
    State().unitScripts[adUnitId] = std::move(script);
}

void TestAds::QueueLoadScripts(const std::string& adUnitId, std::vector<LoadScript> scripts)
{
    // Appends, so a second call extends the queue instead of replacing it.
    auto& queue = State().queuedScripts[adUnitId];
    for (auto& script : scripts) queue.push_back(std::move(script));
}

void TestAds::SetShowScript(AdFormat format, ShowScript script)
{
    State().showScripts[static_cast<std::size_t>(format)] = std::move(script);
}

void TestAds::SetInspectorScript(InspectorScript script) { State().inspectorScript = std::move(script); }

// A negative scale becomes 0, which means derived from the screen.
void TestAds::SetDeviceScale(float scale) { State().deviceScale = scale < 0 ? 0 : scale; }

const std::vector<std::string>& TestAds::LoadRequests() { return State().loadRequests; }

int TestAds::LoadRequestCount(std::string_view adUnitId)
{
    auto& requests = State().loadRequests;
    return int(std::count(requests.begin(), requests.end(), adUnitId));
}

int TestAds::InitializeCalls() { return State().initializeCalls; }

int TestAds::InspectorOpenCount() { return State().inspectorOpens; }

std::shared_ptr<FullScreenAd> TestAds::ShowingAd()
{
    auto ad = State().showing.lock();
    return ad && ad->IsShowing() && !ad->IsDestroyed() ? ad : nullptr;
}

bool TestAds::CloseShowingAd()
{
    // This shared pointer keeps the ad alive until CloseByUser has returned.
    auto ad = ShowingAd();
    if (!ad) return false;
    ad->CloseByUser();
    return true;
}

int TestAds::LiveFullScreenAds()
{
    int live = 0;
    for (auto& weak : State().fullScreenAds)
        if (auto ad = weak.lock(); ad && !ad->IsDestroyed()) ++live;
    return live;
}

void TestAds::Reset()
{
    ++Internal::epoch;
    State() = Internal::AdsState {};
}

} // namespace Platform::Ads
