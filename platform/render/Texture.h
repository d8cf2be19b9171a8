#pragma once

// The pictures a snapshot works with, shaped like the engine's: a render texture the snapshot camera draws
// into (with the one active render target of the process), and a texture read back from it in one of three
// formats, which the caller owns and can encode as PNG or JPEG. SystemInfo says how large a texture the
// device allows.
//
// Formats: RGB24 keeps no alpha (the picture composited over black, as reading colour without alpha gives);
// RGBA32 and RGBAFloat keep it. All three store 8 bits per channel here, so RGBAFloat differs from RGBA32 only
// by its name.

#include "platform/render/Image.h"
#include "platform/render/RenderResult.h"

#include <cstdint>
#include <vector>

namespace Platform::Render {

enum class TextureFormat { RGB24, RGBA32, RGBAFloat };

class SystemInfo {
public:
    // The largest side of a texture, in pixels (16384 unless a test or device setting says otherwise;
    // never above Render::Image::MaxSide). Engine::Reset restores the default.
    static int maxTextureSize();
    static void SetMaxTextureSize(int pixels);
};

class RenderTexture {
public:
    // Sides below 1 give an empty texture.
    RenderTexture(int width, int height, int depth);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture();

    int width() const { return pixels.Width(); }
    int height() const { return pixels.Height(); }
    int depth() const { return depthBits; }
    Image& image() { return pixels; }
    const Image& image() const { return pixels; }

    // The render target reads go to; null when none. A texture that is destroyed stops being active.
    static RenderTexture* active();
    static void SetActive(RenderTexture* texture);

private:
    Image pixels;
    int depthBits { 0 };
};

class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format, bool mipChain);

    int width() const { return widthValue; }
    int height() const { return heightValue; }
    TextureFormat format() const { return formatValue; }
    bool mipChain() const { return mipmaps; }

    // Copies the active render target (its top-left part of the texture's size) into the texture; nothing
    // happens without an active target. The pixels take the texture's format at Apply.
    void ReadPixels();
    void Apply();

    // The pixel at (x, y), counted from the top-left, as straight RGBA (alpha 255 for RGB24).
    Engine::Color32 GetPixel(int x, int y) const { return pixels.PixelAt(x, y); }
    const Image& image() const { return pixels; }

    RenderResult<std::vector<std::uint8_t>> EncodeToPNG() const;
    RenderResult<std::vector<std::uint8_t>> EncodeToJPG(int quality = 75) const;

private:
    int widthValue;
    int heightValue;
    TextureFormat formatValue;
    bool mipmaps;
    Image pixels;
};

} // namespace Platform::Render
