#pragma once

// Small helpers the record editors share for reading and writing their input fields.

#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace AdminApp::Editors {

// The field's text; empty when the field is missing.
std::string FieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field);
// Sets the text (raising the field's change event); nothing when the field is missing.
void SetFieldText(const Platform::Engine::Ref<Platform::UI::InputField>& field, std::string text);
// Characters (code points) of UTF-8 text, the unit the length rules count in.
std::size_t CharacterCount(std::string_view text);

} // namespace AdminApp::Editors
