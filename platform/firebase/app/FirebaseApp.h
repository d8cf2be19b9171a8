#pragma once

// The Firebase app of the local stand-ins. Before any Firebase service is used the app checks that what
// the services need is in place and fixes what it can: here, the shared cloud folder that the local
// backends keep their files in (created when missing). The check runs off the main thread; the task ends
// on the main thread in the next frame (see BackgroundQueue).
//
// Tests and demos script the answer (a status, or a failure thrown from the task); the engine's reset
// clears the script.

#include "platform/tasks/Task.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::Firebase {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};

std::string_view DependencyStatusName(DependencyStatus status);

// What the Firebase stand-ins throw when a call fails outright.
class FirebaseException : public std::runtime_error {
public:
    explicit FirebaseException(const std::string& message, int errorCode = 0)
        : std::runtime_error(message)
        , code(errorCode)
    {
    }
    int ErrorCode() const { return code; }

private:
    int code;
};

class FirebaseApp {
public:
    // Available when the cloud folder exists or could be created; UnavailablePermission when it may not
    // be created; UnavailableOther for any other failure.
    static Tasks::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // Scripting -------------------------------------------------------------------------------------------
    // Every later check answers `status` (nothing: back to the real check).
    static void ScriptDependencyStatus(std::optional<DependencyStatus> status);
    // Every later check fails with a FirebaseException carrying `message` (nothing: no failure).
    static void ScriptDependencyFailure(std::optional<std::string> message);
    // Checks started since the engine's last reset.
    static int DependencyCheckCount();
};

} // namespace Platform::Firebase
