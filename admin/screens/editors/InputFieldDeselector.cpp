#include "admin/screens/editors/InputFieldDeselector.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace AdminApp::Editors {

void InputFieldDeselector::Update()
{
    auto* field = inputField.Get();
    if (!field || !Platform::UI::Input::GetMouseButtonDown(0)) return;
    auto* events = Platform::UI::EventSystem::current();
    if (events && events->currentSelectedGameObject() == field->gameObject()) return;
    field->SetInteractable(false);
    field->SetInteractable(true);
    field->DeactivateInputField();
    if (events) events->SetSelectedGameObject(nullptr);
}

} // namespace AdminApp::Editors
