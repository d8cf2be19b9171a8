/*
 * Walks the input fields below the object on each disable and sets their text to empty.
 */
#include "common/ui/reset/InputFieldReset.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/InputField.h"

namespace Common::ResetUtils {

void InputFieldReset::OnDisable()
{
    for (auto* field : gameObject()->GetComponentsInChildren<Platform::UI::InputField>(true)) field->SetText("");
}

} // namespace Common::ResetUtils
