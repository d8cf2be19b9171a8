/*
 * Folds and unfolds a section by swapping what decides its height. At rest the vertical layout
 * does; during an animated toggle the layout is off and the LayoutElement's preferred height is
 * tweened between the two measured heights. The start step prepares a fully open item, a routine
 * measures it and then uses the ordinary toggle, without animation, to close it. isExpanded holds
 * the old state for the whole of an animated toggle, and both the fade callbacks and the finishing
 * step rely on that.
 */
#include "common/ui/buttons/FoldableItem.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UITweens.h"

namespace Common::Buttons {

using Platform::Tweening::Ease;
using Platform::UI::CanvasGroup;
using Platform::UI::LayoutRebuilder;
using Platform::UI::RectTransform;
namespace Wait = Platform::Engine::Wait;

// --- Start and measuring

void FoldableItem::Start()
{
    // Set before the base start step, which sets isInitialized and would otherwise let taps in
    // before the heights are measured; ToggleAtOnce lifts it.
    isInteractable = false;
    CustomButton::Start();
    m_layoutElement = gameObject()->GetComponent<Platform::UI::LayoutElement>();
    // A fixed preferred height must not take part in the measuring, so the override is off and the
    // layout on.
    if (auto* element = m_layoutElement.Get()) element->SetEnabled(false);
    m_verticalLayoutGroup = gameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>();
    if (auto* layout = m_verticalLayoutGroup.Get()) layout->SetEnabled(true);
    m_expandableVisualButton = gameObject()->GetComponentInChildren<ExpandableVisualButton>(true);
    if (auto* marker = m_expandableVisualButton.Get()) marker->Initialise();
    m_canvasElements.clear();
    for (CanvasGroup* group : gameObject()->GetComponentsInChildren<CanvasGroup>(true)) {
        m_canvasElements.emplace_back(group);
        group->SetAlpha(1);
        group->gameObject()->SetActive(true);
    }
    StartRoutine(MeasureAndCollapse());
}

// Measures once the layout has placed the fully shown content: the first frame lays the item out, the second
// reads it after an immediate rebuild.
Platform::Engine::Routine FoldableItem::MeasureAndCollapse()
{
    m_rectTransform = RectTransform::Of(gameObject());
    co_yield Wait::NextFrame {};
    if (auto* rect = m_rectTransform.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    co_yield Wait::NextFrame {};
    if (auto* rect = m_rectTransform.Get()) {
        maxHeight = rect->rect().height;
        float titleHeight = 0;
        if (auto* titleRow = RectTransform::Of(gameObject()->GetChild(1))) titleHeight = titleRow->rect().height;
        float padding = 0;
        if (auto* layout = m_verticalLayoutGroup.Get()) padding = layout->padding().top + layout->padding().bottom;
        // A title row of 80 with padding 10 above and 10 below gives a collapsed height of 100.
        minHeight = titleHeight + padding;
    }
    // The toggle flips this flag, so it must be true for the result to be collapsed.
    isExpanded = true;
    ToggleButton(Animation::WithoutAnimation);
}

// --- Toggling

void FoldableItem::OnClickAction()
{
    CustomButton::OnClickAction();
    ToggleButton(Animation::Animated);
}

void FoldableItem::ToggleButton(Animation withoutAnimation)
{
    if (withoutAnimation == Animation::WithoutAnimation)
        ToggleAtOnce();
    else
        ToggleAnimated();
}

void FoldableItem::ToggleAtOnce()
{
    // isExpanded is still the old state in this loop: true here means the groups are being hidden.
    for (auto& group : m_canvasElements) {
        if (!group) continue;
        group->SetAlpha(isExpanded ? 0.0f : 1.0f);
        group->gameObject()->SetActive(!isExpanded);
    }
    if (auto* element = m_layoutElement.Get()) element->SetEnabled(false);
    if (auto* layout = m_verticalLayoutGroup.Get()) layout->SetEnabled(true);
    if (auto* rect = m_rectTransform.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    isExpanded = !isExpanded;
    if (auto* marker = m_expandableVisualButton.Get()) marker->UpdateStatus(isExpanded);
    isAnimating = false;
    isInteractable = true;
}

void FoldableItem::ToggleAnimated()
{
    if (isAnimating) return;
    isInteractable = false;
    isAnimating = true;
    bool collapsing = isExpanded;
    float target = collapsing ? minHeight : maxHeight;
    if (auto* element = m_layoutElement.Get()) {
        element->SetEnabled(true);
        // The slide starts from the height of the current state, so handing over from the layout
        // causes no jump.
        element->SetPreferredHeight(collapsing ? maxHeight : minHeight);
    }
    if (auto* layout = m_verticalLayoutGroup.Get()) layout->SetEnabled(false);
    // The marker shows the coming state from the start of the slide, while isExpanded waits for
    // finish.
    if (auto* marker = m_expandableVisualButton.Get()) marker->UpdateStatus(!isExpanded);
    FadeGroups(collapsing);

    // The callbacks check self, as the item may be destroyed before the tweens end.
    Platform::Engine::Ref<FoldableItem> self = this;
    auto finish = [self] {
        FoldableItem* item = self.Get();
        if (!item) return;
        if (auto* element = item->m_layoutElement.Get()) element->SetEnabled(false);
        if (auto* layout = item->m_verticalLayoutGroup.Get()) layout->SetEnabled(true);
        item->isAnimating = false;
        item->isInteractable = true;
        item->isExpanded = !item->isExpanded;
    };
    if (auto* element = m_layoutElement.Get())
        Platform::UI::DOPreferredHeight(element, target, duration)->SetEase(Ease::InOutCubic)->OnComplete(finish);
    else
        finish();
}

// Collapsing, the groups fade out quickly and are switched off; expanding, they fade in over the last third
// of the slide, once there is room for them.
void FoldableItem::FadeGroups(bool collapsing)
{
    Platform::Engine::Ref<FoldableItem> self = this;
    for (auto& group : m_canvasElements) {
        CanvasGroup* g = group.Get();
        if (!g) continue;
        if (collapsing) {
            Platform::Engine::Ref<CanvasGroup> weak = g;
            Platform::UI::DOFade(g, 0, duration * 0.125f)
                ->SetEase(Ease::InOutCubic)
                ->SetDelay(0)
                ->OnComplete([self, weak] {
                    // At the default 0.3 s the fade ends after 0.0375 s, well before finish clears
                    // isExpanded, so the flag is still true during a collapse.
                    if (self && self->isExpanded && weak) weak->gameObject()->SetActive(false);
                });
        } else {
            g->SetAlpha(0);
            g->gameObject()->SetActive(true);
            // At 0.3 s this waits 0.2 s and fades for 0.1 s, ending together with the slide.
            Platform::UI::DOFade(g, 1, duration / 3)->SetEase(Ease::InOutCubic)->SetDelay(duration * 2 / 3);
        }
    }
}

void FoldableItem::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(title);
    visitor(m_canvasElements);
    visitor(m_layoutElement);
    visitor(m_verticalLayoutGroup);
    visitor(m_rectTransform);
    visitor(m_expandableVisualButton);
}

} // namespace Common::Buttons
