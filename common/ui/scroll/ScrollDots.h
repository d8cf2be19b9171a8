#pragma once

// Page dots of a paged scroll view. The component's object holds the dots, one per page, laid out in a row
// by its layout: child 0 is the highlighted dot and child 1 the template of a plain dot. The highlighted dot
// marks the current page by its sibling position among the plain dots. The scene binds OnScrollMovement to
// the paged scroll view's value-changed event.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIGeometry.h"

namespace Common::ScrollUtils {

class ScrollDots : public Platform::Engine::Clonable<ScrollDots> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool isInitialized { false };
    int currentIndex { 0 };
    // The number of pages.
    int elementsCount { 0 };
    // The highlighted dot: the first child at set-up.
    Platform::Engine::Ref<Platform::Engine::GameObject> selectedElement;

    // Makes exactly `count` dots (destroying the surplus at once, or copying the plain dot as "Index_{k}")
    // and highlights page `startingIndex`. With fewer than two dots there is no template to copy: it then
    // makes what it can and logs a warning.
    void Initialise(int count, int startingIndex);
    // Moves the highlighted dot to that position.
    void ChangeIndex(int newIndex);
    // The page nearest to the horizontal normalised position (halves to the even page), clamped to the pages.
    void OnScrollMovement(Platform::UI::Vector2 position);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
};

} // namespace Common::ScrollUtils
