/*
 * Runs a collapsible section in a small UI scene and checks how it measures itself, opens, closes
 * and shows its state on a marker. The fixture rebuilds the scene for every test and keeps
 * pointers to the parts whose state is read later. The sliding tests first step past the start-up
 * frames, then tap the title and sample height, alpha and flags at chosen moments with Run. The
 * last test leaves taps out and calls the marker's visual directly.
 */
#include "common/ui/buttons/ExpandableVisualButton.h"
#include "common/ui/buttons/FoldableItem.h"

#include "CommonUiTest.h"
#include "framework/utility/rendering/UIGradient.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"

#include <gtest/gtest.h>

using namespace Common::Buttons;
using BrimwoodFramework::Utility::Rendering::UIGradient;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Gradient;
using namespace Platform::UI;

namespace {

const Color Dark = Color::FromBytes(20, 20, 30);
const Color Light = Color::FromBytes(200, 210, 255);

class FoldableItemTest : public CommonUiSceneTest {
protected:
    // A list (vertical layout from the top of the screen) holding one section: a marker that ignores layout,
    // the 80-high title row (child 1) and a 300-high body in an opacity group, with 10 units of padding above
    // and below. Expanded it is 400 high, collapsed 100.
    void SetUp() override
    {
        CommonUiSceneTest::SetUp();
        auto* list = RectTransform::Of(CreateUIObject("List", root()));
        list->StretchToParent();
        auto* rows = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        // Forced expansion would hand the list's spare height to the section, and the checks for
        // 100 and 400 need it to keep its own height.
        rows->SetChildForceExpandHeight(false);

        GameObject* section = CreateUIObject("Section", list->gameObject());
        section->AddComponent<Image>()->SetColor(Color::FromBytes(240, 240, 245));
        auto* stack = section->AddComponent<VerticalLayoutGroup>();
        stack->SetChildForceExpandHeight(false);
        stack->SetPadding({ 0, 0, 10, 10 });
        // The opening test looks this element up again on the section and expects it to be
        // disabled once the slide is over.
        section->AddComponent<LayoutElement>();

        GameObject* marker = CreateUIObject("Marker", section);
        marker->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        marker->AddComponent<Image>();
        gradient = marker->AddComponent<UIGradient>();
        // The two colour keys differ so that a test can tell the state from the second one: Light
        // when collapsed, Dark when expanded.
        gradient->SetEffectGradient(Gradient({ { Dark, 0 }, { Light, 1 } }, { { 1, 0 }, { 1, 1 } }));
        CreateUIObject("Sign", marker)->AddComponent<Text>();
        visual = marker->AddComponent<ExpandableVisualButton>();

        GameObject* title = CreateUIObject("Title", section);
        title->AddComponent<LayoutElement>()->SetPreferredHeight(80);
        title->AddComponent<Text>()->SetText("Statistics");
        body = CreateUIObject("Body", section)->AddComponent<CanvasGroup>();
        body->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(300);
        body->gameObject()->AddComponent<Image>();

        item = section->AddComponent<FoldableItem>();
        sectionRect = RectTransform::Of(section);
    }

    float Height() const { return sectionRect->rect().height; }
    Color SecondKey() const { return gradient->EffectGradient().colorKeys().at(1).color; }
    std::string Sign() const { return visual->m_text->text(); }

    static void Run(double seconds) { Platform::Engine::Engine::RunFor(seconds); }

    FoldableItem* item { nullptr };
    RectTransform* sectionRect { nullptr };
    CanvasGroup* body { nullptr };
    UIGradient* gradient { nullptr };
    ExpandableVisualButton* visual { nullptr };
};

TEST_F(FoldableItemTest, MeasuresItselfAndStartsCollapsedTwoFramesAfterItsStart)
{
    // The body must still be active in these frames, because the maximum height to be measured
    // includes its 300 units.
    Frame();
    EXPECT_FALSE(item->isInteractable);
    EXPECT_TRUE(body->gameObject()->activeSelf());
    Frame();
    EXPECT_FALSE(item->isInteractable);

    Frame();
    // The maximum is 10 + 80 + 300 + 10 = 400; without the body the same sum gives 10 + 80 + 10 =
    // 100.
    EXPECT_FLOAT_EQ(item->maxHeight, 400);
    EXPECT_FLOAT_EQ(item->minHeight, 100);
    EXPECT_FALSE(item->isExpanded);
    EXPECT_TRUE(item->isInteractable);
    EXPECT_FALSE(body->gameObject()->activeSelf());
    EXPECT_EQ(body->alpha(), 0);
    EXPECT_EQ(Sign(), "+");
    EXPECT_EQ(SecondKey(), Light);
    // The height is read one frame after the flags, which gives the layout time to close up around
    // the hidden body.
    Frame();
    EXPECT_FLOAT_EQ(Height(), 100);
}

TEST_F(FoldableItemTest, AClickSlidesOpenFadesTheBodyInLateAndFlipsTheStateAtTheEnd)
{
    // Three frames make the item interactable and the fourth settles its height; a tap before that
    // would meet an item that does not accept input yet.
    Frame(4);
    int clicks = 0;
    item->ClickEvent().AddListener([&] { ++clicks; });

    UIDriver::Tap("Canvas/List/Section/Title");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(item->isAnimating);
    // During the slide isExpanded still holds the old state, while the sign, the gradient and the
    // body's active flag already show the new one.
    EXPECT_FALSE(item->isExpanded);
    EXPECT_EQ(Sign(), "-");
    EXPECT_EQ(SecondKey(), Dark);
    EXPECT_TRUE(body->gameObject()->activeSelf());

    // A second click during the slide does nothing.
    UIDriver::Tap("Canvas/List/Section/Title");
    EXPECT_EQ(clicks, 1);

    // This sample falls inside the slide, before the body's fade begins; the next one, about 0.35
    // s after the tap, falls behind its end.
    Run(0.15);
    EXPECT_GT(Height(), 100);
    EXPECT_LT(Height(), 400);
    EXPECT_EQ(body->alpha(), 0) << "the body waits for two thirds of the slide";
    Run(0.2);
    EXPECT_TRUE(item->isExpanded);
    EXPECT_FALSE(item->isAnimating);
    EXPECT_TRUE(item->isInteractable);
    EXPECT_FLOAT_EQ(body->alpha(), 1);
    EXPECT_FLOAT_EQ(Height(), 400);
    EXPECT_FALSE(item->gameObject()->GetComponent<LayoutElement>()->enabled());
}

TEST_F(FoldableItemTest, CollapsingFadesTheBodyOutQuicklyAndHidesIt)
{
    Frame(4);
    UIDriver::Tap("Canvas/List/Section/Title");
    // Longer than the 0.35 s the opening test allows, so the collapse below starts from a section
    // that is fully open.
    Run(0.4);
    ASSERT_TRUE(item->isExpanded);

    UIDriver::Tap("Canvas/List/Section/Title");
    EXPECT_EQ(Sign(), "+");
    // Long enough for the body's short fade but not for the slide, so the body is already hidden
    // while isExpanded is still true.
    Run(0.06);
    EXPECT_FALSE(body->gameObject()->activeSelf()) << "the fade takes an eighth of the slide";
    EXPECT_TRUE(item->isExpanded);
    Run(0.3);
    EXPECT_FALSE(item->isExpanded);
    EXPECT_FLOAT_EQ(Height(), 100);
}

TEST_F(FoldableItemTest, TheMarkerShowsTheStateWithItsSceneColours)
{
    // Initialise has to read the colours before the first UpdateStatus, because UpdateStatus(true)
    // overwrites the second key with Dark and the Light colour would be lost.
    visual->Initialise();
    EXPECT_EQ(visual->m_darkColor, Dark);
    EXPECT_EQ(visual->m_lightColor, Light);

    visual->UpdateStatus(true);
    EXPECT_EQ(Sign(), "-");
    EXPECT_EQ(gradient->EffectGradient().colorKeys().at(0).color, Dark);
    EXPECT_EQ(SecondKey(), Dark);
    visual->UpdateStatus(false);
    EXPECT_EQ(Sign(), "+");
    EXPECT_EQ(SecondKey(), Light);
    // Changing the colour keys must leave both alpha keys of the scene's gradient in place.
    EXPECT_EQ(gradient->EffectGradient().alphaKeys().size(), 2u);
}

} // namespace
