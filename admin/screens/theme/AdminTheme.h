#pragma once

// The admin's light theme: every colour, type size and spacing step an admin screen uses, in one table, so
// screens name a role ("TextMuted", "Caption") and never a literal. Sizes are canvas units at the landscape
// 1920 x 1080 reference. The builders below make the theme's recurring pieces (labels, panels, buttons, input
// fields) so every screen draws them alike.

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGeometry.h"

#include <string>
#include <string_view>

namespace Common::Buttons {
class CheckBox;
class CustomButton;
}
namespace Platform::UI {
class InputField;
class ScrollRect;
}

namespace AdminApp::Theme {

enum class ColorToken {
    Background, // the window behind the pages
    Surface, // cards, the rail, the toolbar, pop-ups
    SurfaceSunken, // input fields, list rows when hovered, the selected rail entry
    Divider, // 1-2 unit lines between rows and around cards
    Text, // primary text
    TextMuted, // captions, counts, placeholders
    Accent, // the primary button, the selected rail marker, wins and the free tier
    Loss, // losses and the ad tier
    Pending, // undecided
    Vip, // the VIP tier
    Scrim, // the dimmed window behind a pop-up or the busy overlay
    OnAccent, // text on an accent fill
    Rail, // the navigation rail
    OnRail, // text and icons on the rail
    OnRailMuted, // unselected entries on the rail
    // The exported social-media images, in the client's dark colours so posts look like the app.
    ExportBackground, // the image's ground
    ExportSurface, // cards and bands on it
    ExportDivider, // lines between table rows
    ExportText, // primary text on the image
    ExportTextMuted, // captions on the image
};

Platform::Engine::Color Colour(ColorToken token);
Platform::Engine::Color Colour(ColorToken token, float alpha);

enum class TypeRole { Title, Section, Body, Row, Caption, Badge, Button };

struct TypeStyle {
    float size;
    Platform::UI::FontStyle style;
};
TypeStyle Type(TypeRole role);

inline constexpr std::string_view FontFamily = "Inter, DejaVu Sans";

namespace Metrics {
inline constexpr float ReferenceWidth = 1920;
inline constexpr float ReferenceHeight = 1080;
inline constexpr float RailWidth = 248;
inline constexpr float ToolbarHeight = 88;
inline constexpr float SpaceSmall = 8;
inline constexpr float SpaceMedium = 16;
inline constexpr float SpaceLarge = 24;
inline constexpr float OuterMargin = 32;
inline constexpr float DividerHeight = 1;
inline constexpr float RowHeight = 56;
inline constexpr float ButtonHeight = 48;
inline constexpr float FieldHeight = 52;
inline constexpr float IconSize = 24;
} // namespace Metrics

inline constexpr std::string_view CardSprite = "RoundedRect";
inline constexpr std::string_view BadgeSprite = "RoundedRectSmall";
inline constexpr std::string_view PillSprite = "Circle";

// Builders -------------------------------------------------------------------------------------------------
Platform::UI::Text* AddText(Platform::Engine::GameObject* parent, std::string name, std::string text, TypeRole role,
    ColorToken colour, Platform::UI::TextAlignment alignment = Platform::UI::TextAlignment::Left, bool wrap = false);
void StyleText(Platform::UI::Text& text, TypeRole role, ColorToken colour);
// A filled rectangle; with a sprite it is drawn nine-sliced with rounded corners. It takes taps when `raycast`.
Platform::UI::Image* AddPanel(Platform::Engine::GameObject* parent, std::string name, ColorToken colour,
    std::string_view sprite = {}, bool raycast = false);
Platform::UI::Image* AddIcon(Platform::Engine::GameObject* parent, std::string name, std::string_view sprite,
    ColorToken colour, float size = Metrics::IconSize);

// A button object: a rounded fill in `fill` with a centred caption "Label" in `textColour`; the caller adds
// the button component (a CustomButton or a type of its own).
Platform::Engine::GameObject* MakeButtonObject(Platform::Engine::GameObject* parent, std::string name,
    std::string caption, ColorToken fill, ColorToken textColour);
// The same with a CustomButton on it: primary (accent fill) or secondary (sunken fill, dark text).
Common::Buttons::CustomButton* AddPrimaryButton(
    Platform::Engine::GameObject* parent, std::string name, std::string caption);
Common::Buttons::CustomButton* AddSecondaryButton(
    Platform::Engine::GameObject* parent, std::string name, std::string caption);

// The look of a check box, `size` units square: a white box with a muted outline, covered when checked by an
// accent square with a tick. The caller places it and adds the InteractableCheckbox to the row that holds it.
Common::Buttons::CheckBox* AddCheckBox(Platform::Engine::GameObject* parent, std::string name, float size);

// A single-line input field on a sunken rounded fill with a muted placeholder; `password` masks the text.
Platform::UI::InputField* AddInputField(
    Platform::Engine::GameObject* parent, std::string name, std::string placeholder, bool password = false);

// A vertical scroll view filling `parent` (object `name`, then "Viewport", then "Content"): the content stacks
// its children top-down at full width and grows with them. Returns the content; `scroll` receives the view.
Platform::Engine::GameObject* AddScrollList(Platform::Engine::GameObject* parent, std::string name,
    Platform::UI::RectOffset padding, float spacing, Platform::UI::ScrollRect** scroll = nullptr);

// The inactive scene root "AdminTemplates" that holds the templates rows and entries are copied from; made on
// first use.
Platform::Engine::GameObject* TemplatesRoot();

// Layout helpers -----------------------------------------------------------------------------------------
// Stretches the object over its parent with the given insets (left, top, right, bottom).
void Fill(Platform::Engine::GameObject* object, float left = 0, float top = 0, float right = 0, float bottom = 0);
// A fixed-size rectangle placed by its anchor (a fraction of the parent, pivot alike) plus an offset.
void Place(Platform::Engine::GameObject* object, Platform::UI::Vector2 anchor, Platform::UI::Vector2 offset,
    Platform::UI::Vector2 size);
// Anchored to the parent's top edge across its width, `height` tall, `inset` below the edge.
void TopStrip(Platform::Engine::GameObject* object, float height, float inset = 0);
// A preferred size for a layout group's child.
void Prefer(Platform::Engine::GameObject* object, float width, float height);

} // namespace AdminApp::Theme
