/*
 * Runs the SDK's start-up, global settings and ad inspector on top of the shared test state.
 * Initialize moves that state from NotStarted through Starting to Started, collecting callers
 * until FinishStartup answers them together. A failed start-up returns to NotStarted, so a later
 * Initialize tries again. The settings are plain reads and writes of the same state.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/internal/Overlays.h"
#include "platform/ads/internal/TestAdsState.h"
#include "platform/engine/Time.h"

namespace Platform::Ads {

using Internal::Startup;
using Internal::State;

namespace {

std::shared_ptr<const InitializationStatus> StartedStatus()
{
    AdapterStatus adapter;
    adapter.Description = "Test ads are ready.";
    return std::make_shared<InitializationStatus>(std::map<std::string, AdapterStatus> { { "TestAds", adapter } });
}

// The start-up has ended: every waiting caller gets its outcome, in call order.
void FinishStartup(bool succeeded)
{
    auto& s = State();
    s.startup = succeeded ? Startup::Started : Startup::NotStarted;
    s.status = succeeded ? StartedStatus() : nullptr;
    // The list is moved out first, so a callback that calls Initialize again joins a fresh list
    // and does not change the one being looped over.
    auto waiting = std::move(s.waitingForStartup);
    s.waitingForStartup.clear();
    // A local copy gives each waiting caller the same outcome, whatever an earlier callback does
    // to the state.
    auto status = s.status;
    for (auto& callback : waiting)
        if (callback) callback(status);
}

} // namespace

void MobileAds::Initialize(InitializationCallback callback)
{
    auto& s = State();
    ++s.initializeCalls;
    if (s.startup == Startup::Started) {
        Internal::Later([callback = std::move(callback)] {
            if (callback) callback(State().status);
        });
        return;
    }
    // Queued before the Starting check, so the first caller and those who join later are answered
    // the same way.
    s.waitingForStartup.push_back(std::move(callback));
    if (s.startup == Startup::Starting) return;
    s.startup = Startup::Starting;
    auto script = s.initializeScript;
    Internal::AfterRealtime(script.DelaySeconds, [succeed = script.Succeed] { FinishStartup(succeed); });
}

bool MobileAds::IsInitialized() { return State().startup == Startup::Started; }

void MobileAds::SetiOSAppPauseOnBackground(bool pause) { State().iosPauseOnBackground = pause; }

bool MobileAds::IsiOSAppPauseOnBackground() { return State().iosPauseOnBackground; }

void MobileAds::RaiseAdEventsOnMainThread(bool raise) { State().eventsOnMainThread = raise; }

bool MobileAds::IsRaisingAdEventsOnMainThread() { return State().eventsOnMainThread; }

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration)
{
    State().requestConfiguration = std::move(configuration);
}

const RequestConfiguration& MobileAds::GetRequestConfiguration() { return State().requestConfiguration; }

// A positive scale in the state wins. Otherwise the screen is taken as 360 dp wide: 1080 pixels
// give 3. A width of zero gives 1, so callers can divide by the result.
float MobileAds::GetDeviceScale()
{
    float scale = State().deviceScale;
    if (scale > 0) return scale;
    int width = Platform::Engine::Screen::width();
    return width > 0 ? float(width) / 360.0f : 1.0f;
}

void MobileAds::OpenAdInspector(std::function<void(std::optional<AdError>)> callback)
{
    auto& s = State();
    ++s.inspectorOpens;
    struct Pending {
        std::function<void(std::optional<AdError>)> callback;
        InspectorScript script;
        bool closed { false };
    };
    // Shared by the button and the timer, so both see one closed flag and the callback runs once.
    // The script is copied, so later changes to it do not affect an inspector that is already
    // open.
    auto pending = std::make_shared<Pending>(Pending { std::move(callback), s.inspectorScript });
    // Closed by its button or by the scripted time, whichever comes first; the second does nothing.
    auto close = [](const std::shared_ptr<Pending>& p) {
        if (p->closed) return;
        p->closed = true;
        Internal::Overlays::InspectorClosed();
        std::optional<AdError> error;
        if (p->script.ErrorMessage) error = AdError(AdErrorCode::InternalError, *p->script.ErrorMessage);
        if (p->callback) p->callback(error);
    };
    // Later moves the close out of the button's click and into the frame loop.
    Internal::Overlays::InspectorOpened([pending, close] { Internal::Later([pending, close] { close(pending); }); });
    Internal::AfterRealtime(pending->script.DelaySeconds, [pending, close] { close(pending); });
}

} // namespace Platform::Ads
