/*
 * Runs one link row: Start ties the remove button to destroying the row, while the composer reads
 * and fills the field through the other two methods.
 */
#include "admin/screens/pages/notifications/NotificationAdminPayloadEditor.h"

#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::Custom::Notifications {

void NotificationAdminPayloadEditor::Start()
{
    inputField = gameObject()->GetComponent<Platform::UI::InputField>();
    if (auto* button = removeButton.Get()) {
        // The click holds a Ref to the row, tested when it runs, so an object already gone is
        // skipped.
        Platform::Engine::Ref<Platform::Engine::GameObject> row(gameObject());
        button->AssignClickEvent(
            this,
            [row] {
                if (auto* object = row.Get()) Platform::Engine::Object::Destroy(object);
            },
            true);
    }
}

std::string NotificationAdminPayloadEditor::PayloadUrl() const
{
    auto* field = inputField.Get();
    return field ? field->text() : std::string();
}

void NotificationAdminPayloadEditor::SetTextData(const std::string& text)
{
    // The composer fills a fresh copy at once, possibly before Start, so the field is looked up
    // here when still unset.
    if (!inputField) inputField = gameObject()->GetComponent<Platform::UI::InputField>();
    if (auto* field = inputField.Get()) field->SetText(text);
}

void NotificationAdminPayloadEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(removeButton);
    visitor(inputField);
}

} // namespace AdminApp::Pages::Custom::Notifications
