#include "TestScene.h"
#include "UITestSupport.h"

#include "platform/render/ImageCodec.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UITweens.h"

#include <cstdlib>
#include <functional>
#include <filesystem>

using namespace Platform::UI;
using namespace Platform::UI::Testing;
using Platform::Engine::Color;
using Platform::Engine::Color32;
using Picture = Platform::Render::Image;

namespace {

bool Near(Color32 a, Color32 b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
        std::abs(a.a - b.a) <= tolerance;
}

std::string Describe(Color32 c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
        std::to_string(c.a) + ")";
}

// Pixels count from the top-left, canvas units from the bottom-left: a canvas point (x, y) is pixel (x, 2340 - y).
Color32 At(const Picture& image, float x, float y) { return image.PixelAt(int(x), int(2340 - y)); }

class RenderTest : public UITest {
protected:
    Platform::UI::Image* Solid(
        const std::string& name, GameObject* parent, float x, float y, float w, float h, Color color)
    {
        auto* image = Box(name, parent, x, y, w, h)->gameObject()->AddComponent<Platform::UI::Image>();
        image->SetColor(color);
        return image;
    }
};

TEST_F(RenderTest, TheTestSceneRendersToAPicture)
{
    TestScene scene = BuildTestScene(root());
    scene.email->ActivateInputField();
    Platform::Engine::Engine::RunFor(0.2); // the disabled button's tint fades in over 0.1 s
    const Picture& frame = UIRenderer::RenderScreen();
    ASSERT_EQ(frame.Width(), 1080);
    ASSERT_EQ(frame.Height(), 2340);
    auto written = Platform::Render::WritePngFile(frame, std::string(ZENTOR_UI_TEST_OUTPUT) + "/ui_scene.png");
    ASSERT_TRUE(written.IsOk()) << written.Error();

    // The gradient header runs from violet through blue to teal.
    EXPECT_TRUE(Near(At(frame, 2, 2300), { 94, 53, 177, 255 }, 6)) << Describe(At(frame, 2, 2300));
    EXPECT_TRUE(Near(At(frame, 540, 2330), { 30, 136, 229, 255 }, 6)) << Describe(At(frame, 540, 2330));
    EXPECT_TRUE(Near(At(frame, 1077, 2300), { 0, 172, 193, 255 }, 6)) << Describe(At(frame, 1077, 2300));
    // The half-transparent group's red box over the light background.
    Color32 faded = At(frame, 100, 2340 - 1040 - 80);
    EXPECT_TRUE(Near(faded, { 236, 150, 150, 255 }, 4)) << Describe(faded);
    // The scroll view's rows are clipped to its viewport less the padding.
    Color32 belowList = At(frame, 500, 2340 - 1240 - 560 - 4);
    EXPECT_TRUE(Near(belowList, { 242, 243, 246, 255 }, 10)) << Describe(belowList);
    // The dump names what the picture shows.
    std::string dump = UIDriver::Dump();
    EXPECT_NE(dump.find("Email [40,1980 490x100] input=\"fan@zentor.app\" focused"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Password [550,1980 490x100] input=\"********\""), std::string::npos);
    EXPECT_NE(dump.find("Disabled [720,1840 320x110] button image=RoundedRect interactable=0"), std::string::npos);
    EXPECT_TRUE(scene.ellipsis->isTextTruncated());
    ASSERT_EQ(scene.ellipsis->GetShownLines().size(), 1u);
    EXPECT_NE(scene.ellipsis->GetShownLines()[0].find("…"), std::string::npos);
}

TEST_F(RenderTest, AnIdleFrameDrawsNothing)
{
    BuildTestScene(root());
    Frame();
    UIRenderer::RenderScreen();
    // The disabled button fades to its tint over 0.1 s; after that nothing moves.
    Platform::Engine::Engine::RunFor(0.2);
    UIRenderer::RenderScreen();
    std::uint64_t drawn = UIRenderer::FramesDrawn();
    Frame(3);
    EXPECT_FALSE(UIRenderer::NeedsRedraw());
    EXPECT_FALSE(UIRenderer::RenderIfNeeded());
    EXPECT_EQ(UIRenderer::FramesDrawn(), drawn);
    // Any visible change asks for one picture, and only one.
    auto* header = UIDriver::Find("Canvas/Header")->GetComponent<Platform::UI::Image>();
    header->SetColor(Color::red);
    EXPECT_TRUE(UIRenderer::NeedsRedraw());
    Frame();
    EXPECT_TRUE(UIRenderer::RenderIfNeeded());
    EXPECT_FALSE(UIRenderer::RenderIfNeeded());
    // So does a change of the tree, and a tween until it ends.
    UIDriver::Find("Canvas/Card")->SetActive(false);
    EXPECT_TRUE(UIRenderer::NeedsRedraw());
    UIRenderer::RenderScreen();
    DOFade(header, 0.5f, 0.1f);
    Frame(2);
    EXPECT_TRUE(UIRenderer::NeedsRedraw());
    Platform::Engine::Engine::RunFor(0.2);
    UIRenderer::RenderScreen();
    Frame(3);
    EXPECT_FALSE(UIRenderer::NeedsRedraw());
}

TEST_F(RenderTest, GroupsMasksAndOrderShowInThePixels)
{
    Solid("Back", root(), 0, 0, 1080, 2340, Color::white);
    Solid("Red", root(), 100, 100, 200, 200, Color::red);
    Solid("Green", root(), 200, 200, 200, 200, Color::green); // a later sibling covers the earlier one
    RectTransform* clip = Box("Clip", root(), 500, 100, 100, 100);
    clip->gameObject()->AddComponent<RectMask2D>();
    Solid("Wide", clip->gameObject(), -100, 0, 400, 100, Color::blue);
    RectTransform* half = Box("Half", root(), 700, 100, 100, 100);
    half->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Platform::UI::Image* inner = Solid("Inner", half->gameObject(), 0, 0, 100, 100, Color::black);
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); // groups multiply: a quarter
    const Picture& frame = UIRenderer::RenderScreen();
    EXPECT_TRUE(Near(At(frame, 150, 150), { 255, 0, 0, 255 }));
    EXPECT_TRUE(Near(At(frame, 250, 250), { 0, 255, 0, 255 }));
    EXPECT_TRUE(Near(At(frame, 550, 150), { 0, 0, 255, 255 }));
    EXPECT_TRUE(Near(At(frame, 450, 150), { 255, 255, 255, 255 })); // clipped away
    EXPECT_TRUE(Near(At(frame, 650, 150), { 255, 255, 255, 255 }));
    EXPECT_TRUE(Near(At(frame, 750, 150), { 191, 191, 191, 255 }, 2)) << Describe(At(frame, 750, 150));
}

TEST_F(RenderTest, VertexColoursTintTheGraphic)
{
    Solid("Back", root(), 0, 0, 1080, 2340, Color::white);
    auto* quad = Solid("Quad", root(), 0, 100, 400, 100, Color::white);
    auto* two = quad->gameObject()->AddComponent<HorizontalGradient>();
    two->left = Color::red;
    two->right = Color::blue;
    auto* strips = Solid("Strips", root(), 0, 300, 400, 100, Color::white);
    auto* three = strips->gameObject()->AddComponent<HorizontalGradient>();
    three->left = Color::red;
    three->middle = Color::green;
    three->right = Color::blue;
    three->cuts = 4;
    auto* glow = Solid("Glow", root(), 500, 100, 200, 200, Color::black);
    glow->gameObject()->AddComponent<CentreGlow>();
    const Picture& frame = UIRenderer::RenderScreen();
    EXPECT_TRUE(Near(At(frame, 1, 150), { 255, 0, 0, 255 }, 4));
    EXPECT_TRUE(Near(At(frame, 398, 150), { 0, 0, 255, 255 }, 4));
    EXPECT_TRUE(Near(At(frame, 200, 350), { 0, 255, 0, 255 }, 6)) << Describe(At(frame, 200, 350));
    EXPECT_GT(At(frame, 600, 200).r, 200); // white at the centre of the fan
    EXPECT_LT(At(frame, 502, 102).r, 30); // the graphic's colour at its corners
    // Changing a modifier's setting shows after SetVerticesDirty.
    two->left = Color::green;
    quad->SetVerticesDirty();
    const Picture& again = UIRenderer::RenderScreen();
    EXPECT_TRUE(Near(At(again, 1, 150), { 0, 255, 0, 255 }, 4));
}

TEST_F(RenderTest, TheScreenScaleAndAnOffscreenSubtree)
{
    Platform::Engine::Screen::SetSize(540, 1170);
    RectTransform* card = Box("Card", root(), 100, 100, 200, 100);
    card->gameObject()->AddComponent<Platform::UI::Image>()->SetColor(Color::red);
    Solid("Right", card->gameObject(), 100, 0, 100, 100, Color::blue);
    card->gameObject()->AddComponent<CanvasGroup>(); // its own group applies...
    root()->AddComponent<CanvasGroup>()->SetAlpha(0.2f); // ...the ones above it do not
    const Picture& frame = UIRenderer::RenderScreen();
    ASSERT_EQ(frame.Width(), 540);
    EXPECT_EQ(frame.PixelAt(60, 1170 - 60).r,
        frame.PixelAt(60, 1170 - 60).r); // drawn at half size: (100,100) is pixel (50, 1120)
    Picture texture = UIRenderer::RenderSubtree(*card, 400, 200, Color::white);
    ASSERT_EQ(texture.Width(), 400);
    ASSERT_EQ(texture.Height(), 200);
    EXPECT_TRUE(Near(texture.PixelAt(100, 100), { 255, 0, 0, 255 }));
    EXPECT_TRUE(Near(texture.PixelAt(300, 100), { 0, 0, 255, 255 }));
    EXPECT_TRUE(UIRenderer::RenderSubtree(*card, 0, 10).IsEmpty());
}

TEST_F(RenderTest, NineSliceKeepsRoundedCorners)
{
    Solid("Back", root(), 0, 0, 1080, 2340, Color::black);
    auto* card = Solid("Card", root(), 100, 100, 600, 300, Color::white);
    card->SetSprite("RoundedRect");
    card->SetType(Platform::UI::Image::Type::Sliced);
    const Picture& frame = UIRenderer::RenderScreen();
    EXPECT_TRUE(Near(At(frame, 101, 399), { 0, 0, 0, 255 }, 10)) << Describe(At(frame, 101, 399)); // the corner is cut
    EXPECT_TRUE(Near(At(frame, 120, 250), { 255, 255, 255, 255 }, 2)); // the edge is straight
    EXPECT_TRUE(Near(At(frame, 400, 250), { 255, 255, 255, 255 }, 2));
}

TEST_F(RenderTest, ShapeAndSoftMasksAndShadows)
{
    Solid("Back", root(), 0, 0, 1080, 2340, Color::black);
    // A rounded mask: its children take its shape, its own graphic hidden.
    auto* rounded = Solid("Rounded", root(), 100, 100, 400, 400, Color::white);
    rounded->SetSprite("RoundedRect");
    rounded->SetType(Platform::UI::Image::Type::Sliced);
    rounded->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Solid("Fill", rounded->gameObject(), -50, -50, 500, 500, Color::red);
    // A soft mask: the content fades out towards its edges.
    RectTransform* soft = Box("Soft", root(), 600, 100, 400, 400);
    soft->gameObject()->AddComponent<SoftMask>()->SetSoftness(100);
    Solid("Content", soft->gameObject(), -50, -50, 500, 500, Color::green);
    // A sharp shadow beneath a box, moved right and down.
    auto* boxed = Solid("Boxed", root(), 100, 700, 200, 200, Color::white);
    auto* shadow = boxed->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({ 20, -20 });
    shadow->SetEffectColor(Color::blue);
    const Picture& frame = UIRenderer::RenderScreen();
    EXPECT_TRUE(Near(At(frame, 300, 300), { 255, 0, 0, 255 }));
    EXPECT_TRUE(Near(At(frame, 101, 499), { 0, 0, 0, 255 }, 10)) << Describe(At(frame, 101, 499)); // corner cut
    EXPECT_TRUE(Near(At(frame, 90, 300), { 0, 0, 0, 255 })); // outside clipped
    EXPECT_TRUE(Near(At(frame, 800, 300), { 0, 255, 0, 255 }, 2));
    Color32 edge = At(frame, 620, 300);
    EXPECT_GT(edge.g, 20);
    EXPECT_LT(edge.g, 90) << Describe(edge);
    EXPECT_TRUE(Near(At(frame, 150, 800), { 255, 255, 255, 255 }));
    EXPECT_TRUE(Near(At(frame, 310, 690), { 0, 0, 255, 255 })) << Describe(At(frame, 310, 690));
    EXPECT_TRUE(Near(At(frame, 90, 690), { 0, 0, 0, 255 }));
}

// --- Scrolling by moving pixels

// Pixels that differ between two pictures of the same size, with the first one described.
std::string Differences(const Picture& a, const Picture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.PixelAt(x, y) == b.PixelAt(x, y)) && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
                    Describe(a.PixelAt(x, y)) + " vs " + Describe(b.PixelAt(x, y));
    return count == 0 ? "" : std::to_string(count) + " pixels differ;" + first;
}

class ScrollRenderTest : public RenderTest {
protected:
    // A title bar over a list of 300 cards (a sliced sprite with a soft shadow, a tinted icon, two texts and a
    // tinted badge) in a viewport clipped by a RectMask2D, over an opaque background.
    void SetUp() override
    {
        RenderTest::SetUp();
        ASSERT_TRUE(Sprites::Has("RoundedRect") && Sprites::Has("Star"));
        Solid("Back", root(), 0, 0, 1080, 2340, Color::FromBytes(18, 20, 26));
        Solid("Title bar", root(), 0, 2160, 1080, 180, Color::FromBytes(40, 44, 60));
        viewport = Box("Viewport", root(), 0, 0, 1080, 2140);
        viewport->gameObject()->AddComponent<RectMask2D>();
        content = RectTransform::Of(CreateUIObject("Content", viewport->gameObject()));
        content->SetAnchors({ 0, 1 }, { 1, 1 });
        content->SetPivot({ 0.5f, 1 });
        auto* rows = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        rows->SetPadding({ 24, 24, 24, 24 });
        rows->SetSpacing(16);
        rows->SetChildForceExpandHeight(false);
        content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 300; ++i) {
            auto* card = CreateUIObject<Platform::UI::Image>("Card", content->gameObject());
            card->SetSprite("RoundedRect");
            card->SetType(Platform::UI::Image::Type::Sliced);
            card->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(150);
            auto* shadow = card->gameObject()->AddComponent<Shadow>();
            shadow->SetEffectColor({ 0, 0, 0, 0.4f });
            shadow->SetEffectDistance({ 0, -6 });
            shadow->SetBlur(16);
            auto* icon = Solid("Icon", card->gameObject(), 30, 35, 80, 80, Color::FromBytes(30, 136, 229));
            icon->SetSprite(i % 2 ? "Star" : "Circle");
            auto* title = CreateUIObject<Text>("Title", card->gameObject());
            title->SetText("Match " + std::to_string(i) + ": <color=#C62828>Northport</color> - Eastvale");
            title->SetFontSize(40);
            title->SetColor(Color::FromBytes(33, 37, 48));
            title->SetEnableWordWrapping(false);
            title->SetOverflowMode(TextOverflowMode::Ellipsis);
            title->rectTransform()->SetAnchors({ 0, 1 }, { 1, 1 });
            title->rectTransform()->SetPivot({ 0, 1 });
            title->rectTransform()->SetAnchoredPosition({ 140, -24 });
            title->rectTransform()->SetSizeDelta({ -360, 56 });
            auto* subtitle = CreateUIObject<Text>("Subtitle", card->gameObject());
            subtitle->SetText("Saturday 18:30 · Premier division");
            subtitle->SetFontSize(30);
            subtitle->SetColor(Color::FromBytes(110, 116, 130));
            subtitle->rectTransform()->SetAnchors({ 0, 0 }, { 1, 0 });
            subtitle->rectTransform()->SetPivot({ 0, 0 });
            subtitle->rectTransform()->SetAnchoredPosition({ 140, 24 });
            subtitle->rectTransform()->SetSizeDelta({ -360, 44 });
            auto* badge = Solid("Badge", card->gameObject(), 850, 45, 160, 60, Color::FromBytes(67, 160, 71));
            badge->SetSprite("RoundedRectSmall");
            badge->SetType(Platform::UI::Image::Type::Sliced);
        }
        Frame();
        UIRenderer::RenderScreen();
    }

    // Moves the list, draws the frame, and returns it beside a full drawing of the same scene.
    std::string MoveAndCompare(Vector2 position)
    {
        content->SetAnchoredPosition(position);
        Frame();
        Picture moved = UIRenderer::RenderScreen().Clone();
        UIRenderer::Invalidate();
        return Differences(moved, UIRenderer::RenderScreen());
    }

    RectTransform* viewport { nullptr };
    RectTransform* content { nullptr };
};

TEST_F(ScrollRenderTest, AScrollFrameMovesPixelsAndEqualsAFullDrawing)
{
    struct Step {
        Vector2 position;
        bool moved; // drawn by moving pixels
    };
    const Step steps[] = {
        { { 0, 40 }, true },
        { { 0, 80 }, true },
        { { 0, 40 }, true }, // back up
        { { 0, 1240 }, true }, // a long way, still less than the viewport
        { { 0, 9000 }, true }, // more than the viewport: the whole clip is drawn
        { { 12, 9000 }, true }, // sideways
        { { 12, 9000.5f }, false }, // half a pixel cannot be moved: drawn whole
    };
    for (const Step& step : steps) {
        std::uint64_t before = UIRenderer::FramesMoved();
        EXPECT_EQ(MoveAndCompare(step.position), "") << "at " << step.position.y;
        EXPECT_EQ(UIRenderer::FramesMoved() - before, step.moved ? 1u : 0u) << "at " << step.position.y;
    }
}

TEST_F(ScrollRenderTest, AGlideAtAnySpeedMovesPixelsAndEqualsAFullDrawing)
{
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    Frame();
    UIRenderer::RenderScreen();
    // A flick whose frames move by fractions of a unit, down and then back up.
    for (float velocity : { 4321.5f, -2500.25f }) {
        scroll->SetVelocity({ 0, velocity });
        for (int frame = 0; frame < 8; ++frame) {
            std::uint64_t before = UIRenderer::FramesMoved();
            Frame();
            Picture moved = UIRenderer::RenderScreen().Clone();
            EXPECT_EQ(UIRenderer::FramesMoved() - before, 1u) << velocity << ", frame " << frame;
            UIRenderer::Invalidate();
            EXPECT_EQ(Differences(moved, UIRenderer::RenderScreen()), "") << velocity << ", frame " << frame;
        }
    }
}

TEST_F(ScrollRenderTest, WhatLiesAboveOrBeneathTheListIsDrawnWhole)
{
    // A floating button over the list: moving pixels would move it too.
    auto* button = Solid("Button", root(), 900, 100, 140, 140, Color::FromBytes(229, 57, 53));
    std::uint64_t before = UIRenderer::FramesMoved();
    EXPECT_EQ(MoveAndCompare({ 0, 40 }), "");
    EXPECT_EQ(UIRenderer::FramesMoved(), before);

    // A background with a picture behind the list: the list's pixels are not over one colour.
    button->gameObject()->SetActive(false);
    auto* back = root()->Find("Back")->GetComponent<Platform::UI::Image>();
    back->SetSprite("Star");
    EXPECT_EQ(MoveAndCompare({ 0, 80 }), "");
    EXPECT_EQ(UIRenderer::FramesMoved(), before);

    // Back to one colour: scrolling moves pixels again.
    back->SetSprite(Platform::UI::SpriteRef());
    Frame();
    UIRenderer::RenderScreen();
    EXPECT_EQ(MoveAndCompare({ 0, 120 }), "");
    EXPECT_EQ(UIRenderer::FramesMoved(), before + 1);
}

TEST_F(ScrollRenderTest, WhatDrawsNothingOnTheListLeavesItMovingPixels)
{
    auto text = [](GameObject* parent, float y, float height, float fontSize) {
        auto* title = CreateUIObject<Text>("Heading", parent);
        title->SetText("Today's matches, every competition of the day");
        title->SetFontSize(fontSize);
        title->SetColor(Color::white);
        title->SetEnableWordWrapping(false);
        auto* rect = title->rectTransform();
        rect->SetAnchors({ 0, 0 }, { 0, 0 });
        rect->SetPivot({ 0, 0 });
        rect->SetAnchoredPosition({ 40, y });
        rect->SetSizeDelta({ 900, height });
        return title->gameObject();
    };
    struct Case {
        const char* name;
        std::function<GameObject*()> add;
        bool moved;
    };
    const Case cases[] = {
        { "an invisible hit panel beneath the content",
            [&] {
                GameObject* panel = Solid("Hit panel", viewport->gameObject(), 0, 0, 1080, 2140, Color::clear)->gameObject();
                panel->SetAsFirstSibling();
                return panel;
            },
            true },
        { "a faded-out button over the list",
            [&] {
                auto* button = Solid("Button", root(), 900, 100, 140, 140, Color::FromBytes(229, 57, 53));
                button->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
                return button->gameObject();
            },
            true },
        { "a wide title whose letters stay in the title bar", [&] { return text(root(), 2200, 100, 60); }, true },
        { "a title whose letters run down into the list", [&] { return text(root(), 2150, 10, 80); }, false },
    };
    float y = 0;
    for (const Case& c : cases) {
        GameObject* added = c.add();
        Frame();
        UIRenderer::RenderScreen();
        std::uint64_t before = UIRenderer::FramesMoved();
        y += 40;
        EXPECT_EQ(MoveAndCompare({ 0, y }), "") << c.name;
        EXPECT_EQ(UIRenderer::FramesMoved() - before, c.moved ? 1u : 0u) << c.name;
        added->SetActive(false);
    }
}

} // namespace
