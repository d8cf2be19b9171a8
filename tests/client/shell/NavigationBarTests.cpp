// The bottom navigation bar: start-up looks, slides, the busy flag and the frame rate.

#include "tests/client/shell/ShellTestSupport.h"

#include "platform/tween/Tween.h"

using namespace ShellTesting;
using ClientApp::Navigation::NavigationBar;
using ClientApp::Navigation::NavigationBarItem;
using Platform::UI::RectTransform;

using NavigationBarTest = ShellTest;

namespace {
// The order matches the indices given to AddTabPage in the fixture, so TabPaths[2] is the tab of
// Pages()[2]. Reordering one without the other breaks the checks below.
const char* const TabPaths[] = { "Canvas/Main/NavigationBar/Tabs/Sports", "Canvas/Main/NavigationBar/Tabs/Tickets",
    "Canvas/Main/NavigationBar/Tabs/VIP", "Canvas/Main/NavigationBar/Tabs/Settings" };

// 0 means the page is in place; -1080 and 1080 mean one screen width to the left or right.
float PageX(NavigationBar& bar, int index)
{
    return RectTransform::Of(bar.Pages()[std::size_t(index)]->gameObject())->anchoredPosition().x;
}
bool PageActive(NavigationBar& bar, int index) { return bar.Pages()[std::size_t(index)]->gameObject()->activeSelf(); }
} // namespace

TEST_F(NavigationBarTest, ItemDefaultsAreTheBareBarsLook)
{
    NavigationBarItem item;
    EXPECT_EQ(item.selectedColor, Platform::Engine::Color::FromBytes(255, 255, 255, 255));
    EXPECT_EQ(item.unselectedImageColor, Platform::Engine::Color::FromBytes(120, 111, 111, 255));
    EXPECT_EQ(item.unselectedTextColor, Platform::Engine::Color::FromBytes(94, 86, 86, 255));
    EXPECT_EQ(item.selectedImageScale, (Platform::Engine::Vector3 { 1.2f, 1.2f, 1.2f }));
    EXPECT_EQ(item.initialImageScale, (Platform::Engine::Vector3 { 1, 1, 1 }));
}

TEST_F(NavigationBarTest, StartUpShowsOnlyTheStartPageAndSelectsItsTab)
{
    auto* bar = shell->Bar();
    Tap(TabPaths[1]);
    EXPECT_FALSE(bar->IsAnimating()) << "taps before start-up do nothing";

    // Set before start-up, which reads it. The value 2 differs from the usual start page 0, so the
    // checks below fail if the field is ignored.
    bar->startupIndex = 2;
    bar->OnServicesInitialised();
    // Fatal checks, because the loop below indexes both lists up to 3.
    ASSERT_EQ(bar->Pages().size(), 4u);
    ASSERT_EQ(bar->Items().size(), 4u);
    EXPECT_TRUE(bar->IsInitialised());
    EXPECT_EQ(bar->CurrentIndex(), 2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* item = bar->Items()[std::size_t(i)];
        bool selected = i == 2;
        EXPECT_EQ(PageActive(*bar, i), selected);
        EXPECT_EQ(item->icon->sprite(), selected ? item->fillSprite : item->emptySprite);
        EXPECT_EQ(item->icon->color(), selected ? item->selectedColor : item->unselectedImageColor);
        EXPECT_EQ(item->text->color(), selected ? item->selectedColor : item->unselectedTextColor);
        EXPECT_FLOAT_EQ(item->icon->rectTransform()->localScale().x, selected ? 1.2f : 1.0f);
    }
    EXPECT_EQ(Platform::Tweening::Tween::TotalActiveTweens(), 0) << "start-up animates nothing";
}

TEST_F(NavigationBarTest, SlidesLeftToAHigherTabAndRightToALowerOne)
{
    auto* bar = shell->Bar();
    bar->OnServicesInitialised();
    Frame();
    // Kept as the baseline for the next tap: one on the tab already shown must not raise the rate.
    int before = FrameRate();
    Tap(TabPaths[0]);
    EXPECT_FALSE(bar->IsAnimating()) << "the tab already shown";
    EXPECT_EQ(Platform::Tweening::Tween::TotalActiveTweens(), 0);
    EXPECT_EQ(FrameRate(), before);

    Tap(TabPaths[2]);
    EXPECT_TRUE(bar->IsAnimating());
    EXPECT_EQ(FrameRate(), 120);
    EXPECT_TRUE(PageActive(*bar, 2));
    // One frame moves both pages off their starting points, so the signs of their x values give
    // the direction of the slide.
    Frame();
    EXPECT_EQ(bar->Pages()[2]->gameObject()->GetSiblingIndex(), 3) << "the new page is drawn on top";
    EXPECT_GT(PageX(*bar, 2), 0) << "it comes in from the right";
    EXPECT_LT(PageX(*bar, 0), 0) << "the old page leaves to the left";
    // This lands one frame into the slide, while the bar is busy. Had it been queued, the bar
    // would go on to index 3.
    Tap(TabPaths[3]);
    Run(0.4);
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_EQ(bar->CurrentIndex(), 2) << "the tap during the slide was ignored, not queued";
    EXPECT_EQ(FrameRate(), 30);
    EXPECT_FALSE(PageActive(*bar, 0));
    // The old page stays parked a full width away on the side it left by, and is inactive.
    EXPECT_FLOAT_EQ(PageX(*bar, 0), -1080);
    EXPECT_FLOAT_EQ(PageX(*bar, 2), 0);
    EXPECT_NEAR(bar->redLightRect->position().x, bar->Items()[2]->OxCoordinate(), 0.01);

    // From 2 to 1 the index falls, so both signs are the reverse of those in the slide from 0 to
    // 2.
    Tap(TabPaths[1]);
    Frame();
    EXPECT_GT(PageX(*bar, 2), 0) << "going down, the old page leaves to the right";
    EXPECT_LT(PageX(*bar, 1), 0) << "and the new one comes in from the left";
    Run(0.4);
    EXPECT_FLOAT_EQ(PageX(*bar, 2), 1080);
    EXPECT_FLOAT_EQ(PageX(*bar, 1), 0);
    EXPECT_EQ(bar->CurrentIndex(), 1);
    EXPECT_NEAR(bar->redLightRect->position().x, bar->Items()[1]->OxCoordinate(), 0.01);
}
