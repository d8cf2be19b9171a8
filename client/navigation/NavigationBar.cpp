/*
 * Collects tabs and pages at start-up and then runs each slide between two of them. Tabs and pages
 * are paired by their Index() values, not by pointers to each other. During a slide currentIndex
 * still names the page being left; it changes only when the slide ends.
 */
#include "client/navigation/NavigationBar.h"

#include "client/shell/ShellServices.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UITweens.h"

#include <cmath>

namespace ClientApp::Navigation {

void NavigationBar::OnServicesInitialised()
{
    currentIndex = startupIndex;
    navBarItems = gameObject()->GetComponentsInChildren<NavigationBarItem>(true);

    // Pages need not lie below the bar, so the search starts from the topmost parent.
    Platform::Engine::GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    pages = top->GetComponentsInChildren<NavigationPage>(true);

    auto* reference = referenceRectTransform.Get();
    // Rounded up, so a width of 1079.2 gives 1080 and the slide is never shorter than the
    // reference.
    layoutScreenWidth = reference ? int(std::ceil(reference->rect().width)) : 0;

    for (auto* item : navBarItems) {
        item->Initialise(animationEase, duration, this);
        item->SetStatus(item->Index() == startupIndex, false);
    }
    for (auto* page : pages) {
        page->Initialise(layoutScreenWidth, duration, animationEase);
        page->gameObject()->SetActive(page->Index() == startupIndex);
    }
    isInitialised = true;
}

// Nothing here tests for a running slide, so a caller must not start one while isAnimating is set.
void NavigationBar::MoveToIndex(int newIndex)
{
    isAnimating = true;
    Shell::MaxFrameRate();

    if (auto* item = ItemWithIndex(currentIndex)) item->SetStatus(false, true);
    if (auto* item = ItemWithIndex(newIndex)) item->SetStatus(true, true);
    // Both calls compare with the old currentIndex. Going from 0 to 2, the old page gets false and
    // the new one true; going back, the old page gets true and the new one false.
    if (auto* page = PageWithIndex(currentIndex)) page->ExitAnimation(newIndex < currentIndex);
    if (auto* page = PageWithIndex(newIndex)) page->EntryAnimation(currentIndex < newIndex);

    auto finish = [this, newIndex] {
        isAnimating = false;
        currentIndex = newIndex;
        Shell::MinFrameRate();
    };
    auto* marker = redLightRect.Get();
    // The marker takes newIndex as a position in navBarItems, while tabs are matched by Index(),
    // so the two must agree for the marker to stop under the selected tab.
    if (!marker || newIndex < 0 || std::size_t(newIndex) >= navBarItems.size()) {
        // Without a marker (or an item at that position) nothing would end the slide; end it with the pages.
        Platform::Tweening::Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, duration)
            ->SetTarget(this)
            ->OnComplete(finish);
        return;
    }
    Platform::UI::DOMoveX(marker, navBarItems[std::size_t(newIndex)]->OxCoordinate(), duration)
        ->SetEase(animationEase)
        ->OnComplete(finish);
}

NavigationBarItem* NavigationBar::ItemWithIndex(int index) const
{
    // The first match wins; with no match the result is null, and MoveToIndex skips that tab's
    // animation.
    for (auto* item : navBarItems)
        if (item->Index() == index) return item;
    return nullptr;
}

NavigationPage* NavigationBar::PageWithIndex(int index) const
{
    for (auto* page : pages)
        if (page->Index() == index) return page;
    return nullptr;
}

void NavigationBar::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(referenceRectTransform);
    visitor(redLightRect);
}

} // namespace ClientApp::Navigation
