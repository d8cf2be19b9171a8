/*
 * Sends the scroll views below the object back to their start, on disable and whenever other code
 * calls ResetScroll directly.
 */
#include "common/ui/reset/ScrollReset.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace Common::ResetUtils {

void ScrollReset::ResetScroll()
{
    for (auto* scroll : gameObject()->GetComponentsInChildren<Platform::UI::ScrollRect>(true)) {
        scroll->SetVerticalNormalizedPosition(1);
        scroll->SetHorizontalNormalizedPosition(0);
    }
}

void ScrollReset::OnDisable() { ResetScroll(); }

} // namespace Common::ResetUtils
