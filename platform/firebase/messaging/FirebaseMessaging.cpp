/*
 * Turns JSON files from an inbox folder into message events and hands out a stored registration
 * token. Both event accessors touch state(), whose first call registers the frame callback and the
 * reset; from then on Poll delivers the token once and scans the inbox at intervals. A scan runs
 * from ListInbox through TakeFile, which parses, checks the topic and claims the file, to
 * DeliverMessage. Subscriptions, the scripted failure and the poll times share one State that the
 * reset replaces whole; the two events are separate statics which that reset does not touch.
 */
#include "platform/firebase/messaging/FirebaseMessaging.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "platform/tasks/Scheduler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

namespace Platform::Firebase::Messaging {

namespace fs = std::filesystem;
using Platform::Engine::Log;

namespace {

constexpr std::string_view TopicPrefix = "/topics/";

struct State {
    std::set<std::string> subscriptions;
    // Used up by the next subscribe or unsubscribe, whichever comes first.
    std::optional<std::string> failNextSubscription;
    bool tokenDelivered { false };
    double nextPoll { 0 };
    // First time each unreadable file was seen, by name, so a file still being written gets its grace time.
    std::map<std::string, double> unreadableSince;
};

void Poll();

// The function-local statics make the registration happen once, on first use, so an app that never
// touches messaging gets no frame callback.
State& state()
{
    static State s;
    static const int system = Platform::Engine::Engine::AddSystem(
        Platform::Engine::FramePhase::Tasks, [] { Poll(); }, [] { s = State {}; });
    (void)system;
    return s;
}

// Builds 64 hex digits: 32 draws from the random device, two digits from the low byte of each. A
// draw ending in 0xA7 adds "7a", the low half first.
std::string NewToken()
{
    std::random_device device;
    std::string token;
    constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) {
        auto value = device();
        token += digits[value & 15];
        token += digits[(value >> 4) & 15];
    }
    return token;
}

std::string LoadOrMakeToken()
{
    std::string path = FirebaseMessaging::TokenFilePath();
    // An empty file counts as no token, so a new one is made and written over it.
    if (auto kept = Platform::Engine::ReadFile(path); kept && !kept->empty()) return *kept;
    std::string token = NewToken();
    // The returned value is an error text, so a true result means the write failed; the token is
    // still used for this call.
    if (auto error = Platform::Engine::WriteFileAtomic(path, token))
        Log::Warning("Messaging: the registration token could not be kept: " + *error);
    return token;
}

// A string gives its bare text without quotes; anything else gives compact JSON, so true becomes
// "true" and a list of two links keeps its brackets and quotes. The replace handler keeps dump
// from throwing on invalid UTF-8.
std::string TextOf(const nlohmann::json& value)
{
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DeliverToken()
{
    auto& s = state();
    if (s.tokenDelivered || !FirebaseMessaging::TokenReceived().HasListeners()) return;
    // Set before the event is raised, so a listener that leads back here cannot cause a second
    // delivery.
    s.tokenDelivered = true;
    FirebaseMessaging::TokenReceived().Invoke(TokenReceivedEventArgs { LoadOrMakeToken() });
}

void Poll()
{
    // Comes before the message checks, because the token must reach its listeners even when nobody
    // listens for messages or the next scan is not due.
    DeliverToken();
    auto& s = state();
    if (!FirebaseMessaging::MessageReceived().HasListeners()) return;
    double now = Platform::Engine::Time::realtimeSinceStartup();
    // The small tolerance keeps rounding in the clock sum from delaying a scan that is due in this
    // very frame to the next one.
    if (now + 1e-9 < s.nextPoll) return;
    s.nextPoll = now + FirebaseMessaging::InboxPollSeconds;
    FirebaseMessaging::PollInbox();
}

struct InboxFile {
    fs::path path;
    fs::file_time_type modified;
};

// A missing or unreadable folder gives an empty list through the error code, not an exception. The
// result is a snapshot: a listed file may be gone by the time it is opened.
std::vector<InboxFile> ListInbox()
{
    std::vector<InboxFile> files;
    std::error_code error;
    for (fs::directory_iterator it(FirebaseMessaging::InboxPath(), error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.') || !name.ends_with(".json") || !it->is_regular_file(error)) continue;
        files.push_back({ it->path(), it->last_write_time(error) });
    }
    std::sort(files.begin(), files.end(), [](const InboxFile& a, const InboxFile& b) {
        // The name decides between equal times, so files written within one clock step still have
        // a fixed order.
        return a.modified != b.modified ? a.modified < b.modified : a.path.filename() < b.path.filename();
    });
    return files;
}

void MoveAside(const fs::path& file, const std::string& reason)
{
    std::error_code error;
    fs::create_directories(FirebaseMessaging::RejectedPath(), error);
    fs::rename(file, fs::path(FirebaseMessaging::RejectedPath()) / file.filename(), error);
    // If the move fails the file is deleted instead, since otherwise each later scan would find it
    // again.
    if (error) fs::remove(file, error);
    Log::Warning("Messaging: " + file.filename().string() + " is not a message and was moved aside: " + reason);
}

// Takes one inbox file for this app: renamed to a hidden name first, so that of two apps scanning the
// folder only one gets it. Returns the message, or nothing when the file was not (yet) a message for us.
std::optional<FirebaseMessage> TakeFile(const InboxFile& file)
{
    auto& s = state();
    std::string name = file.path.filename().string();
    auto text = Platform::Engine::ReadFile(file.path.string());
    if (!text) return std::nullopt; // taken by another app in the meantime
    std::string error;
    auto message = FirebaseMessaging::ParseMessage(*text, &error);
    if (!message) {
        double now = Platform::Engine::Time::realtimeSinceStartup();
        // try_emplace keeps the time of the first sighting and ignores now on later scans. A file
        // first seen broken at 10.0 s is left alone at 12.5 s and moved aside by the first scan at
        // 13.0 s or later.
        auto [since, added] = s.unreadableSince.try_emplace(name, now);
        (void)added;
        if (now - since->second >= FirebaseMessaging::UnreadableGraceSeconds) {
            s.unreadableSince.erase(since);
            MoveAside(file.path, error);
        }
        return std::nullopt;
    }
    // The file parses now, so its grace time is forgotten; a later broken file of the same name
    // starts afresh.
    s.unreadableSince.erase(name);
    // Checked before claiming, so a message for another topic stays in the inbox, where a
    // subscribed app, or this one after subscribing, can still take it.
    if (!FirebaseMessaging::IsAddressedToThisApp(*message)) return std::nullopt;

    // The leading dot hides the claimed file from ListInbox, and the process id keeps the names of
    // two apps apart.
    fs::path claimed = file.path.parent_path() / (".claimed-" + std::to_string(::getpid()) + "-" + name);
    std::error_code renameError;
    fs::rename(file.path, claimed, renameError);
    // When another app renamed the file first, the old name no longer exists and the rename fails,
    // so this app drops its parsed copy.
    if (renameError) return std::nullopt;
    fs::remove(claimed, renameError);
    // Cuts off the five characters of ".json", which ListInbox has required: "goal.json" gives
    // "goal".
    message->MessageId = name.substr(0, name.size() - 5);
    return message;
}

} // namespace

Platform::Engine::Event<const TokenReceivedEventArgs&>& FirebaseMessaging::TokenReceived()
{
    static Platform::Engine::Event<const TokenReceivedEventArgs&> event;
    (void)state();
    return event;
}

Platform::Engine::Event<const MessageReceivedEventArgs&>& FirebaseMessaging::MessageReceived()
{
    static Platform::Engine::Event<const MessageReceivedEventArgs&> event;
    (void)state();
    return event;
}

Tasks::Task<std::string> FirebaseMessaging::GetTokenAsync()
{
    std::string token = LoadOrMakeToken();
    // Puts the answer in a later frame even when the token was already on disk, so callers see the
    // same timing either way.
    co_await Tasks::NextFrame();
    co_return token;
}

std::string FirebaseMessaging::NormaliseTopic(std::string_view topic)
{
    if (topic.empty()) return {};
    if (topic.starts_with(TopicPrefix)) return std::string(topic);
    return std::string(TopicPrefix) + std::string(topic);
}

Tasks::Task<void> FirebaseMessaging::SubscribeAsync(std::string topic)
{
    std::string name = NormaliseTopic(topic);
    co_await Tasks::NextFrame();
    // State is read after the wait, so a failure scripted in the meantime still applies to this
    // call.
    auto& s = state();
    if (auto failure = std::exchange(s.failNextSubscription, std::nullopt)) throw FirebaseException(*failure);
    // A bare prefix has exactly the prefix's length and empty text is shorter, so both fail, while
    // "a" becomes "/topics/a" and passes. The scripted failure comes first and is used up even by
    // an empty name.
    if (name.size() <= TopicPrefix.size()) throw FirebaseException("Messaging: a topic needs a name.");
    s.subscriptions.insert(name);
}

Tasks::Task<void> FirebaseMessaging::UnsubscribeAsync(std::string topic)
{
    std::string name = NormaliseTopic(topic);
    co_await Tasks::NextFrame();
    auto& s = state();
    if (auto failure = std::exchange(s.failNextSubscription, std::nullopt)) throw FirebaseException(*failure);
    if (name.size() <= TopicPrefix.size()) throw FirebaseException("Messaging: a topic needs a name.");
    // Erasing a topic that was not subscribed changes nothing and is no error.
    s.subscriptions.erase(name);
}

const std::set<std::string>& FirebaseMessaging::Subscriptions() { return state().subscriptions; }

std::optional<FirebaseMessage> FirebaseMessaging::ParseMessage(std::string_view json, std::string* error)
{
    auto fail = [&](std::string reason) -> std::optional<FirebaseMessage> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // Parsing with exceptions off gives a discarded value for bad text, which the next check turns
    // into an ordinary failure.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) return fail("the text is not JSON");
    if (!root.is_object()) return fail("a message is one JSON object");

    FirebaseMessage message;
    // A null "notification" counts as absent, whereas a null "opened" or "data" is rejected by the
    // type checks below.
    if (auto it = root.find("notification"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) return fail("\"notification\" must be an object");
        FirebaseNotification notification;
        if (auto title = it->find("title"); title != it->end() && !title->is_null())
            notification.Title = TextOf(*title);
        if (auto body = it->find("body"); body != it->end() && !body->is_null()) notification.Body = TextOf(*body);
        message.Notification = std::move(notification);
    }
    if (auto it = root.find("opened"); it != root.end()) {
        if (!it->is_boolean()) return fail("\"opened\" must be true or false");
        message.NotificationOpened = it->get<bool>();
    }
    const nlohmann::json* data = &root;
    bool topLevel = true;
    if (auto it = root.find("data"); it != root.end()) {
        if (!it->is_object()) return fail("\"data\" must be an object");
        data = &*it;
        topLevel = false;
    }
    for (auto& [key, value] : data->items()) {
        // These two names are skipped only when the root itself serves as the data; inside a
        // "data" object they are ordinary keys.
        if (topLevel && (key == "notification" || key == "opened")) continue;
        if (value.is_null()) continue;
        message.Data[key] = TextOf(value);
    }
    return message;
}

bool FirebaseMessaging::IsAddressedToThisApp(const FirebaseMessage& message)
{
    auto topic = message.Data.find("topic");
    // An empty topic text is treated like no topic, so the message is for this device.
    if (topic == message.Data.end() || topic->second.empty()) return true;
    // Subscriptions are stored in normalised form, so the message's topic must be too: "general"
    // then finds "/topics/general".
    return state().subscriptions.count(NormaliseTopic(topic->second)) > 0;
}

void FirebaseMessaging::DeliverMessage(const FirebaseMessage& message)
{
    MessageReceived().Invoke(MessageReceivedEventArgs { message });
}

void FirebaseMessaging::PollInbox()
{
    for (const auto& file : ListInbox()) {
        // Asked again before each file, because a listener may disconnect while handling a
        // message; the remaining files then stay in the inbox unclaimed.
        if (!MessageReceived().HasListeners()) return;
        if (auto message = TakeFile(file)) DeliverMessage(*message);
    }
}

std::string FirebaseMessaging::InboxPath()
{
    return Platform::Engine::Application::cloudDataPath() + "/messaging/inbox";
}

std::string FirebaseMessaging::RejectedPath()
{
    return Platform::Engine::Application::cloudDataPath() + "/messaging/rejected";
}

std::string FirebaseMessaging::TokenFilePath()
{
    return Platform::Engine::Application::persistentDataPath() + "/messaging-token";
}

void FirebaseMessaging::FailNextSubscription(std::string message) { state().failNextSubscription = std::move(message); }

} // namespace Platform::Firebase::Messaging
