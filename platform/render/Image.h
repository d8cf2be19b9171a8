#pragma once

// A picture in memory that the painter draws into and draws from.
//
// Storage: a cairo image surface in ARGB32, that is one 32-bit word per pixel in native byte order holding
// alpha, red, green and blue, with the colour channels PREMULTIPLIED by alpha (what cairo draws with). On a
// little-endian machine the bytes of a row read B, G, R, A, which is SDL_PIXELFORMAT_ARGB8888, so a window
// host can upload `Data()` as it is. Every other accessor speaks STRAIGHT (not premultiplied) RGBA bytes,
// `Color32`, so tests and encoders never see premultiplication. Converting a half-transparent pixel to
// straight colour rounds, so such pixels can change by one step in a round trip; opaque pixels never change.
//
// An Image owns its pixels and is move-only; `Clone` copies them. A default or moved-from Image is empty
// (0 x 0): drawing into it does nothing and drawing it draws nothing. Sides are limited to `MaxSide` pixels,
// which keeps a hostile file from asking for gigabytes.

#include "platform/engine/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderResult.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Platform::Render {

using Color = Platform::Engine::Color;
using Color32 = Platform::Engine::Color32;

class Image {
public:
    static constexpr int MaxSide = 16384;

    // --- Making images
    Image() = default;
    // A fully transparent image. Sides of 0 or less, or above MaxSide, give an empty image.
    Image(int width, int height);
    // An image from straight RGBA bytes, `width * 4` bytes per row; an empty image when `rgba` is too short.
    static Image FromRgba(int width, int height, std::span<const std::uint8_t> rgba);

    // PNG from a file or from memory (any bit depth, palette or grey; converted to 8-bit RGBA).
    static RenderResult<Image> LoadPng(const std::string& path);
    static RenderResult<Image> LoadPngFromMemory(std::span<const std::uint8_t> bytes);
    // JPEG from a file; the result is opaque.
    static RenderResult<Image> LoadJpeg(const std::string& path);
    // An SVG drawing (the project's own vector icons) rendered at `width` x `height` pixels. When both are 0 the
    // drawing's own size is used; when one is 0 it follows from the other and the drawing's aspect ratio.
    // The drawing is fitted inside the size as its preserveAspectRatio says (centred by default). A file may
    // only refer to resources beside it; from memory, it can refer to none.
    static RenderResult<Image> LoadSvg(const std::string& path, int width = 0, int height = 0);
    static RenderResult<Image> LoadSvgFromMemory(std::span<const std::uint8_t> bytes, int width = 0, int height = 0);

    Image(Image&& other) noexcept = default;
    Image& operator=(Image&& other) noexcept = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() = default;

    // --- Size
    int Width() const;
    int Height() const;
    bool IsEmpty() const { return Width() == 0 || Height() == 0; }
    Size GetSize() const { return { float(Width()), float(Height()) }; }

    // --- Pixels (straight RGBA)
    // The pixel at (x, y); transparent black outside the image.
    Color32 PixelAt(int x, int y) const;
    // Writes one pixel; outside the image nothing happens.
    void SetPixel(int x, int y, Color32 color);
    // Every pixel set to `color` (transparent black by default).
    void Clear(Engine::Color color = Engine::Color::clear);
    // All pixels as straight RGBA bytes, row after row without padding.
    std::vector<std::uint8_t> ToRgba() const;
    // All pixels composited over `background` (its alpha ignored) as RGB bytes, row after row; this is what
    // formats without alpha store.
    std::vector<std::uint8_t> ToRgb(Engine::Color background) const;

    // --- Derived images
    Image Clone() const;
    // The image resampled to `width` x `height` (smooth filtering, also when shrinking).
    Image Scaled(int width, int height) const;
    // An opaque copy: every pixel composited over `background`, whose own alpha is ignored (taken as opaque).
    // This is the picture an RGB texture or a JPEG of the image holds.
    Image Flattened(Engine::Color background) const;

    // --- Raw access for drawing and for window hosts
    // The cairo surface (null for a default or moved-from image). The painter draws through it.
    cairo_surface_t* Surface() const { return surface.get(); }
    // Premultiplied ARGB32 words as described above; null when empty. Call `Flush` before reading after
    // drawing through cairo directly, and `MarkDirty` after writing through this pointer.
    const std::uint8_t* Data() const;
    std::uint8_t* MutableData();
    int Stride() const;
    void Flush() const;
    void MarkDirty();
    // Tells these pixels apart from every other picture's and from their own earlier states: it changes with
    // every change through this class, MutableData, MarkDirty or a Painter drawing into the image. Caches of
    // drawn images key on it.
    std::uint64_t ContentId() const { return contentId; }

private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* surface) const;
    };
    explicit Image(cairo_surface_t* owned);

    static std::uint64_t NextContentId();

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    std::uint64_t contentId { NextContentId() };
};

// Straight <-> premultiplied ARGB32 words, shared by the codecs and the pixel accessors.
std::uint32_t PremultipliedWord(Color32 color);
Color32 StraightColor(std::uint32_t premultiplied);

} // namespace Platform::Render
