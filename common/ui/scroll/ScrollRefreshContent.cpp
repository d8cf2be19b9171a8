/*
 * Follows how far a list is pulled past its top, shows a spinner once the pull is long enough and
 * starts a refresh after a release beyond that distance. Initialise finds the scroll view and
 * listens to its movement; OnScrollValueChanged then works from the two loading flags,
 * StartRefresh runs the slides that end in onScrollRefreshed, and Reset returns the flags and the
 * rectangle to idle.
 */
#include "common/ui/scroll/ScrollRefreshContent.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UITweens.h"

namespace Common::ScrollUtils {

using Platform::Tweening::Ease;
using Platform::Tweening::Tween;
using Platform::UI::RectTransform;
using Platform::UI::Vector2;

void ScrollRefreshContent::Initialise(std::function<void()> onRefreshed)
{
    FindScrollView();
    SetSpinnerVisible(false);
    if (auto* scroll = m_scrollRect.Get()) {
        // Dropping the previous listener keeps a repeated call from handling each movement twice.
        if (valueListener != 0) scroll->onValueChanged.RemoveListener(valueListener);
        valueListener = scroll->onValueChanged.AddListener(this, [this](Vector2) { OnScrollValueChanged(); });
    }
    onScrollRefreshed.AddListener(std::move(onRefreshed));
}

void ScrollRefreshContent::FindScrollView()
{
    m_scrollRect = gameObject()->GetComponent<Platform::UI::ScrollRect>();
    scrollRectTransform = RectTransform::Of(gameObject());
    // IScrollable is not an engine component, so the reference holds the component and ScrollView
    // casts it back on use. The first match wins.
    m_ScrollView = nullptr;
    for (auto* component : gameObject()->GetComponents<Platform::Engine::Component>())
        if (dynamic_cast<Abstractions::IScrollable*>(component)) {
            m_ScrollView = component;
            break;
        }
}

Abstractions::IScrollable* ScrollRefreshContent::ScrollView() const
{
    return dynamic_cast<Abstractions::IScrollable*>(m_ScrollView.Get());
}

void ScrollRefreshContent::SetSpinnerVisible(bool visible)
{
    if (auto* spinner = scrollingAnimation.Get()) spinner->gameObject()->SetActive(visible);
}

// Only a list pulled down past its top (content below its resting place) is looked at.
void ScrollRefreshContent::OnScrollValueChanged()
{
    RectTransform* content = m_scrollRect ? m_scrollRect->content() : nullptr;
    if (!content) return;
    float y = content->anchoredPosition().y;
    // The anchored y is negative during a pull: -180 is a pull of 180, beyond the default minimum
    // of 150.
    if (!(y < 0)) return;
    float distance = -y;
    if (isLoadingPersistent) return;

    Abstractions::IScrollable* view = ScrollView();
    bool dragging = view && view->IsDragging();
    // During the drag the spinner only follows the distance: a pull to 160 shows it and a return
    // to 120 hides it again.
    if (dragging) {
        if (distance >= minPullDistanceForRefresh) {
            if (!isLoadingDisplayed) {
                SetSpinnerVisible(true);
                isLoadingDisplayed = true;
            }
        } else if (isLoadingDisplayed) {
            SetSpinnerVisible(false);
            isLoadingDisplayed = false;
        }
        return;
    }
    // After the release, the next movement decides: a refresh starts if the spinner shows and the
    // distance is still long enough, otherwise the spinner is just hidden.
    if (!isLoadingDisplayed) return;
    if (distance < minPullDistanceForRefresh) {
        SetSpinnerVisible(false);
        isLoadingDisplayed = false;
        return;
    }
    StartRefresh();
}

void ScrollRefreshContent::StartRefresh()
{
    Platform::UI::ScrollRect* scroll = m_scrollRect.Get();
    RectTransform* rect = scrollRectTransform.Get();
    RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!scroll || !rect || !content) return;
    scroll->SetEnabled(false);
    // Makes OnScrollValueChanged ignore movement during the slides and afterwards, until Reset
    // clears it.
    isLoadingPersistent = true;
    Platform::UI::DOAnchorPosY(rect, -finalScrollDistance, SlideDuration);
    Platform::UI::DOOffsetMin(rect, { rect->offsetMin().x, 0 }, SlideDuration)->SetEase(Ease::InOutCubic);
    Platform::Engine::Ref<ScrollRefreshContent> self = this;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRef = scroll;
    Platform::UI::DOAnchorPosY(content, 0, SlideDuration)->SetEase(Ease::InOutCubic)->OnComplete([self, scrollRef] {
        // Either object may be gone when the slide ends, so each is tested. Input returns before
        // the listeners run, so they find the scroll view enabled.
        if (scrollRef) scrollRef->SetEnabled(true);
        if (self) self->onScrollRefreshed.Invoke();
    });
}

void ScrollRefreshContent::Reset(bool withAnimation)
{
    SetSpinnerVisible(false);
    isLoadingDisplayed = false;
    isLoadingPersistent = false;
    // Reset can be called before Initialise, so missing references are looked up here.
    if (!m_scrollRect || !scrollRectTransform) FindScrollView();
    RectTransform* rect = scrollRectTransform.Get();
    if (!rect) return;
    // Slides still running would keep writing over the position set below.
    Tween::Kill(rect);
    Tween::Kill(ScrollTweenId);
    if (withAnimation) {
        Platform::UI::DOAnchorPosY(rect, -initialScrollDistance, SlideDuration)->SetId(ScrollTweenId);
        Platform::UI::DOOffsetMin(rect, { rect->offsetMin().x, 0 }, SlideDuration)
            ->SetEase(Ease::InOutCubic)
            ->SetId(ScrollTweenId);
    } else {
        // The bottom edge goes to 0 and, by default, the top edge to 229 below its anchor; the
        // horizontal offsets are kept.
        rect->SetOffsetMin({ rect->offsetMin().x, 0 });
        rect->SetOffsetMax({ rect->offsetMax().x, -initialScrollDistance });
    }
}

void ScrollRefreshContent::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(scrollingAnimation);
    visitor(m_scrollRect);
    visitor(scrollRectTransform);
    visitor(m_ScrollView);
}

} // namespace Common::ScrollUtils
