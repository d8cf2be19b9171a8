#pragma once

#include "platform/render/Image.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/forward.h"

#include <memory>

namespace Platform::UI {

// A picture made at run time (a team logo downloaded by the app) drawn in a rectangle. uvRect picks the part
// of the picture shown, in fractions of its size from its bottom-left corner.
class RawImage final : public Engine::Clonable<RawImage, Graphic> {
public:
    const std::shared_ptr<const Render::Image>& texture() const { return textureValue; }
    void SetTexture(std::shared_ptr<const Render::Image> value);
    Rect uvRect() const { return uv; }
    void SetUvRect(Rect value);
    void SetNativeSize();

    void Draw(DrawContext& context) const override;

private:
    std::shared_ptr<const Render::Image> textureValue;
    Rect uv { 0, 0, 1, 1 };
};

} // namespace Platform::UI
