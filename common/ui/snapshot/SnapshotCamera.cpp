/*
 * Draws the canvas subtree at the target texture's size and replaces its image, or only fills it
 * with the background colour when no canvas is set.
 */
#include "common/ui/snapshot/SnapshotCamera.h"

#include "platform/ui/UIRenderer.h"

namespace Common::TextureSnapshot {

void SnapshotCamera::Render()
{
    if (!targetTexture || targetTexture->image().IsEmpty()) return;
    Platform::UI::RectTransform* view = canvas.Get();
    if (!view) {
        targetTexture->image().Clear(backgroundColor);
        return;
    }
    targetTexture->image() = Platform::UI::UIRenderer::RenderSubtree(
        *view, targetTexture->width(), targetTexture->height(), backgroundColor);
}

} // namespace Common::TextureSnapshot
