/*
 * Keeps one process-wide state, the texture size limit and the active render target, reached
 * through T. A picture moves from the active target into a Texture2D by ReadPixels, takes its
 * format in Apply, and is then encoded from those same pixels. Encoding does not call Apply, so
 * that order is the caller's to keep.
 */
#include "platform/render/Texture.h"

#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"

#include <algorithm>

namespace Platform::Render {

namespace {

constexpr int DefaultMaxTextureSize = 16384;

struct TextureState {
    int maxTextureSize { DefaultMaxTextureSize };
    RenderTexture* active { nullptr };
};

TextureState& T()
{
    static TextureState state;
    // A function static, so the reset handler is registered once, on first use of the state.
    static const int hook = Engine::Engine::OnReset([] {
        state.maxTextureSize = DefaultMaxTextureSize;
        state.active = nullptr;
    });
    (void)hook;
    return state;
}

} // namespace

int SystemInfo::maxTextureSize() { return T().maxTextureSize; }

void SystemInfo::SetMaxTextureSize(int pixels)
{
    T().maxTextureSize = std::clamp(pixels, 1, Image::MaxSide);
}

RenderTexture::RenderTexture(int width, int height, int depth)
    : pixels(width, height)
    , depthBits(depth)
{
}

RenderTexture::~RenderTexture()
{
    if (T().active == this) T().active = nullptr;
}

RenderTexture* RenderTexture::active() { return T().active; }

void RenderTexture::SetActive(RenderTexture* texture) { T().active = texture; }

// The image is built from the clamped sides, so a width of -3 becomes 0 in both.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : widthValue(std::max(width, 0))
    , heightValue(std::max(height, 0))
    , formatValue(format)
    , mipmaps(mipChain)
    , pixels(widthValue, heightValue)
{
}

void Texture2D::ReadPixels()
{
    RenderTexture* source = RenderTexture::active();
    if (!source || pixels.IsEmpty()) return;
    const Image& from = source->image();
    if (from.Width() == widthValue && from.Height() == heightValue) {
        pixels = from.Clone();
        return;
    }
    // The source is drawn unscaled at the origin. With a 100x50 source and a 64x64 texture, rows
    // 50 to 63 stay as Clear left them instead of keeping an earlier picture.
    pixels.Clear();
    Painter painter(pixels);
    painter.DrawImage(from, Rect { 0, 0, float(from.Width()), float(from.Height()) });
}

void Texture2D::Apply()
{
    if (formatValue == TextureFormat::RGB24) pixels = pixels.Flattened(Engine::Color::black);
}

RenderResult<std::vector<std::uint8_t>> Texture2D::EncodeToPNG() const
{
    return EncodePng(pixels);
}

RenderResult<std::vector<std::uint8_t>> Texture2D::EncodeToJPG(int quality) const
{
    return EncodeJpeg(pixels, quality);
}

} // namespace Platform::Render
