#include "admin/screens/editors/EditorFields.h"

#include "platform/ui/Utf8.h"

namespace AdminApp::Editors {

std::string FieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field)
{
    auto* target = field.Get();
    return target ? target->text() : std::string();
}

void SetFieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field, std::string text)
{
    if (auto* target = field.Get()) target->SetText(std::move(text));
}

std::size_t CharacterCount(std::string_view text) { return Platform::UI::Utf8::Length(text); }

} // namespace AdminApp::Editors
