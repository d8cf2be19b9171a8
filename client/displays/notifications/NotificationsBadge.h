#pragma once

// The unseen marker of the inbox (a dot on the bell): the notifications page shows it while at least one
// of its notifications is unseen.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace ClientApp::DisplayElements::Notifications {

class NotificationsBadge : public Platform::Engine::Component {
public:
    // Scene data: the visible marker.
    Platform::Engine::Ref<Platform::Engine::GameObject> alertObject;

    // Shows or hides the marker; nothing when the scene gave none.
    void UpdateAlertStatus(bool isEnabled)
    {
        if (auto* marker = alertObject.Get()) marker->SetActive(isEnabled);
    }
};

} // namespace ClientApp::DisplayElements::Notifications
