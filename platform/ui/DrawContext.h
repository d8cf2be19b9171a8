#pragma once

// What a graphic gets when the renderer asks it to draw itself (Graphic::Draw).
//
// The painter is set up so that one painter unit is one canvas unit of the graphic's world (the renderer has
// applied the screen's scale); Y grows downwards, as in any picture. `rect` is the graphic's rectangle in
// those units. `tint` is the colour to draw with: the graphic's vertex colours, its transition tint and the
// alpha of the canvas groups above it, all multiplied in already, so a graphic never looks up its own colour
// while drawing. `pixelsPerUnit` says how many device pixels one unit covers, for choosing raster sizes.

#include "platform/render/Brush.h"
#include "platform/render/Geometry.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <functional>

namespace Platform::Render {
class Painter;
}

namespace Platform::UI {

struct DrawContext {
    Render::Painter& painter;
    Render::Rect rect;
    Render::Brush tint;
    // The product of the canvas groups' alpha above the graphic (already part of `tint`).
    float alpha { 1 };
    // The world scale of the graphic (its own and its parents' localScale); text sizes follow it.
    Vector2 scale { 1, 1 };
    float pixelsPerUnit { 1 };
};

// Paints `brush` over `bounds` wherever `drawShape` (drawn in between) leaves alpha: the way a text or a
// picture is coloured by a gradient. Only what `drawShape` draws inside `bounds` counts.
void FillThroughShape(Render::Painter& painter, const Render::Rect& bounds, const Render::Brush& brush,
    const std::function<void()>& drawShape);

// A brush with every colour's alpha multiplied by `alpha`.
Render::Brush MultiplyAlpha(const Render::Brush& brush, float alpha);

} // namespace Platform::UI
