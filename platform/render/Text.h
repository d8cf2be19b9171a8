#pragma once

// Text as the UI draws it: a style, measuring for layout, and arranging in a rectangle with alignment,
// wrapping, truncation or ellipsis, and optional rich-text tags (see RichText.h).
//
// Text is UTF-8; invalid bytes are shown as U+FFFD rather than dropping the text. Without rich text, every
// character is shown as it is, "<b>&" included. Sizes are in pixels (user units of the painter), and the font
// is looked up through fontconfig, so a family that is not installed falls back to a similar one.
//
// Measuring and drawing use the same layout with hinting of metrics off, so a text measured for layout fits
// the same width when drawn at any scale.

#include "platform/engine/Color.h"
#include "platform/render/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace Platform::Render {

class Image;

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };
enum class TextWrapping { NoWrap, Wrap };
// What happens to text that does not fit its rectangle:
//   Overflow  everything is drawn, also outside the rectangle;
//   Truncate  lines that do not fit the height are dropped (the first line always stays) and the rest is
//             clipped to the rectangle;
//   Ellipsis  the last line that fits ends in "…" (with NoWrap, each line that is too wide does).
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// The image for <sprite=N>, or null when there is none (a small placeholder in the text colour is drawn).
// The image must stay alive until the layout that asked for it is gone.
using SpriteSource = std::function<const Image*(int index)>;

struct TextStyle {
    std::string FontFamily { "DejaVu Sans" };
    float FontSize { 36 }; // em size in pixels
    bool Bold { false };
    bool Italic { false };
    Engine::Color Color { Engine::Color::black };
    HorizontalAlignment Horizontal { HorizontalAlignment::Left };
    VerticalAlignment Vertical { VerticalAlignment::Top };
    TextWrapping Wrapping { TextWrapping::Wrap };
    TextOverflow Overflow { TextOverflow::Overflow };
    float LineSpacing { 1 }; // factor of the font's natural line height
    bool RichText { false };
    SpriteSource Sprites; // used only with RichText
};

// The size text needs, for layout.
struct TextExtent {
    float Width { 0 };
    float Height { 0 };
    int LineCount { 0 };

    Size GetSize() const { return { Width, Height }; }
};

// One line as arranged in a rectangle: its text as shown ("…" where it was cut, U+FFFC for a sprite, in
// visual order) and its box in the painter's user units.
struct TextLine {
    std::string Text;
    Rect Bounds;
};

struct TextLayoutInfo {
    Rect Bounds; // of all shown lines
    Rect Ink; // what drawing may cover: the glyphs' ink and a pixel around it for anti-aliasing
    std::vector<TextLine> Lines; // the shown lines, top to bottom
    bool Ellipsized { false }; // some text was replaced by "…"
    bool Truncated { false }; // whole lines were dropped
};

// A text shaped once for one style, then measured, arranged and drawn as often as needed. UI elements keep
// one while their text and style stay the same, which saves shaping on every frame. Sprite images are looked
// up once, here. A moved-from layout may only be destroyed or assigned to. Main thread only.
//
// Drawing starts the text on a whole device pixel, so the same text in a box of the same size gives the same
// pixels wherever it lands; a layout without sprites keeps those pixels from its last drawing and paints them
// again while the box's size and the scale stay the same. Text that lies wholly outside the clip is skipped.
class TextLayout {
public:
    TextLayout(std::string_view text, TextStyle style);
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The size the text takes when lines may be at most `maxWidth` wide (with wrapping on; 0 or less means no
    // limit). Truncation and ellipsis are not applied: this is the preferred size. An empty text is 0 x 0.
    TextExtent Measure(float maxWidth = 0) const;
    // Where the lines land in `rect` with every option of the style applied; what DrawText draws.
    TextLayoutInfo Arrange(const Rect& rect) const;

    // The text after the rich-text tags were taken out (the text itself without rich text).
    const std::string& PlainText() const;
    const TextStyle& Style() const;

    // Lets go of the pixels kept from the last drawing (the next drawing paints them again, the same). For
    // a layout that is not going to be drawn for a while, such as one of a finished colour fade.
    void ReleaseKeptPixels() const;

private:
    friend class Painter;
    // Draws as Arrange places it, with the cairo context's current transform and clip.
    void Draw(cairo_t* cr, const Rect& rect) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Shorthands that shape the text for one call.
TextExtent MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0);
TextLayoutInfo ArrangeText(std::string_view text, const Rect& rect, const TextStyle& style);

} // namespace Platform::Render
