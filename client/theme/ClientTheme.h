#pragma once

// The client's dark theme: every colour, type size and spacing step a client screen uses, in one table, so
// screens name a role ("TextMuted", "Caption") and never a literal. Sizes are canvas units at the 1080 x 2340
// reference. The small builders below make the theme's recurring pieces (labels, rounded panels, icons) so
// every screen draws them alike.

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace ClientApp::Theme {

enum class ColorToken {
    Background, // the screen
    Surface, // cards, competition blocks, bars
    SurfaceRaised, // pressed rows, modals, date tiles, toasts
    Divider, // 2-unit lines between rows
    Text, // primary text
    TextMuted, // times, counts, captions
    Accent, // wins, the selected tab, primary buttons
    Loss, // losses
    Pending, // undecided
    Vip, // the VIP tier
    AdLock, // the locked-with-ad badge
    Scrim, // the dimmed screen behind a modal
    OnAccent, // text and icons drawn on an accent fill
};

// The colour of a token.
Platform::Engine::Color Colour(ColorToken token);
// The colour with its alpha replaced (tinted backgrounds of badges and icons).
Platform::Engine::Color Colour(ColorToken token, float alpha);

enum class TypeRole { Title, Section, Body, Row, Caption, Badge };

struct TypeStyle {
    float size;
    Platform::UI::FontStyle style;
};
TypeStyle Type(TypeRole role);

// The font family of every client text: Inter, with DejaVu Sans where a glyph is missing.
inline constexpr std::string_view FontFamily = "Inter, DejaVu Sans";

// Spacing steps, margins and the sizes shared by several screens.
namespace Metrics {
inline constexpr float SpaceSmall = 16;
inline constexpr float SpaceMedium = 24;
inline constexpr float SpaceLarge = 32;
inline constexpr float OuterMargin = 32;
inline constexpr float DividerHeight = 2;
inline constexpr float RowHeight = 130;
inline constexpr float CompetitionHeaderHeight = 96;
// Anything a finger can reach is at least this big on both axes.
inline constexpr float MinTapSize = 120;
inline constexpr float NavigationBarHeight = 200;
inline constexpr float PageHeaderHeight = 160;
inline constexpr float TopBarHeight = 150;
inline constexpr float IconSize = 56;
} // namespace Metrics

// Rounded-rectangle sprites for cards (24-32 radius) and small badges.
inline constexpr std::string_view CardSprite = "RoundedRect";
inline constexpr std::string_view BadgeSprite = "RoundedRectSmall";
inline constexpr std::string_view PillSprite = "Circle";

// Builders -------------------------------------------------------------------------------------------------
// A label in the theme's font, size and weight for `role`, coloured by `colour`, single-line with an
// ellipsis unless `wrap`.
Platform::UI::Text* AddText(Platform::Engine::GameObject* parent, std::string name, std::string text, TypeRole role,
    ColorToken colour, Platform::UI::TextAlignment alignment = Platform::UI::TextAlignment::Left, bool wrap = false);
// Styles an existing text the same way.
void StyleText(Platform::UI::Text& text, TypeRole role, ColorToken colour);
// A filled rectangle in `colour`; with `sprite` (CardSprite, BadgeSprite, PillSprite) it is drawn nine-sliced
// with rounded corners. It takes taps only when `raycast`.
Platform::UI::Image* AddPanel(Platform::Engine::GameObject* parent, std::string name, ColorToken colour,
    std::string_view sprite = {}, bool raycast = false);
// A round badge (a filled circle) `size` units across in `colour`.
Platform::UI::Image* AddRoundBadge(
    Platform::Engine::GameObject* parent, std::string name, Platform::Engine::Color colour, float size);
// An icon sprite (one of data/sprites) tinted by `colour`, `size` units square, aspect kept.
Platform::UI::Image* AddIcon(Platform::Engine::GameObject* parent, std::string name, std::string_view sprite,
    ColorToken colour, float size = Metrics::IconSize);

} // namespace ClientApp::Theme
