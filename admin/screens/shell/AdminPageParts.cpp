/*
 * Builds shared controls out of themed panels, icons and texts, then attaches the component that
 * gives each its behaviour and wires the parts into that component's fields. Positions are worked
 * out from a few fixed sizes, so the pieces of a control depend on each other's numbers. The
 * returned pointers refer to components living on the created objects, below the parent that was
 * passed in.
 */
#include "admin/screens/shell/AdminPageParts.h"

#include "admin/screens/theme/AdminTheme.h"
#include "common/ui/buttons/CheckBox.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIObject.h"

namespace AdminApp::Shell {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;
using Platform::UI::TextAlignment;
using Theme::ColorToken;
using Theme::TypeRole;
namespace Metrics = Theme::Metrics;

namespace {

constexpr float StepWidth = 44;
// What the two step buttons leave, split in three: (440 - 2 * 44) / 3 is about 117.3.
constexpr float SlotWidth = (DatePickerWidth - 2 * StepWidth) / 3;

// Makes one arrow button of the picker, 40 wide and 48 high, and returns the button with its arrow
// object. The pivot is on the left edge, so x is where the button begins.
Common::DatePicker::DatePickerOrchestrator::StepControl AddStep(GameObject* strip, const char* name, const char* icon,
    float x)
{
    auto* fill = Theme::AddPanel(strip, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    GameObject* object = fill->gameObject();
    Theme::Place(object, { 0, 0.5f }, { x, 0 }, { StepWidth - 4, DatePickerHeight - 8 });
    RectTransform::Of(object)->SetPivot({ 0, 0.5f });
    auto* arrow = Theme::AddIcon(object, "Icon", icon, ColorToken::Text, 20);
    Theme::Place(arrow->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 20, 20 });
    auto* button = object->AddComponent<Common::Buttons::CustomButton>();
    return { button, arrow->gameObject() };
}

} // namespace

Common::DatePicker::DatePickerOrchestrator* AddDatePicker(GameObject* parent, GameObject* templates)
{
    GameObject* strip = Platform::UI::CreateUIObject("DatePicker", parent);
    Theme::Prefer(strip, DatePickerWidth, DatePickerHeight);
    RectTransform::Of(strip)->SetSizeDelta({ DatePickerWidth, DatePickerHeight });
    // The focused tile's texts are white: the chosen day sits on a fill of the rail's colour.
    auto* chosen = Theme::AddPanel(strip, "Chosen", ColorToken::Rail, Theme::BadgeSprite);
    // The middle slot begins at 44 + 117.3 = 161.3; the fill starts 2 further in and is 4 narrower
    // than the slot. It is created before the slots, so the tiles placed in them draw over it.
    Theme::Place(chosen->gameObject(), { 0, 0.5f }, { StepWidth + SlotWidth + 2, 0 },
        { SlotWidth - 4, DatePickerHeight - 4 });
    const char* names[] = { "Left", "Middle", "Right" };
    Platform::UI::RectTransform* slots[3];
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = Platform::UI::CreateUIObject(names[i], strip);
        auto* rect = RectTransform::Of(slot);
        rect->SetAnchors({ 0, 0.5f }, { 0, 0.5f });
        rect->SetPivot({ 0.5f, 0.5f });
        rect->SetSizeDelta({ SlotWidth, DatePickerHeight });
        // The pivot is the slot's centre, hence the half: the centres fall at about 102.7, 220 and
        // 337.3, with the middle one at half of the picker's 440.
        rect->SetAnchoredPosition({ StepWidth + (float(i) + 0.5f) * SlotWidth, 0 });
        slots[i] = rect;
    }
    auto* picker = strip->AddComponent<Common::DatePicker::DatePickerOrchestrator>();
    picker->leftContainer = slots[0];
    picker->middleContainer = slots[1];
    picker->rightContainer = slots[2];

    GameObject* tileObject = Platform::UI::CreateUIObject("AdminDateTile", templates);
    // The tile has exactly a slot's size, so a change to the picker's measures carries over to
    // both.
    RectTransform::Of(tileObject)->SetSizeDelta({ SlotWidth, DatePickerHeight });
    auto* tile = tileObject->AddComponent<Common::DatePicker::Local::DateDisplayObject>();
    tile->inactive = Theme::Colour(ColorToken::TextMuted);
    tile->topText = Theme::AddText(tileObject, "Top", {}, TypeRole::Caption, ColorToken::Text, TextAlignment::Center);
    tile->topText->SetFontStyle(Platform::UI::FontStyle::Bold);
    // The insets run left, top, right, bottom. In a tile 56 high this line takes 7 to 29 and the
    // date below takes 27 to 49, so each has 22 units of height.
    Theme::Fill(tile->topText->gameObject(), 4, 7, 4, 27);
    tile->dateText = Theme::AddText(tileObject, "Date", {}, TypeRole::Caption, ColorToken::Text, TextAlignment::Center);
    Theme::Fill(tile->dateText->gameObject(), 4, 27, 4, 7);
    picker->dateDisplayTemplate = tile;
    picker->back = AddStep(strip, "Back", "ChevronLeft", 0);
    // 440 - 44 + 4 puts the left edge at 400; with a width of 40 the button ends flush with the
    // strip. Back mirrors this from 0 to 40, and both leave a gap of 4 to the slots.
    picker->forward = AddStep(strip, "Forward", "ChevronRight", DatePickerWidth - StepWidth + 4);
    return picker;
}

Common::Filtering::SearchFilter* AddSearchField(GameObject* parent, const std::string& placeholder, float width)
{
    auto* field = Theme::AddInputField(parent, "Search", placeholder);
    GameObject* object = field->gameObject();
    Theme::Prefer(object, width, Metrics::FieldHeight);
    auto* icon = Theme::AddIcon(object, "Icon", "Search", ColorToken::TextMuted, 20);
    Theme::Place(icon->gameObject(), { 0, 0.5f }, { 14, 0 }, { 20, 20 });
    // The typed text and the placeholder get the same insets, so they start at the same place: 14
    // + 20 for the icon and 10 of air make 44.
    Theme::Fill(object->Find("Text"), 44, 0, 14, 0);
    Theme::Fill(object->Find("Placeholder"), 44, 0, 14, 0);
    return object->AddComponent<Common::Filtering::SearchFilter>();
}

Common::Buttons::InteractableCheckbox* AddCheckbox(GameObject* parent, const std::string& name, const std::string& caption)
{
    auto* fill = Theme::AddPanel(parent, name, ColorToken::SurfaceSunken, Theme::BadgeSprite, true);
    GameObject* object = fill->gameObject();
    // An estimate from the caption's length, not a measurement: "Won only" has 8 characters and
    // gives 76 + 84 = 160. The 76 covers the box, the insets and some slack.
    float width = 76 + 10.5f * float(caption.size());
    Theme::Prefer(object, width, Metrics::ButtonHeight);
    RectTransform::Of(object)->SetSizeDelta({ width, Metrics::ButtonHeight });

    auto* box = Theme::AddPanel(object, "Box", ColorToken::Surface, Theme::BadgeSprite);
    box->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Theme::Colour(ColorToken::Divider));
    Theme::Place(box->gameObject(), { 0, 0.5f }, { 14, 0 }, { 24, 24 });
    auto* mark = Theme::AddIcon(box->gameObject(), "Mark", "Check", ColorToken::OnAccent, 18);
    Theme::Place(mark->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { 18, 18 });
    auto* label = Theme::AddText(object, "Label", caption, TypeRole::Button, ColorToken::Text);
    Theme::Fill(label->gameObject(), 48, 0, 12, 0);

    auto* look = box->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    look->checkboxImage = box;
    look->uncheckedSprite = Platform::UI::Sprites::Get(std::string(Theme::BadgeSprite));
    // Both states share one sprite; the difference shows in the colour and the check mark.
    look->checkedSprite = look->uncheckedSprite;
    look->checkMark = mark->gameObject();
    look->uncheckedColor = Theme::Colour(ColorToken::Surface);
    // Called once the look's fields are set, so that the unticked state is applied to the real box
    // and mark.
    look->UpdateStatus(false);
    // Ticked, the look draws the box opaque white with the dark check mark; unticked, the box is empty.
    auto* checkbox = object->AddComponent<Common::Buttons::InteractableCheckbox>();
    // The outer object takes the taps while the look sits on the small box; this link joins the
    // two.
    checkbox->_checkbox = look;
    checkbox->animateImages = false;
    return checkbox;
}

ScrollList AddScrollList(GameObject* parent, const std::string& name, float spacing, float left, float top,
    float right, float bottom)
{
    ScrollList list;
    auto* hit = Theme::AddPanel(parent, name, ColorToken::Surface, {}, true);
    // Alpha 0 keeps the panel as the list's graphic without painting over what lies behind it.
    hit->SetColor(Theme::Colour(ColorToken::Surface, 0));
    GameObject* object = hit->gameObject();
    Theme::Fill(object, left, top, right, bottom);
    object->AddComponent<Platform::UI::RectMask2D>();
    list.content = Platform::UI::CreateUIObject("Content", object);
    auto* contentRect = RectTransform::Of(list.content);
    // Anchored to the top edge with the pivot at the top, the content keeps its first row in place
    // and grows downwards. The zero size delta makes it as wide as the view.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* stack = list.content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    stack->SetSpacing(spacing);
    stack->SetChildControlWidth(true);
    stack->SetChildControlHeight(true);
    stack->SetChildForceExpandWidth(true);
    stack->SetChildForceExpandHeight(false);
    // Takes the height from the stack's preferred height, so the scroll range follows the rows as
    // they are added or removed.
    list.content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    list.scroll = object->AddComponent<Platform::UI::ScrollRect>();
    list.scroll->SetHorizontal(false);
    list.scroll->SetContent(contentRect);
    return list;
}

} // namespace AdminApp::Shell
