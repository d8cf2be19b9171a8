#include "UITestSupport.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SafeArea.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

class RectTransformTest : public UITest {
protected:
    // A 400 x 200 parent with its pivot in the middle, placed at (100, 300) in the canvas.
    RectTransform* Parent() { return Box("Parent", root(), 100, 300, 400, 200); }
};

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheWorldRectangle)
{
    const PlacementCase cases[] = {
        { "centred fixed size", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 100, 50 },
            { 250, 375, 100, 50 } },
        { "top-left corner pivot", { 0, 1 }, { 0, 1 }, { 0, 1 }, { 10, -20 }, { 100, 50 }, { 110, 430, 100, 50 } },
        { "stretched with insets", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { -40, -20 }, { 120, 310, 360, 180 } },
        { "stretched horizontally", { 0, 1 }, { 1, 1 }, { 0.5f, 1 }, { 0, -10 }, { 0, 30 }, { 100, 460, 400, 30 } },
        { "bottom-right, pivot moved", { 1, 0 }, { 1, 0 }, { 1, 0 }, { -5, 5 }, { 50, 50 }, { 445, 305, 50, 50 } },
    };
    RectTransform* parent = Parent();
    for (const auto& c : cases) {
        auto* rect = RectTransform::Of(CreateUIObject(c.name, parent->gameObject()));
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        EXPECT_TRUE(RectNear(rect->WorldRect(), c.world)) << c.name;
        EXPECT_NEAR(rect->rect().width, c.world.width, 0.01f) << c.name;
        EXPECT_NEAR(rect->rect().x, -c.pivot.x * c.world.width, 0.01f) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsAreAnotherViewOfPositionAndSize)
{
    auto* rect = RectTransform::Of(CreateUIObject("Child", Parent()->gameObject()));
    rect->SetAnchors({ 0, 0 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetOffsetMin({ 10, 20 });
    rect->SetOffsetMax({ -30, -40 });
    EXPECT_TRUE(RectNear(rect->WorldRect(), { 110, 320, 360, 140 }));
    EXPECT_EQ(rect->offsetMin(), (Vector2 { 10, 20 }));
    EXPECT_EQ(rect->offsetMax(), (Vector2 { -30, -40 }));
    // Moving the top edge down keeps the bottom edge where it was.
    rect->SetOffsetMax({ -30, -100 });
    EXPECT_NEAR(rect->WorldRect().yMax(), 500 - 100, 0.01f);
    EXPECT_NEAR(rect->WorldRect().yMin(), 320, 0.01f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndParentEdges)
{
    RectTransform* parent = Parent();
    auto* rect = RectTransform::Of(CreateUIObject("Child", parent->gameObject()));
    rect->SetAnchors({ 0, 0 }, { 1, 0.5f });
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, 60);
    EXPECT_NEAR(rect->rect().width, 100, 0.01f);
    EXPECT_NEAR(rect->rect().height, 60, 0.01f);
    rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 40);
    EXPECT_NEAR(rect->WorldRect().yMax(), 500 - 15, 0.01f);
    EXPECT_NEAR(rect->WorldRect().height, 40, 0.01f);
}

TEST_F(RectTransformTest, ScaleGrowsAroundThePivotAndIntoChildren)
{
    RectTransform* parent = Parent();
    parent->SetPivot({ 0.5f, 0.5f });
    parent->SetAnchoredPosition({ 300, 400 }); // centre stays at (300, 400)
    parent->SetLocalScale({ 2, 0.5f, 1 });
    EXPECT_TRUE(RectNear(parent->WorldRect(), { -100, 350, 800, 100 }));
    auto* child = RectTransform::Of(CreateUIObject("Child", parent->gameObject()));
    child->SetSizeDelta({ 10, 10 });
    child->SetAnchoredPosition({ 50, 40 });
    EXPECT_TRUE(RectNear(child->WorldRect(), { 300 + 100 - 10, 400 + 20 - 2.5f, 20, 5 }));
    auto corners = child->GetWorldCorners();
    EXPECT_NEAR(corners[1].y, 400 + 20 + 2.5f, 0.01f); // top-left
    EXPECT_NEAR(corners[3].x, 300 + 100 + 10, 0.01f); // bottom-right
    Vector2 local = child->InverseTransformPoint({ 400, 420 });
    EXPECT_NEAR(local.x, 0, 0.01f);
    EXPECT_NEAR(local.y, 0, 0.01f);
}

TEST_F(RectTransformTest, WorldPositionMovesTheAnchoredPosition)
{
    auto* rect = RectTransform::Of(CreateUIObject("Child", Parent()->gameObject()));
    rect->SetPosition({ 120, 330, 0 });
    EXPECT_NEAR(rect->position().x, 120, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().x, 120 - 300, 0.01f);
    // Local positions count from the parent's pivot (its bottom-left corner here), not from the anchor.
    rect->SetLocalPosition({ 5, 6, 0 });
    EXPECT_EQ(rect->anchoredPosition(), (Vector2 { 5 - 200, 6 - 100 }));
}

TEST_F(RectTransformTest, CanvasScalerFitsTheReferenceResolution)
{
    struct Case {
        int screenWidth, screenHeight;
        float match;
        float scale;
    } cases[] = {
        { 1080, 2340, 0, 1 },
        { 540, 1170, 0, 0.5f },
        { 540, 2340, 0, 0.5f },
        { 540, 2340, 1, 1 },
        { 540, 2340, 0.5f, 0.70710678f },
    };
    auto* scaler = root()->GetComponent<CanvasScaler>();
    for (const auto& c : cases) {
        Platform::Engine::Screen::SetSize(c.screenWidth, c.screenHeight);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f)
            << c.screenWidth << "x" << c.screenHeight << " match " << c.match;
        Rect rect = RectTransform::Of(root())->WorldRect();
        EXPECT_NEAR(rect.width, float(c.screenWidth) / c.scale, 0.01f);
        EXPECT_NEAR(rect.height, float(c.screenHeight) / c.scale, 0.01f);
    }
}

TEST_F(RectTransformTest, SafeAreaFollowsTheScreensSafeArea)
{
    auto* rect = RectTransform::Of(CreateUIObject("SafeArea", root()));
    rect->StretchToParent();
    rect->gameObject()->AddComponent<SafeArea>();
    EXPECT_TRUE(RectNear(rect->WorldRect(), { 0, 0, 1080, 2340 }));
    SafeArea::SetScreenSafeArea(Rect { 0, 60, 1080, 2340 - 60 - 120 });
    Frame();
    EXPECT_TRUE(RectNear(rect->WorldRect(), { 0, 60, 1080, 2160 }));
    // Code may still push an edge; the component only re-applies when the safe area changes.
    rect->SetOffsetMax({ 0, -150 });
    Frame();
    EXPECT_NEAR(rect->WorldRect().yMax(), 2220 - 150, 0.01f);
}

} // namespace
