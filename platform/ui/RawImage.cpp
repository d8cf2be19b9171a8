/*
 * Draws a picture, or the part of it that uvRect selects, over the graphic's rectangle in its
 * tint. Without a picture, or with an empty one, the rectangle is filled with the plain tint. The
 * setters mark the vertices dirty so that a change is shown.
 */
#include "platform/ui/RawImage.h"

#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

void RawImage::SetTexture(std::shared_ptr<const Render::Image> value)
{
    textureValue = std::move(value);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect value)
{
    if (value == uv) return;
    uv = value;
    SetVerticesDirty();
}

void RawImage::SetNativeSize()
{
    if (!textureValue || !rectTransform()) return;
    auto* rect = rectTransform();
    // Equal anchors make sizeDelta the whole size. A picture 200 wide with a uv width of 0.5
    // becomes 100 units wide.
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({ float(textureValue->Width()) * uv.width, float(textureValue->Height()) * uv.height });
}

void RawImage::Draw(DrawContext& context) const
{
    if (!textureValue || textureValue->IsEmpty()) {
        context.painter.FillRect(context.rect, context.tint);
        return;
    }
    float w = float(textureValue->Width()), h = float(textureValue->Height());
    Render::ImageDrawOptions options;
    options.Tint = context.tint;
    // uvRect counts from the bottom; picture rows count from the top.
    options.Source = Render::Rect { uv.x * w, (1 - uv.yMax()) * h, uv.width * w, uv.height * h };
    context.painter.DrawImage(*textureValue, context.rect, options);
}

} // namespace Platform::UI
