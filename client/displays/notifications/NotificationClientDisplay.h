#pragma once

// One row of the inbox: the title, the message, the date mark and one link row per distinct payload URL.
// The row owns its notification record; Initialise may run again with a newer record of the same id.

#include "client/displays/notifications/NotificationDateTimeClientDisplay.h"
#include "client/repository/dtos/NotificationClientDto.h"
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

#include <optional>

namespace ClientApp::DisplayElements::Notifications {

class NotificationClientDisplay
    : public Platform::Engine::Clonable<NotificationClientDisplay, Platform::Engine::Component> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    Platform::Engine::Ref<Platform::UI::Text> messageText;
    // The link-row template; it must live outside the row, since Initialise removes the row's link rows.
    Platform::Engine::Ref<Common::PushNotifications::Local::NotificationPayloadDisplay> payloadTemplate;

    // Shows the record: title and message (each hidden when empty), the link rows made anew (distinct
    // non-empty URLs, first occurrence kept, in order, each the row's last child), and the date mark.
    void Initialise(Repository::Dtos::NotificationClientDto data);

    // The record shown; empty before the first Initialise.
    const std::optional<Repository::Dtos::NotificationClientDto>& Data() const { return _data; }
    std::optional<Repository::Dtos::NotificationClientDto>& Data() { return _data; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Platform::Engine::Ref<NotificationDateTimeClientDisplay> _dateTimeDisplay;
    std::optional<Repository::Dtos::NotificationClientDto> _data;
};

} // namespace ClientApp::DisplayElements::Notifications
