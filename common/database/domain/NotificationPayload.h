#pragma once

// One link shown with a notification: a deep-link URL of the app or any web address.

#include "common/database/domain/forward.h"

namespace Common::Database::Domain {

struct NotificationPayload {
    OptionalText Payload;

    friend bool operator==(const NotificationPayload&, const NotificationPayload&) = default;
};

} // namespace Common::Database::Domain
