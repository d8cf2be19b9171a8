#include "UITestSupport.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

using namespace Platform::UI;
using namespace Platform::UI::Testing;

namespace {

// Counts the layout passes that reach its object.
class PassCounter final : public Platform::Engine::Clonable<PassCounter>, public ILayoutController {
public:
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override { }
    int passes { 0 };
};

class LayoutTest : public UITest {
protected:
    // A 500 x 800 panel, top-left corner at (0, 800) of the canvas.
    RectTransform* Panel() { return Box("Panel", root(), 0, 0, 500, 800); }

    RectTransform* Row(RectTransform* parent, const std::string& name, float preferredHeight, float flexibleHeight = -1)
    {
        auto* rect = RectTransform::Of(CreateUIObject(name, parent->gameObject()));
        auto* element = rect->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredHeight(preferredHeight);
        element->SetFlexibleHeight(flexibleHeight);
        return rect;
    }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingAndSpacing)
{
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({ 10, 20, 30, 40 });
    group->SetSpacing(5);
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Row(panel, "A", 100);
    RectTransform* b = Row(panel, "B", 50);
    Canvas::ForceUpdateCanvases();
    // Widths fill the panel less the side padding; rows run down from the top padding.
    EXPECT_TRUE(RectNear(a->WorldRect(), { 10, 800 - 30 - 100, 470, 100 }));
    EXPECT_TRUE(RectNear(b->WorldRect(), { 10, 800 - 30 - 100 - 5 - 50, 470, 50 }));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 100 + 5 + 50 + 40);
}

TEST_F(LayoutTest, ForceExpandSharesTheSpaceLeftOver)
{
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* a = Row(panel, "A", 100);
    RectTransform* b = Row(panel, "B", 300, 2);
    Canvas::ForceUpdateCanvases();
    // 400 left over: force-expand gives A a flexible share of 1, B keeps its 2.
    EXPECT_NEAR(a->rect().height, 100 + 400.0f / 3, 0.01f);
    EXPECT_NEAR(b->rect().height, 300 + 800.0f / 3, 0.01f);
    group->SetChildForceExpandHeight(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(a->rect().height, 100, 0.01f);
    EXPECT_NEAR(b->rect().height, 700, 0.01f);
}

TEST_F(LayoutTest, UncontrolledChildrenKeepTheirSizeAndAlign)
{
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(20);
    RectTransform* a = RectTransform::Of(CreateUIObject("A", panel->gameObject()));
    a->SetSizeDelta({ 100, 60 });
    RectTransform* b = RectTransform::Of(CreateUIObject("B", panel->gameObject()));
    b->SetSizeDelta({ 80, 40 });
    Canvas::ForceUpdateCanvases();
    // 200 wide in a 500 row: 150 on either side; each centred vertically.
    EXPECT_TRUE(RectNear(a->WorldRect(), { 150, 370, 100, 60 }));
    EXPECT_TRUE(RectNear(b->WorldRect(), { 270, 380, 80, 40 }));
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut)
{
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    RectTransform* hidden = Row(panel, "Hidden", 100);
    hidden->gameObject()->SetActive(false);
    RectTransform* floating = Row(panel, "Floating", 100);
    floating->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    floating->SetSizeDelta({ 33, 33 });
    RectTransform* row = Row(panel, "Row", 100);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(row->WorldRect().yMax(), 800, 0.01f);
    EXPECT_EQ(floating->sizeDelta(), (Vector2 { 33, 33 }));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithRowsAndText)
{
    RectTransform* content = RectTransform::Of(CreateUIObject("Content", root()));
    content->SetAnchors({ 0, 1 }, { 1, 1 });
    content->SetPivot({ 0.5f, 1 });
    content->SetSizeDelta({ -80, 0 }); // 1000 wide
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Row(content, "Header", 120);
    auto* text = CreateUIObject<Text>("Body", content->gameObject());
    text->SetFontSize(40);
    text->SetText("A paragraph that is long enough to need several lines at a width of one thousand units, "
                  "so that its preferred height depends on the width the group gave it first.");
    Canvas::ForceUpdateCanvases();
    float bodyHeight = text->rectTransform()->rect().height;
    EXPECT_GT(bodyHeight, 2 * 40.0f); // wrapped to more than one line
    EXPECT_NEAR(text->rectTransform()->rect().width, 1000, 0.01f);
    EXPECT_NEAR(bodyHeight, text->GetPreferredValues(1000).y, 0.5f);
    EXPECT_NEAR(content->rect().height, 120 + 10 + bodyHeight, 0.01f);
    // Another row grows the content at the next layout pass.
    Row(content, "Footer", 60);
    Frame();
    EXPECT_NEAR(content->rect().height, 120 + 10 + bodyHeight + 10 + 60, 0.01f);
}

TEST_F(LayoutTest, GridPlacesCellsInRowsFromTheTopLeft)
{
    RectTransform* panel = Panel();
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({ 200, 100 });
    grid->SetSpacing({ 20, 10 });
    grid->SetPadding({ 30, 30, 40, 0 });
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(RectTransform::Of(CreateUIObject("Cell" + std::to_string(i), panel->gameObject())));
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(RectNear(cells[0]->WorldRect(), { 30, 800 - 40 - 100, 200, 100 }));
    EXPECT_TRUE(RectNear(cells[1]->WorldRect(), { 250, 800 - 40 - 100, 200, 100 }));
    EXPECT_TRUE(RectNear(cells[4]->WorldRect(), { 30, 800 - 40 - 3 * 100 - 2 * 10, 200, 100 }));
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 40 + 3 * 100 + 2 * 10);
}

TEST_F(LayoutTest, LayoutRunsOnlyForChangedTreesAndOnDemand)
{
    RectTransform* panel = Panel();
    panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto* counter = panel->gameObject()->AddComponent<PassCounter>();
    RectTransform* row = Row(panel, "Row", 100);
    Frame();
    int after = counter->passes;
    EXPECT_GE(after, 1);
    Frame(3);
    EXPECT_EQ(counter->passes, after); // nothing changed: no pass
    row->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    Frame();
    EXPECT_EQ(counter->passes, after + 1);
    // Moving a row is not a layout change.
    row->SetAnchoredPosition({ 1, 2 });
    Frame();
    EXPECT_EQ(counter->passes, after + 1);
    // An immediate rebuild runs at once, inside the frame's code.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
    EXPECT_EQ(counter->passes, after + 2);
    EXPECT_NEAR(row->WorldRect().x, 0, 0.01f);
}

} // namespace

namespace {

TEST_F(LayoutTest, TextsFitTheirBoxAndReportWhatTheyShow)
{
    auto* text = CreateUIObject<Text>("Label", root());
    text->rectTransform()->SetSizeDelta({ 400, 60 });
    text->SetText("Champions of the northern league");
    text->SetEnableWordWrapping(false);
    text->SetEnableAutoSizing(true);
    text->SetFontSizeMin(10);
    text->SetFontSizeMax(80);
    float fitted = text->currentFontSize();
    EXPECT_GE(fitted, 10);
    EXPECT_LT(fitted, 80);
    EXPECT_LE(text->GetRenderedValues().x, 400.5f);
    // One size larger would not fit.
    Text* probe = CreateUIObject<Text>("Probe", root());
    probe->SetText(text->text());
    probe->SetFontSize(fitted + 1);
    EXPECT_GT(probe->GetPreferredValues().x, 400);
    EXPECT_FALSE(text->isTextTruncated());

    text->SetEnableAutoSizing(false);
    text->SetFontSize(40);
    text->SetOverflowMode(TextOverflowMode::Truncate);
    text->SetEnableWordWrapping(true);
    text->rectTransform()->SetSizeDelta({ 300, 60 });
    EXPECT_EQ(text->lineCount(), 1); // a second line would not fit the height
    EXPECT_TRUE(text->isTextTruncated());
    EXPECT_EQ(text->GetParsedText(), "Champions of the northern league");
    text->SetText("<color=#FF0000FF>Red</color> <sprite=0>");
    EXPECT_EQ(text->GetParsedText(), "Red \xEF\xBF\xBC");
}

} // namespace
