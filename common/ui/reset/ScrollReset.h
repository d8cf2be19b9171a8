#pragma once

// Puts every list of a page back to its start: each scroll view among its children (inactive ones included)
// goes to the top (vertical normalised position 1) and the left (horizontal 0). It runs when the component is
// disabled, so a page that closes opens again at the top.

#include "platform/engine/Component.h"

namespace Common::ResetUtils {

class ScrollReset : public Platform::Engine::Clonable<ScrollReset> {
public:
    void ResetScroll();

protected:
    void OnDisable() override;
};

} // namespace Common::ResetUtils
