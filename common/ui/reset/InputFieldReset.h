#pragma once

// Empties every text input field among its children (inactive ones included) when the component is
// disabled, so a page's search fields start empty the next time it opens.

#include "platform/engine/Component.h"

namespace Common::ResetUtils {

class InputFieldReset : public Platform::Engine::Clonable<InputFieldReset> {
protected:
    void OnDisable() override;
};

} // namespace Common::ResetUtils
