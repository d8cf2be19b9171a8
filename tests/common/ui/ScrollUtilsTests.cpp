/*
 * Checks the scroll helpers: pull-to-refresh, a frame rate that rises while scrolling, page dots,
 * and pages that reset their lists and fields when disabled. The fixtures share MakeList, which
 * builds a list and keeps its content and rectangle for the tests to move and measure. Most
 * refresh and frame-rate tests call the drag handlers and set positions by hand, and one test for
 * each repeats the behaviour with simulated fingers. A position set by hand takes effect once the
 * scroll view reports it, so it is followed by a Frame or a direct onValueChanged call.
 */
#include "common/ui/reset/InputFieldReset.h"
#include "common/ui/reset/ScrollReset.h"
#include "common/ui/scroll/ScrollDots.h"
#include "common/ui/scroll/ScrollDynamicFps.h"
#include "common/ui/scroll/ScrollRefreshContent.h"
#include "common/ui/scroll/UiRefreshScrollView.h"

#include "CommonUiTest.h"
#include "framework/services/settings/DynamicFPSManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"

#include <gtest/gtest.h>

using namespace Common::ScrollUtils;
using BrimwoodFramework::Services::Settings::DynamicFPSManager;
using Platform::Engine::Application;
using Platform::Engine::GameObject;
using namespace Platform::UI;

namespace {

// Tests use this fixture directly or through a derived one. Each MakeList call overwrites content
// and listRect, so a test can follow one list at a time.
class ScrollTest : public CommonUiSceneTest {
protected:
    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }

    // A full-width list whose top edge rests 229 units below the top of the screen, over 3000 units of content.
    template <class TScroll = UiRefreshScrollView>
    TScroll* MakeList(GameObject* parent)
    {
        auto* rect = RectTransform::Of(CreateUIObject("List", parent));
        rect->SetAnchors({ 0, 0 }, { 1, 1 });
        // With the pivot on the top edge, anchoredPosition.y equals offsetMax.y, so tests can read
        // the resting value of -229 from either.
        rect->SetPivot({ 0.5f, 1 });
        rect->SetOffsetMin({ 0, 0 });
        rect->SetOffsetMax({ 0, -229 });
        rect->gameObject()->AddComponent<Image>()->SetColor({ 0.95f, 0.95f, 0.95f, 1 });
        auto* scroll = rect->gameObject()->AddComponent<TScroll>();
        scroll->SetHorizontal(false);
        content = RectTransform::Of(CreateUIObject("Content", rect->gameObject()));
        content->SetAnchors({ 0, 1 }, { 1, 1 });
        // Anchored and pivoted at the top, the content rests at y = 0, and a negative y means it
        // is pulled down by that many units.
        content->SetPivot({ 0.5f, 1 });
        content->SetSizeDelta({ 0, 3000 });
        scroll->SetContent(content);
        listRect = rect;
        return scroll;
    }

    RectTransform* content { nullptr };
    RectTransform* listRect { nullptr };
};

// Pull-to-refresh, with the scroll view's drags and positions set directly so that every distance is exact.
class ScrollRefreshTest : public ScrollTest {
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        scroll = MakeList(root());
        // Without a spring or a glide the content stays exactly where a test puts it; an elastic
        // list would pull it back between frames.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        spinner = Box("Spinner", root(), 500, 2000, 80, 80);
        refresh = scroll->gameObject()->AddComponent<ScrollRefreshContent>();
        // The spinner has to be assigned before Initialise, which hides it.
        refresh->scrollingAnimation = spinner;
        refresh->Initialise([this] { ++refreshed; });
        Frame();
    }

    void BeginDrag()
    {
        PointerEventData data;
        scroll->OnBeginDrag(data);
    }
    void EndDrag()
    {
        PointerEventData data;
        scroll->OnEndDrag(data);
    }
    // Where the list stands now; the scroll view reports it in this frame's late step.
    void PullTo(float distance)
    {
        // The y axis points up, so a pull of 150 units places the content at y = -150.
        content->SetAnchoredPosition({ 0, -distance });
        Frame();
    }
    // The release, and the scroll view's report of where the list stands then.
    void Release(float distance)
    {
        // The drag ends before the position is reported, so the report arrives with IsDragging()
        // already false and counts as a release. Invoking the event directly, rather than running
        // a frame, lets a test check the state before the slide has moved.
        EndDrag();
        content->SetAnchoredPosition({ 0, -distance });
        scroll->onValueChanged.Invoke(scroll->normalizedPosition());
    }
    bool SpinnerShown() const { return spinner->gameObject()->activeSelf(); }

    UiRefreshScrollView* scroll { nullptr };
    ScrollRefreshContent* refresh { nullptr };
    RectTransform* spinner { nullptr };
    int refreshed { 0 };
};

TEST_F(ScrollRefreshTest, InitialiseHidesTheSpinnerAndTheDragFlagFollowsTheDrag)
{
    EXPECT_FALSE(SpinnerShown());
    EXPECT_FALSE(scroll->IsDragging());
    BeginDrag();
    EXPECT_TRUE(scroll->IsDragging());
    EndDrag();
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRefreshTest, AShortPullReleasedDoesNothing)
{
    BeginDrag();
    // One unit short of the threshold of 150.
    PullTo(149);
    EXPECT_FALSE(SpinnerShown());
    Release(149);
    Run(0.3);
    EXPECT_FALSE(SpinnerShown());
    EXPECT_FALSE(refresh->isLoadingPersistent);
    EXPECT_EQ(refreshed, 0);
}

TEST_F(ScrollRefreshTest, APullOfTheThresholdShowsTheSpinnerAndItsReleaseRefreshesOnceAfterTheSlide)
{
    BeginDrag();
    // The threshold itself counts: exactly 150 is enough to show the spinner.
    PullTo(150);
    EXPECT_TRUE(SpinnerShown());
    EXPECT_TRUE(refresh->isLoadingDisplayed);

    Release(150);
    EXPECT_TRUE(refresh->isLoadingPersistent);
    // The scroll view is off while the list slides to its loading position, and comes back on when
    // the refresh is raised.
    EXPECT_FALSE(scroll->enabled());
    EXPECT_EQ(refreshed, 0);
    // The slide lasts 0.1 s: 0.05 s is still inside it, and the 0.06 s that follow bring the total
    // to 0.11 s, just past its end.
    Run(0.05);
    EXPECT_EQ(refreshed, 0);
    Run(0.06);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_TRUE(SpinnerShown());
    // The top edge moves from -229 to -460, which is 231 units further down. The bottom offset
    // stays 0, so the list gets shorter instead of moving off the screen.
    EXPECT_FLOAT_EQ(listRect->anchoredPosition().y, -460);
    EXPECT_FLOAT_EQ(listRect->offsetMin().y, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

    // Until the page resets it, further pulls do nothing.
    BeginDrag();
    PullTo(400);
    Release(400);
    Run(0.2);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ScrollRefreshTest, PullingBackBelowTheThresholdBeforeTheReleaseCancels)
{
    BeginDrag();
    PullTo(220);
    EXPECT_TRUE(SpinnerShown());
    // The spinner follows the current distance, not the furthest one reached, and the release is
    // judged by that distance too.
    PullTo(100);
    EXPECT_FALSE(SpinnerShown());
    Release(100);
    Run(0.2);
    EXPECT_EQ(refreshed, 0);
    EXPECT_FALSE(refresh->isLoadingPersistent);
}

TEST_F(ScrollRefreshTest, ResetPutsTheListBackAtOnceOrWithASlide)
{
    BeginDrag();
    PullTo(300);
    Release(300);
    Run(0.2);
    ASSERT_EQ(refreshed, 1);

    // No frame runs between this call and the checks, so a reset without a slide has to take full
    // effect before it returns.
    refresh->Reset(false);
    EXPECT_FALSE(SpinnerShown());
    EXPECT_FALSE(refresh->isLoadingPersistent);
    EXPECT_FLOAT_EQ(listRect->offsetMax().y, -229);
    EXPECT_FLOAT_EQ(listRect->offsetMin().y, 0);

    // The reset cleared the loading state, so a new pull can raise a second refresh.
    BeginDrag();
    PullTo(300);
    Release(300);
    Run(0.2);
    ASSERT_EQ(refreshed, 2);
    refresh->Reset(true);
    // The slide back can be found by its shared id while it runs; the 0.11 s below takes it to its
    // end.
    EXPECT_TRUE(Platform::Tweening::Tween::IsTweening(ScrollRefreshContent::ScrollTweenId));
    Run(0.11);
    EXPECT_FLOAT_EQ(listRect->anchoredPosition().y, -229);
    EXPECT_FLOAT_EQ(listRect->offsetMin().y, 0);
}

// A reset during the 0.1 s refresh slide stops the list's own slides; the content's slide still ends, hands the
// list its input back and raises the refresh.
TEST_F(ScrollRefreshTest, AResetDuringTheRefreshSlideLetsTheContentSlideFinish)
{
    BeginDrag();
    PullTo(300);
    Release(300);
    Run(0.03);
    // A position partway through the slide, kept just to make a failure message more useful.
    float stoppedAt = listRect->anchoredPosition().y;

    refresh->Reset(false);
    Run(0.2);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(listRect->offsetMax().y, -229) << "started from " << stoppedAt;
}

// The same through real input on an elastic list: a finger pulls the list down far and lets go.
TEST_F(ScrollTest, AFingerPullingTheListDownFarRefreshesIt)
{
    auto* scroll = MakeList(root());
    auto* refresh = scroll->gameObject()->AddComponent<ScrollRefreshContent>();
    refresh->scrollingAnimation = Box("Spinner", root(), 500, 2000, 80, 80);
    int refreshed = 0;
    refresh->Initialise([&] { ++refreshed; });
    Frame();

    UIDriver::PointerDown({ 540, 800 });
    // Thirty moves of 30 units take the finger from 800 to 1700. An elastic list lags behind the
    // finger, so the drag goes far beyond the 150 units needed. The frame after each move lets the
    // list report its new position.
    for (int step = 1; step <= 30; ++step) {
        UIDriver::PointerMove({ 540, 800 + step * 30.0f });
        Frame();
    }
    EXPECT_TRUE(refresh->isLoadingDisplayed);
    UIDriver::PointerUp({ 540, 1700 });
    Run(0.3);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(refresh->isLoadingPersistent);
    EXPECT_FLOAT_EQ(listRect->anchoredPosition().y, -460);
}

class ScrollFpsTest : public ScrollTest {
protected:
    void SetUp() override
    {
        ScrollTest::SetUp();
        // At 120 Hz the raised rate is easy to tell from the 30 that the tests start from.
        Platform::Engine::Screen::SetRefreshRate({ 120, 1 });
        // The result is not needed; the call makes sure the manager exists before the page's
        // component uses it.
        DynamicFPSManager::Instance();
        page = CreateUIObject("Page", root());
        RectTransform::Of(page)->StretchToParent();
        fps = page->AddComponent<ScrollDynamicFps>();
        scroll = MakeList<ScrollRect>(page);
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        Frame();
        // Set after the frame that runs the start-up code, so each test begins at 30 whatever that
        // code did.
        Application::SetTargetFrameRate(30);
    }

    // The fixture adds no EventTrigger itself, so finding one shows that the component under test
    // has attached it to the list.
    EventTrigger* Trigger() const { return scroll->gameObject()->GetComponent<EventTrigger>(); }
    void Drag(EventTriggerType type)
    {
        PointerEventData data;
        // Any type other than BeginDrag is sent as the end of a drag.
        if (type == EventTriggerType::BeginDrag)
            Trigger()->OnBeginDrag(data);
        else
            Trigger()->OnEndDrag(data);
    }
    void MoveTo(float y)
    {
        content->SetAnchoredPosition({ 0, y });
        Frame();
    }

    GameObject* page { nullptr };
    ScrollDynamicFps* fps { nullptr };
    ScrollRect* scroll { nullptr };
};

TEST_F(ScrollFpsTest, TheRateGoesUpWhenADragBeginsAndDownOnceTheGlideSlowsBelowTheThreshold)
{
    // Nobody assigns scrollRect: the component sits on the page and has to find the list below it.
    ASSERT_EQ(fps->scrollRect.Get(), scroll);
    ASSERT_TRUE(Trigger());

    Drag(EventTriggerType::BeginDrag);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    MoveTo(100);
    MoveTo(300);
    EXPECT_EQ(Application::targetFrameRate(), 120) << "moves during the drag keep it up";

    Drag(EventTriggerType::EndDrag);
    MoveTo(340);
    EXPECT_EQ(Application::targetFrameRate(), 120) << "the first move after release only records the position";
    MoveTo(360);
    // The step counts, not the position: 360 to 361.6 is 1.6 units and keeps the rate up, while
    // 361.6 to 362.5 is 0.9 and lowers it.
    MoveTo(361.6f);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    MoveTo(362.5f);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_TRUE(fps->endFpsApplied);

    // 45 is neither the raised nor the lowered rate, so a second lowering would show.
    Application::SetTargetFrameRate(45);
    MoveTo(362.6f);
    EXPECT_EQ(Application::targetFrameRate(), 45) << "lowered once per drag";
}

TEST_F(ScrollFpsTest, ADragWithoutALaterMoveLeavesTheRateUp)
{
    Drag(EventTriggerType::BeginDrag);
    MoveTo(200);
    Drag(EventTriggerType::EndDrag);
    // Inertia is off, so nothing moves during this second. The rate is lowered by a reported move,
    // not by elapsed time, and so it stays up; no position is recorded either.
    Run(1);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    EXPECT_EQ(fps->scrollPosition, Vector2::zero);
}

TEST_F(ScrollFpsTest, AFingerFlickRaisesTheRateAndTheGlideLowersIt)
{
    // The other tests switch the glide off; here the list has to keep moving by itself after the
    // finger lifts, so that its slowing can lower the rate.
    scroll->SetInertia(true);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    UIDriver::Drag("Canvas/Page/List", 0, -600, 6);
    EXPECT_EQ(Application::targetFrameRate(), 120);
    // The length of the glide is not fixed, so the test waits for the rate to drop and fails if
    // the limit of 10 is reached first.
    EXPECT_TRUE(Platform::Engine::Engine::RunUntil([] { return Application::targetFrameRate() == 30; }, 10));
}

TEST_F(ScrollTest, ScrollDotsFollowThePageNearestToThePosition)
{
    GameObject* dots = CreateUIObject("Dots", root());
    dots->AddComponent<HorizontalLayoutGroup>();
    CreateUIObject("Selected", dots);
    CreateUIObject("Dot", dots);
    auto* pager = dots->AddComponent<ScrollDots>();
    // Set before the first frame, which initialises the pager and extends the two children made
    // above to five.
    pager->elementsCount = 5;
    Frame();
    ASSERT_TRUE(pager->isInitialized);
    ASSERT_EQ(dots->childCount(), 5u);
    EXPECT_EQ(dots->GetChild(4)->name(), "Index_4");
    EXPECT_EQ(dots->GetChild(0)->name(), "Selected");

    struct Case {
        float x;
        int index;
    };
    // With five pages the position is multiplied by 4 and rounded, and halves go to the even page:
    // 0.375 gives 1.5 and page 2, 0.625 gives 2.5 and also page 2, 0.875 gives 3.5 and page 4.
    // Positions outside 0 to 1 end on the first or last page.
    for (const Case& c :
        std::vector<Case> { { 0.375f, 2 }, { 0.625f, 2 }, { 0.875f, 4 }, { -0.5f, 0 }, { 1.7f, 4 }, { 0.3f, 1 } }) {
        pager->OnScrollMovement({ c.x, 0 });
        EXPECT_EQ(pager->currentIndex, c.index) << c.x;
        // The selected dot is moved among its siblings, so its place in the row is the page index.
        EXPECT_EQ(dots->Find("Selected")->GetSiblingIndex(), c.index) << c.x;
    }

    // Going from five pages to three must remove the surplus dots within the call, because they
    // are counted without a frame in between.
    pager->Initialise(3, 1);
    EXPECT_EQ(dots->childCount(), 3u);
    EXPECT_EQ(pager->elementsCount, 3);
    EXPECT_EQ(pager->currentIndex, 1);
}

TEST_F(ScrollTest, DisablingAPageBringsItsListsToTheTopLeftAndEmptiesItsFields)
{
    GameObject* page = CreateUIObject("Page", root());
    RectTransform::Of(page)->StretchToParent();
    page->AddComponent<Common::ResetUtils::ScrollReset>();
    page->AddComponent<Common::ResetUtils::InputFieldReset>();
    auto* list = MakeList<ScrollRect>(page);
    list->SetHorizontal(true);
    // The content is stretched to the list's width, so 2000 is the amount by which it is wider;
    // this gives the horizontal axis something to scroll.
    content->SetSizeDelta({ 2000, 3000 });
    GameObject* hidden = CreateUIObject("Hidden", page);
    GameObject* fieldObject = CreateUIObject("Search", hidden);
    fieldObject->AddComponent<Image>();
    auto* field = fieldObject->AddComponent<InputField>();
    field->SetTextComponent(CreateUIObject("Text", fieldObject)->AddComponent<Text>());
    field->SetText("Real Madrid");
    // The field sits under an inactive object, so the reset has to reach inactive children as
    // well.
    hidden->SetActive(false);
    Frame();
    list->SetNormalizedPosition({ 0.6f, 0.3f });
    Frame();
    // Makes sure the list has really left the top; otherwise the check after the reset would pass
    // without proving anything.
    ASSERT_NEAR(list->verticalNormalizedPosition(), 0.3f, 1e-4);

    // Disabling the page is the trigger, and no frame follows, so both resets must be complete
    // when this call returns.
    page->SetActive(false);

    // A vertical position of 1 is the top of the content and a horizontal position of 0 its left
    // edge.
    EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(list->horizontalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(field->text(), "");
}

} // namespace
