/*
 * Holds the pictures a snapshot works with: a render texture to draw into and a texture that
 * copies its pixels and encodes them. The active render texture and the size limit are state
 * shared by the whole program. ReadPixels copies from whichever render texture is active, so
 * SetActive and the drawing have to come first and Apply after it.
 */
#include "common/ui/snapshot/Texture.h"

#include "platform/engine/Engine.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Painter.h"

#include <algorithm>

namespace Common::TextureSnapshot {

namespace {

constexpr int DefaultMaxTextureSize = 16384;

struct TextureState {
    int maxTextureSize { DefaultMaxTextureSize };
    RenderTexture* active { nullptr };
};

TextureState& T()
{
    static TextureState state;
    // As a static, the hook is registered once, on first use; an engine reset then restores the
    // default limit and forgets the active texture.
    static const int hook = Platform::Engine::Engine::OnReset([] {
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
    T().maxTextureSize = std::clamp(pixels, 1, Platform::Render::Image::MaxSide);
}

RenderTexture::RenderTexture(int width, int height, int depth)
    : pixels(width, height)
    , depthBits(depth)
{
}

RenderTexture::~RenderTexture()
{
    // Otherwise the shared pointer would still point at a destroyed texture.
    if (T().active == this) T().active = nullptr;
}

RenderTexture* RenderTexture::active() { return T().active; }

void RenderTexture::SetActive(RenderTexture* texture) { T().active = texture; }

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
    const Platform::Render::Image& from = source->image();
    if (from.Width() == widthValue && from.Height() == heightValue) {
        pixels = from.Clone();
        return;
    }
    // With differing sizes the source is drawn at its own size, not scaled to fit; parts it
    // doesn't cover stay clear.
    pixels.Clear();
    Platform::Render::Painter painter(pixels);
    painter.DrawImage(from, Platform::Render::Rect { 0, 0, float(from.Width()), float(from.Height()) });
}

void Texture2D::Apply()
{
    // RGB24 has no alpha, so transparent pixels are blended onto black; the other formats keep
    // their alpha.
    if (formatValue == TextureFormat::RGB24) pixels = pixels.Flattened(Platform::Engine::Color::black);
}

Platform::Render::RenderResult<std::vector<std::uint8_t>> Texture2D::EncodeToPNG() const
{
    return Platform::Render::EncodePng(pixels);
}

Platform::Render::RenderResult<std::vector<std::uint8_t>> Texture2D::EncodeToJPG(int quality) const
{
    return Platform::Render::EncodeJpeg(pixels, quality);
}

} // namespace Common::TextureSnapshot
