/*
 * Shapes, measures and draws a label, with optional auto-sizing, inline sprites and a caret.
 * Measuring and drawing both settle a font size for the rectangle first, then fetch a shaped
 * layout for that size and colour from a per-text cache, and arrange it in the rectangle. Setters
 * that affect shaping drop the whole cache, while a new default sprite list raises a shared
 * version number that each text compares before using its cache. The caret lies outside the
 * layout, so moving it costs only a redraw.
 */
#include "platform/ui/Text.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/render/RichText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Platform::UI {

namespace {

std::vector<SpriteRef>& DefaultSprites()
{
    static std::vector<SpriteRef> sprites;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The list has static storage, so the callback reaches it without a capture; the flag
        // keeps the hook from being added on every call.
        UISystem::OnReset([] { sprites.clear(); });
    }
    return sprites;
}

// Texts shaped with an older default sprite list shape again.
std::uint64_t& DefaultSpritesVersion()
{
    static std::uint64_t version = 0;
    return version;
}

Render::HorizontalAlignment HorizontalOf(TextAlignment a)
{
    switch (a) {
    case TextAlignment::TopLeft:
    case TextAlignment::Left:
    case TextAlignment::BottomLeft:
        return Render::HorizontalAlignment::Left;
    case TextAlignment::Top:
    case TextAlignment::Center:
    case TextAlignment::Bottom:
        return Render::HorizontalAlignment::Center;
    case TextAlignment::TopRight:
    case TextAlignment::Right:
    case TextAlignment::BottomRight:
        return Render::HorizontalAlignment::Right;
    // The three justified values end up here.
    default:
        return Render::HorizontalAlignment::Justified;
    }
}

Render::VerticalAlignment VerticalOf(TextAlignment a)
{
    // Relies on TextAlignment listing four values per row, top to bottom: Right is 6, and 6 / 4 =
    // 1 gives Middle. Reordering the enum would break this.
    int row = int(a) / 4;
    return row == 0 ? Render::VerticalAlignment::Top
        : row == 1  ? Render::VerticalAlignment::Middle
                    : Render::VerticalAlignment::Bottom;
}

struct LayoutKey {
    float fontSize;
    Engine::Color color;
    bool operator==(const LayoutKey&) const = default;
};

} // namespace

// Shaped layouts keyed by font size and colour (a fade reshapes; a size fit tries several sizes), plus the
// auto-size result for the last rectangle. Everything goes when the text or a setting changes.
struct Text::Cache {
    // Taken when the cache is made; once it differs from the current version, the whole cache is
    // replaced at the next use.
    std::uint64_t spritesVersion { DefaultSpritesVersion() };
    // Held by pointer so that a layout reference stays good when the vector grows or shifts; it
    // ends when its own entry is erased or the cache is replaced.
    std::vector<std::pair<LayoutKey, std::unique_ptr<Render::TextLayout>>> layouts;
    // The two layouts drawn last (a text with a shadow is drawn in two colours each frame). Only they keep
    // their drawn pixels: the passing colours of a fade are not drawn again, so theirs go.
    std::optional<LayoutKey> drawn[2];

    // With shadow colour A and text colour B, `drawn` alternates between {A, B} and {B, A}, so
    // neither is released. A third colour C drawn after B leaves {C, B}, and A gives up its
    // pixels.
    void NoteDrawn(const LayoutKey& key)
    {
        if (drawn[0] == key) return;
        drawn[1] = drawn[0];
        drawn[0] = key;
        for (auto& [k, layout] : layouts)
            if (k != drawn[0] && k != drawn[1]) layout->ReleaseKeptPixels();
    }
    // The rectangle size last fitted and the font size found for it.
    std::optional<std::pair<Vector2, float>> fitted;
    // The ink of the shown text for a rectangle size and font size.
    struct Ink {
        Vector2 box;
        float fontSize;
        Render::Rect bounds;
    };
    std::optional<Ink> ink;
};

Text::Text() = default;

// The cache and the caret are left out on purpose of the list: a copy shapes its own layouts and
// starts without a caret. A new setting must be added here, or copies fall back to its default.
Text::Text(const Text& other)
    : Engine::Clonable<Text, Graphic>(other)
    , ILayoutElement(other)
    , content(other.content)
    , size(other.size)
    , autoSize(other.autoSize)
    , sizeMin(other.sizeMin)
    , sizeMax(other.sizeMax)
    , family(other.family)
    , style(other.style)
    , align(other.align)
    , wrap(other.wrap)
    , overflow(other.overflow)
    , rich(other.rich)
    , spacing(other.spacing)
    , sprites(other.sprites)
{
}

// Defined here, where Cache is a complete type, because unique_ptr needs that to delete it.
Text::~Text() = default;

// Must run after the field has its new value. It ends every layout reference obtained from
// LayoutAt.
void Text::Changed()
{
    cache.reset();
    SetAllDirty();
}

void Text::SetText(std::string value)
{
    if (value == content) return;
    content = std::move(value);
    Changed();
}

// Setting an equal value returns early and so keeps the shaped layouts. For the sprite list, equal
// means the same sprite pointers in the same order.
#define ZENTOR_TEXT_SETTER(Name, field, Type)                                                                          \
    void Text::Name(Type value)                                                                                        \
    {                                                                                                                  \
        if (value == field) return;                                                                                    \
        field = std::move(value);                                                                                      \
        Changed();                                                                                                     \
    }

ZENTOR_TEXT_SETTER(SetEnableAutoSizing, autoSize, bool)
ZENTOR_TEXT_SETTER(SetFontFamily, family, std::string)
ZENTOR_TEXT_SETTER(SetFontStyle, style, FontStyle)
ZENTOR_TEXT_SETTER(SetAlignment, align, TextAlignment)
ZENTOR_TEXT_SETTER(SetEnableWordWrapping, wrap, bool)
ZENTOR_TEXT_SETTER(SetOverflowMode, overflow, TextOverflowMode)
ZENTOR_TEXT_SETTER(SetRichText, rich, bool)
ZENTOR_TEXT_SETTER(SetSpriteAsset, sprites, std::vector<SpriteRef>)
#undef ZENTOR_TEXT_SETTER

void Text::SetFontSize(float value)
{
    // Infinity and NaN fall back to the current size, which the next line then treats as no
    // change; finite values below 1 become 1.
    value = std::isfinite(value) ? std::max(1.0f, value) : size;
    if (value == size) return;
    size = value;
    Changed();
}

void Text::SetFontSizeMin(float value)
{
    value = std::isfinite(value) ? std::max(1.0f, value) : sizeMin;
    if (value == sizeMin) return;
    sizeMin = value;
    Changed();
}

void Text::SetFontSizeMax(float value)
{
    // The maximum may be set below the minimum; FittedSize sorts the two before searching.
    value = std::isfinite(value) ? std::max(1.0f, value) : sizeMax;
    if (value == sizeMax) return;
    sizeMax = value;
    Changed();
}

void Text::SetLineSpacing(float value)
{
    // Unlike the font sizes, an invalid value resets the spacing to 1 rather than keeping the
    // current one.
    value = std::isfinite(value) && value > 0 ? value : 1.0f;
    if (value == spacing) return;
    spacing = value;
    Changed();
}

void Text::SetDefaultSpriteAsset(std::vector<SpriteRef> value)
{
    DefaultSprites() = std::move(value);
    // Texts are not visited one by one: each notices the new version when it next needs its cache.
    // Layout is marked dirty as well, since inline sprites can change measured sizes.
    ++DefaultSpritesVersion();
    UISystem::MarkAllLayoutDirty();
    UISystem::MarkRedraw();
}

const std::vector<SpriteRef>& Text::DefaultSpriteAsset() { return DefaultSprites(); }

Render::TextStyle Text::StyleAt(float fontSize, Engine::Color color) const
{
    Render::TextStyle s;
    s.FontFamily = family;
    s.FontSize = fontSize;
    s.Bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    s.Italic = style == FontStyle::Italic || style == FontStyle::BoldItalic;
    s.Color = color;
    s.Horizontal = HorizontalOf(align);
    s.Vertical = VerticalOf(align);
    s.Wrapping = wrap ? Render::TextWrapping::Wrap : Render::TextWrapping::NoWrap;
    s.Overflow = overflow;
    s.LineSpacing = spacing;
    s.RichText = rich;
    if (rich) {
        // The natural raster of a sprite lives as long as the sprite, which the list keeps alive.
        const std::vector<SpriteRef>* list = sprites.empty() ? &DefaultSprites() : &sprites;
        // The callback captures its own copy, so the layout keeps these sprites alive even after
        // the list is replaced. An index out of range or an empty slot gives null.
        std::vector<SpriteRef> held = *list;
        s.Sprites = [held](int index) -> const Render::Image* {
            if (index < 0 || std::size_t(index) >= held.size() || !held[std::size_t(index)]) return nullptr;
            return &held[std::size_t(index)]->image();
        };
    }
    return s;
}

// The returned reference lasts until the cache is replaced or this entry is evicted. Entries leave
// in the order they were added, however recently they were used.
const Render::TextLayout& Text::LayoutAt(float fontSize, Engine::Color color) const
{
    if (!cache || cache->spritesVersion != DefaultSpritesVersion()) cache = std::make_unique<Cache>();
    LayoutKey key { fontSize, color };
    for (auto& [k, layout] : cache->layouts)
        if (k == key) return *layout;
    // A colour fade asks for a new colour every frame: keep only a few layouts.
    if (cache->layouts.size() >= 8) cache->layouts.erase(cache->layouts.begin());
    cache->layouts.emplace_back(key, std::make_unique<Render::TextLayout>(content, StyleAt(fontSize, color)));
    return *cache->layouts.back().second;
}

Vector2 Text::LocalSize() const
{
    auto* rect = rectTransform();
    return rect ? rect->rect().size() : Vector2 {};
}

// Gives the fixed size, or the largest whole size between the two limits that fits `box`. If none
// fits, the lower limit is returned untested, so the text may still run over.
float Text::FittedSize(Vector2 box) const
{
    if (!autoSize) return size;
    if (!cache || cache->spritesVersion != DefaultSpritesVersion()) cache = std::make_unique<Cache>();
    if (cache->fitted && cache->fitted->first == box) return cache->fitted->second;
    float low = std::floor(std::min(sizeMin, sizeMax)), high = std::floor(std::max(sizeMin, sizeMax));
    auto fits = [&](float candidate) {
        Render::TextExtent extent =
            Render::TextLayout(content, StyleAt(candidate, Engine::Color::black)).Measure(wrap ? box.x : 0);
        return extent.Width <= box.x + 0.5f && extent.Height <= box.y + 0.5f;
    };
    float best = low;
    if (fits(high)) {
        best = high;
    } else {
        // The largest size that fits: sizes below a fitting size fit too, so halve the range.
        while (high - low > 1) {
            float middle = std::floor((low + high) / 2);
            if (fits(middle))
                low = middle;
            else
                high = middle;
        }
        best = low;
    }
    cache->fitted = std::make_pair(box, best);
    return best;
}

float Text::currentFontSize() const { return FittedSize(LocalSize()); }

Vector2 Text::GetPreferredValues(float maxWidth) const
{
    // An auto-sized text is measured at its maximum, not at the fitted size, which itself depends
    // on the rectangle.
    float fontSize = autoSize ? sizeMax : size;
    Render::TextExtent extent = LayoutAt(fontSize, Engine::Color::black).Measure(wrap ? maxWidth : 0);
    return { extent.Width, extent.Height };
}

float Text::preferredWidth() const { return GetPreferredValues(0).x; }

// Uses the current width, so the width must be settled first. A width of 0 counts as unlimited and
// gives the unwrapped height.
float Text::preferredHeight() const { return GetPreferredValues(LocalSize().x).y; }

Vector2 Text::GetRenderedValues() const
{
    Vector2 box = LocalSize();
    // Measuring uses black throughout, so these queries share one cached layout per font size
    // whatever the graphic's colour.
    Render::TextLayoutInfo info = LayoutAt(FittedSize(box), Engine::Color::black).Arrange({ 0, 0, box.x, box.y });
    if (info.Lines.empty()) return {};
    return { info.Bounds.Width, info.Bounds.Height };
}

std::vector<std::string> Text::GetShownLines() const
{
    Vector2 box = LocalSize();
    Render::TextLayoutInfo info = LayoutAt(FittedSize(box), Engine::Color::black).Arrange({ 0, 0, box.x, box.y });
    std::vector<std::string> lines;
    for (auto& line : info.Lines) lines.push_back(line.Text);
    return lines;
}

bool Text::isTextTruncated() const
{
    Vector2 box = LocalSize();
    Render::TextLayoutInfo info = LayoutAt(FittedSize(box), Engine::Color::black).Arrange({ 0, 0, box.x, box.y });
    return info.Ellipsized || info.Truncated;
}

Render::Rect Text::InkBounds() const
{
    Vector2 box = LocalSize();
    float fontSize = FittedSize(box);
    // FittedSize creates the cache only when auto-sizing, so it may still be absent here. Once
    // this check has passed, the LayoutAt call below keeps the same cache object.
    if (!cache || cache->spritesVersion != DefaultSpritesVersion()) cache = std::make_unique<Cache>();
    if (!cache->ink || cache->ink->box != box || cache->ink->fontSize != fontSize) {
        Render::TextLayoutInfo info = LayoutAt(fontSize, Engine::Color::black).Arrange({ 0, 0, box.x, box.y });
        cache->ink = Cache::Ink { box, fontSize, info.Lines.empty() ? Render::Rect {} : info.Ink };
    }
    Render::Rect ink = cache->ink->bounds;
    // The caret is added after the cached part, which is why SetCaret need not discard the ink.
    if (!caret) return ink;
    // The caret stands on a line (which the ink holds) or at an edge of the rectangle, a line high.
    Render::TextStyle plain = StyleAt(currentFontSize(), Engine::Color::black);
    plain.RichText = false;
    float lineHeight = Render::MeasureText("Ag", plain).Height;
    Render::Rect around = Render::Rect { 0, 0, box.x, box.y }.Grown(std::max(lineHeight, caretWidth));
    // Empty ink has to stay out of the union below, where its position would count as a real
    // corner.
    if (ink.IsEmpty()) return around;
    float x0 = std::min(ink.X, around.X), y0 = std::min(ink.Y, around.Y);
    float x1 = std::max(ink.Right(), around.Right()), y1 = std::max(ink.Bottom(), around.Bottom());
    return { x0, y0, x1 - x0, y1 - y0 };
}

std::string Text::GetParsedText() const { return rich ? Render::ParseRichText(content, size).Plain : content; }

void Text::SetCaret(std::optional<int> index, Engine::Color color, float width)
{
    // The caret is no part of the shaped text, so a redraw is enough and the cache stays.
    if (index == caret && color == caretColor && width == caretWidth) return;
    caret = index;
    caretColor = color;
    caretWidth = width;
    UISystem::MarkRedraw();
}

void Text::Draw(DrawContext& context) const
{
    Vector2 scale { context.scale.x != 0 ? context.scale.x : 1, context.scale.y != 0 ? context.scale.y : 1 };
    // The rectangle arrives already scaled, so it is divided back and the painter scales instead:
    // 200 wide at scale 2 is laid out as 100. A zero scale was replaced by 1 above to keep this
    // division valid.
    Render::Rect local { 0, 0, context.rect.Width / scale.x, context.rect.Height / scale.y };
    float fontSize = FittedSize({ local.Width, local.Height });
    auto guard = context.painter.Save();
    context.painter.Translate(context.rect.X, context.rect.Y);
    context.painter.Scale(scale.x, scale.y);
    std::optional<Engine::Color> solid = context.tint.SolidColor();
    const Render::TextLayout& layout = LayoutAt(fontSize, solid ? *solid : Engine::Color::white);
    // Must follow LayoutAt, which ensures the cache exists, and use the same key, or the layout
    // being drawn would have its pixels released.
    cache->NoteDrawn({ fontSize, solid ? *solid : Engine::Color::white });
    if (!content.empty()) {
        if (solid) {
            context.painter.DrawText(layout, local);
        } else {
            // A gradient colours the glyphs: the text is drawn as a mask for the gradient fill.
            Render::TextLayoutInfo info = layout.Arrange(local);
            // The area is widened to the text's bounds so that glyphs running past the rectangle
            // are filled too.
            float x0 = std::min(local.X, info.Bounds.X), y0 = std::min(local.Y, info.Bounds.Y);
            float x1 = std::max(local.Right(), info.Bounds.Right()),
                  y1 = std::max(local.Bottom(), info.Bounds.Bottom());
            Render::Rect bounds { x0, y0, x1 - x0, y1 - y0 };
            FillThroughShape(context.painter, bounds, context.tint, [&] { context.painter.DrawText(layout, local); });
        }
    }
    // Stands outside the content check so that an empty text still shows its caret.
    if (caret) DrawCaret(context.painter, layout, local, context.alpha);
}

// The caret stands after the shown code points before it: on the line they run into, at the width of that
// line's part before it. Wrapped lines drop the space they break at, which the count allows for.
void Text::DrawCaret(
    Render::Painter& painter, const Render::TextLayout& layout, const Render::Rect& local, float alpha) const
{
    Render::TextLayoutInfo info = layout.Arrange(local);
    Render::TextStyle plain = layout.Style();
    // Shown lines have their tags removed already; a literal "<" in them must be measured as a
    // character.
    plain.RichText = false;
    float lineHeight = Render::MeasureText("Ag", plain).Height;
    Render::Rect caretBox;
    if (info.Lines.empty()) {
        float x = local.X;
        // Without a line to stand on, the caret follows the alignment; justified text keeps the
        // left edge.
        if (plain.Horizontal == Render::HorizontalAlignment::Center) x = local.X + local.Width / 2;
        if (plain.Horizontal == Render::HorizontalAlignment::Right) x = local.Right() - caretWidth;
        float y = local.Y;
        if (plain.Vertical == Render::VerticalAlignment::Middle) y = local.Y + (local.Height - lineHeight) / 2;
        if (plain.Vertical == Render::VerticalAlignment::Bottom) y = local.Bottom() - lineHeight;
        caretBox = { x, y, caretWidth, lineHeight };
    } else {
        int remaining = std::max(0, *caret);
        std::size_t lineIndex = 0;
        // For lines "Hello" and "world", index 8 leaves 3 after the first line and 2 after the
        // break, so the caret follows "wo". Index 5 stays at the end of "Hello" and 6 starts
        // "world". The last line is never stepped over, so an index past the end stays there.
        for (; lineIndex + 1 < info.Lines.size(); ++lineIndex) {
            int length = int(Utf8::Length(info.Lines[lineIndex].Text));
            if (remaining <= length) break;
            remaining -= length;
            // The break character (a space or newline) between two lines.
            if (remaining > 0) --remaining;
        }
        const Render::TextLine& line = info.Lines[lineIndex];
        std::string before = Utf8::Prefix(line.Text, std::size_t(remaining));
        float width = before.empty() ? 0 : Render::MeasureText(before, plain).Width;
        // Held inside the right edge: with the edge at 100 and a caret 3 wide, x is at most 97.
        caretBox = { std::min(line.Bounds.X + width, local.Right() - caretWidth), line.Bounds.Y, caretWidth,
            std::max(line.Bounds.Height, lineHeight) };
    }
    Engine::Color color = caretColor;
    // The caret has its own colour, so the graphic's alpha is applied here by hand to make it fade
    // with the text.
    color.a *= alpha;
    painter.FillRect(caretBox, color);
}

} // namespace Platform::UI
