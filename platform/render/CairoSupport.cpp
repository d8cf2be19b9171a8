/*
 * Turns rectangles, radii and brushes into cairo paths and patterns, and manages scratch layers
 * that line up with the parent's pixels. Paths and patterns are built in user units, while device
 * boxes and layers count whole device pixels. A layer is built over a DeviceBox, drawn into
 * through its own context with the parent's transform, then painted back or used as a mask under
 * an identity transform. Pixels may be touched directly after Finish, and both ways of putting the
 * layer back first tell cairo that they may have changed.
 */
#include "platform/render/CairoSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::Render::Detail {

void SetSourceColor(cairo_t* cr, Engine::Color color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

void AddShapePath(cairo_t* cr, const Rect& rect, const CornerRadii& radii)
{
    cairo_new_path(cr);
    if (radii.IsZero()) {
        cairo_rectangle(cr, rect.X, rect.Y, rect.Width, rect.Height);
        return;
    }
    // Radii that do not fit are scaled down together, so neighbouring corners meet but never overlap.
    double tl = std::max(0.0f, radii.TopLeft), tr = std::max(0.0f, radii.TopRight);
    double br = std::max(0.0f, radii.BottomRight), bl = std::max(0.0f, radii.BottomLeft);
    double factor = 1;
    // Lowers the shared factor when the two radii on one side exceed its length. With a width of
    // 100 and two radii of 80, the factor becomes 100 / 160 = 0.625 and each radius ends up as 50.
    auto limit = [&](double side, double a, double b) {
        if (a + b > side && a + b > 0) factor = std::min(factor, side / (a + b));
    };
    // All four sides are measured with the unscaled radii before any is changed, so the tightest
    // side decides and the corners keep their proportions.
    limit(rect.Width, tl, tr);
    limit(rect.Width, bl, br);
    limit(rect.Height, tl, bl);
    limit(rect.Height, tr, br);
    tl *= factor;
    tr *= factor;
    br *= factor;
    bl *= factor;
    double l = rect.X, t = rect.Y, r = rect.Right(), b = rect.Bottom();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, l + tl, t);
    cairo_line_to(cr, r - tr, t);
    // With Y pointing down, cairo's angles grow clockwise on screen, so each arc continues the
    // direction of the path. A zero radius needs no arc, because the line before it already ends
    // in the corner.
    if (tr > 0) cairo_arc(cr, r - tr, t + tr, tr, -M_PI / 2, 0);
    cairo_line_to(cr, r, b - br);
    if (br > 0) cairo_arc(cr, r - br, b - br, br, 0, M_PI / 2);
    cairo_line_to(cr, l + bl, b);
    if (bl > 0) cairo_arc(cr, l + bl, b - bl, bl, M_PI / 2, M_PI);
    cairo_line_to(cr, l, t + tl);
    if (tl > 0) cairo_arc(cr, l + tl, t + tl, tl, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

namespace {

void AddStops(cairo_pattern_t* pattern, std::vector<GradientStop> stops)
{
    // `stops` is a copy, so the brush keeps its own order. Sorting stably leaves stops at equal
    // positions in the order given, which decides the colour on each side of a hard edge.
    std::stable_sort(stops.begin(), stops.end(),
        [](const GradientStop& a, const GradientStop& b) { return a.Position < b.Position; });
    for (const GradientStop& stop : stops) {
        // A position that is not finite becomes 0, positive infinity included, instead of going to
        // the nearer end.
        double position = std::isfinite(stop.Position) ? std::clamp(double(stop.Position), 0.0, 1.0) : 0.0;
        cairo_pattern_add_color_stop_rgba(pattern, position, stop.Color.r, stop.Color.g, stop.Color.b, stop.Color.a);
    }
}

Engine::Color Mix(Engine::Color a, Engine::Color b, double t)
{
    // `t` may lie outside 0..1 when the bleed continues the colours, so each channel is clamped:
    // from 0.2 to 0.8 at t = 1.5 gives 1.1, which becomes 1.
    auto channel = [t](float x, float y) { return float(std::clamp(x + (y - x) * t, 0.0, 1.0)); };
    return { channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a) };
}

// The bilinear colour at (u, v) of the unit square, also outside it.
Engine::Color Bilinear(const QuadColors& c, double u, double v)
{
    Engine::Color top = Mix(c.TopLeft, c.TopRight, u);
    Engine::Color bottom = Mix(c.BottomLeft, c.BottomRight, u);
    return Mix(top, bottom, v);
}

cairo_pattern_t* CreateMesh(const QuadColors& colors, const Rect& rect, float bleed)
{
    // The bleed as a fraction of each side: 1 unit on a width of 50 gives 0.02, so the colours are
    // taken at -0.02 and 1.02. A side without length gets 0 instead of a division by zero.
    double du = rect.Width > 0 ? bleed / rect.Width : 0;
    double dv = rect.Height > 0 ? bleed / rect.Height : 0;
    Rect area = rect.Grown(bleed);
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    cairo_mesh_pattern_begin_patch(mesh);
    cairo_mesh_pattern_move_to(mesh, area.X, area.Y);
    cairo_mesh_pattern_line_to(mesh, area.Right(), area.Y);
    cairo_mesh_pattern_line_to(mesh, area.Right(), area.Bottom());
    cairo_mesh_pattern_line_to(mesh, area.X, area.Bottom());
    // Same order as the patch's points above, clockwise from the top left, because cairo numbers a
    // patch's corners by the order in which its path visits them.
    const double corners[4][2] = { { -du, -dv }, { 1 + du, -dv }, { 1 + du, 1 + dv }, { -du, 1 + dv } };
    for (unsigned i = 0; i < 4; ++i) {
        Engine::Color c = Bilinear(colors, corners[i][0], corners[i][1]);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, i, c.r, c.g, c.b, c.a);
    }
    cairo_mesh_pattern_end_patch(mesh);
    return mesh;
}

cairo_pattern_t* CreateLinear(const LinearGradient& gradient, const Rect& rect)
{
    if (gradient.Stops.empty()) return nullptr;
    // Both ends start at the top-left corner and each direction moves one coordinate of one end,
    // so the other axis stays constant. (x0, y0) is where position 0 lies.
    double x0 = rect.X, y0 = rect.Y, x1 = rect.X, y1 = rect.Y;
    switch (gradient.Direction) {
    case GradientDirection::LeftToRight:
        x1 = rect.Right();
        break;
    case GradientDirection::RightToLeft:
        x0 = rect.Right();
        break;
    case GradientDirection::TopToBottom:
        y1 = rect.Bottom();
        break;
    case GradientDirection::BottomToTop:
        y0 = rect.Bottom();
        break;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, gradient.Stops);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}

cairo_pattern_t* CreateRadial(const RadialGradient& gradient, const Rect& rect)
{
    if (gradient.Stops.empty()) return nullptr;
    double cx = rect.X + gradient.Center.X, cy = rect.Y + gradient.Center.Y;
    // Both circles share a centre, so the outer radius is kept above zero to stop them from
    // coinciding. With a radius of 0, practically the whole rectangle shows the last colour.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(1e-3f, gradient.Radius));
    AddStops(pattern, gradient.Stops);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    return pattern;
}

} // namespace

cairo_pattern_t* CreatePattern(const Brush& brush, const Rect& rect, float bleed)
{
    const Brush::Kind& kind = brush.Value();
    if (const auto* color = std::get_if<Engine::Color>(&kind))
        return cairo_pattern_create_rgba(color->r, color->g, color->b, color->a);
    if (const auto* quad = std::get_if<QuadColors>(&kind)) return CreateMesh(*quad, rect, bleed);
    if (const auto* linear = std::get_if<LinearGradient>(&kind)) return CreateLinear(*linear, rect);
    // The radial gradient is the one kind left, so this get cannot throw for a brush that holds a
    // value.
    return CreateRadial(std::get<RadialGradient>(kind), rect);
}

double DeviceScale(cairo_t* cr)
{
    double xx = 1, xy = 0, yx = 0, yy = 1;
    // Sends the two unit vectors through the transform as distances, which leaves out translation.
    // The mean of their lengths is geometric: axes scaled by 2 and 8 give sqrt(16) = 4.
    cairo_user_to_device_distance(cr, &xx, &xy);
    cairo_user_to_device_distance(cr, &yx, &yy);
    double scale = std::sqrt(std::hypot(xx, xy) * std::hypot(yx, yy));
    // A transform that flattens an axis to nothing, or holds values that are not finite, counts as
    // scale 1, so callers can divide by the result.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

cairo_filter_t ScaleFilter(cairo_t* cr, double sx, double sy)
{
    double scale = DeviceScale(cr);
    // The axis enlarged least decides: 2 by 0.4 at device scale 1 gives 0.4, so the image is
    // treated as shrinking although it grows sideways.
    return std::min(std::abs(sx), std::abs(sy)) * scale >= 1 ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_GOOD;
}

DeviceBox DeviceBounds(cairo_t* cr, const Rect& rect, double margin, double clipMargin)
{
    // All four corners are transformed, since under a rotation any of them may be the outermost
    // one. The result is the upright box around them, as left, top, right, bottom.
    auto deviceBox = [cr](double x0, double y0, double x1, double y1, double out[4]) {
        double xs[4] = { x0, x1, x1, x0 }, ys[4] = { y0, y0, y1, y1 };
        out[0] = out[1] = INFINITY;
        out[2] = out[3] = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            cairo_user_to_device(cr, &xs[i], &ys[i]);
            out[0] = std::min(out[0], xs[i]);
            out[1] = std::min(out[1], ys[i]);
            out[2] = std::max(out[2], xs[i]);
            out[3] = std::max(out[3], ys[i]);
        }
    };
    double shape[4], clip[4], cx0, cy0, cx1, cy1;
    deviceBox(rect.X, rect.Y, rect.Right(), rect.Bottom(), shape);
    // cairo reports the clip in user units, so it goes back through the same transform. Under a
    // rotation the box becomes larger than the clip, never smaller.
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    deviceBox(cx0, cy0, cx1, cy1, clip);
    double x0 = std::max(shape[0] - margin, clip[0] - clipMargin),
           y0 = std::max(shape[1] - margin, clip[1] - clipMargin);
    double x1 = std::min(shape[2] + margin, clip[2] + clipMargin),
           y1 = std::min(shape[3] + margin, clip[3] + clipMargin);
    // Phrased as a positive test so that NaN also ends in an empty box, as does a shape that
    // misses the clip.
    if (!(x1 > x0 && y1 > y0)) return {};
    DeviceBox box;
    // Rounds outward so that partly covered pixels are included: 2.3 to 7.1 gives X = 2 and a
    // width of 8 - 2 = 6.
    box.X = int(std::floor(x0));
    box.Y = int(std::floor(y0));
    box.Width = int(std::ceil(x1)) - box.X;
    box.Height = int(std::ceil(y1)) - box.Y;
    return box;
}

DeviceBox CoveredPixels(cairo_t* cr, const Rect& rect)
{
    double xs[4] = { rect.X, rect.Right(), rect.Right(), rect.X }, ys[4] = { rect.Y, rect.Y, rect.Bottom(), rect.Bottom() };
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        x0 = std::min(x0, xs[i]);
        y0 = std::min(y0, ys[i]);
        x1 = std::max(x1, xs[i]);
        y1 = std::max(y1, ys[i]);
    }
    // Far outside any image: nothing to draw (and no overflow in the conversion).
    if (!(x1 > x0 && y1 > y0) || x0 < -1e7 || y0 < -1e7 || x1 > 1e7 || y1 > 1e7) return {};
    DeviceBox box;
    box.X = int(std::floor(x0));
    box.Y = int(std::floor(y0));
    box.Width = int(std::ceil(x1)) - box.X;
    box.Height = int(std::ceil(y1)) - box.Y;
    return box;
}

void ClipToPixels(cairo_t* cr, const DeviceBox& box)
{
    // The path is not part of cairo's saved state, so the rectangle laid down in device pixels
    // survives the restore while the user transform comes back. The clip has to follow the
    // restore, which would otherwise undo it.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, box.X, box.Y, std::max(0, box.Width), std::max(0, box.Height));
    cairo_restore(cr);
    cairo_clip(cr);
}

Offscreen::Offscreen(cairo_t* parent, DeviceBox box, cairo_format_t format)
    : box(box)
{
    // An empty box or a failed allocation leaves both pointers null; IsValid then returns false,
    // and painting or masking does nothing.
    if (box.IsEmpty()) return;
    surface = cairo_image_surface_create(format, box.Width, box.Height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        surface = nullptr;
        return;
    }
    context = cairo_create(surface);
    cairo_matrix_t matrix;
    cairo_get_matrix(parent, &matrix);
    // Moves the parent's mapping so that device pixel (box.X, box.Y) becomes the layer's (0, 0).
    // With box.X = 40, a point at the parent's device x of 45 lands in column 5.
    matrix.x0 -= box.X;
    matrix.y0 -= box.Y;
    cairo_set_matrix(context, &matrix);
}

Offscreen::~Offscreen()
{
    // The context holds its own reference to the surface, so each of the two is released
    // separately.
    if (context) cairo_destroy(context);
    if (surface) cairo_surface_destroy(surface);
}

void Offscreen::Finish()
{
    if (surface) cairo_surface_flush(surface);
}

void Offscreen::PaintOnto(cairo_t* parent, double alpha)
{
    if (!surface) return;
    // The pixels may have been changed directly since the flush, and cairo must drop whatever it
    // has cached of them before using the surface as a source.
    cairo_surface_mark_dirty(surface);
    cairo_save(parent);
    // Under the identity transform box.X and box.Y are read as device pixels. The parent's clip
    // still applies, and the restore brings back its transform and source.
    cairo_identity_matrix(parent);
    cairo_set_source_surface(parent, surface, box.X, box.Y);
    cairo_paint_with_alpha(parent, alpha);
    cairo_restore(parent);
}

void Offscreen::MaskOnto(cairo_t* parent, Engine::Color color, double dx, double dy)
{
    if (!surface) return;
    cairo_surface_mark_dirty(surface);
    cairo_save(parent);
    cairo_identity_matrix(parent);
    SetSourceColor(parent, color);
    // The layer's alpha scales the colour's own alpha pixel by pixel, so half coverage with an
    // alpha of 0.5 paints at about 0.25.
    cairo_mask_surface(parent, surface, box.X + dx, box.Y + dy);
    cairo_restore(parent);
}

} // namespace Platform::Render::Detail
