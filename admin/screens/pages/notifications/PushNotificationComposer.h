#pragma once

// The notification composer of the notifications page, in one of two states:
//   New      "New notification" / "Send", the cloud-saving box shown: a new notification is stored when the
//            box is on, and pushed either way;
//   Editing  "Notification editor" / "Update", the cloud-saving box hidden: a copy of a stored notification
//            is edited and stored again under its Id and time, keeping its metadata (the automatic per-sport
//            announcements keep their counters there, and losing them would announce the same matches
//            again); it is not pushed again.
// A row's edit button enters Editing; the add button, a finished update or push, and the removal of the
// notification being edited return to New. Cancel refills the form in the present state.
//
// Sending validates first (title, body, links: nothing changes on a failure), then shows the busy overlay
// and checks the connection. A failed store stops before any push; a failed push leaves a stored
// notification stored. The form keeps its content after a failure.

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/screens/pages/notifications/IAdminNotificationsSource.h"
#include "admin/screens/pages/notifications/NotificationAdminPayloadEditor.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace AdminApp::Pages::Custom::Notifications {

class PushNotificationComposer : public Platform::Engine::Component {
public:
    // A notification was stored (created or updated).
    inline static Platform::Engine::Event<const NotificationAdminDtoRef&> OnAddOrUpdateNotification;

    // Scene data ---------------------------------------------------------------------------------------------
    bool inEditMode { false };
    Platform::Engine::Ref<Platform::UI::Text> pageTitle;
    Platform::Engine::Ref<Platform::UI::Text> sendButtonText;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    // The parent of the link rows; the add-link button is its last child and the rows go just before it.
    Platform::Engine::Ref<Platform::Engine::GameObject> spawnContainer;
    Platform::Engine::Ref<NotificationAdminPayloadEditor> payloadEditor;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addPayloadButton;
    Platform::Engine::Ref<Platform::UI::InputField> titleInputField;
    Platform::Engine::Ref<Platform::UI::InputField> bodyInputField;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> cloudSaving;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> vipMessagesOnly;
    Platform::Engine::Ref<Common::Buttons::CustomButton> sendButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> cancelButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addButton;
    // Where the composer stores and pushes; the admin controller when null.
    IAdminNotificationsSource* notificationsSource { nullptr };

    // Operations ---------------------------------------------------------------------------------------------
    // Switches to Editing (with the copy in _data) or New (dropping it) and refills the form.
    void UpdateState(bool isEditing);
    // A row's edit button: keeps a copy of the notification and switches to Editing.
    void OnEditNotification(const NotificationAdminDtoRef& notification);
    // A row's removal: back to New when the notification being edited is the one removed.
    void OnRemoveNotification(const NotificationAdminDtoRef& notification);
    // Validates, stores and pushes (see the class comment). The task ends when it has ended.
    Platform::Tasks::Task<> AddOrUpdateNotificationAsync();

    // A new link row just before the add-link button.
    NotificationAdminPayloadEditor* AddPayloadRow(const std::string& url = {});
    std::vector<NotificationAdminPayloadEditor*> PayloadRows() const;
    const NotificationAdminDtoRef& EditedData() const { return _data; }

    // Whether the text spells an absolute URI (a scheme, a colon and the rest, no blanks).
    static bool IsAbsoluteUri(std::string_view text);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ClearPayloadRows();
    static void SetField(const Platform::Engine::Ref<Platform::UI::InputField>& field, const std::string& text);
    static std::string FieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field);

    NotificationAdminDtoRef _data;
    Platform::Engine::Connection editConnection;
    Platform::Engine::Connection removeConnection;
};

} // namespace AdminApp::Pages::Custom::Notifications
