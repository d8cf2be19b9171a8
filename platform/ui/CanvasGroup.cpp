/*
 * Combines group settings up the parent chain on demand, storing no combined result. Each setter
 * ignores an equal value, then passes through Changed, which marks a redraw and tells selectables
 * only when interactability may differ.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

void CanvasGroup::SetAlpha(float value)
{
    // NaN would pass through clamp and never equal the stored value, so non-finite input becomes
    // fully opaque.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    if (value == alphaValue) return;
    alphaValue = value;
    Changed(false);
}

void CanvasGroup::SetInteractable(bool value)
{
    if (value == interactableValue) return;
    interactableValue = value;
    Changed(true);
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (value == blocks) return;
    blocks = value;
    Changed(false);
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    if (value == ignoreParents) return;
    ignoreParents = value;
    Changed(true);
}

CanvasGroup::State CanvasGroup::StateOf(const Engine::GameObject* object)
{
    State state;
    for (; object; object = object->parent()) {
        bool stop = false;
        // Alpha 0.5 under a parent's 0.5 gives 0.25, while a single false is enough to clear
        // either flag.
        for (auto* group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alphaValue;
            state.interactable = state.interactable && group->interactableValue;
            state.blocksRaycasts = state.blocksRaycasts && group->blocks;
            stop = stop || group->ignoreParents;
        }
        // Tested after the inner loop, so all enabled groups on the stopping object still count,
        // whatever their order.
        if (stop) break;
    }
    return state;
}

void CanvasGroup::OnEnable()
{
    UISystem::EnsureRegistered();
    Changed(true);
}

void CanvasGroup::OnDisable() { Changed(true); }

void CanvasGroup::Changed(bool interaction)
{
    UISystem::MarkRedraw();
    if (interaction) Selectable::OnCanvasGroupsChanged();
}

} // namespace Platform::UI
