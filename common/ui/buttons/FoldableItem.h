#pragma once

// A collapsible section: a click shows or hides the opacity groups among its children while its height
// slides between the title row alone and the whole content, and its plus/minus marker follows.
//
// Scene layout it relies on: a vertical layout on its own object stacks its children, and a layout override
// (LayoutElement) on its own object can fix its preferred height while it slides; child index 1 is the title
// row, whose height plus the layout's top and bottom padding is the collapsed height.
//
// Life: at its start it makes every group visible and, two frames later (once layout has run), measures
// its expanded and collapsed heights and collapses without animation, so it always starts collapsed. It
// ignores taps until then and during every animated toggle; isExpanded changes only when a toggle ends.

#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/ExpandableVisualButton.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Common::Buttons {

class FoldableItem : public Platform::Engine::Clonable<FoldableItem, CustomButton> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool isAnimating { false };
    bool isExpanded { true };
    // Measured at start.
    float minHeight { 0 };
    float maxHeight { 0 };
    // Seconds of an animated toggle.
    float duration { 0.3f };
    Platform::Engine::Ref<Platform::UI::Text> title;
    std::vector<Platform::Engine::Ref<Platform::UI::CanvasGroup>> m_canvasElements;
    Platform::Engine::Ref<Platform::UI::LayoutElement> m_layoutElement;
    Platform::Engine::Ref<Platform::UI::VerticalLayoutGroup> m_verticalLayoutGroup;
    Platform::Engine::Ref<Platform::UI::RectTransform> m_rectTransform;
    Platform::Engine::Ref<ExpandableVisualButton> m_expandableVisualButton;

    enum class Animation { Animated, WithoutAnimation };

    // Expands a collapsed item or collapses an expanded one. Animated, it is ignored while a toggle runs.
    void ToggleButton(Animation withoutAnimation);

    // Raises the click event, then toggles with animation.
    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    Platform::Engine::Routine MeasureAndCollapse();
    void ToggleAtOnce();
    void ToggleAnimated();
    void FadeGroups(bool collapsing);
};

} // namespace Common::Buttons
