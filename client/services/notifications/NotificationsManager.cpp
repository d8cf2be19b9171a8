/*
 * Runs the push side of the client, from loading the inbox and getting permission to handling each
 * message. InitializeAsync or an answered permission request leads to RegisterEvents, which
 * connects the token and message handlers and joins the topics. OnMessageReceived then reads the
 * message through the data readers and may add an inbox row, open a link or show a toast. Two
 * flags prevent repeats: eventsRegistered for the connections and permissionRequestPending for the
 * prompt started by ShowNotificationRequest. The readers answer unusable text with a default or an
 * empty list, so a badly formed flag or URL list does not stop the message.
 */
#include "client/services/notifications/NotificationsManager.h"

#include "client/alerts/ClientAlertsManager.h"
#include "client/modals/ModalsManager.h"
#include "client/repository/dtos/NotificationClientDto.h"
#include "common/database/dtos/Enumerations.h"
#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "common/ui/pushnotifications/PushNotificationUtils.h"
#include "framework/services/firebase/AnalyticsEvents.h"
#include "framework/services/firebase/FirebaseServices.h"
#include "framework/services/notifications/NotificationsEngine.h"
#include "framework/utility/ListExtensions.h"
#include "framework/utility/MessagesUtils.h"
#include "framework/utility/TimeUtility.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Task.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace BrimwoodFramework::Services::Notifications {

using ClientApp::Alerts::ClientAlertsManager;
using ClientApp::Alerts::Domain::ClientAlertType;
using ClientApp::Repository::Dtos::NotificationClientDto;
using ::Common::DeepLinkingUtils::DeepLinkingUrls;
using ::Common::DeepLinkingUtils::Domain::DeepLinkingSource;
using ::Common::Dtos::NotificationAudience;
using ::Common::PushNotifications::PushNotificationUtils;
using Platform::Engine::Log;
using Platform::Firebase::Messaging::FirebaseMessaging;
using Utility::Messages::MessagesUtils;
using Keys = PushNotificationUtils::Data;

namespace {

// Shared by both permission requests, the one at start-up and the one in ShowNotificationRequest,
// so they name the same channel.
constexpr NotificationsEngine::AndroidChannel AppChannel { PushNotificationUtils::AndroidChannel::Id,
    PushNotificationUtils::AndroidChannel::Name, PushNotificationUtils::AndroidChannel::Description };

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Also lower-cases ASCII letters, which GetBoolFromData relies on: " True\n" becomes "true". Bytes
// outside A to Z are kept, and text made of blanks alone gives an empty string.
std::string Trimmed(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

// The topic is taken by value because the task is not awaited and can outlive the caller's
// temporary string. Exceptions are caught here, so a failure on one topic leaves the other
// subscription alone.
Platform::Tasks::Task<void> SubscribeToTopicAsync(std::string topic)
{
    try {
        co_await FirebaseMessaging::SubscribeAsync(topic);
        Log::Info("Subscribed to topic: " + topic);
    } catch (const std::exception& exception) {
        // Not retried before the next start; the log says so, so the failure is not silent.
        Log::Warning("Failed to subscribe to topic: " + topic + ". " + exception.what());
    }
}

} // namespace

// Service ------------------------------------------------------------------------------------------------------

void NotificationsManager::Start()
{
    modalClosedConnection = ClientApp::ModalsElements::ModalsManager::OnModalClosed.Connect(
        [this](ModalName modalName) { OnModalClosed(modalName); });
}

void NotificationsManager::Initialize() { Platform::Tasks::Forget(InitializeAsync()); }

// The inbox comes first: if it is unset or its loading throws, nothing is registered and the catch
// block reports with isInitialized not set here. The service reports without waiting for the
// answer to a permission request made on the way.
Platform::Tasks::Task<void> NotificationsManager::InitializeAsync()
{
    // Keeps track of the component across the wait and inside the permission callback, both of
    // which can resume after it has been destroyed.
    Platform::Engine::Ref<NotificationsManager> self(this);
    bool reported = false;
    try {
        auto* inbox = notificationsOrchestrator.Get();
        if (!inbox) throw std::runtime_error("the inbox (notificationsOrchestrator) is not set");
        co_await inbox->InitialiseAsync(maxNotificationsQuery);
        if (!self) co_return;

        // When notifications are not allowed, nothing is asked or connected here; registration is
        // then left to ShowNotificationRequest. When they are allowed but the device is not
        // registered yet, RegisterEvents runs from the callback, whatever the answer.
        if (NotificationsEngine::AreNotificationsAllowed()) {
            if (NotificationsEngine::IsRegisteredToPushNotifications()) {
                RegisterEvents();
            } else {
                NotificationsEngine::RequestPermission(
                    [self](const std::string&, bool granted) {
                        Log::Info(MessagesUtils::SetColor(std::string("Registered to push: ") + BoolText(granted)));
                        if (self) self->RegisterEvents();
                    },
                    AppChannel);
            }
        }
        isInitialized = true;
        // Set before ServiceInitialized, so that an exception thrown inside that call does not
        // lead the catch block to report a second time.
        reported = true;
        ServiceInitialized();
        NotificationsEngine::CancelAllNotifications();
    } catch (const std::exception& exception) {
        Log::Error(std::string("NotificationsManager: ") + exception.what());
        // A failure after the report (clearing the tray) is only logged: the service reports once.
        if (self && !reported) ServiceInitialized();
    }
}

// Permission -------------------------------------------------------------------------------------------------

void NotificationsManager::ShowNotificationRequest()
{
    if (permissionRequestPending) {
        Log::Info("The notification permission request is already waiting for its answer.");
        return;
    }
    // Set before the request is made. If the answer came during the call itself, setting it
    // afterwards would leave the flag true and block each later request.
    permissionRequestPending = true;
    Platform::Engine::Ref<NotificationsManager> self(this);
    NotificationsEngine::RequestPermission(
        [self](const std::string&, bool granted) {
            // Once the component is gone the answer is dropped whole: no log line, no registration
            // and no analytics event.
            if (!self) return;
            self->permissionRequestPending = false;
            Log::Info(MessagesUtils::SetColor(std::string("Notifications allowed: ") + BoolText(granted)));
            // Runs for a refusal as well as a grant, and does nothing when start-up has already
            // registered.
            self->RegisterEvents();
            FirebaseSDK::FirebaseServices::SendEvent(FirebaseSDK::AnalyticsEvents::NotificationPermission(granted));
        },
        AppChannel);
}

// Receives the name of whichever modal closed, so others are filtered out first. A prompt that was
// already requested is not shown again, even if the user refused it.
void NotificationsManager::OnModalClosed(ModalName modalName)
{
    if (modalName != ModalName::RequestNotifications) return;
    if (NotificationsEngine::IsNativeNotificationRequested() || NotificationsEngine::AreNotificationsAllowed()) return;
    ShowNotificationRequest();
}

// Push -----------------------------------------------------------------------------------------------------------

void NotificationsManager::RegisterEvents()
{
    // Start-up, its permission callback and ShowNotificationRequest can all lead here. Without
    // this guard a second call would connect the handlers again and repeat the topic
    // subscriptions.
    if (eventsRegistered) return;
    tokenConnection = FirebaseMessaging::TokenReceived().Connect(
        [this](const Platform::Firebase::Messaging::TokenReceivedEventArgs& token) { OnTokenReceived(token); });
    messageConnection = FirebaseMessaging::MessageReceived().Connect(
        [this](const Platform::Firebase::Messaging::MessageReceivedEventArgs& message) { OnMessageReceived(message); });
    SubscribeToTopics();
    eventsRegistered = true;
}

// Starts both subscriptions without waiting, so they may finish in either order. The audiences are
// joined regardless of who the user is; no account state is looked at here.
void NotificationsManager::SubscribeToTopics()
{
    for (auto audience : { NotificationAudience::General, NotificationAudience::Vip })
        Platform::Tasks::Forget(SubscribeToTopicAsync(PushNotificationUtils::Topics::GetTopic(audience)));
}

void NotificationsManager::OnTokenReceived(const Platform::Firebase::Messaging::TokenReceivedEventArgs& token)
{
    // A newer token replaces the earlier one.
    pushNotificationsToken = token.Token;
    Log::Info("Cloud Messaging registration token received.");
}

void NotificationsManager::OnMessageReceived(const Platform::Firebase::Messaging::MessageReceivedEventArgs& event)
{
    const FirebaseMessage& message = event.Message;
    // Points into the event, so it is valid for this call only; whatever must last longer is
    // copied.
    const auto* notification = message.Notification ? &*message.Notification : nullptr;
    // Title and body fall back separately: a notification part with a title but an empty body
    // keeps its title and takes the body from the data.
    std::string title = notification && !notification->Title.empty() ? notification->Title
                                                                     : GetValueFromData(&message, Keys::Title, "");
    std::string body =
        notification && !notification->Body.empty() ? notification->Body : GetValueFromData(&message, Keys::Body, "");
    bool opened = message.NotificationOpened;
    // The type of the default picks the reader: false selects the boolean template, while ""
    // selects the text version.
    bool cloudSaved = GetValueFromData(&message, Keys::IsCloudSaved, false);
    std::string deepLink = GetValueFromData(&message, Keys::DeepLinkUrl, "");
    std::string id = GetValueFromData(&message, Keys::Id, "");

    Log::Info(std::string("FCM Message received. \nTitle: ") + title + " \nBody: " + body +
        " \nNotification opened: " + BoolText(opened) + " \nCloud saved: " + BoolText(cloudSaved) +
        " \nDeep link url: " + deepLink + " \nId: " + id);

    // A message lacking one of these gets no row but still goes on to the link and toast steps
    // below.
    if (cloudSaved && !id.empty() && !title.empty() && !body.empty()) {
        auto time =
            Utility::TimeUtils::TimeUtility::ParseDateTime(GetValueFromData(&message, Keys::UtcDateTime, ""), true);
        auto urls = ReadUrlPayloads(GetValueFromData(&message, Keys::UrlPayloads, ""));
        // Logged before the list is moved into the entry, after which urls no longer holds it.
        Log::Info("Url payloads: " + MessagesUtils::SetColor(Utility::Extensions::ListExtensions::ToText(urls)));
        NotificationClientDto entry(id, true, title, time.ToLocalTime(), body, std::move(urls));
        // A missing inbox costs only the row; the message can still open its link or show a toast.
        if (auto* inbox = notificationsOrchestrator.Get()) {
            inbox->AddNotification(std::move(entry));
            Log::Info("A new notification was added!");
        } else {
            Log::Error("NotificationsManager: the inbox (notificationsOrchestrator) is not set.");
        }
    }

    // Comes before the check for empty texts, so a tapped message without a title or body still
    // opens its link. The return keeps a toast from appearing for something the user has already
    // tapped.
    if (opened) {
        DeepLinkingUrls::OpenUrl(deepLink, DeepLinkingSource::PushNotifications);
        return;
    }
    if (title.empty() || body.empty()) return;
    ClientAlertsManager::Action action;
    // The link is captured by value because the tap can come long after this handler has returned.
    // Without a link the action stays empty.
    if (!deepLink.empty()) action = [deepLink] { OpenLink(deepLink); };
    ClientAlertsManager::Instance()->ShowAlert(ClientAlertType::Notification, title, body, std::move(action));
}

// Called from the toast's action, so a standard exception from OpenUrl is logged here instead of
// reaching the code that runs the tap.
void NotificationsManager::OpenLink(const std::string& link)
{
    try {
        DeepLinkingUrls::OpenUrl(link, DeepLinkingSource::PushNotifications);
    } catch (const std::exception& exception) {
        Log::Error("Failed to open URL: " + link + ". Exception: " + exception.what());
    }
}

std::string NotificationsManager::GetValueFromData(
    const FirebaseMessage* message, std::string_view key, std::string_view defaultValue)
{
    if (!message) return std::string(defaultValue);
    auto it = message->Data.find(std::string(key));
    // The default stands in for a missing key, not for an empty value: a key present with empty
    // text returns that empty text.
    return it == message->Data.end() ? std::string(defaultValue) : it->second;
}

bool NotificationsManager::GetBoolFromData(const FirebaseMessage* message, std::string_view key, bool defaultValue)
{
    if (!message) return defaultValue;
    auto it = message->Data.find(std::string(key));
    if (it == message->Data.end()) return defaultValue;
    // An empty value counts as unreadable, not as missing. " TRUE " gives true, while "1", "yes"
    // and "" each log the warning and give the default.
    std::string text = Trimmed(it->second);
    if (text == "true") return true;
    if (text == "false") return false;
    Log::Warning("Failed to convert value '" + it->second + "' to type Boolean. Returning default value.");
    return defaultValue;
}

std::vector<std::string> NotificationsManager::ReadUrlPayloads(std::string_view text)
{
    std::vector<std::string> urls;
    if (text.empty()) return urls;
    // With exceptions turned off, the parser returns a discarded value for malformed text, which
    // the next check catches together with valid JSON that is not an array.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) {
        Log::Warning("Url payloads are not a JSON list of texts and were dropped.");
        return urls;
    }
    // Collects bad elements into one warning for the whole list. For ["a","b","a",5] the result is
    // a, b with a single warning for the 5.
    bool skipped = false;
    for (const auto& item : list) {
        if (!item.is_string()) {
            skipped = true;
            continue;
        }
        auto url = item.get<std::string>();
        // The search keeps the first of equal URLs and preserves the order of the list.
        if (std::find(urls.begin(), urls.end(), url) == urls.end()) urls.push_back(std::move(url));
    }
    if (skipped) Log::Warning("Url payloads that are not texts were dropped.");
    return urls;
}

} // namespace BrimwoodFramework::Services::Notifications
