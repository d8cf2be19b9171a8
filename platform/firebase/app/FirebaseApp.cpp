/*
 * Answers the dependency check, either from a script or by trying the cloud folder on disk. The
 * check copies the script on the calling thread and runs the rest as a background job, whose
 * result or exception comes back through the awaited task. The script and the check counter share
 * one state that the engine's reset clears.
 */
#include "platform/firebase/app/FirebaseApp.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/firebase/app/BackgroundQueue.h"

#include <filesystem>
#include <system_error>

namespace Platform::Firebase {

using Platform::Engine::Engine;
using Tasks::Task;

namespace {

struct Script {
    std::optional<DependencyStatus> status;
    std::optional<std::string> failure;
    int checks { 0 };
};

Script& script()
{
    static Script instance;
    static const int resetHook = Engine::OnReset([] { script() = Script {}; });
    (void)resetHook;
    return instance;
}

DependencyStatus checkCloudFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The second test runs only if creation reported no error, so an earlier error code survives
    // for the permission test below.
    if (!error && std::filesystem::is_directory(folder, error)) return DependencyStatus::Available;
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system)
        return DependencyStatus::UnavailablePermission;
    return DependencyStatus::UnavailableOther;
}

} // namespace

std::string_view DependencyStatusName(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration.
    return "UnavailableOther";
}

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync()
{
    // The job gets its own copy, so the worker never touches script() and scripting during a check
    // affects later checks only.
    Script current = script();
    // Counts at the start, so scripted and failing checks are included.
    ++script().checks;
    std::string folder = Platform::Engine::Application::cloudDataPath();
    DependencyStatus status = co_await BackgroundQueue::RunAsync<DependencyStatus>([current, folder] {
        // A scripted failure wins over a scripted status. RunAsync catches the exception on the
        // worker and the co_await rethrows it to this task's awaiter.
        if (current.failure) throw FirebaseException(*current.failure);
        return current.status ? *current.status : checkCloudFolder(folder);
    });
    co_return status;
}

// Passing nothing clears only the status; a scripted failure stays in force.
void FirebaseApp::ScriptDependencyStatus(std::optional<DependencyStatus> status) { script().status = status; }

void FirebaseApp::ScriptDependencyFailure(std::optional<std::string> message) { script().failure = std::move(message); }

int FirebaseApp::DependencyCheckCount() { return script().checks; }

} // namespace Platform::Firebase
