#include "client/theme/ClientTheme.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIObject.h"

#include <array>

namespace ClientApp::Theme {

using Platform::Engine::Color;
using Platform::UI::FontStyle;

namespace {

struct ColourEntry {
    ColorToken token;
    Color colour;
};

// The token table. Win, loss, undecided and the tiers are the fixed colours of the predictions; the rest
// is the dark palette, chosen so that muted text still reads at 4.5:1 on the surface.
constexpr std::array<ColourEntry, 13> Colours { {
    { ColorToken::Background, Color::FromBytes(0x0D, 0x13, 0x21) },
    { ColorToken::Surface, Color::FromBytes(0x15, 0x1D, 0x2E) },
    { ColorToken::SurfaceRaised, Color::FromBytes(0x1C, 0x26, 0x40) },
    { ColorToken::Divider, Color::FromBytes(0x24, 0x30, 0x4A) },
    { ColorToken::Text, Color::FromBytes(0xF4, 0xF6, 0xFB) },
    { ColorToken::TextMuted, Color::FromBytes(0x8E, 0x9A, 0xB5) },
    { ColorToken::Accent, Color::FromBytes(5, 226, 0) },
    { ColorToken::Loss, Color::FromBytes(250, 34, 41) },
    { ColorToken::Pending, Color::FromBytes(170, 95, 255) },
    { ColorToken::Vip, Color::FromBytes(0xFF, 0xC4, 0x4B) },
    { ColorToken::AdLock, Color::FromBytes(0xFA, 0x22, 0x29) },
    { ColorToken::Scrim, Color::FromBytes(0x05, 0x08, 0x10, 0xB8) },
    { ColorToken::OnAccent, Color::FromBytes(0x0D, 0x13, 0x21) },
} };

} // namespace

Color Colour(ColorToken token)
{
    for (const auto& entry : Colours)
        if (entry.token == token) return entry.colour;
    return Color::white;
}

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
        return { 56, FontStyle::Bold };
    case TypeRole::Section:
        return { 40, FontStyle::Bold };
    case TypeRole::Body:
        return { 36, FontStyle::Normal };
    case TypeRole::Row:
        return { 34, FontStyle::Normal };
    case TypeRole::Caption:
        return { 28, FontStyle::Normal };
    case TypeRole::Badge:
        return { 26, FontStyle::Bold };
    }
    return { 36, FontStyle::Normal };
}

void StyleText(Platform::UI::Text& text, TypeRole role, ColorToken colour)
{
    TypeStyle style = Type(role);
    text.SetFontFamily(std::string(FontFamily));
    text.SetFontSize(style.size);
    text.SetFontStyle(style.style);
    text.SetColor(Colour(colour));
}

Platform::UI::Text* AddText(Platform::Engine::GameObject* parent, std::string name, std::string text, TypeRole role,
    ColorToken colour, Platform::UI::TextAlignment alignment, bool wrap)
{
    auto* label = Platform::UI::CreateUIObject<Platform::UI::Text>(std::move(name), parent);
    StyleText(*label, role, colour);
    label->SetText(std::move(text));
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(wrap);
    label->SetOverflowMode(wrap ? Platform::UI::TextOverflowMode::Overflow : Platform::UI::TextOverflowMode::Ellipsis);
    label->SetRaycastTarget(false);
    return label;
}

Platform::UI::Image* AddPanel(
    Platform::Engine::GameObject* parent, std::string name, ColorToken colour, std::string_view sprite, bool raycast)
{
    auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>(std::move(name), parent);
    image->SetColor(Colour(colour));
    if (!sprite.empty()) {
        image->SetSprite(sprite);
        image->SetType(Platform::UI::Image::Type::Sliced);
    }
    image->SetRaycastTarget(raycast);
    return image;
}

Platform::UI::Image* AddRoundBadge(
    Platform::Engine::GameObject* parent, std::string name, Platform::Engine::Color colour, float size)
{
    auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>(std::move(name), parent);
    image->SetSprite(PillSprite);
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    image->rectTransform()->SetSizeDelta({ size, size });
    return image;
}

Platform::UI::Image* AddIcon(
    Platform::Engine::GameObject* parent, std::string name, std::string_view sprite, ColorToken colour, float size)
{
    auto* image = Platform::UI::CreateUIObject<Platform::UI::Image>(std::move(name), parent);
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetColor(Colour(colour));
    image->SetRaycastTarget(false);
    image->rectTransform()->SetSizeDelta({ size, size });
    return image;
}

} // namespace ClientApp::Theme
