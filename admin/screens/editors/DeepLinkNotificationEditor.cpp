#include "admin/screens/editors/DeepLinkNotificationEditor.h"

#include "admin/screens/editors/EditorFields.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "framework/utility/Guid.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::DeepLinkingUtils::Domain::DeepLinkingData;
using Common::DeepLinkingUtils::Domain::DeepLinkingType;
using Controller::Dtos::NotificationAdminDto;

bool DeepLinkNotificationEditor::IsCloudSaved() const
{
    auto* box = cloudSaving.Get();
    return box && box->IsChecked();
}

void DeepLinkNotificationEditor::Initialise(
    const std::optional<std::string>& title, const std::optional<std::string>& body)
{
    SetFieldText(notificationTitle, title.value_or(std::string()));
    SetFieldText(notificationBody, body.value_or(std::string()));
    if (auto* box = cloudSaving.Get()) box->ResetToDefault();
    if (auto* box = vipMessagesOnly.Get()) box->ResetToDefault();
}

Result<DeepLinkNotificationEditor::Notification> DeepLinkNotificationEditor::Value(
    const std::string& id, DeepLinkingType type) const
{
    if (id.empty()) return Result<Notification>::Failure(Error("Invalid id!", "Complete the unique id field"));
    const std::string title = FieldText(notificationTitle);
    const std::string body = FieldText(notificationBody);
    if (CharacterCount(title) < 3)
        return Result<Notification>::Failure(Error("Title is too short", "The title must have at least 3 characters"));
    if (CharacterCount(body) < 3)
        return Result<Notification>::Failure(Error("Body is too short", "The body must have at least 3 characters"));
    DeepLinkingData link(type, id);
    auto* vip = vipMessagesOnly.Get();
    auto audience = vip && vip->IsChecked() ? Common::Dtos::NotificationAudience::Vip
                                            : Common::Dtos::NotificationAudience::General;
    auto notification = std::make_shared<NotificationAdminDto>(BrimwoodFramework::Utility::Guid::NewGuidText(),
        audience, title, DateTime::Now(), body, std::vector<std::string> { link.Url() }, std::nullopt);
    return Notification { std::move(notification), std::move(link) };
}

void DeepLinkNotificationEditor::Start()
{
    if (!removeButton || !addNotificationButton) return;
    removeButton->AssignClickEvent(
        this, [this] { Remove(); }, true);
}

void DeepLinkNotificationEditor::Remove()
{
    if (FieldText(notificationTitle).empty() && FieldText(notificationBody).empty()) {
        Hide();
        return;
    }
    Platform::Engine::Ref<DeepLinkNotificationEditor> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (auto* block = self.Get()) block->Hide();
        },
        std::string("Notification data cannot be recovered"));
}

void DeepLinkNotificationEditor::Hide()
{
    gameObject()->SetActive(false);
    if (auto* button = addNotificationButton.Get()) button->gameObject()->SetActive(true);
}

void DeepLinkNotificationEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(notificationTitle);
    visitor(notificationBody);
    visitor(cloudSaving);
    visitor(vipMessagesOnly);
    visitor(removeButton);
    visitor(addNotificationButton);
}

} // namespace AdminApp::Editors
