#pragma once

// Draws the UI with render's Painter.
//
// RenderScreen draws every canvas (CanvasesInDrawOrder: lowest sorting order first) into one picture of the
// screen's pixel size (Engine::Screen), each canvas scaled by its scale factor. A subtree is drawn parent
// first, children in sibling order, so later siblings cover earlier ones; canvas groups multiply their alpha
// into everything below them, RectMask2D / SoftMask / Mask clip the children, Shadow and Outline draw beneath
// their graphic, and vertex colours (a gradient effect) tint the graphic.
//
// Nothing is drawn when nothing changed: NeedsRedraw tells whether any graphic, rectangle, canvas group,
// layout or the object tree changed since the last RenderScreen, and RenderScreen returns the previous picture
// as it is when not. Pending layouts run first, so the picture always shows a laid-out tree.
//
// A frame in which only a scroll view's content moved (the one change: a rectangle's anchored position, under
// a hard-edged RectMask2D, by whole device pixels) moves the pixels inside the mask's clip and draws only the
// band that came into view, when nothing is drawn over the clip and what lies beneath it is one colour. The
// picture is the same as a full drawing's; any other frame is drawn whole.
//
// RenderSubtree draws one subtree off-screen so that its rectangle fills an image of the given size (a
// ticket card's texture): the canvas groups and masks above the subtree are ignored, those inside it apply,
// and nested canvases inside it are drawn in place.
//
// The picture lives until the next RenderScreen or Engine::Reset. Main thread only.

#include "platform/engine/Color.h"
#include "platform/render/Image.h"
#include "platform/ui/forward.h"

#include <cstdint>

namespace Platform::UI {

class UIRenderer {
public:
    // Whether the next RenderScreen would draw.
    static bool NeedsRedraw();
    // Forces the next RenderScreen to draw (a host's window was exposed).
    static void Invalidate();
    // The screen's picture, drawn now when something changed (or the screen size did).
    static const Render::Image& RenderScreen();
    // Draws when something changed; returns whether it drew.
    static bool RenderIfNeeded();
    // The picture of the last RenderScreen (empty before the first).
    static const Render::Image& LastFrame();
    // How many times RenderScreen has drawn since the process (or Engine::Reset) began.
    static std::uint64_t FramesDrawn();
    // How many of those frames were drawn by moving pixels (a scroll), not whole.
    static std::uint64_t FramesMoved();

    // What the screen shows where no canvas draws (opaque black by default).
    static void SetClearColor(Engine::Color color);
    static Engine::Color ClearColor();

    // True: the frame loop's render phase calls RenderIfNeeded, for hosts that present every frame.
    static void SetAutoRender(bool enabled);
    static bool AutoRender();

    // The subtree of `root` drawn into a new width x height image over `background` (see above). Sizes of 0 or
    // less give an empty image.
    static Render::Image RenderSubtree(
        const RectTransform& root, int width, int height, Engine::Color background = Engine::Color::clear);

    // Internal: the render phase.
    static void AutoRenderTick();
};

} // namespace Platform::UI
