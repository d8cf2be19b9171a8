/*
 * Builds the date picker strip and the state panels of a data page, object by object, and hands
 * back raw pointers to the parts a page must drive. Positions come from two helpers: one centres a
 * fixed-size rectangle on a point of its parent, the other stretches an object over its parent
 * minus a strip at the top. The picker and the panels are built independently and share only
 * DatePickerHeight, which keeps the panels clear of the strip. Nothing here shows a panel or
 * requests data; the panels are handed over hidden, for the page to switch.
 */
#include "client/datapages/DataPageScene.h"

#include "client/shell/ClientShell.h"
#include "client/theme/ClientTheme.h"
#include "common/ui/datepicker/local/DateDisplayObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

namespace ClientApp::DataPages::DataPageScene {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Platform::UI::Vector2;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

// The strip is laid out on a width of 1080 units: three slots take 840, and the remaining 240 is
// split into a 120-unit margin on each side for the step buttons.
constexpr float SlotWidth = 280;
constexpr float StepWidth = (1080 - 3 * SlotWidth) / 2;

// A rectangle of `size` whose centre sits at `offset` from the parent's point `anchor` (fractions).
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 offset, Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// Stretched over the parent below its top `top` units.
RectTransform* BelowTop(GameObject* object, float top)
{
    // The top offset is set after the stretch so that it has the last word on the upper edge. It
    // is negative because offsets grow upwards: a `top` of 176 moves the edge down by 176.
    auto* rect = RectTransform::Of(object);
    rect->StretchToParent();
    rect->SetOffsetMax({ 0, -top });
    return rect;
}

// Gives the object a canvas group and hides it twice over, by zero alpha and by deactivation.
// Activating the object alone therefore still shows nothing; the alpha has to be raised as well.
Platform::UI::CanvasGroup* MakePanel(GameObject* object)
{
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    group->SetAlpha(0);
    object->SetActive(false);
    return group;
}

// Makes the tile that the picker uses as its pattern for a day. The two lines of text are placed
// around the tile's centre so that they don't overlap: the upper spans -3 to 43 and the lower -44
// to -4, inside a tile that reaches from -66 to 66.
Common::DatePicker::Local::DateDisplayObject* MakeTileTemplate(GameObject* templates)
{
    GameObject* object = Platform::UI::CreateUIObject("DateTileTemplate", templates);
    RectTransform::Of(object)->SetSizeDelta({ SlotWidth - Metrics::SpaceSmall, 132 });
    auto* tile = object->AddComponent<Common::DatePicker::Local::DateDisplayObject>();
    tile->inactive = Theme::Colour(ColorToken::TextMuted);
    tile->topText = Theme::AddText(object, "Top", {}, TypeRole::Row, ColorToken::Text, TextAlignment::Center);
    tile->topText->SetFontStyle(Platform::UI::FontStyle::Bold);
    Place(tile->topText->gameObject(), { 0.5f, 0.5f }, { 0, 20 }, { SlotWidth - 40, 46 });
    tile->dateText = Theme::AddText(object, "Date", {}, TypeRole::Caption, ColorToken::Text, TextAlignment::Center);
    Place(tile->dateText->gameObject(), { 0.5f, 0.5f }, { 0, -24 }, { SlotWidth - 40, 40 });
    object->SetActive(false);
    return tile;
}

// Makes one step button centred `x` units from the strip's left edge. The icon is returned with
// the button by looking up the child named "Icon", so this depends on the name the shell gives
// that child.
Common::DatePicker::DatePickerOrchestrator::StepControl AddStep(
    GameObject* strip, const char* name, const char* icon, float x)
{
    GameObject* object = Shell::MakeIconButtonObject(strip, name, icon, ColorToken::Text);
    Place(object, { 0, 0.5f }, { x, 0 }, { Metrics::MinTapSize, Metrics::MinTapSize });
    auto* button = object->AddComponent<Common::Buttons::CustomButton>();
    return { button, object->Find("Icon") };
}

} // namespace

Common::DatePicker::DatePickerOrchestrator* AddDatePicker(GameObject* content, GameObject* templates)
{
    GameObject* strip = Platform::UI::CreateUIObject("DatePicker", content);
    auto* rect = RectTransform::Of(strip);
    // Anchored along the parent's top edge with a zero width delta, the strip follows the parent's
    // width; the pivot at the top makes its fixed height extend downwards.
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetSizeDelta({ 0, DatePickerHeight });
    auto* picker = strip->AddComponent<Common::DatePicker::DatePickerOrchestrator>();

    // The chosen day always sits in the middle slot, so the middle slot carries the filled tile.
    auto* highlight = Theme::AddPanel(strip, "Chosen", ColorToken::SurfaceRaised, Theme::CardSprite);
    // The centre works out at 120 + 1.5 * 280 = 540, the same as the middle slot's below. It is
    // added before the slots, so it is the earlier sibling and the day tiles come after it.
    Place(highlight->gameObject(), { 0, 0.5f }, { StepWidth + 1.5f * SlotWidth, 0 },
        { SlotWidth - Metrics::SpaceSmall, 132 });
    const char* names[] = { "Left", "Middle", "Right" };
    Platform::UI::RectTransform* slots[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Platform::UI::CreateUIObject(names[i], strip);
        // The slot centres fall at 260, 540 and 820, so the slots touch without overlapping: 120
        // to 400, 400 to 680, 680 to 960.
        slots[i] = Place(slot, { 0, 0.5f }, { StepWidth + (float(i) + 0.5f) * SlotWidth, 0 }, { SlotWidth, 140 });
    }
    picker->leftContainer = slots[0];
    picker->middleContainer = slots[1];
    picker->rightContainer = slots[2];
    picker->dateDisplayTemplate = MakeTileTemplate(templates);
    // Each button is centred in its side margin, at 60 and at 1020.
    picker->back = AddStep(strip, "Back", "ChevronLeft", StepWidth / 2);
    picker->forward = AddStep(strip, "Forward", "ChevronRight", 1080 - StepWidth / 2);
    return picker;
}

// Each panel is filled first and passed to MakePanel last, so the whole subtree is in place when
// it is deactivated.
Panels AddPanels(GameObject* content, const PanelTexts& texts)
{
    Panels panels;
    float top = DatePickerHeight;

    auto loading = Shell::AddStatePanel(content, "Loading", texts.icon, texts.loading);
    BelowTop(loading.object, top);
    panels.loading = MakePanel(loading.object);

    GameObject* data = Platform::UI::CreateUIObject("Data", content);
    // Unlike the other panels this one covers the full content area, strip included. The list
    // inside it is inset by `top` instead, and the badge is measured from the same upper edge as
    // the scroll distances.
    BelowTop(data, 0);
    // The pull indicator, in the room the list leaves above itself while it refreshes.
    auto* spinner = Theme::AddRoundBadge(data, "Refreshing", Theme::Colour(ColorToken::Surface), 96);
    Place(spinner->gameObject(), { 0.5f, 1 }, { 0, -(top + 110) }, { 96, 96 });
    auto* arrow = Theme::AddIcon(spinner->gameObject(), "Icon", "ArrowDown", ColorToken::Accent, 52);
    Place(arrow->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 52, 52 });

    auto* listHit = Theme::AddPanel(data, "List", ColorToken::Background, {}, true);
    // The zero alpha lets the panel cover the list's area without hiding the badge that was added
    // before it.
    listHit->SetColor(Theme::Colour(ColorToken::Background, 0));
    GameObject* list = listHit->gameObject();
    auto* listRect = RectTransform::Of(list);
    listRect->SetAnchors({ 0, 0 }, { 1, 1 });
    listRect->SetPivot({ 0.5f, 1 });
    listRect->SetOffsetMin({ 0, 0 });
    listRect->SetOffsetMax({ 0, -top });
    list->AddComponent<Platform::UI::RectMask2D>();
    panels.list = list->AddComponent<Common::ScrollUtils::UiRefreshScrollView>();
    panels.list->SetHorizontal(false);
    panels.listContent = Platform::UI::CreateUIObject("Content", list);
    auto* contentRect = RectTransform::Of(panels.listContent);
    // The content hangs from the list's top edge at full width. Its height starts at zero and is
    // left to the size fitter, which follows the preferred height of the stack, so rows added
    // later extend it downwards.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* stack = panels.listContent->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack->SetPadding({ Metrics::OuterMargin, Metrics::OuterMargin, Metrics::SpaceSmall, Metrics::OuterMargin * 3 });
    stack->SetSpacing(Metrics::SpaceMedium);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(true);
    // Children keep their preferred height instead of being spread over spare room.
    stack->SetChildForceExpandHeight(false);
    panels.listContent->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    panels.list->SetContent(contentRect);
    panels.refresh = list->AddComponent<Common::ScrollUtils::ScrollRefreshContent>();
    panels.refresh->initialScrollDistance = top;
    // The two distances are 220 apart, and the badge's centre at `top` + 110 lies halfway between
    // them: with a `top` of 176 they are 176 and 396, with the badge at 286. Change the 220 and
    // the 110 together.
    panels.refresh->finalScrollDistance = top + 220;
    panels.refresh->scrollingAnimation = RectTransform::Of(spinner->gameObject());
    spinner->gameObject()->SetActive(false);
    panels.scrollReset = data->AddComponent<Common::ResetUtils::ScrollReset>();
    panels.data = MakePanel(data);

    auto noData = Shell::AddStatePanel(content, "NoData", texts.icon, texts.noData);
    BelowTop(noData.object, top);
    panels.noData = MakePanel(noData.object);

    // The only panel given a button text, so its `button` is the one handed out as the try-again
    // button. Its icon is fixed, while the loading and no-data panels use the page's own.
    auto failure = Shell::AddStatePanel(content, "Failure", "Warning", texts.failure, texts.tryAgain);
    BelowTop(failure.object, top);
    panels.failure = MakePanel(failure.object);
    panels.tryAgain = failure.button;
    return panels;
}

} // namespace ClientApp::DataPages::DataPageScene
