#pragma once

// The notifications service. At start-up it fills the inbox (NotificationsOrchestrator), registers for
// Cloud Messaging when the system already allows notifications, and clears the app's notifications from the
// system tray. From then on it turns every push message into an inbox row, a toast or an opened link, and
// it runs the system permission prompt when the notification-request modal closes or its button asks.
//
// A permission request is asked at most once at a time: the modal's enable button and the modal-closed
// handler both ask in the same frame, and the second ask is dropped while the first is unanswered, so one
// answer gives one log line and one analytics event.
//
// Push intake (OnMessageReceived): the title and body come from the message's notification part, else
// from the data keys; an inbox row is added for a cloud-saved message with an id, a title and a body; a
// message the user opened from the tray opens its deep link, one that arrived in the foreground shows a
// Notification toast whose tap opens the link. Malformed link payloads are dropped with a warning and the
// message still arrives. The registration token is kept but never written to the log.
//
// Subscriptions: ModalsManager::OnModalClosed from Start for the component's life, the Cloud Messaging
// events from RegisterEvents (once) for the component's life.

#include "client/fullscreen/custom/NotificationsOrchestrator.h"
#include "client/modals/domain/ModalName.h"
#include "framework/services/common/BaseSingletonService.h"
#include "platform/engine/Event.h"
#include "platform/firebase/messaging/FirebaseMessaging.h"
#include "platform/tasks/Task.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BrimwoodFramework::Services::Notifications {

class NotificationsManager : public Common::Local::BaseSingletonService<NotificationsManager> {
public:
    using FirebaseMessage = Platform::Firebase::Messaging::FirebaseMessage;
    using ModalName = ClientApp::ModalsElements::Domain::ModalName;

    // Scene data ---------------------------------------------------------------------------------------------
    // Editor setting; nothing reads it.
    bool canReceivePushNotifications { true };
    // How many notifications the inbox loads at start-up.
    std::int32_t maxNotificationsQuery { 7 };
    // Required: the inbox this service fills.
    Platform::Engine::Ref<ClientApp::FullScreenElements::Custom::NotificationsOrchestrator> notificationsOrchestrator;

    // Service ------------------------------------------------------------------------------------------------
    // Fills the inbox, registers when allowed, reports, clears the tray. Reports failed (never throws) when
    // a step fails.
    void Initialize() override;

    // Permission ---------------------------------------------------------------------------------------------
    // Asks the system for permission (at most one request at a time); whatever the answer, the push handlers
    // and topics are set up and "NotificationPermission" is sent with the answer.
    void ShowNotificationRequest();
    // Asks when the notification-request modal closed, the prompt was never requested and posting is not
    // allowed.
    void OnModalClosed(ModalName modalName);

    // Push ---------------------------------------------------------------------------------------------------
    // Connects the message and token handlers and subscribes to both audience topics; once.
    void RegisterEvents();
    void SubscribeToTopics();
    void OnTokenReceived(const Platform::Firebase::Messaging::TokenReceivedEventArgs& token);
    void OnMessageReceived(const Platform::Firebase::Messaging::MessageReceivedEventArgs& message);

    // The data value of `key` as text, or `defaultValue` when the message or the key is missing.
    static std::string GetValueFromData(
        const FirebaseMessage* message, std::string_view key, std::string_view defaultValue);
    // The value read as a boolean ("True" or "False" in any case, blanks around allowed); any other text logs
    // "Failed to convert value '...' to type Boolean. Returning default value." and gives the default.
    template <class T>
    requires std::same_as<T, bool>
    static T GetValueFromData(const FirebaseMessage* message, std::string_view key, T defaultValue)
    {
        return GetBoolFromData(message, key, defaultValue);
    }

    // State (tests) ----------------------------------------------------------------------------------------
    bool EventsRegistered() const { return eventsRegistered; }
    bool HasPushNotificationsToken() const { return !pushNotificationsToken.empty(); }
    bool IsPermissionRequestPending() const { return permissionRequestPending; }

    // The "urlPayloads" text as a list of distinct URLs; missing or empty text gives none. Text that is not a
    // JSON array of texts gives none with a warning; elements that are not texts are skipped with it.
    static std::vector<std::string> ReadUrlPayloads(std::string_view text);

protected:
    void Start() override;

private:
    Platform::Tasks::Task<void> InitializeAsync();
    static void OpenLink(const std::string& link);
    static bool GetBoolFromData(const FirebaseMessage* message, std::string_view key, bool defaultValue);

    bool eventsRegistered { false };
    bool permissionRequestPending { false };
    std::string pushNotificationsToken;
    Platform::Engine::Connection modalClosedConnection;
    Platform::Engine::Connection tokenConnection;
    Platform::Engine::Connection messageConnection;
};

} // namespace BrimwoodFramework::Services::Notifications
