#include "UITestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIDriver.h"

#include <cmath>
#include <limits>

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

// A scroll view that follows its drags, as the app's pull-to-refresh view does.
class TrackingScroll final : public Platform::Engine::Clonable<TrackingScroll, ScrollRect> {
public:
    void OnBeginDrag(PointerEventData& data) override
    {
        ScrollRect::OnBeginDrag(data);
        tracking = true;
    }
    void OnEndDrag(PointerEventData& data) override
    {
        ScrollRect::OnEndDrag(data);
        tracking = false;
    }
    bool tracking { false };
};

class ScrollRectTest : public UITest {
protected:
    // A 1000-high view at y 500..1500 over 20 rows of 100 (content 2000 high), each row a button.
    void SetUp() override
    {
        UITest::SetUp();
        RectTransform* frame = Box("Scroll", root(), 0, 500, 1080, 1000);
        frame->gameObject()->AddComponent<Image>()->SetColor({ 0.9f, 0.9f, 0.9f, 1 });
        scroll = frame->gameObject()->AddComponent<TrackingScroll>();
        scroll->SetHorizontal(false);
        auto* viewport = RectTransform::Of(CreateUIObject("Viewport", frame->gameObject()));
        viewport->StretchToParent();
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = RectTransform::Of(CreateUIObject("Content", viewport->gameObject()));
        content->SetAnchors({ 0, 1 }, { 1, 1 });
        content->SetPivot({ 0.5f, 1 });
        content->SetSizeDelta({ 0, 0 });
        auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->SetChildForceExpandHeight(false);
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            GameObject* row = CreateUIObject("Row" + std::to_string(i), content->gameObject());
            row->AddComponent<Image>();
            row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
            row->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        }
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        Frame();
    }

    float Y() const { return content->anchoredPosition().y; }

    TrackingScroll* scroll { nullptr };
    RectTransform* content { nullptr };
    int clicks { 0 };
};

TEST_F(ScrollRectTest, ADragOnAButtonScrollsTheViewAndDoesNotClick)
{
    EXPECT_NEAR(content->rect().height, 2000, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    // Ten moves of 30 up; the drag begins with the first move past the threshold, so 270 of them count.
    Drag({ 500, 1000 }, { 0, 300 }, 10, false);
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_TRUE(scroll->tracking);
    EXPECT_NEAR(Y(), 270, 0.01f);
    Input::InjectPointerUp({ 500, 1300 });
    Frame();
    EXPECT_FALSE(scroll->tracking);
    EXPECT_EQ(clicks, 0);
    // A tap on a row still clicks it.
    Tap({ 500, 1000 });
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, InertiaGlidesAfterReleaseAndSlowsToAStop)
{
    Drag({ 500, 800 }, { 0, 300 }, 10, true);
    float released = Y();
    EXPECT_GT(scroll->velocity().y, 1000); // 30 units a frame is 1800 a second; the average lags behind
    Frame(10);
    float glided = Y();
    EXPECT_GT(glided, released + 50);
    float velocity = scroll->velocity().y;
    Frame(60);
    EXPECT_LT(scroll->velocity().y, velocity * 0.2f); // 0.135 per second, plus the spring at the far edge
    Platform::Engine::Engine::RunFor(10);
    EXPECT_EQ(scroll->velocity().y, 0);
    float rest = Y();
    EXPECT_GE(rest, glided);
    EXPECT_LE(rest, 1000 + 0.5f); // never past the end once at rest
    Frame(5);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollRectTest, AGlideStandsOnWholePixelsAndKeepsItsExactCourse)
{
    // The exact glide, as the late step works it out: the speed decays, then the position moves.
    auto course = [](float position, float velocity, int frames) {
        const float dt = 1.0f / 60;
        for (int i = 0; i < frames; ++i) {
            velocity *= std::pow(0.135f, dt);
            if (std::fabs(velocity) < 1) velocity = 0;
            position += velocity * dt;
        }
        return position;
    };
    struct Case {
        const char* name;
        float start;
        float velocity; // units a second; a frame moves a sixtieth of it
    };
    const Case cases[] = {
        { "fractional moves", 0, 1234.5f },
        { "less than a pixel a frame", 0, 24 },
        { "from between two pixels", 100.25f, 600 },
    };
    for (const Case& c : cases) {
        content->SetAnchoredPosition({ 0, c.start });
        Frame();
        scroll->SetVelocity({ 0, c.velocity });
        for (int frame = 1; frame <= 40; ++frame) {
            Frame();
            EXPECT_EQ(Y(), std::round(Y())) << c.name << ", frame " << frame;
            // Whole pixels are shown, but the glide goes on from where it exactly is.
            EXPECT_NEAR(Y(), course(c.start, c.velocity, frame), 0.5f) << c.name << ", frame " << frame;
        }
        scroll->StopMovement();
    }

    // Moved by something else while it glides: the glide goes on from there.
    content->SetAnchoredPosition({ 0, 0 });
    scroll->SetVelocity({ 0, 900 });
    Frame(3);
    content->SetAnchoredPosition({ 0, 400.5f });
    float velocity = scroll->velocity().y;
    Frame();
    EXPECT_NEAR(Y(), course(400.5f, velocity, 1), 0.5f);
}

TEST_F(ScrollRectTest, APullPastTheTopStretchesAndSpringsBack)
{
    std::vector<float> seen;
    scroll->onValueChanged.AddListener([&](Vector2) { seen.push_back(Y()); });
    Drag({ 500, 1200 }, { 0, -400 }, 10, false);
    float pulled = Y();
    EXPECT_LT(pulled, -100); // the list is pulled down past its top...
    EXPECT_GT(pulled, -370); // ...with resistance: less than the finger moved
    EXPECT_FALSE(seen.empty());
    EXPECT_LT(seen.back(), 0);
    Input::InjectPointerUp({ 500, 800 });
    Frame();
    EXPECT_LT(Y(), 0);
    Frame(6); // 0.1 s
    EXPECT_GT(Y(), pulled / 2);
    Platform::Engine::Engine::RunFor(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges)
{
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({ 500, 1200 }, { 0, -400 }, 10, false);
    EXPECT_NEAR(Y(), 0, 0.01f);
    Input::InjectPointerUp({ 500, 800 });
    Frame();
    Drag({ 500, 600 }, { 0, 880 }, 20, false); // more than the 1000 hidden below, counting the lost threshold
    EXPECT_LE(Y(), 1000.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsTopToOneAndEndToZero)
{
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1000, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(Y(), 750, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    scroll->SetNormalizedPosition({ 0, 1 });
    EXPECT_NEAR(Y(), 0, 0.01f);
    // Content shorter than the view rests at its start.
    for (int i = 19; i >= 5; --i)
        Platform::Engine::Object::DestroyImmediate(content->gameObject()->GetChild(std::size_t(i)));
    Frame();
    EXPECT_NEAR(content->rect().height, 500, 0.01f);
    EXPECT_NEAR(Y(), 0, 0.01f);
    Drag({ 500, 1200 }, { 0, 300 });
    Platform::Engine::Engine::RunFor(1);
    EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity)
{
    scroll->SetScrollSensitivity(50);
    Input::InjectScroll({ 500, 1000 }, { 0, -2 }); // towards the end
    Frame();
    EXPECT_NEAR(Y(), 100, 0.01f);
    Input::InjectScroll({ 500, 1000 }, { 0, 1 });
    Frame();
    EXPECT_NEAR(Y(), 50, 0.01f);
}

TEST_F(ScrollRectTest, AnEventTriggerHearsBeginAndEndOfDrag)
{
    std::vector<std::string> seen;
    auto* trigger = scroll->gameObject()->AddComponent<EventTrigger>();
    trigger->AddTrigger(EventTriggerType::BeginDrag, [&](BaseEventData&) { seen.push_back("begin"); });
    trigger->AddTrigger(EventTriggerType::EndDrag, [&](BaseEventData&) { seen.push_back("end"); });
    Drag({ 500, 800 }, { 0, 200 });
    EXPECT_EQ(seen, (std::vector<std::string> { "begin", "end" }));
    EXPECT_GT(Y(), 100);
}

TEST_F(ScrollRectTest, ADisabledScrollViewNeitherDragsNorGlides)
{
    Drag({ 500, 800 }, { 0, 300 });
    scroll->SetEnabled(false);
    float stopped = Y();
    Frame(30);
    EXPECT_EQ(Y(), stopped);
    Drag({ 500, 800 }, { 0, 300 });
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(clicks, 0); // the move went nowhere, and the press was not a click either
}

TEST_F(ScrollRectTest, ALinkedScrollbarFollowsAndDrives)
{
    RectTransform* barRect = Box("Bar", root(), 1050, 500, 30, 1000);
    barRect->gameObject()->AddComponent<Image>();
    auto* handle = CreateUIObject<Image>("Handle", barRect->gameObject());
    auto* bar = barRect->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle->rectTransform());
    scroll->SetVerticalScrollbar(bar);
    Frame();
    EXPECT_NEAR(bar->size(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
    EXPECT_TRUE(RectNear(handle->rectTransform()->WorldRect(), { 1050, 1000, 30, 500 }));
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    bar->SetValue(0);
    EXPECT_NEAR(Y(), 1000, 0.01f);
}

} // namespace

// Wheel deltas, pointer positions, velocities and positions that are not finite or absurdly large, through the
// driver as the hosts send them and straight to the scroll view as code might: nothing they do may leave a
// position, the normalised position or the velocity NaN or infinite, in any movement type.
TEST_F(ScrollRectTest, NonFiniteAndHugeInputNeverMakesAPositionNaNOrInfinite)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    bool allFinite = true;
    auto check = [&] {
        Vector2 n = scroll->normalizedPosition();
        for (float v : { Y(), content->anchoredPosition().x, n.x, n.y, scroll->velocity().x, scroll->velocity().y })
            allFinite = allFinite && std::isfinite(v);
    };
    scroll->onValueChanged.AddListener([&](Vector2) { check(); });
    for (auto type : { ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Unrestricted,
             ScrollRect::MovementType::Clamped }) {
        scroll->SetMovementType(type);
        scroll->SetHorizontal(true);
        for (float steps : { nan, inf, -inf, 1e30f, -1e30f, 3e38f }) {
            UIDriver::Scroll({ 500, 1000 }, steps);
            Input::InjectScroll({ 500, 1300 }, { steps, steps });
            Frame(3);
            check();
        }
        for (Vector2 to :
            { Vector2 { 500, nan }, Vector2 { inf, 1000 }, Vector2 { 500, 1e30f }, Vector2 { -3e38f, 3e38f } }) {
            Drag({ 500, 1000 }, { 0, 100 }, 3, false);
            UIDriver::PointerMove({ to.x, to.y });
            Input::InjectPointerMove(to);
            Frame(2);
            UIDriver::PointerUp({ to.x, to.y });
            Input::InjectPointerUp({ 500, 1300 });
            Frame(2);
            check();
        }
        for (Vector2 v : { Vector2 { nan, 0 }, Vector2 { 0, inf }, Vector2 { 3e38f, -3e38f } }) {
            scroll->SetVelocity(v);
            Frame(2);
            check();
        }
        for (float n : { nan, inf, 1e30f, -1e30f }) {
            scroll->SetVerticalNormalizedPosition(n);
            scroll->SetHorizontalNormalizedPosition(n);
            check();
        }
        Platform::Engine::Engine::RunFor(3);
        check();
        EXPECT_TRUE(allFinite) << int(type);
        scroll->SetNormalizedPosition({ 0, 1 });
        scroll->StopMovement();
    }
    // A bad gesture is refused rather than run.
    auto drag = UIDriver::Drag("Canvas/Scroll", 0, nan);
    EXPECT_FALSE(drag.ok);
    EXPECT_EQ(drag.error, "the drag distance is not a finite number");
    EXPECT_TRUE(UIDriver::Drag("Canvas/Scroll", 0, 1e30f).ok);
    Platform::Engine::Engine::RunFor(3);
    check();
    EXPECT_TRUE(allFinite);
}
