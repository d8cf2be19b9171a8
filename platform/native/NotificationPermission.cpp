/*
 * Translates between the five permission states of AndroidNotificationCenter and the three used
 * here, and keeps no state of its own. Reading folds several states into one; writing can store
 * only the three plain ones.
 */
#include "platform/native/NotificationPermission.h"

#include "platform/notifications/AndroidNotificationCenter.h"

#include <array>

namespace Platform::Native {

namespace {

using Platform::Notifications::Android::AndroidNotificationCenter;
using Platform::Notifications::Android::PermissionStatus;

// Indexed by the enum's value, so the order has to follow NotificationPermissionStatus.
constexpr std::array<std::string_view, 3> Names { "NotRequested", "Allowed", "Denied" };

} // namespace

std::string_view NotificationPermissionStatusName(NotificationPermissionStatus status)
{
    auto index = std::size_t(status);
    return index < Names.size() ? Names[index] : "NotRequested";
}

std::string NotificationPermission::FilePath() { return AndroidNotificationCenter::StateFilePath(); }

NotificationPermissionStatus NotificationPermission::Status()
{
    // Asking is not a plain read: it lets a prompt whose time is up store its answer first.
    switch (AndroidNotificationCenter::UserPermissionToPost()) {
    case PermissionStatus::Allowed:
        return NotificationPermissionStatus::Allowed;
    case PermissionStatus::Denied:
    case PermissionStatus::DeniedDontAskAgain:
        return NotificationPermissionStatus::Denied;
    case PermissionStatus::NotRequested:
    case PermissionStatus::RequestPending:
        break;
    }
    return NotificationPermissionStatus::NotRequested;
}

void NotificationPermission::SetStatus(NotificationPermissionStatus status)
{
    switch (status) {
    case NotificationPermissionStatus::Allowed:
        AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Allowed);
        return;
    // A stored DeniedDontAskAgain becomes plain Denied here, and a later PermissionRequest may
    // then show a prompt again.
    case NotificationPermissionStatus::Denied:
        AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::Denied);
        return;
    case NotificationPermissionStatus::NotRequested:
        AndroidNotificationCenter::SetUserPermissionToPost(PermissionStatus::NotRequested);
        return;
    }
}

} // namespace Platform::Native
