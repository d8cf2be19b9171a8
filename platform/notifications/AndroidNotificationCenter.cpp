/*
 * Stands in for the system's notification service: permission, prompt script, channels and tray
 * live in one JSON file, and the operations on them load that file, change the copy and save it
 * whole. The stored state is not cached between calls, so edits from outside count at the next
 * call. What lasts only for a run, such as the prompt on screen and the prompt count, sits in a
 * static Runtime that an engine reset replaces. A prompt has no timer: it is settled when a status
 * is asked for after its closing time, and only then is its answer stored.
 */
#include "platform/notifications/AndroidNotificationCenter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace Platform::Notifications::Android {

using nlohmann::json;
using Platform::Engine::Log;

namespace {

// Both name lists are indexed by the enum's value and searched to get it back, so their order has
// to follow the enums. The names are also the file format: renaming one makes files that hold it
// unreadable.
constexpr std::array<std::string_view, 5> StatusNames { "NotRequested", "Allowed", "Denied", "DeniedDontAskAgain",
    "RequestPending" };
constexpr std::array<std::string_view, 4> ImportanceNames { "None", "Low", "Default", "High" };

// The stored state, as read from and written to the file.
struct Stored {
    // These defaults also stand in for keys missing from the file.
    PermissionStatus permission { PermissionStatus::NotRequested };
    PermissionStatus promptAnswer { PermissionStatus::Allowed };
    double promptSeconds { 0.5 };
    std::vector<AndroidNotificationChannel> channels;
    std::vector<DeliveredNotification> tray;
};

struct Runtime {
    // Weak, so the PermissionRequest objects own the prompt; once the last one is gone, an open
    // prompt ends with its answer not stored.
    std::weak_ptr<PermissionRequest::Prompt> showing;
    int prompts { 0 };
    // Set while the file on disk is known to be damaged: it limits Load to one warning and tells
    // Save to move the file aside.
    bool warnedUnreadable { false };
};

Runtime& runtime()
{
    static Runtime r;
    static const int resetHook =
        Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::EndOfFrame, {}, [] { r = Runtime {}; });
    (void)resetHook;
    return r;
}

json ChannelToJson(const AndroidNotificationChannel& channel)
{
    return { { "id", channel.Id }, { "name", channel.Name }, { "description", channel.Description },
        { "importance", ImportanceNames[std::size_t(channel.Importance)] }, { "canShowBadge", channel.CanShowBadge },
        { "enableLights", channel.EnableLights }, { "enableVibration", channel.EnableVibration },
        { "canBypassDnd", channel.CanBypassDnd }, { "group", channel.Group },
        { "vibrationPattern", channel.VibrationPattern },
        { "lockScreenVisibility", int(channel.LockScreenVisibility) } };
}

AndroidNotificationChannel ChannelFromJson(const json& value)
{
    // Only the id is required; a missing key takes the default given here, while a value of the
    // wrong type throws and Load then drops the whole file's contents.
    AndroidNotificationChannel channel;
    channel.Id = value.at("id").get<std::string>();
    channel.Name = value.value("name", "");
    channel.Description = value.value("description", "");
    std::string importance = value.value("importance", "Default");
    auto found = std::find(ImportanceNames.begin(), ImportanceNames.end(), importance);
    if (found == ImportanceNames.end()) throw std::runtime_error("unknown importance \"" + importance + "\"");
    channel.Importance = Importance(found - ImportanceNames.begin());
    channel.CanShowBadge = value.value("canShowBadge", true);
    channel.EnableLights = value.value("enableLights", false);
    channel.EnableVibration = value.value("enableVibration", false);
    channel.CanBypassDnd = value.value("canBypassDnd", false);
    channel.Group = value.value("group", "");
    channel.VibrationPattern = value.value("vibrationPattern", std::vector<std::int64_t> {});
    int visibility = value.value("lockScreenVisibility", 1);
    if (visibility < -1 || visibility > 1) throw std::runtime_error("unknown lock-screen visibility");
    channel.LockScreenVisibility = LockScreenVisibility(visibility);
    return channel;
}

PermissionStatus StoredStatus(const json& root, const char* key, PermissionStatus fallback)
{
    auto it = root.find(key);
    if (it == root.end()) return fallback;
    auto status = ParsePermissionStatus(it->get<std::string>());
    if (!status || *status == PermissionStatus::RequestPending)
        throw std::runtime_error(std::string("\"") + key + "\" names no permission state");
    return *status;
}

Stored Load()
{
    Stored stored;
    auto text = Platform::Engine::ReadFile(AndroidNotificationCenter::StateFilePath());
    if (!text) return stored;
    try {
        json root = json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("the file must hold one JSON object");
        stored.permission = StoredStatus(root, "permission", stored.permission);
        stored.promptAnswer = StoredStatus(root, "promptAnswer", stored.promptAnswer);
        stored.promptSeconds = root.value("promptSeconds", stored.promptSeconds);
        if (!std::isfinite(stored.promptSeconds) || stored.promptSeconds < 0) stored.promptSeconds = 0;
        for (const auto& channel : root.value("channels", json::array()))
            stored.channels.push_back(ChannelFromJson(channel));
        for (const auto& item : root.value("tray", json::array()))
            stored.tray.push_back({ item.at("id").get<int>(), item.value("title", ""), item.value("text", ""),
                item.value("channel", "") });
        runtime().warnedUnreadable = false;
    } catch (const std::exception& error) {
        if (!std::exchange(runtime().warnedUnreadable, true))
            Log::Warning(std::string("Notifications: the stored state cannot be read and is ignored: ") + error.what());
        // Fields read before the error are dropped as well, so one bad channel gives the defaults
        // for everything, not a mixture.
        return Stored {};
    }
    return stored;
}

void Save(const Stored& stored)
{
    // A damaged file is kept beside the new one, so what a person wrote there is not lost.
    if (runtime().warnedUnreadable) {
        // Relies on a Load just before, which is what finds the damage. Renaming has to come
        // before the write, which would otherwise replace the damaged file.
        std::string path = AndroidNotificationCenter::StateFilePath();
        if (std::rename(path.c_str(), (path + ".damaged").c_str()) == 0)
            Log::Warning("Notifications: the unreadable state was kept as " + path + ".damaged.");
        runtime().warnedUnreadable = false;
    }
    json channels = json::array();
    for (const auto& channel : stored.channels) channels.push_back(ChannelToJson(channel));
    json tray = json::array();
    for (const auto& item : stored.tray)
        tray.push_back(
            { { "id", item.Id }, { "title", item.Title }, { "text", item.Text }, { "channel", item.ChannelId } });
    json root = { { "permission", PermissionStatusName(stored.permission) },
        { "promptAnswer", PermissionStatusName(stored.promptAnswer) }, { "promptSeconds", stored.promptSeconds },
        { "channels", channels }, { "tray", tray } };
    if (auto error = Platform::Engine::WriteFileAtomic(AndroidNotificationCenter::StateFilePath(), root.dump(2)))
        Log::Error("Notifications: the state could not be saved: " + *error);
}

} // namespace

// The prompt on screen: its answer is known from the start, and becomes the stored permission when the
// prompt's time is up (checked whenever someone asks for a status).
struct PermissionRequest::Prompt {
    PermissionStatus answer { PermissionStatus::Allowed };
    double closesAt { 0 };
    bool answered { false };

    PermissionStatus Status()
    {
        // A prompt opened at 2.0 for 0.5 seconds is settled by the first call at 2.5 or later; the
        // small margin covers rounding in the sum. Later calls return the same answer without
        // touching the file.
        if (!answered && Platform::Engine::Time::realtimeSinceStartup() + 1e-9 >= closesAt) {
            answered = true;
            // Loaded afresh, so channels and notifications added while the prompt was up are kept.
            Stored stored = Load();
            stored.permission = answer;
            Save(stored);
            Log::Info(std::string("Notifications: the user answered the permission prompt: ") +
                std::string(PermissionStatusName(answer)) + ".");
        }
        return answered ? answer : PermissionStatus::RequestPending;
    }
};

std::string_view PermissionStatusName(PermissionStatus status) { return StatusNames[std::size_t(status)]; }

std::optional<PermissionStatus> ParsePermissionStatus(std::string_view name)
{
    auto found = std::find(StatusNames.begin(), StatusNames.end(), name);
    if (found == StatusNames.end()) return std::nullopt;
    return PermissionStatus(found - StatusNames.begin());
}

PermissionRequest::PermissionRequest()
{
    auto& r = runtime();
    // A second request joins the open prompt. If that prompt's time is up, this Status call stores
    // its answer, which the Load below then sees: Allowed ends the request at once, Denied opens a
    // new prompt.
    if (auto showing = r.showing.lock(); showing && showing->Status() == PermissionStatus::RequestPending) {
        prompt = showing;
        return;
    }
    Stored stored = Load();
    // Plain Denied and NotRequested go on to a prompt; these two are final and need none.
    if (stored.permission == PermissionStatus::Allowed || stored.permission == PermissionStatus::DeniedDontAskAgain) {
        immediate = stored.permission;
        return;
    }
    prompt = std::make_shared<Prompt>();
    // The answer and closing time are fixed now, so a later ScriptPromptAnswer affects only the
    // next prompt.
    prompt->answer = stored.promptAnswer;
    prompt->closesAt = Platform::Engine::Time::realtimeSinceStartup() + stored.promptSeconds;
    r.showing = prompt;
    ++r.prompts;
    Log::Info("Notifications: the system asks the user for permission to post notifications.");
}

PermissionStatus PermissionRequest::Status() const { return prompt ? prompt->Status() : immediate; }

PermissionStatus AndroidNotificationCenter::UserPermissionToPost()
{
    // An open prompt hides the stored value. One whose time is up writes its answer during this
    // call, before Load reads it.
    if (auto showing = runtime().showing.lock(); showing && showing->Status() == PermissionStatus::RequestPending)
        return PermissionStatus::RequestPending;
    return Load().permission;
}

void AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus status)
{
    if (status == PermissionStatus::RequestPending) {
        Log::Warning("Notifications: RequestPending is not a permission that can be set.");
        return;
    }
    // The whole state is loaded first because Save rewrites the file in full; saving only the
    // permission would wipe the channels and the tray.
    Stored stored = Load();
    stored.permission = status;
    Save(stored);
}

void AndroidNotificationCenter::ScriptPromptAnswer(PermissionStatus answer, double seconds)
{
    if (answer == PermissionStatus::RequestPending || answer == PermissionStatus::NotRequested) {
        Log::Warning("Notifications: a prompt answers Allowed, Denied or DeniedDontAskAgain.");
        return;
    }
    Stored stored = Load();
    stored.promptAnswer = answer;
    // Zero makes the prompt close at its first status check; NaN, infinity and negative times end
    // up here too.
    stored.promptSeconds = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    Save(stored);
}

int AndroidNotificationCenter::PromptCount() { return runtime().prompts; }

void AndroidNotificationCenter::RegisterNotificationChannel(const AndroidNotificationChannel& channel)
{
    if (channel.Id.empty()) {
        Log::Warning("Notifications: a channel needs an id.");
        return;
    }
    Stored stored = Load();
    auto same = std::find_if(
        stored.channels.begin(), stored.channels.end(), [&](const auto& known) { return known.Id == channel.Id; });
    if (same != stored.channels.end())
        *same = channel;
    else
        stored.channels.push_back(channel);
    Save(stored);
}

std::vector<AndroidNotificationChannel> AndroidNotificationCenter::GetNotificationChannels() { return Load().channels; }

int AndroidNotificationCenter::SendNotification(std::string title, std::string text, std::string channelId)
{
    Stored stored = Load();
    int id = 1;
    // One above the highest id in the tray: ids 1 and 4 give 5. An empty tray starts again at 1,
    // so ids are unique only among notifications still displayed.
    for (const auto& item : stored.tray) id = std::max(id, item.Id + 1);
    stored.tray.push_back({ id, std::move(title), std::move(text), std::move(channelId) });
    Save(stored);
    return id;
}

std::vector<DeliveredNotification> AndroidNotificationCenter::DeliveredNotifications() { return Load().tray; }

void AndroidNotificationCenter::CancelAllDisplayedNotifications()
{
    Stored stored = Load();
    // Skips the write when there is nothing to clear, which also leaves a damaged file where it
    // is, since Load reports an empty tray for it.
    if (stored.tray.empty()) return;
    stored.tray.clear();
    Save(stored);
}

void AndroidNotificationCenter::CancelAll() { CancelAllDisplayedNotifications(); }

std::string AndroidNotificationCenter::StateFilePath()
{
    return Platform::Engine::Application::persistentDataPath() + "/notifications.json";
}

} // namespace Platform::Notifications::Android
