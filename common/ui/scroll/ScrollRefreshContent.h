#pragma once

// Pull-to-refresh for a list page, on the same object as its scroll view (a UiRefreshScrollView).
//
// States: idle; spinner shown (isLoadingDisplayed: the list is being pulled down past its top by at least
// minPullDistanceForRefresh); refreshing (isLoadingPersistent: released while the spinner showed). On the
// release the scroll view stops taking input, its top edge slides down to finalScrollDistance below its anchor
// to make room for the spinner, the content slides back to its top, and when that slide ends (0.1 s) the
// scroll view takes input again and onScrollRefreshed is raised. Until the page calls Reset, further pulls do
// nothing; the page must call it after every refresh, with or without data.
//
// Lifetime: the listeners it adds to the scroll view are dropped when it is destroyed.

#include "common/ui/scroll/abstractions/IScrollable.h"
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIEvent.h"

#include <functional>

namespace Common::ScrollUtils {

class ScrollRefreshContent : public Platform::Engine::Clonable<ScrollRefreshContent> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    // Resting distance of the scroll view's top edge below its anchor.
    float initialScrollDistance { 229 };
    // Distance of the top edge while a refresh runs.
    float finalScrollDistance { 460 };
    // Pull distance at which the spinner shows and a release refreshes.
    float minPullDistanceForRefresh { 150 };
    // The spinner shown above the list.
    Platform::Engine::Ref<Platform::UI::RectTransform> scrollingAnimation;
    bool isLoadingDisplayed { false };
    bool isLoadingPersistent { false };
    Platform::Engine::Ref<Platform::UI::ScrollRect> m_scrollRect;
    Platform::Engine::Ref<Platform::UI::RectTransform> scrollRectTransform;
    // The component on the same object that implements IScrollable.
    Platform::Engine::Ref<Platform::Engine::Component> m_ScrollView;
    Platform::UI::UIEvent<> onScrollRefreshed;

    // The id of the tweens Reset starts (and stops).
    static constexpr const char* ScrollTweenId = "scrollId";
    // Seconds of every slide.
    static constexpr float SlideDuration = 0.1f;

    // Page calls -------------------------------------------------------------------------------------------
    // Finds the scroll view on its own object, hides the spinner, follows the scroll view's movement and
    // adds `onRefreshed` as a listener of onScrollRefreshed. Called once by the page in its start step.
    void Initialise(std::function<void()> onRefreshed);
    // Ends a refresh: hides the spinner, stops the slides of the scroll view's rectangle and puts its top edge
    // back to initialScrollDistance, sliding (withAnimation) or at once.
    void Reset(bool withAnimation);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void FindScrollView();
    Abstractions::IScrollable* ScrollView() const;
    void OnScrollValueChanged();
    void SetSpinnerVisible(bool visible);
    void StartRefresh();

    Platform::UI::UIEvent<Platform::UI::Vector2>::ListenerId valueListener { 0 };
};

} // namespace Common::ScrollUtils
