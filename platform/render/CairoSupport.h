#pragma once

// Internal to the drawing layer: cairo helpers shared by the painter's source files.

#include "platform/render/Brush.h"
#include "platform/render/Geometry.h"

#include <cairo.h>

namespace Platform::Render::Detail {

void SetSourceColor(cairo_t* cr, Engine::Color color);
// A closed path of the rectangle, with rounded corners where `radii` ask for them (scaled down to fit).
void AddShapePath(cairo_t* cr, const Rect& rect, const CornerRadii& radii);
// A pattern that paints `brush` over `rect`, or null when it paints nothing. Per-corner colours cover the
// rectangle grown by `bleed` units (colours continued past the corners), so anti-aliased edges are not
// darkened by the transparency outside a mesh. The caller destroys the pattern.
cairo_pattern_t* CreatePattern(const Brush& brush, const Rect& rect, float bleed = 0);
// How many device pixels one user unit covers (the geometric mean of the two axes).
double DeviceScale(cairo_t* cr);
// The filter for drawing an image enlarged by (sx, sy) user units per pixel: bilinear when it grows on screen
// (cairo's GOOD filter would show the pixels as blocks), a box filter when it shrinks, so no detail aliases.
cairo_filter_t ScaleFilter(cairo_t* cr, double sx, double sy);

// Whole device pixels, as offscreen layers are allocated.
struct DeviceBox {
    int X { 0 };
    int Y { 0 };
    int Width { 0 };
    int Height { 0 };
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// The device pixels that `rect` (grown by `margin` device pixels) covers inside the current clip's bounding box
// grown by `clipMargin` device pixels (a blur needs what lies just outside the clip).
DeviceBox DeviceBounds(cairo_t* cr, const Rect& rect, double margin, double clipMargin = 0);

// The device pixels `rect` covers (whole pixels, outward), whatever the clip; empty far outside any image.
DeviceBox CoveredPixels(cairo_t* cr, const Rect& rect);

// Intersects the clip with whole device pixels.
void ClipToPixels(cairo_t* cr, const DeviceBox& box);

// A scratch surface over `box` in device space, with a context that maps user units as the parent's does, so
// the same drawing calls land on the same pixels. Painted back with an identity transform, it lines up
// exactly: no resampling.
class Offscreen {
public:
    Offscreen(cairo_t* parent, DeviceBox box, cairo_format_t format);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool IsValid() const { return context != nullptr; }
    cairo_t* Context() const { return context; }
    cairo_surface_t* Surface() const { return surface; }
    DeviceBox Box() const { return box; }
    // Ends drawing into the layer: flushes it so its pixels can be read or changed directly.
    void Finish();
    // Paints an ARGB32 layer onto the parent with `alpha`.
    void PaintOnto(cairo_t* parent, double alpha);
    // Paints `color` onto the parent through an A8 layer used as a mask, moved by (dx, dy) device pixels.
    void MaskOnto(cairo_t* parent, Engine::Color color, double dx = 0, double dy = 0);

private:
    DeviceBox box;
    cairo_surface_t* surface { nullptr };
    cairo_t* context { nullptr };
};

} // namespace Platform::Render::Detail
