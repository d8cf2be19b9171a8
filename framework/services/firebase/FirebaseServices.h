#pragma once

// The Firebase service: brings the Firebase SDK up (dependency check and fix), grants the analytics
// consent and switches collection on, makes Crashlytics report uncaught exceptions as fatal, and from then
// on forwards the app's analytics events (SendEvent). Its start-up waits one frame and one second of game
// time first, so the first frames of the app are not slowed down by it.
//
// The start-up reports exactly once, whatever happens on the way: a failed dependency check, an
// exception from the SDK or from a listener of the report itself. After the base report it raises the
// static OnInitialized with the same success flag. Events sent before a successful start-up, or after a
// failed one, are dropped without a message; nothing retries a failed start-up.

#include "framework/services/common/BaseSingletonService.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/EventValue.h"
#include "platform/engine/Event.h"
#include "platform/firebase/analytics/Parameter.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>

namespace BrimwoodFramework::Services::FirebaseSDK {

class FirebaseServices : public Common::Local::BaseSingletonService<FirebaseServices> {
public:
    // The service start-up (see the class comment); returns at once when already initialised.
    void Initialize() override;

    // Raised once after each start-up attempt, with its success.
    static Platform::Engine::Event<bool>& OnInitialized();

    // Analytics ----------------------------------------------------------------------------------------------
    // Logs an event without parameters. Dropped when the name is blank or events cannot be sent yet.
    static void SendEvent(std::string_view eventName);
    // Logs an event with one parameter per value, in the given order (see EventValue for the kinds).
    static void SendEvent(std::string_view eventName, const EventValues& values);
    static void SendEvent(const AnalyticsEvent& event);
    static bool CanSendEvents() { return _canSendEvents; }

protected:
    // The base report (OnServiceInitialized), then OnInitialized. Both are raised even when a listener of
    // the first throws; the exception is passed on afterwards.
    void ServiceInitialized() override;
    void OnDestroy() override;

private:
    Platform::Tasks::Task<void> InitializeAsync();
    void EnableServices();
    static Platform::Firebase::Analytics::Parameter ConvertToParameter(
        std::string parameterName, const EventValue& parameterValue);

    inline static bool _canSendEvents = false;
    Platform::Tasks::CancellationTokenSource lifetime;
};

} // namespace BrimwoodFramework::Services::FirebaseSDK
