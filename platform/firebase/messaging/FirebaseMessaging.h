#pragma once

// Firebase Cloud Messaging, local stand-in: the device's registration token, topic subscriptions and the
// message events.
//
// Messages reach a running app through an inbox folder in the shared cloud folder,
// "<cloud folder>/messaging/inbox/": a script or a person drops one JSON file per message there.
//
//   { "notification": { "title": "Goal!", "body": "Two new tips" },   optional: the system notification
//     "opened": false,                                                optional: tapped in the tray
//     "data": { "id": "...", "isCloudSaved": "True", "deepLinkUrl": "https://...",
//               "urlPayloads": ["https://a.example"], "topic": "/topics/general" } }
//
// Data values are texts; any other JSON value (an array of links, a boolean) stands for its JSON text. A
// file without "data" takes its other top-level members as the data. A message whose data names a "topic"
// reaches only an app subscribed to that topic ("/topics/" may be left out); one without a topic is sent
// to this device and always arrives.
//
// While anyone listens to MessageReceived the folder is scanned every InboxPollSeconds of real time from
// the frame loop, oldest file first (modification time, then name). A file is claimed by renaming it (so
// of two running apps exactly one receives it), then removed and delivered. Files whose names start with
// "." or do not end in ".json" are left alone, so writers can write a temporary file and rename it. A file
// that does not parse stays for a while (it may still be being written) and is then moved to
// "<cloud folder>/messaging/rejected/" with a warning. Messages dropped while nobody listens wait in the
// folder, as the cloud holds messages for an app that is not running.
//
// The token is made once per install and kept in the app's data folder; it is handed to TokenReceived
// listeners in the frame after the first one connects, and is never written to the log (it is a
// credential). Main thread only; the engine's reset forgets subscriptions, scripts and the delivered token.

#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Platform::Firebase::Messaging {

struct FirebaseNotification {
    std::string Title;
    std::string Body;
};

struct FirebaseMessage {
    // The inbox file's name, or what a test chose.
    std::string MessageId;
    // The system notification part; absent for a data-only message.
    std::optional<FirebaseNotification> Notification;
    // True when the user opened the app by tapping the notification in the tray.
    bool NotificationOpened { false };
    std::map<std::string, std::string> Data;
};

struct TokenReceivedEventArgs {
    std::string Token;
};

struct MessageReceivedEventArgs {
    FirebaseMessage Message;
};

class FirebaseMessaging {
public:
    static constexpr double InboxPollSeconds = 0.5;
    // How long a file that does not parse may stay in the inbox before it is moved aside.
    static constexpr double UnreadableGraceSeconds = 3.0;

    // Events -------------------------------------------------------------------------------------------------
    static Platform::Engine::Event<const TokenReceivedEventArgs&>& TokenReceived();
    static Platform::Engine::Event<const MessageReceivedEventArgs&>& MessageReceived();

    // Token and topics -----------------------------------------------------------------------------------
    // The registration token (made and kept on the first call).
    static Tasks::Task<std::string> GetTokenAsync();
    // Adds or removes a subscription; the task ends in a later frame. A topic is "/topics/<name>" or the
    // bare name; both name the same subscription. An empty name fails with FirebaseException.
    static Tasks::Task<void> SubscribeAsync(std::string topic);
    static Tasks::Task<void> UnsubscribeAsync(std::string topic);
    // The subscriptions in their "/topics/<name>" form.
    static const std::set<std::string>& Subscriptions();

    // Messages ---------------------------------------------------------------------------------------------
    // Reads one inbox file's text; an error text when it is not a message (see the file comment).
    static std::optional<FirebaseMessage> ParseMessage(std::string_view json, std::string* error = nullptr);
    // Whether the app would receive the message with its current subscriptions.
    static bool IsAddressedToThisApp(const FirebaseMessage& message);
    // Hands a message to the listeners at once, as if it had arrived (tests; topics are not checked).
    static void DeliverMessage(const FirebaseMessage& message);
    // Scans the inbox now instead of waiting for the next poll.
    static void PollInbox();

    // Files and scripting ------------------------------------------------------------------------------------
    static std::string InboxPath();
    static std::string RejectedPath();
    static std::string TokenFilePath();
    // The next subscription change fails with a FirebaseException carrying `message` (tests).
    static void FailNextSubscription(std::string message);

    // "general" and "/topics/general" both give "/topics/general"; empty text stays empty.
    static std::string NormaliseTopic(std::string_view topic);
};

} // namespace Platform::Firebase::Messaging
