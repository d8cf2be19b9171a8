#pragma once

// The optional push-notification block that rides along with a match or ticket save: a title, a body, and two
// check boxes (also save the notification in the cloud; send it to VIP members only). The embedding editor
// shows the block from its add button and passes its record's id and link type to Value.
//
// Value checks in order: id empty gives "Invalid id!" / "Complete the unique id field"; a title under 3
// characters "Title is too short" / "The title must have at least 3 characters"; a body under 3 characters
// "Body is too short" / "The body must have at least 3 characters" (title and body are not trimmed). A
// success is a new notification each call (a new GUID, the Vip audience when VIP-only is checked and General
// otherwise, the title and body as typed, the current local time, the deep link's Url as its only payload,
// no metadata) with the deep link to the id.
//
// The remove button (bound when it starts, only when both buttons are set) hides the block and shows the add
// button; when title or body hold text the pop-up "Are you sure?" / "Notification data cannot be recovered"
// asks first.
//
//   block->Initialise("🥅 Ready for action?", body);
//   auto value = block->Value(matchId, DeepLinkingType::Matches);
//   if (value.IsSuccess()) Send(value.Value().first, block->IsCloudSaved(), value.Value().second);

#include "admin/controller/dtos/NotificationAdminDto.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/deeplinking/domain/DeepLinkingData.h"
#include "framework/utility/functional/Result.h"
#include "platform/ui/InputField.h"

#include <optional>
#include <string>
#include <utility>

namespace AdminApp::Editors {

class DeepLinkNotificationEditor : public Platform::Engine::Clonable<DeepLinkNotificationEditor> {
public:
    using Notification = std::pair<Controller::Dtos::NotificationAdminDtoRef, Common::DeepLinkingUtils::Domain::DeepLinkingData>;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::InputField> notificationTitle;
    Platform::Engine::Ref<Platform::UI::InputField> notificationBody;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> cloudSaving;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> vipMessagesOnly;
    Platform::Engine::Ref<Common::Buttons::CustomButton> removeButton;
    Platform::Engine::Ref<Common::Buttons::CustomButton> addNotificationButton;

    // Whether the cloud-saving box is checked.
    bool IsCloudSaved() const;
    // Fills title and body (none gives empty text) and resets both check boxes to their scene defaults.
    void Initialise(const std::optional<std::string>& title, const std::optional<std::string>& body);
    BrimwoodFramework::Utility::Functional::Result::Result<Notification> Value(
        const std::string& id, Common::DeepLinkingUtils::Domain::DeepLinkingType type) const;
    // Hides the block and shows the add button (the remove button's action once it is confirmed).
    void Hide();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void Remove();
};

} // namespace AdminApp::Editors
