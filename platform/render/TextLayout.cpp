// Text through pango. Sections: the shared pango context, building a layout (style, rich-text attributes,
// sprites), placing it in a rectangle, and the public calls.
//
// Rich text never becomes pango markup: the tags are parsed by ParseRichText into plain text and ranges, and
// the ranges are set as pango attributes, so user text is never interpreted.

#include "platform/render/Text.h"

#include "platform/render/CairoSupport.h"
#include "platform/render/Image.h"
#include "platform/render/RichText.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Platform::Render {

namespace {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};

constexpr float MaxFontSize = 2048;
constexpr double SpriteAscent = 0.8; // share of a sprite above the baseline, close to the font's own ascent

int ToPango(double units) { return int(std::lround(std::clamp(units, -1.0e6, 1.0e6) * PANGO_SCALE)); }
float FromPango(int value) { return float(value) / PANGO_SCALE; }

guint16 Channel16(float channel) { return guint16(std::lround(std::clamp(channel, 0.0f, 1.0f) * 65535.0f)); }

// --- Shared context

// Draws one <sprite=N> where pango placed it: the current point is on the baseline at the sprite's left, and
// the source is the text colour there, whose alpha the sprite takes so that a fading text fades its sprites.
void DrawSprite(cairo_t* cr, PangoAttrShape* shape, gboolean doPath, gpointer)
{
    if (doPath) return;
    double x = 0, y = 0;
    cairo_get_current_point(cr, &x, &y);
    double left = x + double(shape->logical_rect.x) / PANGO_SCALE;
    double top = y + double(shape->logical_rect.y) / PANGO_SCALE;
    double width = double(shape->logical_rect.width) / PANGO_SCALE;
    double height = double(shape->logical_rect.height) / PANGO_SCALE;
    double red = 0, green = 0, blue = 0, alpha = 1;
    cairo_pattern_get_rgba(cairo_get_source(cr), &red, &green, &blue, &alpha);
    const auto* image = static_cast<const Image*>(shape->data);
    cairo_save(cr);
    cairo_new_path(cr);
    if (image && !image->IsEmpty()) {
        cairo_rectangle(cr, left, top, width, height);
        cairo_clip(cr);
        cairo_translate(cr, left, top);
        cairo_scale(cr, width / image->Width(), height / image->Height());
        cairo_set_source_surface(cr, image->Surface(), 0, 0);
        cairo_pattern_set_filter(
            cairo_get_source(cr), width >= image->Width() ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
        cairo_paint_with_alpha(cr, alpha);
    } else {
        // No image for this index: a rounded square in the text colour keeps the place visible.
        double inset = height * 0.15;
        double radius = height * 0.15;
        double l = left + inset, t = top + inset, r = left + width - inset, b = top + height - inset;
        cairo_new_sub_path(cr);
        cairo_arc(cr, r - radius, t + radius, radius, -M_PI / 2, 0);
        cairo_arc(cr, r - radius, b - radius, radius, 0, M_PI / 2);
        cairo_arc(cr, l + radius, b - radius, radius, M_PI / 2, M_PI);
        cairo_arc(cr, l + radius, t + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// One context per thread (in practice, the main thread). Metric hinting and glyph-position rounding are off
// so that a layout has the same size at every scale, and measuring matches drawing. When the thread ends, the
// context and pango's font map for the thread are released, so the font caches do not outlive their users.
class SharedContext {
public:
    static PangoContext* Get()
    {
        thread_local SharedContext shared;
        return shared.context;
    }

private:
    SharedContext()
    {
        context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(context, 96);
        pango_context_set_round_glyph_positions(context, FALSE);
        pango_cairo_context_set_shape_renderer(context, DrawSprite, nullptr, nullptr);
    }
    ~SharedContext()
    {
        g_object_unref(context);
        pango_cairo_font_map_set_default(nullptr);
    }
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    PangoContext* context { nullptr };
};

// --- Building a layout

// Valid UTF-8 without NUL bytes (which would cut the text short further down).
std::string CleanText(std::string_view text)
{
    std::string withoutNul;
    withoutNul.reserve(text.size());
    for (char c : text)
        if (c != '\0') withoutNul.push_back(c);
    gchar* valid = g_utf8_make_valid(withoutNul.data(), gssize(withoutNul.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

// Sizes outside 1..MaxFontSize (or NaN) would make pango misbehave or allocate wildly; they are clamped.
float SafeFontSize(float size)
{
    if (!(size >= 1)) return 1;
    return std::min(size, MaxFontSize);
}

void InsertColor(PangoAttrList* list, Engine::Color color, guint start, guint end, bool replace)
{
    PangoAttribute* foreground = pango_attr_foreground_new(Channel16(color.r), Channel16(color.g), Channel16(color.b));
    // Alpha 0 means "not set" to pango, so a clear colour is drawn with the smallest alpha instead.
    PangoAttribute* alpha = pango_attr_foreground_alpha_new(std::max<guint16>(1, Channel16(color.a)));
    for (PangoAttribute* attribute : { foreground, alpha }) {
        attribute->start_index = start;
        attribute->end_index = end;
        if (replace)
            pango_attr_list_change(list, attribute);
        else
            pango_attr_list_insert(list, attribute);
    }
}

void ChangeRange(PangoAttrList* list, PangoAttribute* attribute, const RichTextSpan& span)
{
    attribute->start_index = guint(span.Start);
    attribute->end_index = guint(span.End);
    pango_attr_list_change(list, attribute);
}

PangoAttrList* BuildAttributes(const TextStyle& style, const RichText* rich)
{
    PangoAttrList* list = pango_attr_list_new();
    InsertColor(list, style.Color, 0, PANGO_ATTR_INDEX_TO_TEXT_END, false);
    if (!rich) return list;
    for (const RichTextSpan& span : rich->Spans) {
        if (span.Bold) ChangeRange(list, pango_attr_weight_new(PANGO_WEIGHT_BOLD), span);
        if (span.Italic) ChangeRange(list, pango_attr_style_new(PANGO_STYLE_ITALIC), span);
        if (span.Size) ChangeRange(list, pango_attr_size_new_absolute(ToPango(SafeFontSize(*span.Size))), span);
        if (span.Color) {
            // A tag's colour takes the text's own alpha along, so fading a text fades its coloured words.
            Engine::Color color = *span.Color;
            color.a *= style.Color.a;
            InsertColor(list, color, guint(span.Start), guint(span.End), true);
        }
    }
    for (const RichTextSprite& sprite : rich->Sprites) {
        const Image* image = style.Sprites ? style.Sprites(sprite.Index) : nullptr;
        double height = SafeFontSize(sprite.Size);
        double width = image && !image->IsEmpty() ? height * image->Width() / image->Height() : height;
        PangoRectangle box { 0, ToPango(-height * SpriteAscent), ToPango(width), ToPango(height) };
        PangoAttribute* shape = pango_attr_shape_new_with_data(&box, &box, const_cast<Image*>(image), nullptr, nullptr);
        shape->start_index = guint(sprite.Offset);
        shape->end_index = guint(sprite.Offset + SpriteCharacter.size());
        pango_attr_list_insert(list, shape);
    }
    return list;
}

PangoFontDescription* BuildFont(const TextStyle& style)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.FontFamily.empty() ? "DejaVu Sans" : style.FontFamily.c_str());
    pango_font_description_set_absolute_size(font, ToPango(SafeFontSize(style.FontSize)));
    pango_font_description_set_weight(font, style.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

PangoAlignment ToPango(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Center:
        return PANGO_ALIGN_CENTER;
    case HorizontalAlignment::Right:
        return PANGO_ALIGN_RIGHT;
    case HorizontalAlignment::Left:
    case HorizontalAlignment::Justified:
        break;
    }
    return PANGO_ALIGN_LEFT;
}

double HorizontalFactor(HorizontalAlignment alignment)
{
    if (alignment == HorizontalAlignment::Center) return 0.5;
    if (alignment == HorizontalAlignment::Right) return 1;
    return 0;
}

double VerticalFactor(VerticalAlignment alignment)
{
    if (alignment == VerticalAlignment::Middle) return 0.5;
    if (alignment == VerticalAlignment::Bottom) return 1;
    return 0;
}

// The line as shown: its runs' text, with "…" for the run pango put in place of cut text.
std::string VisibleText(PangoLayoutLine* line, const char* text)
{
    std::string out;
    for (GSList* node = line->runs; node; node = node->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(node->data);
        if (run->item->analysis.flags & PANGO_ANALYSIS_FLAG_IS_ELLIPSIS)
            out += "\xE2\x80\xA6";
        else
            out.append(text + run->item->offset, std::size_t(run->item->length));
    }
    return out;
}

} // namespace

// The pixels of the last drawing: the layout drawn at a whole device pixel into a box of this size at this
// scale, and where the pixels lie from that pixel.
struct KeptPixels {
    float Width { 0 }, Height { 0 };
    double Xx { 0 }, Yy { 0 };
    cairo_surface_t* Surface { nullptr };
    int OffsetX { 0 }, OffsetY { 0 };
    // What the pixels cover, and where the layout's origin lies before it snaps to a pixel, from the box's
    // top-left corner, in user units.
    Rect Area {};
    double OriginX { 0 }, OriginY { 0 };

    KeptPixels() = default;
    KeptPixels(const KeptPixels&) = delete;
    KeptPixels& operator=(const KeptPixels&) = delete;
    ~KeptPixels()
    {
        if (Surface) cairo_surface_destroy(Surface);
    }
};

struct TextLayout::Impl {
    TextStyle style;
    std::string plain;
    std::unique_ptr<PangoLayout, GObjectDeleter> layout;
    // Sprites are drawn from images that may change; such layouts draw each time.
    bool hasSprites { false };
    std::unique_ptr<KeptPixels> kept;
};

// How a layout sits in a rectangle: where its top-left corner goes, how many lines stay, and the clip.
struct Placement {
    double X { 0 };
    double Y { 0 };
    int KeptLines { 0 };
    int LineCount { 0 };
    std::optional<Rect> Clip;
};

namespace {

// Sets width, height and ellipsis of the layout for `rect` as the style asks, and works out the placement.
Placement Place(PangoLayout* layout, const TextStyle& style, const Rect& rect)
{
    bool wrap = style.Wrapping == TextWrapping::Wrap;
    bool ellipsis = style.Overflow == TextOverflow::Ellipsis;
    bool fixedWidth = wrap || ellipsis;
    pango_layout_set_width(layout, fixedWidth ? std::max(0, ToPango(rect.Width)) : -1);
    pango_layout_set_ellipsize(layout, ellipsis ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
    pango_layout_set_height(layout, wrap && ellipsis ? std::max(0, ToPango(rect.Height)) : -1);

    PangoRectangle logical {};
    pango_layout_get_extents(layout, nullptr, &logical);
    Placement placement;
    placement.LineCount = pango_layout_get_line_count(layout);
    placement.KeptLines = placement.LineCount;
    double top = FromPango(logical.y);
    double height = FromPango(logical.height);
    if (style.Overflow == TextOverflow::Truncate) {
        // Keep the lines whose bottom lies inside the rectangle (a hair of tolerance for rounding).
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        int kept = 0;
        double keptBottom = top;
        do {
            PangoRectangle line {};
            pango_layout_iter_get_line_extents(iter, nullptr, &line);
            double bottom = FromPango(line.y + line.height);
            if (kept > 0 && bottom - top > rect.Height + 0.01) break;
            ++kept;
            keptBottom = bottom;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        placement.KeptLines = kept;
        height = keptBottom - top;
    }
    placement.X = fixedWidth
        ? rect.X
        : rect.X + HorizontalFactor(style.Horizontal) * (rect.Width - FromPango(logical.width)) - FromPango(logical.x);
    placement.Y = rect.Y + VerticalFactor(style.Vertical) * (rect.Height - height) - top;
    if (style.Overflow == TextOverflow::Truncate)
        placement.Clip = Rect { rect.X, float(placement.Y + top), rect.Width, float(height) };
    return placement;
}

} // namespace

TextLayout::TextLayout(std::string_view text, TextStyle style)
    : impl(std::make_unique<Impl>())
{
    impl->style = std::move(style);
    const TextStyle& s = impl->style;
    std::string clean = CleanText(text);
    std::optional<RichText> rich;
    if (s.RichText) {
        rich = ParseRichText(clean, SafeFontSize(s.FontSize));
        impl->plain = std::move(rich->Plain);
    } else {
        impl->plain = std::move(clean);
    }
    impl->layout.reset(pango_layout_new(SharedContext::Get()));
    PangoLayout* layout = impl->layout.get();
    PangoFontDescription* font = BuildFont(s);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    impl->hasSprites = rich && !rich->Sprites.empty();
    PangoAttrList* attributes = BuildAttributes(s, rich ? &*rich : nullptr);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout, impl->plain.data(), int(impl->plain.size()));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, ToPango(s.Horizontal));
    pango_layout_set_justify(layout, s.Horizontal == HorizontalAlignment::Justified);
    if (s.LineSpacing > 0 && s.LineSpacing != 1) pango_layout_set_line_spacing(layout, std::min(s.LineSpacing, 10.0f));
}

TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

const std::string& TextLayout::PlainText() const { return impl->plain; }
const TextStyle& TextLayout::Style() const { return impl->style; }

void TextLayout::ReleaseKeptPixels() const
{
    if (impl) impl->kept.reset();
}

TextExtent TextLayout::Measure(float maxWidth) const
{
    if (impl->plain.empty()) return {};
    PangoLayout* layout = impl->layout.get();
    bool wrap = impl->style.Wrapping == TextWrapping::Wrap && maxWidth > 0;
    pango_layout_set_width(layout, wrap ? ToPango(maxWidth) : -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    pango_layout_set_height(layout, -1);
    PangoRectangle logical {};
    pango_layout_get_extents(layout, nullptr, &logical);
    return { FromPango(logical.width), FromPango(logical.height), pango_layout_get_line_count(layout) };
}

TextLayoutInfo TextLayout::Arrange(const Rect& rect) const
{
    TextLayoutInfo info;
    if (impl->plain.empty()) return info;
    PangoLayout* layout = impl->layout.get();
    Placement placement = Place(layout, impl->style, rect);
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    for (int i = 0; i < placement.KeptLines; ++i) {
        PangoRectangle line {};
        pango_layout_iter_get_line_extents(iter, nullptr, &line);
        Rect bounds { float(placement.X + FromPango(line.x)), float(placement.Y + FromPango(line.y)),
            FromPango(line.width), FromPango(line.height) };
        info.Lines.push_back({ VisibleText(pango_layout_iter_get_line_readonly(iter), text), bounds });
        if (!pango_layout_iter_next_line(iter)) break;
    }
    pango_layout_iter_free(iter);
    if (!info.Lines.empty()) {
        float left = info.Lines[0].Bounds.Left(), right = info.Lines[0].Bounds.Right();
        for (const TextLine& line : info.Lines) {
            left = std::min(left, line.Bounds.Left());
            right = std::max(right, line.Bounds.Right());
        }
        float top = info.Lines.front().Bounds.Top();
        info.Bounds = { left, top, right - left, info.Lines.back().Bounds.Bottom() - top };
    }
    PangoRectangle ink {};
    pango_layout_get_extents(layout, &ink, nullptr);
    info.Ink = { float(placement.X + FromPango(ink.x) - 1), float(placement.Y + FromPango(ink.y) - 1),
        float(FromPango(ink.width) + 2), float(FromPango(ink.height) + 2) };
    if (placement.Clip) {
        const Rect& clip = *placement.Clip;
        float x0 = std::max(info.Ink.X, clip.X), y0 = std::max(info.Ink.Y, clip.Y);
        float x1 = std::min(info.Ink.Right(), clip.Right()), y1 = std::min(info.Ink.Bottom(), clip.Bottom());
        info.Ink = { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
    }
    info.Ellipsized = pango_layout_is_ellipsized(layout);
    info.Truncated = placement.KeptLines < placement.LineCount;
    return info;
}

void TextLayout::Draw(cairo_t* cr, const Rect& rect) const
{
    if (impl->plain.empty()) return;
    if (!(impl->style.Color.a > 0)) return; // a fully faded text hides its sprites too
    PangoLayout* layout = impl->layout.get();
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    // Kept pixels tell where the text lands without placing it again: a text off the clip costs nothing.
    if (const KeptPixels* kept = impl->kept.get(); kept && kept->Width == rect.Width && kept->Height == rect.Height &&
        kept->Xx == matrix.xx && kept->Yy == matrix.yy) {
        // Grown by the most the start can move when it snaps to a whole pixel.
        float snap = float(std::max(1.0, 1 / std::min(std::fabs(matrix.xx), std::fabs(matrix.yy))));
        Rect area = kept->Area.Translated(rect.X, rect.Y).Grown(snap);
        if (area.X >= cx1 || area.Right() <= cx0 || area.Y >= cy1 || area.Bottom() <= cy0) return;
        double ox = rect.X + kept->OriginX, oy = rect.Y + kept->OriginY;
        cairo_user_to_device(cr, &ox, &oy);
        if (!std::isfinite(ox) || !std::isfinite(oy) || std::fabs(ox) > 1e7 || std::fabs(oy) > 1e7) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, kept->Surface, std::round(ox) + kept->OffsetX, std::round(oy) + kept->OffsetY);
        cairo_paint(cr);
        cairo_restore(cr);
        return;
    }
    Placement placement = Place(layout, impl->style, rect);

    // What the text covers (its ink, a pixel more for anti-aliasing), relative to its origin.
    PangoRectangle ink {};
    pango_layout_get_extents(layout, &ink, nullptr);
    double left = FromPango(ink.x) - 1, top = FromPango(ink.y) - 1;
    double right = FromPango(ink.x + ink.width) + 1, bottom = FromPango(ink.y + ink.height) + 1;

    // The origin moves onto a whole device pixel, the clip of truncated lines with it.
    double ox = placement.X, oy = placement.Y;
    cairo_user_to_device(cr, &ox, &oy);
    if (!std::isfinite(ox) || !std::isfinite(oy) || std::fabs(ox) > 1e7 || std::fabs(oy) > 1e7) return;
    double dx = std::round(ox) - ox, dy = std::round(oy) - oy;
    cairo_device_to_user_distance(cr, &dx, &dy);
    double x = placement.X + dx, y = placement.Y + dy;
    std::optional<Rect> clip = placement.Clip;
    if (clip) *clip = clip->Translated(float(dx), float(dy));

    Rect area { float(x + left), float(y + top), float(right - left), float(bottom - top) };
    if (clip) {
        float x0 = std::max(area.X, clip->X), y0 = std::max(area.Y, clip->Y);
        float x1 = std::min(area.Right(), clip->Right()), y1 = std::min(area.Bottom(), clip->Bottom());
        area = { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
    }
    if (area.IsEmpty() || area.X >= cx1 || area.Right() <= cx0 || area.Y >= cy1 || area.Bottom() <= cy0) return;

    const Engine::Color& color = impl->style.Color;
    auto drawAt = [&](cairo_t* target) {
        cairo_save(target);
        if (clip) {
            cairo_rectangle(target, clip->X, clip->Y, clip->Width, clip->Height);
            cairo_clip(target);
        }
        cairo_set_source_rgba(target, color.r, color.g, color.b, color.a);
        cairo_move_to(target, x, y);
        pango_cairo_show_layout(target, layout);
        cairo_restore(target);
    };

    bool keepable = !impl->hasSprites && matrix.xy == 0 && matrix.yx == 0;
    if (!keepable) return drawAt(cr);
    KeptPixels* kept = impl->kept.get();
    if (!kept || kept->Width != rect.Width || kept->Height != rect.Height || kept->Xx != matrix.xx ||
        kept->Yy != matrix.yy) {
        impl->kept.reset();
        Detail::DeviceBox box = Detail::CoveredPixels(cr, area);
        if (box.IsEmpty()) return;
        // Very large texts (a long article) are drawn each time rather than kept.
        if (std::int64_t(box.Width) * box.Height > (4 << 20)) return drawAt(cr);
        // Finished colour pixels rather than coverage: painting them is the cheaper of the two.
        Detail::Offscreen pixels(cr, box, CAIRO_FORMAT_ARGB32);
        if (!pixels.IsValid()) return drawAt(cr);
        drawAt(pixels.Context());
        pixels.Finish();
        auto made = std::make_unique<KeptPixels>();
        made->Width = rect.Width;
        made->Height = rect.Height;
        made->Xx = matrix.xx;
        made->Yy = matrix.yy;
        made->Surface = cairo_surface_reference(pixels.Surface());
        made->OffsetX = box.X - int(std::round(ox));
        made->OffsetY = box.Y - int(std::round(oy));
        made->Area = area.Translated(-rect.X, -rect.Y);
        made->OriginX = placement.X - rect.X;
        made->OriginY = placement.Y - rect.Y;
        impl->kept = std::move(made);
        kept = impl->kept.get();
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, kept->Surface, std::round(ox) + kept->OffsetX, std::round(oy) + kept->OffsetY);
    cairo_paint(cr);
    cairo_restore(cr);
}

TextExtent MeasureText(std::string_view text, const TextStyle& style, float maxWidth)
{
    return TextLayout(text, style).Measure(maxWidth);
}

TextLayoutInfo ArrangeText(std::string_view text, const Rect& rect, const TextStyle& style)
{
    return TextLayout(text, style).Arrange(rect);
}

} // namespace Platform::Render
