#pragma once

// One stored notification in the notifications list: title, message, day ("d MMM"), an audience badge, a
// link chip per payload URL, and the edit and remove buttons. Edit raises OnEditNotification; remove asks
// first and then deletes the notification from the cloud, raising OnRemoveNotification once it is gone.
//
// The chips are made from linkTemplate (kept outside the row) into the parent of the edit button's
// container, which stays after them.

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/screens/pages/notifications/IAdminNotificationsSource.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/pushnotifications/local/NotificationPayloadDisplay.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace AdminApp::Pages::Custom::Notifications {

class NotificationAdminDisplay : public Platform::Engine::Clonable<NotificationAdminDisplay> {
public:
    inline static Platform::Engine::Event<const NotificationAdminDtoRef&> OnEditNotification;
    inline static Platform::Engine::Event<const NotificationAdminDtoRef&> OnRemoveNotification;

    static constexpr std::string_view RemoveDescription =
        "You will delete this notification from the database. It is recommended to edit the notification because "
        "the client will still have it locally.";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> titleText;
    Platform::Engine::Ref<Platform::UI::Text> messageText;
    Platform::Engine::Ref<Platform::UI::Text> dateTimeText;
    Platform::Engine::Ref<Platform::UI::Text> audienceText;
    Platform::Engine::Ref<Platform::UI::Image> audienceImage;
    Platform::Engine::Ref<Common::Buttons::CustomButton> removeButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> editButton;
    Platform::Engine::Ref<Common::PushNotifications::Local::NotificationPayloadDisplay> linkTemplate;
    // Where the row deletes; the admin controller when null.
    IAdminNotificationsSource* notificationsSource { nullptr };

    // Fills the row (see the class comment); the buttons' earlier listeners are replaced.
    void Initialise(NotificationAdminDtoRef notification);
    const NotificationAdminDtoRef& Data() const { return _data; }
    // The notification's Id; empty without one.
    std::string Id() const;

    // Shown when the text is empty or every word occurs in the title, the message, the audience's name or a
    // payload URL. A row without notification keeps its visibility.
    void FilterByString(std::string_view text);
    static bool Matches(const Controller::Dtos::NotificationAdminDto& notification, std::string_view text);

    // Busy overlay, connection check, delete; "Notification was removed" and OnRemoveNotification on success.
    Platform::Tasks::Task<> DeleteNotificationAsync();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void ShowAudience(Common::Dtos::NotificationAudience audience);
    void ShowLinks();

    NotificationAdminDtoRef _data;
};

} // namespace AdminApp::Pages::Custom::Notifications
