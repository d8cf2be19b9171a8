/*
 * Draws a sprite, or a tinted rectangle when there is none, into the context's rectangle. Setters
 * ignore an equal value and otherwise go through Changed, which invalidates the mesh and, if
 * needed, the layout. Picture is the step Draw and DrawKey share: it turns the settings into draw
 * options and picks a raster of the sprite to suit the drawn size. Draw paints that result, while
 * DrawKey hashes it.
 */
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform::UI {

// resized is true for the sprite and the pixels-per-unit multiplier, the two values the preferred
// size is derived from.
void Image::Changed(bool resized)
{
    SetVerticesDirty();
    if (resized) SetLayoutDirty();
}

void Image::SetSprite(SpriteRef value)
{
    if (value == spriteValue) return;
    spriteValue = std::move(value);
    Changed(true);
}

void Image::SetSprite(std::string_view name) { SetSprite(name.empty() ? nullptr : Sprites::Get(name)); }

void Image::SetType(Type value)
{
    if (value == typeValue) return;
    typeValue = value;
    Changed(false);
}

void Image::SetPreserveAspect(bool value)
{
    if (value == preserve) return;
    preserve = value;
    Changed(false);
}

void Image::SetFillCenter(bool value)
{
    if (value == center) return;
    center = value;
    Changed(false);
}

void Image::SetFillMethod(FillMethod value)
{
    if (value == method) return;
    method = value;
    Changed(false);
}

void Image::SetFillOrigin(Origin value)
{
    if (value == origin) return;
    origin = value;
    Changed(false);
}

void Image::SetFillAmount(float value)
{
    // NaN would pass through the clamp and then never equal the stored amount, so anything not
    // finite counts as 0; 1.5 becomes 1.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (value == amount) return;
    amount = value;
    Changed(false);
}

void Image::SetFillClockwise(bool value)
{
    if (value == clockwise) return;
    clockwise = value;
    Changed(false);
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The multiplier divides sizes and raster scales, so it is kept at 0.01 or more.
    value = std::max(0.01f, std::isfinite(value) ? value : 1.0f);
    if (value == ppuMultiplier) return;
    ppuMultiplier = value;
    Changed(true);
}

void Image::SetNativeSize()
{
    if (!spriteValue || !rectTransform()) return;
    auto* rect = rectTransform();
    // With both anchors at one point the size delta is the whole size: a 200 x 100 sprite with
    // multiplier 2 becomes 100 x 50.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta(spriteValue->size() / ppuMultiplier);
}

float Image::preferredWidth() const { return spriteValue ? spriteValue->size().x / ppuMultiplier : 0; }
float Image::preferredHeight() const { return spriteValue ? spriteValue->size().y / ppuMultiplier : 0; }

void Image::Draw(DrawContext& context) const
{
    if (!spriteValue) {
        if (typeValue == Type::Filled && amount < 1) {
            // A plain filled image still shows only its share, as a progress bar without a sprite.
            Render::Image white(1, 1);
            white.Clear(Engine::Color::white);
            Render::ImageDrawOptions options;
            options.Tint = context.tint;
            options.Type = Type::Filled;
            options.Method = method;
            options.Origin = origin;
            options.FillAmount = amount;
            options.Direction = clockwise ? Render::FillDirection::Clockwise : Render::FillDirection::CounterClockwise;
            context.painter.DrawImage(white, context.rect, options);
            return;
        }
        context.painter.FillRect(context.rect, context.tint);
        return;
    }
    Render::ImageDrawOptions options;
    const Render::Image& picture = Picture(context, options);
    context.painter.DrawImage(picture, context.rect, options);
}

// Dereferences spriteValue, so callers check for a sprite first.
const Render::Image& Image::Picture(const DrawContext& context, Render::ImageDrawOptions& options) const
{
    options.Tint = context.tint;
    options.Type = typeValue;
    options.PreserveAspect = preserve;
    options.FillCenter = center;
    options.Method = method;
    options.Origin = origin;
    options.FillAmount = amount;
    options.Direction = clockwise ? Render::FillDirection::Clockwise : Render::FillDirection::CounterClockwise;
    Vector2 natural = spriteValue->size();
    float scale = 1;
    if (typeValue == Type::Sliced) {
        // Borders keep their size in canvas units, so the raster only needs the device density.
        scale = context.pixelsPerUnit * std::max(context.scale.x, context.scale.y) / ppuMultiplier;
    } else if (natural.x > 0 && natural.y > 0) {
        // The larger ratio gives enough pixels on both axes when the picture is stretched: 100 x
        // 50 drawn at 200 x 200 with 2 pixels per unit gives max(2, 4) * 2 = 8.
        scale = std::max(context.rect.Width / natural.x, context.rect.Height / natural.y) * context.pixelsPerUnit;
    }
    const Render::Image& picture = spriteValue->RasterAtScale(scale);
    if (typeValue == Type::Sliced) {
        // Density is measured from the raster received, not from the scale asked for. A border of
        // 10 on a sprite 50 wide, rastered 100 wide, is 20 raster pixels; with multiplier 1,
        // BorderScale is 1 / 2 and brings it back to 10.
        float density = natural.x > 0 ? float(picture.Width()) / natural.x : 1;
        Render::Insets border = spriteValue->border();
        options.Border = { border.Left * density, border.Top * density, border.Right * density,
            border.Bottom * density };
        options.BorderScale = 1 / (density * ppuMultiplier);
    }
    return picture;
}

namespace {

std::uint64_t Mix(std::uint64_t seed, std::uint64_t value)
{
    // Shifting the seed makes the result depend on the order of the values.
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

std::uint64_t Bits(float value)
{
    std::uint32_t bits = 0;
    // Takes the bit pattern, since converting to an integer would drop the fraction and make 0.25
    // and 0.5 the same.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

std::optional<std::uint64_t> Image::DrawKey(const DrawContext& context) const
{
    // Only sprites with a single tint colour: the key holds everything the picture depends on.
    std::optional<Engine::Color> tint = context.tint.SolidColor();
    // A tint that varies cannot be summed up in four floats, so it gets no key.
    if (!spriteValue || !tint) return std::nullopt;
    Render::ImageDrawOptions options;
    const Render::Image& picture = Picture(context, options);
    std::uint64_t key = Mix(picture.ContentId(), std::uint64_t(typeValue));
    // A setting newly passed on by Picture must be mixed in here too, or different pictures could
    // share a key.
    for (float value : { tint->r, tint->g, tint->b, tint->a, options.Border.Left, options.Border.Top,
             options.Border.Right, options.Border.Bottom, options.BorderScale, amount })
        key = Mix(key, Bits(value));
    for (int value : { int(preserve), int(center), int(method), int(origin), int(clockwise) })
        key = Mix(key, std::uint64_t(value));
    return key;
}

} // namespace Platform::UI
