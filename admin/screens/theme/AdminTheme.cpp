/*
 * Resolves the admin theme's colour and type roles to concrete values and assembles the styled UI
 * objects that screens are built from. Colours come from one constant table and type styles from
 * one switch; the builders go through both, so a change there reaches every label, panel, button
 * and field made afterwards, while objects already built keep the values they were given. Larger
 * pieces are composed from smaller ones: buttons, check boxes and input fields start as a panel
 * and add labels or icons, then the layout helpers position the parts. Apart from that constant
 * table the only shared state is the templates root, which is looked up by name in the loaded
 * scenes on each call.
 */
#include "admin/screens/theme/AdminTheme.h"

#include "common/ui/buttons/CheckBox.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Effects.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIObject.h"

#include <array>

namespace AdminApp::Theme {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::UI::FontStyle;
using Platform::UI::RectTransform;

namespace {

// One row of the table, matched by token rather than by position, so the rows need not follow the
// enum's order. The array size is fixed at 20, one row per token: a new token needs both a row and
// a larger size, as an extra row alone does not compile.
struct ColourEntry {
    ColorToken token;
    Color colour;
};

// The token table. The tier and outcome colours are the fixed colours of the predictions; the rest is the
// light palette, where muted text still reads at 4.5:1 on the surface and the rail is a deep ink blue.
constexpr std::array<ColourEntry, 20> Colours { {
    { ColorToken::Background, Color::FromBytes(0xF5, 0xF7, 0xFB) },
    { ColorToken::Surface, Color::FromBytes(0xFF, 0xFF, 0xFF) },
    { ColorToken::SurfaceSunken, Color::FromBytes(0xEE, 0xF1, 0xF7) },
    { ColorToken::Divider, Color::FromBytes(0xE3, 0xE8, 0xF2) },
    { ColorToken::Text, Color::FromBytes(0x16, 0x1B, 0x26) },
    { ColorToken::TextMuted, Color::FromBytes(0x66, 0x70, 0x85) },
    { ColorToken::Accent, Color::FromBytes(0x05, 0xE2, 0x00) },
    { ColorToken::Loss, Color::FromBytes(0xFA, 0x22, 0x29) },
    { ColorToken::Pending, Color::FromBytes(0xAA, 0x5F, 0xFF) },
    { ColorToken::Vip, Color::FromBytes(0xFF, 0xC4, 0x4B) },
    { ColorToken::Scrim, Color::FromBytes(0x16, 0x1B, 0x26, 0x73) },
    { ColorToken::OnAccent, Color::FromBytes(0x0B, 0x2A, 0x0A) },
    { ColorToken::Rail, Color::FromBytes(0x16, 0x1B, 0x26) },
    { ColorToken::OnRail, Color::FromBytes(0xFF, 0xFF, 0xFF) },
    { ColorToken::OnRailMuted, Color::FromBytes(0xA4, 0xAD, 0xC0) },
    { ColorToken::ExportBackground, Color::FromBytes(0x0D, 0x13, 0x21) },
    { ColorToken::ExportSurface, Color::FromBytes(0x15, 0x1D, 0x2E) },
    { ColorToken::ExportDivider, Color::FromBytes(0x24, 0x30, 0x4A) },
    { ColorToken::ExportText, Color::FromBytes(0xF4, 0xF6, 0xFB) },
    { ColorToken::ExportTextMuted, Color::FromBytes(0x8E, 0x9A, 0xB5) },
} };

} // namespace

Color Colour(ColorToken token)
{
    // A linear scan is enough for 20 rows; if a token appeared twice, the first row would win.
    for (const auto& entry : Colours)
        if (entry.token == token) return entry.colour;
    // Reached only by a token without a row. White equals the Surface colour, so text in such a
    // colour vanishes on a card instead of raising an error.
    return Color::white;
}

// The given alpha replaces the table's own instead of multiplying it: Scrim is stored with alpha
// 0x73, about 0.45, and asking for it with 0.8 gives 0.8, not 0.36.
Color Colour(ColorToken token, float alpha)
{
    Color colour = Colour(token);
    colour.a = alpha;
    return colour;
}

TypeStyle Type(TypeRole role)
{
    switch (role) {
    case TypeRole::Title:
        return { 34, FontStyle::Bold };
    case TypeRole::Section:
        return { 24, FontStyle::Bold };
    case TypeRole::Body:
        return { 20, FontStyle::Normal };
    case TypeRole::Row:
        return { 19, FontStyle::Normal };
    case TypeRole::Caption:
        return { 16, FontStyle::Normal };
    case TypeRole::Badge:
        return { 14, FontStyle::Bold };
    case TypeRole::Button:
        return { 19, FontStyle::Bold };
    }
    // Covers a value outside the enum, with the same style as Body. It stays outside the switch,
    // without a default label, so compilers that check enum switches can still warn about an
    // unhandled role.
    return { 20, FontStyle::Normal };
}

void StyleText(Platform::UI::Text& text, TypeRole role, ColorToken colour)
{
    TypeStyle style = Type(role);
    text.SetFontFamily(std::string(FontFamily));
    text.SetFontSize(style.size);
    text.SetFontStyle(style.style);
    text.SetColor(Colour(colour));
}

Platform::UI::Text* AddText(GameObject* parent, std::string name, std::string text, TypeRole role, ColorToken colour,
    Platform::UI::TextAlignment alignment, bool wrap)
{
    auto* label = Platform::UI::CreateUIObject<Platform::UI::Text>(std::move(name), parent);
    StyleText(*label, role, colour);
    label->SetText(std::move(text));
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(wrap);
    // A wrapped label may grow past its rectangle's height, whereas a single-line one is cut with
    // an ellipsis, so a long name cannot run into its neighbour.
    label->SetOverflowMode(wrap ? Platform::UI::TextOverflowMode::Overflow : Platform::UI::TextOverflowMode::Ellipsis);
    // Labels let taps through, so a caption lying over a button or field does not take the press
    // meant for the background beneath it.
    label->SetRaycastTarget(false);
    return label;
}

Platform::UI::Image* AddPanel(
    GameObject* parent, std::string name, ColorToken colour, std::string_view sprite, bool raycast)
{
    auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>(std::move(name), parent);
    image->SetColor(Colour(colour));
    // Without a sprite the image stays a plain rectangle, and the slicing settings, which matter
    // only for a bordered sprite, are skipped.
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        image->SetType(Platform::UI::Image::Type::Sliced);
        // The card sprite's corners are drawn at half size: 12-16 unit radii suit the desk-sized reference.
        image->SetPixelsPerUnitMultiplier(2);
    }
    image->SetRaycastTarget(raycast);
    return image;
}

Platform::UI::Image* AddIcon(
    GameObject* parent, std::string name, std::string_view sprite, ColorToken colour, float size)
{
    auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>(std::move(name), parent);
    if (!sprite.empty()) image->SetSprite(sprite);
    // The size is a square box; a sprite that is not square is fitted inside it without being
    // stretched.
    image->SetPreserveAspect(true);
    image->SetColor(Colour(colour));
    image->SetRaycastTarget(false);
    image->rectTransform()->SetSizeDelta({ size, size });
    return image;
}

GameObject* MakeButtonObject(
    GameObject* parent, std::string name, std::string caption, ColorToken fill, ColorToken textColour)
{
    // The background is the button's only raycast target, since the label ignores taps; turning
    // this off would leave the button unpressable.
    auto* background = AddPanel(parent, std::move(name), fill, BadgeSprite, true);
    GameObject* object = background->gameObject();
    // The width of 200 is a starting value that callers or a layout group may override. The
    // caption is stretched with 12 units of inset on each side, so at 200 it has 176 units before
    // it is shortened with an ellipsis.
    RectTransform::Of(object)->SetSizeDelta({ 200, Metrics::ButtonHeight });
    auto* label =
        AddText(object, "Label", std::move(caption), TypeRole::Button, textColour, Platform::UI::TextAlignment::Center);
    Fill(label->gameObject(), 12, 0, 12, 0);
    return object;
}

Common::Buttons::CustomButton* AddPrimaryButton(GameObject* parent, std::string name, std::string caption)
{
    return MakeButtonObject(parent, std::move(name), std::move(caption), ColorToken::Accent, ColorToken::OnAccent)
        ->AddComponent<Common::Buttons::CustomButton>();
}

Common::Buttons::CustomButton* AddSecondaryButton(GameObject* parent, std::string name, std::string caption)
{
    return MakeButtonObject(parent, std::move(name), std::move(caption), ColorToken::SurfaceSunken, ColorToken::Text)
        ->AddComponent<Common::Buttons::CustomButton>();
}

Common::Buttons::CheckBox* AddCheckBox(GameObject* parent, std::string name, float size)
{
    // Neither the box nor its mark takes taps, so presses reach whatever lies behind them, such as
    // the row that holds the check box.
    auto* box = AddPanel(parent, std::move(name), ColorToken::Surface, BadgeSprite);
    box->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Colour(ColorToken::TextMuted, 0.55f));
    RectTransform::Of(box->gameObject())->SetSizeDelta({ size, size });
    auto* fill = AddPanel(box->gameObject(), "Mark", ColorToken::Accent, BadgeSprite);
    Fill(fill->gameObject());
    // The tick takes three quarters of the box: a 24 unit box gets an 18 unit tick, centred by the
    // placement below.
    float tickSize = size * 0.75f;
    auto* tick = AddIcon(fill->gameObject(), "Tick", "Check", ColorToken::OnAccent, tickSize);
    Place(tick->gameObject(), { 0.5f, 0.5f }, { 0, 0 }, { tickSize, tickSize });
    // The mark starts hidden to match an unchecked box. The tick is its child, so switching this
    // one object shows or hides both.
    fill->gameObject()->SetActive(false);
    auto* checkbox = box->gameObject()->AddComponent<Common::Buttons::CheckBox>();
    checkbox->checkboxImage = box;
    checkbox->checkedSprite = Platform::UI::Sprites::Get(BadgeSprite);
    // Both states share one sprite; the checked look comes from the mark that covers the box, not
    // from a different box image.
    checkbox->uncheckedSprite = checkbox->checkedSprite;
    checkbox->uncheckedColor = Colour(ColorToken::Surface);
    checkbox->checkMark = fill->gameObject();
    return checkbox;
}

Platform::UI::InputField* AddInputField(GameObject* parent, std::string name, std::string placeholder, bool password)
{
    auto* background = AddPanel(parent, std::move(name), ColorToken::SurfaceSunken, BadgeSprite, true);
    GameObject* object = background->gameObject();
    RectTransform::Of(object)->SetSizeDelta({ 360, Metrics::FieldHeight });
    background->gameObject()->AddComponent<Platform::UI::Outline>()->SetEffectColor(Colour(ColorToken::Divider));
    auto* field = object->AddComponent<Platform::UI::InputField>();
    auto* text = AddText(object, "Text", "", TypeRole::Body, ColorToken::Text);
    // The typed text and the placeholder get identical insets, so the first typed character
    // appears exactly where the hint began.
    Fill(text->gameObject(), 16, 0, 16, 0);
    auto* hint = AddText(object, "Placeholder", std::move(placeholder), TypeRole::Body, ColorToken::TextMuted);
    Fill(hint->gameObject(), 16, 0, 16, 0);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCaretColor(Colour(ColorToken::Text));
    if (password) field->SetContentType(Platform::UI::InputField::ContentType::Password);
    return field;
}

GameObject* AddScrollList(
    GameObject* parent, std::string name, Platform::UI::RectOffset padding, float spacing, Platform::UI::ScrollRect** scroll)
{
    GameObject* view = Platform::UI::CreateUIObject(std::move(name), parent);
    Fill(view);
    GameObject* viewport = Platform::UI::CreateUIObject("Viewport", view);
    Fill(viewport);
    viewport->AddComponent<Platform::UI::RectMask2D>();
    GameObject* content = Platform::UI::CreateUIObject("Content", viewport);
    auto* contentRect = RectTransform::Of(content);
    // Anchored along the viewport's top edge with the pivot at the top, so added height extends
    // downwards and the first row stays in place. The zero width delta means exactly the
    // viewport's width.
    contentRect->SetAnchors({ 0, 1 }, { 1, 1 });
    contentRect->SetPivot({ 0.5f, 1 });
    contentRect->SetSizeDelta({ 0, 0 });
    auto* layout = content->AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding(padding);
    layout->SetChildControlWidth(true);
    // The group sets each child's height from its preferred size, so rows need one, for example
    // through Prefer. With forced expansion off, spare height is not shared out among the rows.
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Sets the content's height to the sum of its rows, spacing and padding, which gives the
    // scroll view its range. Three rows of 56 with spacing 8 and no padding make 184.
    content->AddComponent<Platform::UI::ContentSizeFitter>()->SetVerticalFit(
        Platform::UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* scrollRect = view->AddComponent<Platform::UI::ScrollRect>();
    scrollRect->SetHorizontal(false);
    scrollRect->SetViewport(RectTransform::Of(viewport));
    scrollRect->SetContent(contentRect);
    if (scroll) *scroll = scrollRect;
    return content;
}

GameObject* TemplatesRoot()
{
    // Searches the roots of all loaded scenes, so repeated calls share one holder as long as its
    // scene stays loaded. The match is by name alone, so renaming the holder would lead to a
    // second one.
    for (auto* scene : Platform::Engine::SceneManager::LoadedScenes())
        for (auto& root : scene->roots())
            if (root->name() == "AdminTemplates") return root.get();
    GameObject* holder = GameObject::Create("AdminTemplates");
    // Children of an inactive root are inactive in the hierarchy, so templates are neither drawn
    // nor run while they are parented here.
    holder->SetActive(false);
    return holder;
}

void Fill(GameObject* object, float left, float top, float right, float bottom)
{
    auto* rect = RectTransform::Of(object);
    rect->StretchToParent();
    rect->SetOffsetMin({ left, bottom });
    // The maximum offset is measured from the parent's top right corner, with positive values
    // pointing outwards, hence the negated insets. Insets of 16 left and right in a 360 wide field
    // give offsets of 16 and -16 and a width of 328.
    rect->SetOffsetMax({ -right, -top });
}

void Place(GameObject* object, Platform::UI::Vector2 anchor, Platform::UI::Vector2 offset, Platform::UI::Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    // Using the anchor as pivot makes the offset the distance between matching points of object
    // and parent. With anchor (1, 1) and offset (-24, -24), the object's top right corner sits 24
    // units inside the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
}

void TopStrip(GameObject* object, float height, float inset)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors({ 0, 1 }, { 1, 1 });
    rect->SetPivot({ 0.5f, 1 });
    rect->SetSizeDelta({ 0, height });
    // The y axis points up, so a positive inset has to be negated to move the strip down from the
    // top edge.
    rect->SetAnchoredPosition({ 0, -inset });
}

// A negative width or height leaves that dimension as it was, so (-1, 56) sets only the height. An
// existing layout element is reused, which lets separate calls set the width and the height.
void Prefer(GameObject* object, float width, float height)
{
    auto* element = object->GetComponent<Platform::UI::LayoutElement>();
    if (!element) element = object->AddComponent<Platform::UI::LayoutElement>();
    if (width >= 0) element->SetPreferredWidth(width);
    if (height >= 0) element->SetPreferredHeight(height);
}

} // namespace AdminApp::Theme
