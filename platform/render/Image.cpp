/*
 * Holds an image as a cairo ARGB32 surface with premultiplied alpha and converts to and from
 * straight colours at its edges. Direct pixel access follows a fixed order: flush so that cairo's
 * pending drawing reaches memory, read or write the rows, and after writing mark the surface
 * dirty. Marking it also gives the image a new content id from a counter shared by all images. An
 * image whose size is refused or whose allocation fails has no surface, reports a size of 0 and is
 * passed over by the pixel methods.
 */
#include "platform/render/Image.h"

#include "platform/engine/FileUtil.h"
#include "platform/render/ImageCodec.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace Platform::Render {

namespace {

std::uint8_t Premultiply(std::uint8_t channel, std::uint8_t alpha)
{
    // Adding 127 rounds the division to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    return std::uint8_t((unsigned(channel) * alpha + 127) / 255);
}

std::uint8_t Unpremultiply(std::uint8_t channel, std::uint8_t alpha)
{
    // A fully transparent pixel keeps no colour, so it reads back as black.
    if (alpha == 0) return 0;
    // Rounding makes the round trip inexact: 200 stored at alpha 128 is 100, which reads back as
    // 25564 / 128 = 199. The cap below matters for a channel larger than its alpha, which would
    // otherwise wrap around.
    unsigned value = (unsigned(channel) * 255 + alpha / 2) / alpha;
    return std::uint8_t(value > 255 ? 255 : value);
}

std::uint32_t* Row(cairo_surface_t* surface, int y)
{
    // The stride is in bytes and may exceed four times the width, so the row offset is added
    // before the cast to words.
    return reinterpret_cast<std::uint32_t*>(
        cairo_image_surface_get_data(surface) + std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

} // namespace

std::uint32_t PremultipliedWord(Color32 c)
{
    // cairo's layout is one native-endian word with alpha in the top byte, then red, green and
    // blue. Red at alpha 128 becomes 0x80800000.
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(Premultiply(c.r, c.a)) << 16) |
        (std::uint32_t(Premultiply(c.g, c.a)) << 8) | Premultiply(c.b, c.a);
}

Color32 StraightColor(std::uint32_t word)
{
    auto a = std::uint8_t(word >> 24);
    return { Unpremultiply(std::uint8_t(word >> 16), a), Unpremultiply(std::uint8_t(word >> 8), a),
        Unpremultiply(std::uint8_t(word), a), a };
}

std::uint64_t Image::NextContentId()
{
    static std::uint64_t last = 0;
    // The count goes up before it is returned, so the first id is 1.
    return ++last;
}

void Image::SurfaceDeleter::operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }

Image::Image(cairo_surface_t* owned)
    : surface(owned)
{
}

Image::Image(int width, int height)
{
    // A refused size leaves the surface null, which callers see as an empty image.
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return;
    cairo_surface_t* created = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(created) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo still returns a surface object that carries the error, so it is
        // released here and not kept.
        cairo_surface_destroy(created);
        return;
    }
    surface.reset(created); // cairo clears new image surfaces to transparent black
}

Image Image::FromRgba(int width, int height, std::span<const std::uint8_t> rgba)
{
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide) return {};
    // The factors are widened before multiplying so that the product is not computed in int. Too
    // few bytes give an empty image, and extra ones are ignored.
    if (rgba.size() < std::size_t(width) * std::size_t(height) * 4) return {};
    Image image(width, height);
    if (image.IsEmpty()) return image;
    const std::uint8_t* source = rgba.data();
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = Row(image.Surface(), y);
        for (int x = 0; x < width; ++x, source += 4)
            row[x] = PremultipliedWord({ source[0], source[1], source[2], source[3] });
    }
    image.MarkDirty();
    return image;
}

RenderResult<Image> Image::LoadPng(const std::string& path)
{
    auto bytes = Engine::ReadFile(path);
    if (!bytes) return RenderError { "Png: cannot read " + path };
    return DecodePng({ reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size() });
}

RenderResult<Image> Image::LoadPngFromMemory(std::span<const std::uint8_t> bytes) { return DecodePng(bytes); }

RenderResult<Image> Image::LoadJpeg(const std::string& path)
{
    auto bytes = Engine::ReadFile(path);
    if (!bytes) return RenderError { "Jpeg: cannot read " + path };
    return DecodeJpeg({ reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size() });
}

int Image::Width() const { return surface ? cairo_image_surface_get_width(surface.get()) : 0; }
int Image::Height() const { return surface ? cairo_image_surface_get_height(surface.get()) : 0; }

Color32 Image::PixelAt(int x, int y) const
{
    // Also covers an empty image, whose width and height are 0, so the row access below has a
    // surface.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return {};
    Flush();
    return StraightColor(Row(surface.get(), y)[x]);
}

void Image::SetPixel(int x, int y, Color32 color)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    Flush();
    Row(surface.get(), y)[x] = PremultipliedWord(color);
    // Each call issues a new content id, even when the pixel already had this colour.
    MarkDirty();
}

void Image::Clear(Engine::Color color)
{
    if (IsEmpty()) return;
    Flush();
    // The colour is converted once and the word repeated. The fill stops at the width and leaves
    // any padding at the end of a row alone.
    std::uint32_t word = PremultipliedWord(color.ToColor32());
    for (int y = 0; y < Height(); ++y) {
        std::uint32_t* row = Row(surface.get(), y);
        std::fill(row, row + Width(), word);
    }
    MarkDirty();
}

std::vector<std::uint8_t> Image::ToRgba() const
{
    // The output is packed without row padding, which is why `target` runs on across rows while
    // each source row is looked up by the stride.
    std::vector<std::uint8_t> out(std::size_t(Width()) * std::size_t(Height()) * 4);
    if (IsEmpty()) return out;
    Flush();
    std::uint8_t* target = out.data();
    for (int y = 0; y < Height(); ++y) {
        const std::uint32_t* row = Row(surface.get(), y);
        for (int x = 0; x < Width(); ++x, target += 4) {
            Color32 c = StraightColor(row[x]);
            target[0] = c.r;
            target[1] = c.g;
            target[2] = c.b;
            target[3] = c.a;
        }
    }
    return out;
}

std::vector<std::uint8_t> Image::ToRgb(Engine::Color background) const
{
    std::vector<std::uint8_t> out(std::size_t(Width()) * std::size_t(Height()) * 3);
    if (IsEmpty()) return out;
    Flush();
    // Premultiplied pixels composite with one multiply-add: result = pixel + background * (1 - alpha).
    Color32 back = background.ToColor32();
    std::uint8_t* target = out.data();
    for (int y = 0; y < Height(); ++y) {
        const std::uint32_t* row = Row(surface.get(), y);
        for (int x = 0; x < Width(); ++x, target += 3) {
            std::uint32_t w = row[x];
            // White at alpha 128 over a white background gives 128 + 127 = 255. The sum stays
            // within a byte as long as no channel exceeds its alpha, as premultiplied pixels
            // guarantee.
            unsigned rest = 255 - (w >> 24);
            target[0] = std::uint8_t(((w >> 16) & 0xFF) + (back.r * rest + 127) / 255);
            target[1] = std::uint8_t(((w >> 8) & 0xFF) + (back.g * rest + 127) / 255);
            target[2] = std::uint8_t((w & 0xFF) + (back.b * rest + 127) / 255);
        }
    }
    return out;
}

Image Image::Clone() const
{
    Image copy(Width(), Height());
    if (copy.IsEmpty()) return copy;
    Flush();
    for (int y = 0; y < Height(); ++y)
        std::memcpy(Row(copy.Surface(), y), Row(surface.get(), y), std::size_t(Width()) * 4);
    // Gives the copy a content id of its own, different from the source's.
    copy.MarkDirty();
    return copy;
}

Image Image::Scaled(int width, int height) const
{
    Image scaled(width, height);
    // An empty source yields a transparent image of the requested size, and also keeps the
    // divisions below from dividing by zero.
    if (scaled.IsEmpty() || IsEmpty()) return scaled;
    cairo_t* cr = cairo_create(scaled.Surface());
    cairo_scale(cr, double(width) / Width(), double(height) / Height());
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // Pad the edges so the border pixels are not blended with transparency outside the image.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Bilinear when growing (GOOD would show blocks), a box filter when shrinking.
    bool grows = width >= Width() && height >= Height();
    // Both sides must keep or gain size to count as growing: 10 by 10 to 20 by 5 takes the
    // shrinking filter.
    cairo_pattern_set_filter(cairo_get_source(cr), grows ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD);
    // Replaces the target pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    scaled.Flush();
    return scaled;
}

Image Image::Flattened(Engine::Color background) const
{
    // ToRgb does the blending. The result is opaque, so its channels can be stored below as they
    // are: at alpha 255, premultiplied and straight values are equal.
    std::vector<std::uint8_t> rgb = ToRgb(background);
    Image flat(Width(), Height());
    if (flat.IsEmpty()) return flat;
    const std::uint8_t* source = rgb.data();
    for (int y = 0; y < Height(); ++y) {
        std::uint32_t* row = Row(flat.Surface(), y);
        for (int x = 0; x < Width(); ++x, source += 3)
            row[x] = 0xFF000000u | (std::uint32_t(source[0]) << 16) | (std::uint32_t(source[1]) << 8) | source[2];
    }
    flat.MarkDirty();
    return flat;
}

const std::uint8_t* Image::Data() const
{
    if (!surface) return nullptr;
    Flush();
    return cairo_image_surface_get_data(surface.get());
}

std::uint8_t* Image::MutableData()
{
    if (!surface) return nullptr;
    // The id changes when the pointer is handed out, before the caller has written anything.
    // Writes made through it later do not change the id by themselves.
    contentId = NextContentId();
    Flush();
    return cairo_image_surface_get_data(surface.get());
}

int Image::Stride() const { return surface ? cairo_image_surface_get_stride(surface.get()) : 0; }

void Image::Flush() const
{
    // Completes cairo's pending drawing so that the memory holds the current pixels; the picture
    // itself does not change, hence const.
    if (surface) cairo_surface_flush(surface.get());
}

void Image::MarkDirty()
{
    // Goes after the pixel writes: the id tells this state from earlier ones, and cairo discards
    // what it cached of the old pixels.
    contentId = NextContentId();
    if (surface) cairo_surface_mark_dirty(surface.get());
}

} // namespace Platform::Render
