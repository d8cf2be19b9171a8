#pragma once

// The client's main screen: a row of tabs at the bottom and one page per tab. The bar builds itself once
// the start-up services have reported (the scene binds OnServicesInitialised to an event of the services
// initializer), slides the pages sideways on a tab tap, moves the highlight marker under the selected tab
// and publishes IsAnimating, which the tap handlers of other screens read before they open anything.
//
// A slide raises the frame rate, and starts the tab, page and marker tweens in one frame with one duration;
// only the marker tween's end finishes the busy state and lowers the frame rate again. A slide is never
// cancelled or reversed, and taps during one are ignored, not queued.

#include "client/navigation/NavigationBarItem.h"
#include "client/navigation/NavigationPage.h"
#include "framework/utility/singleton/Singleton.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace ClientApp::Navigation {

class NavigationBar : public BrimwoodFramework::Utility::Singleton::Singleton<NavigationBar> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    int startupIndex { 0 };
    float duration { 0.3f };
    Platform::Tweening::Ease animationEase { Platform::Tweening::Ease::InOutCubic };
    // Its width is the slide distance (read once at start-up).
    Platform::Engine::Ref<Platform::UI::RectTransform> referenceRectTransform;
    // The highlight marker under the selected tab.
    Platform::Engine::Ref<Platform::UI::RectTransform> redLightRect;

    // State --------------------------------------------------------------------------------------------------
    int CurrentIndex() const { return currentIndex; }
    bool IsAnimating() const { return isAnimating; }
    bool IsInitialised() const { return isInitialised; }
    // Whether a bar exists and is sliding; what other screens' tap handlers check.
    static bool IsBusy() { return HasInstance() && Instance()->IsAnimating(); }

    // Start-up: collects the items below the bar and the pages of the whole screen (inactive ones included),
    // gives each its look and activity for startupIndex. Pages and the marker stay where the scene put them.
    void OnServicesInitialised();
    // Slides to page `newIndex`; called by a tab tap.
    void MoveToIndex(int newIndex);

    const std::vector<NavigationPage*>& Pages() const { return pages; }
    const std::vector<NavigationBarItem*>& Items() const { return navBarItems; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    NavigationBarItem* ItemWithIndex(int index) const;
    NavigationPage* PageWithIndex(int index) const;

    int currentIndex { 0 };
    bool isAnimating { false };
    bool isInitialised { false };
    int layoutScreenWidth { 0 };
    std::vector<NavigationPage*> pages;
    std::vector<NavigationBarItem*> navBarItems;
};

} // namespace ClientApp::Navigation
