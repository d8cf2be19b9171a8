#pragma once

// The newcomer tour's pieces shared by its test and the client benchmark: the script's parts ("# part NAME"
// starts one) and what the world outside the app does before a part (a service showing a toast, a push
// message arriving, a link handed to the running app; the test lets the client post notifications before its
// start).

#include "client/alerts/ClientAlertsManager.h"
#include "client/repository/ClientRepository.h"
#include "framework/utility/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/firebase/messaging/FirebaseMessaging.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/native/AppLinks.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ZentorTour {

struct Part {
    std::string name;
    std::string script;
};

// The parts of the script at `path`, in order; none when the file cannot be read.
inline std::vector<Part> ReadParts(const std::string& path)
{
    std::vector<Part> parts;
    auto text = Platform::Engine::ReadFile(path);
    if (!text) return parts;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("# part ", 0) == 0)
            parts.push_back({ line.substr(7), {} });
        else if (!parts.empty())
            parts.back().script += line + "\n";
    }
    return parts;
}

// A push message as the cloud would deliver it: a file renamed into the messaging inbox folder.
inline void DropPushMessage()
{
    const std::string folder = Platform::Firebase::Messaging::FirebaseMessaging::InboxPath();
    std::filesystem::create_directories(folder);
    auto problem = Platform::Engine::WriteFileAtomic(folder + "/tour-0001.json", R"({
        "notification": { "title": "Kick-off in 15 minutes", "body": "Arsenal vs Chelsea: three new predictions" },
        "data": { "id": "tour-push-1", "isCloudSaved": "True", "topic": "/topics/general" } })");
    if (problem) Platform::Engine::Log::Error("The tour's push message cannot be written: " + *problem);
}

// A link as a later start hands it to the running app (or the system delivers it): the custom-scheme link of
// today's ticket named `name`, read through the client's repository as the tickets tab reads it.
inline void OpenTicketLink(const std::string& name)
{
    using Platform::Engine::Log;
    if (!ClientApp::Repository::ClientRepository::HasInstance()) {
        Log::Error("The tour's link: the client repository is not running.");
        return;
    }
    auto read = ClientApp::Repository::ClientRepository::Instance()->GetTicketsByDateAsync(
        BrimwoodFramework::Utility::TimeUtils::DateTime::Today(), {});
    Platform::Engine::Engine::RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return read.IsCompleted();
        },
        10);
    if (!read.IsCompleted()) {
        Log::Error("The tour's link: today's tickets were not read in time.");
        return;
    }
    auto tickets = read.GetResult();
    if (tickets.IsFailure()) {
        Log::Error("The tour's link: today's tickets cannot be read.");
        return;
    }
    for (const auto& ticket : tickets.Value())
        if (ticket.Name() == name) {
            Platform::Native::AppLinks::Open("zentor://open/zentor/strategies/" + ticket.Id());
            return;
        }
    Log::Error("The tour's link: no ticket named " + name + " today.");
}

inline void Before(const std::string& part)
{
    using Type = ClientApp::Alerts::Domain::ClientAlertType;
    if (!ClientApp::Alerts::ClientAlertsManager::HasInstance()) return;
    auto* alerts = ClientApp::Alerts::ClientAlertsManager::Instance();
    if (part == "toast-success")
        alerts->ShowAlert(Type::Success, "Prediction unlocked", "Enjoy the pick for Arsenal vs Chelsea", {});
    else if (part == "toast-warning")
        alerts->ShowAlert(Type::Warning, "No connection", "Check your internet and try again", {});
    else if (part == "push")
        DropPushMessage();
    else if (part == "deep-link")
        OpenTicketLink("Daily Double");
}

// Does what comes before the part, then runs it; false with the host's output in `out` when a command failed.
inline bool RunPart(Platform::Host::HeadlessHost& host, const Part& part, std::string& out)
{
    Before(part.name);
    auto parsed = Platform::Host::ParseScript(part.script);
    if (auto* error = std::get_if<Platform::Host::ScriptParseError>(&parsed)) {
        out = "line " + std::to_string(error->line) + ": " + error->message;
        return false;
    }
    std::ostringstream stream;
    bool ok = host.Run(std::get<std::vector<Platform::Host::ScriptCommand>>(parsed), stream);
    out = stream.str();
    return ok;
}

} // namespace ZentorTour
