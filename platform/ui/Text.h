#pragma once

// A label: UTF-8 text drawn in its rectangle with pango, in the graphic's colour.
//
// Sizes are canvas units. Alignment places the text block in the rectangle; wrapping breaks lines at the
// rectangle's width; overflowMode decides what happens to text that does not fit (Overflow draws it past the
// edges, Truncate drops the lines that do not fit, Ellipsis ends the last line that fits in "…"). With
// enableAutoSizing the font size is the largest of fontSizeMin..fontSizeMax (whole units) at which the text
// fits the rectangle. Rich text (on by default) understands <color=#RRGGBB[AA]>, <b>, <i>, <size=...> and
// <sprite=N> (N indexes spriteAsset, or the default sprite asset); other tags stay as written.
//
// As a layout element a text asks for its natural size: the width of its longest line unwrapped, and the
// height at its rectangle's current width (the layout pass sets widths before it asks for heights).
//
// The shaped text is cached until the text or a setting changes, so an unchanged label costs no shaping.

#include "platform/render/Text.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

#include "platform/ui/forward.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::UI {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    TopJustified,
    Left,
    Center,
    Right,
    Justified,
    BottomLeft,
    Bottom,
    BottomRight,
    BottomJustified
};
enum class FontStyle { Normal, Bold, Italic, BoldItalic };
using TextOverflowMode = Render::TextOverflow;

class Text : public Engine::Clonable<Text, Graphic>, public ILayoutElement {
public:
    Text();
    Text(const Text& other);
    ~Text() override;

    // Content ------------------------------------------------------------------------------------------------
    const std::string& text() const { return content; }
    void SetText(std::string value);

    // Settings -----------------------------------------------------------------------------------------------
    float fontSize() const { return size; }
    void SetFontSize(float value);
    bool enableAutoSizing() const { return autoSize; }
    void SetEnableAutoSizing(bool value);
    float fontSizeMin() const { return sizeMin; }
    float fontSizeMax() const { return sizeMax; }
    void SetFontSizeMin(float value);
    void SetFontSizeMax(float value);
    const std::string& fontFamily() const { return family; }
    void SetFontFamily(std::string value);
    FontStyle fontStyle() const { return style; }
    void SetFontStyle(FontStyle value);
    TextAlignment alignment() const { return align; }
    void SetAlignment(TextAlignment value);
    bool enableWordWrapping() const { return wrap; }
    void SetEnableWordWrapping(bool value);
    TextOverflowMode overflowMode() const { return overflow; }
    void SetOverflowMode(TextOverflowMode value);
    bool richText() const { return rich; }
    void SetRichText(bool value);
    // A factor of the font's natural line height (1 = natural).
    float lineSpacing() const { return spacing; }
    void SetLineSpacing(float value);

    // Sprites for <sprite=N>: index N of this list, or of the default list when this one is empty.
    const std::vector<SpriteRef>& spriteAsset() const { return sprites; }
    void SetSpriteAsset(std::vector<SpriteRef> value);
    static void SetDefaultSpriteAsset(std::vector<SpriteRef> value);
    static const std::vector<SpriteRef>& DefaultSpriteAsset();

    // Measuring ----------------------------------------------------------------------------------------------
    // The size the text needs when lines may be `maxWidth` wide (0: unlimited) at the font size in use.
    Vector2 GetPreferredValues(float maxWidth = 0) const;
    // The size of what is shown in the current rectangle (after wrapping, truncation and ellipsis).
    Vector2 GetRenderedValues() const;
    // The font size drawn with: fontSize, or the auto-sized one for the current rectangle.
    float currentFontSize() const;
    // The lines as shown in the current rectangle ("…" where cut, rich-text tags removed).
    std::vector<std::string> GetShownLines() const;
    int lineCount() const { return int(GetShownLines().size()); }
    // Whether some text was cut off (truncated or ellipsized) in the current rectangle.
    bool isTextTruncated() const;
    // Where drawing in the current rectangle may put pixels, in its own units from the rectangle's top-left
    // corner, y downwards: the shown glyphs' ink (which may run past the rectangle) and the caret, if any.
    // Empty for an empty text without a caret.
    Render::Rect InkBounds() const;
    // The text without rich-text tags.
    std::string GetParsedText() const;

    // ILayoutElement
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // Internal to input fields: a caret before code point `index` of the shown text (none: no caret).
    void SetCaret(std::optional<int> index, Engine::Color color = Engine::Color::black, float width = 3);

    void Draw(DrawContext& context) const override;

private:
    struct Cache;
    Render::TextStyle StyleAt(float fontSize, Engine::Color color) const;
    const Render::TextLayout& LayoutAt(float fontSize, Engine::Color color) const;
    float FittedSize(Vector2 box) const;
    Vector2 LocalSize() const;
    void Changed();
    void DrawCaret(
        Render::Painter& painter, const Render::TextLayout& layout, const Render::Rect& local, float alpha) const;

    std::string content;
    float size { 36 };
    bool autoSize { false };
    float sizeMin { 18 };
    float sizeMax { 72 };
    std::string family { "DejaVu Sans" };
    FontStyle style { FontStyle::Normal };
    TextAlignment align { TextAlignment::TopLeft };
    bool wrap { true };
    TextOverflowMode overflow { TextOverflowMode::Overflow };
    bool rich { true };
    float spacing { 1 };
    std::vector<SpriteRef> sprites;
    std::optional<int> caret;
    Engine::Color caretColor { Engine::Color::black };
    float caretWidth { 3 };

    mutable std::unique_ptr<Cache> cache;
};

} // namespace Platform::UI
