/*
 * Runs the Firebase start-up as a coroutine and lets events through only after it succeeds.
 * Initialize launches the coroutine, which waits, checks the dependencies, enables the SDK
 * features, opens the static send switch and then reports. A failure goes through the same report
 * with isInitialized false, as long as the object still exists. The SendEvent overloads read only
 * the static switch, so callers need no instance.
 */
#include "framework/services/firebase/FirebaseServices.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/firebase/analytics/FirebaseAnalytics.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/firebase/crashlytics/FirebaseCrashlytics.h"
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <vector>

namespace BrimwoodFramework::Services::FirebaseSDK {

using Platform::Engine::Log;
using Platform::Engine::Ref;
using namespace Platform::Firebase;
using Platform::Tasks::Task;

namespace {

// An empty name is blank too, since all_of is true for an empty range. The lambda takes unsigned
// char because isspace is undefined for negative char values.
bool isBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

Platform::Engine::Event<bool>& FirebaseServices::OnInitialized()
{
    // Built on first use, so a listener can subscribe before any service object exists.
    static Platform::Engine::Event<bool> event;
    return event;
}

void FirebaseServices::Initialize()
{
    if (isInitialized) return;
    // The send switch belongs to one run of the app; the engine's reset (tests) starts a fresh run.
    static const int resetHook = Platform::Engine::Engine::OnReset([] { _canSendEvents = false; });
    (void)resetHook;
    // The task is not awaited: the caller learns the outcome from the report, not from this call
    // returning.
    Platform::Tasks::Forget(InitializeAsync());
}

Task<void> FirebaseServices::InitializeAsync()
{
    // The object can be destroyed while the coroutine is suspended, so `self` is tested before
    // members are used again. The token is taken up front for the same reason.
    Ref<FirebaseServices> self(this);
    auto token = lifetime.Token();
    bool reported = false;
    try {
        co_await Platform::Tasks::NextFrame(token);
        co_await Platform::Tasks::Delay(1.0, token);
        DependencyStatus status = co_await FirebaseApp::CheckAndFixDependenciesAsync();
        if (!self) co_return;
        if (status != DependencyStatus::Available)
            Log::Error("Could not resolve all Firebase dependencies: " + std::string(DependencyStatusName(status)));
        else
            EnableServices();
        // Set before the call: if a listener throws out of the report, the catch blocks log it and
        // the block below does not report a second time.
        reported = true;
        ServiceInitialized();
    } catch (const std::exception& e) {
        if (!self) co_return;
        Log::Error(std::string("Exception during Firebase initialization: ") + e.what());
    } catch (...) {
        if (!self) co_return;
        Log::Error("Exception during Firebase initialization: unknown exception");
    }
    if (!reported) {
        // A start-up that threw before its report still reports, once, as failed.
        isInitialized = false;
        // EnableServices can throw after it has set isInitialized, so both flags are put back
        // before the failure is reported.
        _canSendEvents = false;
        try {
            ServiceInitialized();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception during Firebase initialization: ") + e.what());
        }
    }
}

void FirebaseServices::EnableServices()
{
    using Analytics::ConsentStatus;
    using Analytics::ConsentType;
    Analytics::FirebaseAnalytics::SetConsent({
        { ConsentType::AdStorage, ConsentStatus::Granted },
        { ConsentType::AnalyticsStorage, ConsentStatus::Granted },
        { ConsentType::AdUserData, ConsentStatus::Granted },
        { ConsentType::AdPersonalization, ConsentStatus::Granted },
    });
    Analytics::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    isInitialized = true;
    Crashlytics::FirebaseCrashlytics::SetReportUncaughtExceptionsAsFatal(true);
    // Opened last, so no event passes before consent and collection are set, nor when one of the
    // calls above throws.
    _canSendEvents = true;
}

void FirebaseServices::ServiceInitialized()
{
    // The exception is held until OnInitialized has been raised, then passed on to
    // InitializeAsync, which logs it.
    std::exception_ptr failure;
    try {
        BaseSingletonService::ServiceInitialized();
    } catch (...) {
        failure = std::current_exception();
    }
    // Listeners get the flag's current value, so isInitialized must be final before this method is
    // called.
    OnInitialized().Invoke(isInitialized);
    if (failure) std::rethrow_exception(failure);
}

void FirebaseServices::OnDestroy() { lifetime.Cancel(); }

void FirebaseServices::SendEvent(std::string_view eventName)
{
    if (isBlank(eventName) || !_canSendEvents) return;
    Analytics::FirebaseAnalytics::LogEvent(eventName);
}

void FirebaseServices::SendEvent(std::string_view eventName, const EventValues& values)
{
    if (isBlank(eventName) || !_canSendEvents) return;
    std::vector<Analytics::Parameter> parameters;
    parameters.reserve(values.size());
    for (const auto& [name, value] : values) parameters.push_back(ConvertToParameter(name, value));
    Analytics::FirebaseAnalytics::LogEvent(eventName, parameters);
}

void FirebaseServices::SendEvent(const AnalyticsEvent& event) { SendEvent(event.Name, event.Values); }

Analytics::Parameter FirebaseServices::ConvertToParameter(std::string parameterName, const EventValue& parameterValue)
{
    // The type of the second initialiser decides the parameter's type. A double 0.5 goes out as a
    // real number, while a float 0.5f was already turned into the text "0.5" by EventValue.
    switch (parameterValue.GetKind()) {
    case EventValue::Kind::Null:
        return { std::move(parameterName), std::string("null") };
    case EventValue::Kind::Text:
        return { std::move(parameterName), parameterValue.Text() };
    case EventValue::Kind::Real:
        return { std::move(parameterName), parameterValue.Real() };
    case EventValue::Kind::Integer:
        return { std::move(parameterName), parameterValue.Integer() };
    case EventValue::Kind::Other:
        return { std::move(parameterName), parameterValue.Text() };
    }
    return { std::move(parameterName), std::string("null") };
}

} // namespace BrimwoodFramework::Services::FirebaseSDK
