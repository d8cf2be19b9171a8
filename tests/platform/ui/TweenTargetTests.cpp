/*
 * Checks that UI tweens started on a canvas object change its values as the engine's virtual clock
 * advances, with no real waiting. Each case builds rectangles under the fixture's root, starts
 * tweens, steps the engine and then reads the properties back. Between them the cases cover end
 * values, early endings, and a tween whose effect reaches other objects through layout.
 */
#include "UITestSupport.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UITweens.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;
using Platform::Tweening::Ease;
using Platform::Tweening::Tween;

namespace {

class TweenTargetTest : public UITest { };

TEST_F(TweenTargetTest, TweensMoveUIValuesOnTheVirtualClock)
{
    RectTransform* rect = Box("Panel", root(), 0, 0, 100, 100);
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    auto* image = rect->gameObject()->AddComponent<Image>();
    DOFade(group, 0, 0.5f)->SetEase(Ease::Linear);
    DOAnchorPosY(rect, -229, 0.5f)->SetEase(Ease::Linear);
    DOColor(image, Platform::Engine::Color::red, 0.5f)->SetEase(Ease::Linear);
    DOScale(rect, 2, 0.5f)->SetEase(Ease::Linear);
    RectTransform* edge = Box("Edge", root(), 0, 0, 100, 100);
    DOOffsetMin(edge, { -10, -10 }, 0.5f)->SetEase(Ease::Linear);
    // Halfway through 0.5 s, linear easing puts a 1 to 0 fade at 0.5; another ease could give a
    // different midpoint.
    Platform::Engine::Engine::RunFor(0.25);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(image->color().g, 0.5f, 0.02f);
    Platform::Engine::Engine::RunFor(0.5);
    // By now 0.75 s have run, so the tweens are over and must rest exactly on their end values,
    // hence no tolerance.
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(rect->anchoredPosition().y, -229);
    EXPECT_EQ(image->color(), Platform::Engine::Color::red);
    EXPECT_EQ(rect->localScale(), (Vector3 { 2, 2, 2 }));
    EXPECT_EQ(edge->offsetMin(), (Vector2 { -10, -10 }));
    // Moving only the lower-left corner from (0, 0) to (-10, -10) has to grow the box to 110 x
    // 110, not shift it.
    EXPECT_NEAR(edge->offsetMax().x, 100, 1e-3f); // the other corner stays
    EXPECT_NEAR(edge->offsetMax().y, 100, 1e-3f);
}

TEST_F(TweenTargetTest, ADestroyedTargetEndsItsTweenAndKillByTargetStopsIt)
{
    RectTransform* rect = Box("Panel", root(), 0, 0, 100, 100);
    bool completed = false;
    auto tween = DOAnchorPosX(rect, 500, 1)->OnComplete([&] { completed = true; });
    Frame(10);
    Platform::Engine::Object::Destroy(rect->gameObject());
    // 120 frames are 2 s, longer than the 1 s tween, so a tween that survived its target would
    // have completed by now.
    Frame(120);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(completed);

    RectTransform* other = Box("Other", root(), 0, 0, 100, 100);
    DOAnchorPosX(other, 500, 1);
    Frame(10);
    float where = other->anchoredPosition().x;
    // Kill returns how many tweens it stopped, here the single one on this target.
    EXPECT_EQ(Tween::Kill(other), 1);
    Frame(10);
    EXPECT_EQ(other->anchoredPosition().x, where);
}

TEST_F(TweenTargetTest, APreferredHeightTweenDrivesTheLayout)
{
    RectTransform* panel = Box("Panel", root(), 0, 0, 500, 800);
    // With force-expand on, the 450 units left over from 300 + 50 would be shared out and hide the
    // preferred heights.
    panel->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    auto* section = RectTransform::Of(CreateUIObject("Section", panel->gameObject()));
    auto* element = section->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(300);
    auto* below = RectTransform::Of(CreateUIObject("Below", panel->gameObject()));
    below->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    Frame();
    // Children stack down from the panel's top at 800, so this top edge shows the height of the
    // section above: 500 now, 700 after the tween.
    EXPECT_NEAR(below->WorldRect().yMax(), 800 - 300, 0.01f);
    DOPreferredHeight(element, 100, 0.3f)->SetEase(Ease::InOutCubic);
    Platform::Engine::Engine::RunFor(0.5);
    EXPECT_NEAR(section->rect().height, 100, 0.01f);
    EXPECT_NEAR(below->WorldRect().yMax(), 800 - 100, 0.01f);
}

} // namespace
