#pragma once

// Settings for a whole subtree: its alpha multiplies the alpha of everything drawn below it (groups nest by
// multiplying), interactable false makes every selectable below it non-interactable, and blocksRaycasts false
// lets taps pass through the subtree to what lies beneath. ignoreParentGroups starts a fresh chain here.
// An alpha of 0 still blocks taps unless blocksRaycasts is off, as on the usual engines.

#include "platform/engine/Component.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class CanvasGroup final : public Engine::Clonable<CanvasGroup> {
public:
    float alpha() const { return alphaValue; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocks; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParents; }
    void SetIgnoreParentGroups(bool value);

    // The combined effect of the enabled groups on `object` and above it.
    struct State {
        float alpha { 1 };
        bool interactable { true };
        bool blocksRaycasts { true };
    };
    static State StateOf(const Engine::GameObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool interaction);

    float alphaValue { 1 };
    bool interactableValue { true };
    bool blocks { true };
    bool ignoreParents { false };
};

} // namespace Platform::UI
