// Drawing images: simple, nine-slice and filled, and tinting. An untinted image is drawn straight onto the
// target. A tint is a multiplication, which cairo's operators cannot express exactly, so a tinted image is
// drawn into a device-space layer, multiplied pixel by pixel with the tint brush painted into a second layer,
// and the product painted back.
//
// Nine-slice images and tinted simple ones are kept: the finished layer of such a drawing (nine stretched
// patches, or the multiplied product) is remembered by the image's content, the options and the size and
// place on the device pixel grid, so the next frame paints one finished picture instead of drawing it again.
// A drawing that changes from frame to frame (an image's tint fading, a slide placing it anew within a pixel)
// is not kept while it changes, or it would fill the budget with layers that are never painted again: a layer
// whose picture an earlier frame made or kept in another tint or at another place within a pixel is kept only
// when it comes again unchanged. (Equal pictures in one frame, a list's rows, are kept at once.) Kept layers are
// dropped least recently used first beyond a memory budget.

#include "platform/render/Painter.h"

#include "platform/render/CairoSupport.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>

namespace Platform::Render {

using Detail::Offscreen;

namespace {

// Whole source pixels: slicing a surface at fractions would blur the seams.
Rect SourceRect(const Image& image, const std::optional<Rect>& wanted)
{
    float w = float(image.Width()), h = float(image.Height());
    if (!wanted) return { 0, 0, w, h };
    float x0 = std::clamp(std::round(wanted->X), 0.0f, w), y0 = std::clamp(std::round(wanted->Y), 0.0f, h);
    float x1 = std::clamp(std::round(wanted->Right()), 0.0f, w), y1 = std::clamp(std::round(wanted->Bottom()), 0.0f, h);
    return { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
}

Rect FitInside(Size content, const Rect& box)
{
    float scale = std::min(box.Width / content.Width, box.Height / content.Height);
    float w = content.Width * scale, h = content.Height * scale;
    return { box.X + (box.Width - w) / 2, box.Y + (box.Height - h) / 2, w, h };
}

// Draws the `source` pixels of `surface` stretched over `dest`. Edge pixels are padded, never blended with
// what lies outside `source`. With hard edges the rectangle covers exactly the pixels whose centres it holds,
// so neighbouring patches of a nine-slice share no pixel and leave no seam.
void DrawPatch(
    cairo_t* cr, cairo_surface_t* surface, const Rect& source, const Rect& dest, double alpha, bool hardEdges)
{
    if (source.IsEmpty() || dest.IsEmpty()) return;
    cairo_surface_t* part =
        cairo_surface_create_for_rectangle(surface, source.X, source.Y, source.Width, source.Height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, Detail::ScaleFilter(cr, dest.Width / source.Width, dest.Height / source.Height));
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, source.Width / dest.Width, source.Height / dest.Height);
    cairo_matrix_translate(&matrix, -dest.X, -dest.Y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_save(cr);
    if (hardEdges) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_new_path(cr);
    cairo_rectangle(cr, dest.X, dest.Y, dest.Width, dest.Height);
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
}

// The three spans of one axis of a nine-slice: border, middle, border, in source pixels and in units.
struct SliceAxis {
    float Source[4];
    float Dest[4];
};

SliceAxis Slice(
    float sourceStart, float sourceLength, float first, float last, float destStart, float destLength, float scale)
{
    first = std::max(0.0f, first);
    last = std::max(0.0f, last);
    if (first + last > sourceLength) {
        float shrink = sourceLength / (first + last);
        first *= shrink;
        last *= shrink;
    }
    float destFirst = first * scale, destLast = last * scale;
    if (destFirst + destLast > destLength) {
        float shrink = destLength / (destFirst + destLast);
        destFirst *= shrink;
        destLast *= shrink;
    }
    return { { sourceStart, sourceStart + first, sourceStart + sourceLength - last, sourceStart + sourceLength },
        { destStart, destStart + destFirst, destStart + destLength - destLast, destStart + destLength } };
}

void DrawSliced(
    cairo_t* cr, const Image& image, const Rect& source, const Rect& dest, const ImageDrawOptions& o, double alpha)
{
    float scale = o.BorderScale > 0 && std::isfinite(o.BorderScale) ? o.BorderScale : 1;
    SliceAxis h = Slice(source.X, source.Width, o.Border.Left, o.Border.Right, dest.X, dest.Width, scale);
    SliceAxis v = Slice(source.Y, source.Height, o.Border.Top, o.Border.Bottom, dest.Y, dest.Height, scale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !o.FillCenter) continue;
            Rect from { h.Source[column], v.Source[row], h.Source[column + 1] - h.Source[column],
                v.Source[row + 1] - v.Source[row] };
            Rect to { h.Dest[column], v.Dest[row], h.Dest[column + 1] - h.Dest[column], v.Dest[row + 1] - v.Dest[row] };
            DrawPatch(cr, image.Surface(), from, to, alpha, true);
        }
    }
}

double StartAngle(FillOrigin origin)
{
    switch (origin) {
    case FillOrigin::Top:
        return -M_PI / 2;
    case FillOrigin::Right:
        return 0;
    case FillOrigin::Bottom:
        return M_PI / 2;
    case FillOrigin::Left:
        break;
    }
    return M_PI;
}

// Clips to the shown part of a filled image; false when nothing shows.
bool ClipToFill(cairo_t* cr, const Rect& r, const ImageDrawOptions& o)
{
    float amount = std::isfinite(o.FillAmount) ? std::clamp(o.FillAmount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0) return false;
    if (amount >= 1) return true;
    cairo_new_path(cr);
    switch (o.Method) {
    case FillMethod::Horizontal: {
        float w = r.Width * amount;
        cairo_rectangle(cr, o.Origin == FillOrigin::Right ? r.Right() - w : r.X, r.Y, w, r.Height);
        break;
    }
    case FillMethod::Vertical: {
        float h = r.Height * amount;
        cairo_rectangle(cr, r.X, o.Origin == FillOrigin::Top ? r.Y : r.Bottom() - h, r.Width, h);
        break;
    }
    case FillMethod::Radial360: {
        // Y grows downwards, so growing angles turn clockwise on screen.
        Point c = r.Center();
        double radius = std::hypot(r.Width, r.Height);
        double start = StartAngle(o.Origin), sweep = 2 * M_PI * amount;
        cairo_move_to(cr, c.X, c.Y);
        if (o.Direction == FillDirection::Clockwise)
            cairo_arc(cr, c.X, c.Y, radius, start, start + sweep);
        else
            cairo_arc_negative(cr, c.X, c.Y, radius, start, start - sweep);
        cairo_close_path(cr);
        break;
    }
    }
    cairo_clip(cr);
    return true;
}

// Draws the image as the options' type says, with plain `alpha` and no tint.
void PaintImage(
    cairo_t* cr, const Image& image, const Rect& source, const Rect& dest, const ImageDrawOptions& o, double alpha)
{
    if (o.Type == ImageType::Sliced) return DrawSliced(cr, image, source, dest, o, alpha);
    Rect shown = o.PreserveAspect ? FitInside({ source.Width, source.Height }, dest) : dest;
    if (o.Type == ImageType::Simple) return DrawPatch(cr, image.Surface(), source, shown, alpha, false);
    cairo_save(cr);
    if (ClipToFill(cr, shown, o)) DrawPatch(cr, image.Surface(), source, shown, alpha, false);
    cairo_restore(cr);
}

// image = image x tint, channel by channel; both layers are premultiplied, so the product is too.
void Multiply(Offscreen& image, Offscreen& tint)
{
    image.Finish();
    tint.Finish();
    unsigned char* a = cairo_image_surface_get_data(image.Surface());
    const unsigned char* b = cairo_image_surface_get_data(tint.Surface());
    int strideA = cairo_image_surface_get_stride(image.Surface()),
        strideB = cairo_image_surface_get_stride(tint.Surface());
    int width = image.Box().Width;
    for (int y = 0; y < image.Box().Height; ++y) {
        unsigned char* rowA = a + std::ptrdiff_t(y) * strideA;
        const unsigned char* rowB = b + std::ptrdiff_t(y) * strideB;
        for (int i = 0; i < width * 4; ++i) rowA[i] = (unsigned(rowA[i]) * rowB[i] + 127) / 255;
    }
}

bool IsWhite(const Engine::Color& c) { return c.r >= 1 && c.g >= 1 && c.b >= 1; }

// --- Kept layers

struct LayerKey {
    std::uint64_t Content { 0 };
    Rect Source {};
    Rect Size {}; // only Width and Height count; X and Y hold the place within a device pixel
    double Xx { 0 }, Yx { 0 }, Xy { 0 }, Yy { 0 };
    ImageType Type { ImageType::Simple };
    bool PreserveAspect { false };
    Insets Border {};
    float BorderScale { 1 };
    bool FillCenter { true };
    Engine::Color Tint {};
    bool operator==(const LayerKey&) const = default;
    // The same picture but perhaps in another tint or at another place within a pixel.
    bool SameDrawing(const LayerKey& other) const
    {
        return Content == other.Content && Source == other.Source && Size.Width == other.Size.Width &&
            Size.Height == other.Size.Height && Xx == other.Xx && Yx == other.Yx && Xy == other.Xy &&
            Yy == other.Yy && Type == other.Type && PreserveAspect == other.PreserveAspect &&
            Border == other.Border && BorderScale == other.BorderScale && FillCenter == other.FillCenter;
    }
};

struct KeptLayer {
    LayerKey Key;
    std::uint64_t Picture { 0 }; // the painter that made it
    cairo_surface_t* Surface { nullptr };
    // Where the layer's top-left pixel lies from the whole-pixel origin of the destination.
    int OffsetX { 0 }, OffsetY { 0 };
    std::size_t Bytes { 0 };
};

class LayerCache {
public:
    static constexpr std::size_t Budget = 48u << 20;
    static constexpr std::size_t LargestLayer = 12u << 20;

    ~LayerCache()
    {
        for (auto& layer : layers) cairo_surface_destroy(layer.Surface);
    }

    const KeptLayer* Find(const LayerKey& key)
    {
        for (auto it = layers.begin(); it != layers.end(); ++it) {
            if (!(it->Key == key)) continue;
            layers.splice(layers.begin(), layers, it);
            return &layers.front();
        }
        return nullptr;
    }

    // Whether a layer just made with this key (missing from the kept ones) for `picture` is worth keeping:
    // yes when it was made lately and not kept, or when no earlier picture made one like it (a still
    // drawing); otherwise it is noted.
    bool Admits(const LayerKey& key, std::uint64_t picture)
    {
        auto same = [&](const Made& made) { return made.Key == key; };
        if (auto found = std::find_if(seen.begin(), seen.end(), same); found != seen.end()) {
            seen.erase(found);
            return true;
        }
        auto like = [&](const auto& other) { return other.Picture != picture && other.Key.SameDrawing(key); };
        if (std::none_of(seen.begin(), seen.end(), like) && std::none_of(layers.begin(), layers.end(), like))
            return true;
        if (seen.size() >= SeenKeys) seen.pop_back();
        seen.push_front({ key, picture });
        return false;
    }

    const KeptLayer& Add(KeptLayer layer)
    {
        bytes += layer.Bytes;
        layers.push_front(layer);
        while (bytes > Budget && layers.size() > 1) {
            bytes -= layers.back().Bytes;
            cairo_surface_destroy(layers.back().Surface);
            layers.pop_back();
        }
        return layers.front();
    }

private:
    // How many keys of layers made and not kept are remembered.
    static constexpr std::size_t SeenKeys = 1024;
    struct Made {
        LayerKey Key;
        std::uint64_t Picture { 0 };
    };

    std::list<KeptLayer> layers;
    std::deque<Made> seen;
    std::size_t bytes { 0 };
};

LayerCache& Layers()
{
    static LayerCache cache;
    return cache;
}

} // namespace

void Painter::DrawImage(const Image& image, const Rect& dest, const ImageDrawOptions& options)
{
    if (image.IsEmpty() || dest.IsEmpty() || !(options.Alpha > 0) || options.Tint.IsInvisible()) return;
    Rect source = SourceRect(image, options.Source);
    if (source.IsEmpty()) return;
    double alpha = std::min(1.0f, options.Alpha);
    image.Flush();
    std::optional<Engine::Color> solid = options.Tint.SolidColor();
    bool white = solid && IsWhite(*solid);
    bool keep = solid && (options.Type == ImageType::Sliced || (options.Type == ImageType::Simple && !white));
    if (!keep) {
        if (white) return PaintImage(cr, image, source, dest, options, alpha * std::min(1.0f, solid->a));
        Detail::DeviceBox box = Detail::DeviceBounds(cr, dest, 1);
        Offscreen layer(cr, box, CAIRO_FORMAT_ARGB32);
        Offscreen tint(cr, box, CAIRO_FORMAT_ARGB32);
        if (!layer.IsValid() || !tint.IsValid()) return;
        PaintImage(layer.Context(), image, source, dest, options, 1);
        double bleed = 1 / Detail::DeviceScale(cr);
        cairo_pattern_t* pattern = Detail::CreatePattern(options.Tint, dest, float(bleed));
        if (!pattern) return;
        cairo_set_source(tint.Context(), pattern);
        cairo_paint(tint.Context());
        cairo_pattern_destroy(pattern);
        Multiply(layer, tint);
        layer.PaintOnto(cr, alpha);
        return;
    }

    // A kept layer: the whole drawing at alpha 1, found or made, then painted with the alpha.
    double ox = dest.X, oy = dest.Y;
    cairo_user_to_device(cr, &ox, &oy);
    if (!std::isfinite(ox) || !std::isfinite(oy) || std::fabs(ox) > 1e7 || std::fabs(oy) > 1e7) return;
    double wholeX = std::floor(ox), wholeY = std::floor(oy);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    Engine::Color tintColor = white ? Engine::Color { 1, 1, 1, std::min(1.0f, solid->a) } : *solid;
    LayerKey key { image.ContentId(), source, { float(ox - wholeX), float(oy - wholeY), dest.Width, dest.Height },
        matrix.xx, matrix.yx, matrix.xy, matrix.yy, options.Type, options.PreserveAspect, options.Border,
        options.BorderScale, options.FillCenter, tintColor };
    const KeptLayer* kept = Layers().Find(key);
    if (!kept) {
        Detail::DeviceBox box = Detail::CoveredPixels(cr, dest);
        std::size_t bytes = std::size_t(std::max(0, box.Width)) * std::size_t(std::max(0, box.Height)) * 4;
        if (box.IsEmpty()) return;
        Offscreen layer(cr, box, CAIRO_FORMAT_ARGB32);
        if (!layer.IsValid()) return;
        if (white) {
            PaintImage(layer.Context(), image, source, dest, options, tintColor.a);
        } else {
            Offscreen tint(cr, box, CAIRO_FORMAT_ARGB32);
            if (!tint.IsValid()) return;
            PaintImage(layer.Context(), image, source, dest, options, 1);
            Detail::SetSourceColor(tint.Context(), tintColor);
            cairo_paint(tint.Context());
            Multiply(layer, tint);
        }
        if (bytes > LayerCache::LargestLayer || !Layers().Admits(key, picture)) return layer.PaintOnto(cr, alpha);
        layer.Finish();
        cairo_surface_mark_dirty(layer.Surface());
        KeptLayer made { key, picture, cairo_surface_reference(layer.Surface()), box.X - int(wholeX),
            box.Y - int(wholeY), bytes };
        kept = &Layers().Add(made);
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, kept->Surface, wholeX + kept->OffsetX, wholeY + kept->OffsetY);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

} // namespace Platform::Render
