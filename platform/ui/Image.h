#pragma once

// A sprite drawn in a rectangle, tinted by the graphic's colour (a white sprite takes the colour exactly).
// Without a sprite the image is a plain rectangle in its colour. Types (render's ImageType):
//   Simple  the sprite stretched over the rectangle, or fitted inside it with preserveAspect;
//   Sliced  nine-slice: the sprite's border keeps its size (divided by pixelsPerUnitMultiplier), the middle
//           stretches; for rounded boxes and pills;
//   Filled  only fillAmount of the sprite shows, growing from fillOrigin (horizontal, vertical, or a
//           radial sweep), for progress bars and timers.
// As a layout element the image asks for its sprite's natural size.

#include "platform/render/Painter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"

#include "platform/ui/forward.h"
#include <string_view>

namespace Platform::UI {

class Image : public Engine::Clonable<Image, Graphic>, public ILayoutElement {
public:
    using Type = Render::ImageType;
    using FillMethod = Render::FillMethod;
    using Origin = Render::FillOrigin;

    // Sprite -------------------------------------------------------------------------------------------------
    const SpriteRef& sprite() const { return spriteValue; }
    void SetSprite(SpriteRef value);
    // Looks the sprite up by name (Sprites::Get); an unknown name leaves no sprite.
    void SetSprite(std::string_view name);

    // Drawing settings --------------------------------------------------------------------------------------
    Type type() const { return typeValue; }
    void SetType(Type value);
    bool preserveAspect() const { return preserve; }
    void SetPreserveAspect(bool value);
    bool fillCenter() const { return center; }
    void SetFillCenter(bool value);
    FillMethod fillMethod() const { return method; }
    void SetFillMethod(FillMethod value);
    Origin fillOrigin() const { return origin; }
    void SetFillOrigin(Origin value);
    float fillAmount() const { return amount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);
    bool fillClockwise() const { return clockwise; }
    void SetFillClockwise(bool value);
    float pixelsPerUnitMultiplier() const { return ppuMultiplier; }
    // Larger values make a sliced border thinner; at least 0.01.
    void SetPixelsPerUnitMultiplier(float value);

    // Sizes the rectangle to the sprite's natural size.
    void SetNativeSize();

    // ILayoutElement
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    void Draw(DrawContext& context) const override;
    std::optional<std::uint64_t> DrawKey(const DrawContext& context) const override;

private:
    void Changed(bool resized);
    // What Draw paints: the sprite's picture at the context's density, with the options for it.
    const Render::Image& Picture(const DrawContext& context, Render::ImageDrawOptions& options) const;

    SpriteRef spriteValue;
    Type typeValue { Type::Simple };
    bool preserve { false };
    bool center { true };
    FillMethod method { FillMethod::Horizontal };
    Origin origin { Origin::Left };
    float amount { 1 };
    bool clockwise { true };
    float ppuMultiplier { 1 };
};

} // namespace Platform::UI
