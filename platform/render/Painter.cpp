// The painter's state guards, transforms, shapes, shadows and text. Images are in PainterImage.cpp.

#include "platform/render/Painter.h"

#include "platform/engine/Log.h"
#include "platform/render/Blur.h"
#include "platform/render/CairoSupport.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <list>

namespace Platform::Render {

using Detail::DeviceBox;
using Detail::Offscreen;

namespace {

// How far a blurred shadow reaches past its shape, in device pixels: three deviations hold all but 0.3 %.
double ShadowReach(double sigma) { return std::ceil(3 * sigma) + 1; }

} // namespace

// --- State guards

Painter::StateGuard::StateGuard(StateGuard&& other) noexcept
    : painter(other.painter)
    , id(other.id)
{
    // The emptied guard makes its own Release return at once, so the scope is closed through one
    // guard only.
    other.painter = nullptr;
}

// A guard lets go of its painter before calling Close, so releasing it a second time does nothing.
void Painter::StateGuard::Release()
{
    if (!painter) return;
    Painter* owner = painter;
    painter = nullptr;
    owner->Close(id);
}

Painter::Painter(Image& target)
    : target(target)
{
    static std::uint64_t pictures = 0;
    picture = ++pictures;
    if (target.Surface()) {
        cr = cairo_create(target.Surface());
    } else {
        // An empty image still gets a working context, so every verb is a harmless no-op.
        cairo_surface_t* nothing = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
        cr = cairo_create(nothing);
        // The context holds its own reference to the surface, so this drops only the local one.
        cairo_surface_destroy(nothing);
    }
}

// Scopes still open are closed innermost first, while the context exists, because closing a group
// or shadow is what paints it onto the target. Guards point at the painter directly, so none may
// be released after it is gone.
Painter::~Painter()
{
    while (!scopes.empty()) CloseTop();
    cairo_destroy(cr);
    target.Flush();
    // This gives the target a new content id, so caches keyed on the old one do not serve the
    // picture from before the drawing.
    target.MarkDirty();
}

Painter::StateGuard Painter::Save() { return Open(MakeScope(ScopeKind::Save)); }

Painter::StateGuard Painter::PushGroup(float alpha)
{
    // NaN would pass through clamp unchanged, so finiteness is tested first: NaN and infinity
    // become 1, while 1.5 becomes 1 and -0.2 becomes 0.
    return Open(MakeScope(ScopeKind::Group, std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f));
}

namespace {

// Blurred shapes kept by content key, most recently used first.
struct KeptShape {
    // An owned reference, though copying a KeptShape does not take another. ShapeCache drops it on
    // eviction or in its destructor.
    cairo_surface_t* Mask { nullptr };
    // Where the mask's top-left pixel lies, from the whole-pixel origin of the shadow's bounds.
    int OffsetX { 0 }, OffsetY { 0 };
    std::size_t Bytes { 0 };
};

// A least recently used cache searched linearly, with the newest entry at the front and evictions
// from the back. A pointer from Find stays good only until an Add evicts that entry, so it should
// be used at once.
template <class Key>
class ShapeCache {
public:
    // 33,554,432 bytes, counted as stride times height: about 33 masks of 1000 x 1000 at one byte
    // per pixel.
    static constexpr std::size_t Budget = 32u << 20;

    ~ShapeCache()
    {
        for (auto& [key, shape] : shapes) cairo_surface_destroy(shape.Mask);
    }

    const KeptShape* Find(const Key& key)
    {
        for (auto it = shapes.begin(); it != shapes.end(); ++it) {
            if (!(it->first == key)) continue;
            // Splicing relinks the node without copying it, so the mask's reference count is
            // untouched.
            shapes.splice(shapes.begin(), shapes, it);
            return &shapes.front().second;
        }
        return nullptr;
    }

    // Takes over the caller's reference to the mask. Keys are not checked for duplicates: a second
    // entry under the same key is found first, and the older one drifts to the back.
    void Add(const Key& key, KeptShape shape)
    {
        bytes += shape.Bytes;
        shapes.emplace_front(key, shape);
        // The entry just added always stays, even when it exceeds the budget alone; it can go once
        // another one is added.
        while (bytes > Budget && shapes.size() > 1) {
            bytes -= shapes.back().second.Bytes;
            cairo_surface_destroy(shapes.back().second.Mask);
            shapes.pop_back();
        }
    }

private:
    std::list<std::pair<Key, KeptShape>> shapes;
    std::size_t bytes { 0 };
};

template <class Key>
ShapeCache<Key>& Shapes()
{
    // One cache per key type for the whole process, shared by all painters, so a later painter
    // finds masks that an earlier one made.
    static ShapeCache<Key> cache;
    return cache;
}

} // namespace

using Detail::ClipToPixels;
using Detail::CoveredPixels;

// Takes one of three routes. A kept mask is painted immediately and the content then draws
// straight onto the current context; without one, content is collected in a layer and FinishShadow
// makes the shadow on release; with no usable layer, the content draws without a shadow. The
// returned guard is used the same way in each case.
Painter::StateGuard Painter::PushShadow(
    const Rect& bounds, const ShadowStyle& shadow, std::optional<std::uint64_t> contentKey)
{
    Rect area = bounds.Grown(2);
    DeviceBox box = CoveredPixels(cr, area);
    double ox = area.X, oy = area.Y;
    cairo_user_to_device(cr, &ox, &oy);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The key holds everything that shapes the mask, but only the fraction of the device origin:
    // origins 10.25 and 42.25 share a mask, 10.5 needs another. Colour and offset are left out
    // because they are applied when the mask is painted. The 0 for a missing content key is never
    // looked up or stored.
    ShadowKey key { contentKey.value_or(0), area.Width, area.Height, matrix.xx, matrix.yx, matrix.xy, matrix.yy,
        ox - std::floor(ox), oy - std::floor(oy), std::max(0.0f, shadow.Blur) };
    // Converting NaN or an out-of-range double to int is undefined, hence the finiteness test and
    // the clamp.
    int originX = std::isfinite(ox) ? int(std::clamp(std::floor(ox), -1e7, 1e7)) : 0;
    int originY = std::isfinite(oy) ? int(std::clamp(std::floor(oy), -1e7, 1e7)) : 0;

    const KeptShape* kept = contentKey ? Shapes<ShadowKey>().Find(key) : nullptr;
    if (kept) {
        if (shadow.Color.a > 0) {
            double dx = shadow.Offset.X, dy = shadow.Offset.Y;
            // The offset must be turned into device pixels before the matrix is reset, since the
            // mask is then placed in device coordinates.
            cairo_user_to_device_distance(cr, &dx, &dy);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            Detail::SetSourceColor(cr, shadow.Color);
            cairo_mask_surface(cr, kept->Mask, originX + kept->OffsetX + dx, originY + kept->OffsetY + dy);
            cairo_restore(cr);
        }
        StateGuard guard = Open(MakeScope(ScopeKind::Save));
        ClipToPixels(cr, box);
        return guard;
    }

    // Scopes are copied onto the stack and off it again; the shared pointer lets these copies
    // refer to one layer.
    auto layer = box.IsEmpty() ? nullptr : std::make_shared<Offscreen>(cr, box, CAIRO_FORMAT_ARGB32);
    if (!layer || !layer->IsValid()) {
        // Nothing to draw into (empty or far too large): the content is drawn as it is, without its shadow.
        StateGuard guard = Open(MakeScope(ScopeKind::Save));
        ClipToPixels(cr, box);
        return guard;
    }
    Scope scope = MakeScope(ScopeKind::Shadow);
    scope.Shadow = shadow;
    scope.Layer = std::move(layer);
    scope.Outer = cr;
    scope.Keep = contentKey.has_value();
    scope.Key = key;
    scope.OriginX = originX;
    scope.OriginY = originY;
    StateGuard guard = Open(std::move(scope));
    // The switch comes after Open, whose cairo_save must land on the outer context, where
    // FinishShadow restores it. From here every verb draws into the layer.
    cr = scopes.back().Layer->Context();
    return guard;
}

// Each scope does one push or save on the current context, which CloseTop must match with its
// counterpart. Ids keep rising rather than being stack positions, so a stale guard cannot close a
// newer scope.
Painter::StateGuard Painter::Open(Scope scope)
{
    scope.Id = nextScopeId++;
    if (scope.Kind == ScopeKind::Group)
        cairo_push_group(cr);
    else
        cairo_save(cr);
    scopes.push_back(scope);
    return StateGuard(this, scope.Id);
}

void Painter::Close(int id)
{
    auto found = std::find_if(scopes.begin(), scopes.end(), [id](const Scope& s) { return s.Id == id; });
    if (found == scopes.end()) return; // already closed with an outer guard
    if (found + 1 != scopes.end())
        Engine::Log::Error("Painter: a state guard was released before the guards taken after it");
    // Everything above the scope closes with it: with ids 4, 5 and 6 open, closing 5 gives keep =
    // 1, so 6 and then 5 are closed. The guard of 6 later finds nothing to do.
    std::size_t keep = std::size_t(found - scopes.begin());
    while (scopes.size() > keep) CloseTop();
}

void Painter::CloseTop()
{
    // A copy, so that a shadow's layer outlives the pop and is still there for FinishShadow.
    Scope scope = scopes.back();
    scopes.pop_back();
    switch (scope.Kind) {
    case ScopeKind::Save:
        cairo_restore(cr);
        break;
    case ScopeKind::Group:
        // Popping also restores the state from before the group, so the paint below obeys the
        // outer clip. The group stays set as the source until a later verb sets its own.
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, scope.Alpha);
        break;
    case ScopeKind::Shadow:
        FinishShadow(scope);
        break;
    }
}

// The layer holds the content. Its alpha, blurred and moved, is painted in the shadow colour, then the content
// goes on top.
void Painter::FinishShadow(const Scope& scope)
{
    const ShadowStyle& shadow = scope.Shadow;
    // Back on the outer context, the restore brings back the transform that was in force at
    // PushShadow, which the scale and offset below depend on.
    cr = scope.Outer;
    cairo_restore(cr);
    Offscreen& layer = *scope.Layer;
    layer.Finish();
    double scale = Detail::DeviceScale(cr);
    // Sigma is half the blur in device pixels. A blur of 8 at a device scale of 2 gives sigma 8
    // and a margin of 3 * 8 + 1 = 25, so a layer 100 pixels wide gets a mask 150 wide.
    double sigma = std::max(0.0f, shadow.Blur) * scale / 2;
    int margin = int(ShadowReach(sigma));
    DeviceBox inner = layer.Box();
    DeviceBox box { inner.X - margin, inner.Y - margin, inner.Width + 2 * margin, inner.Height + 2 * margin };
    // The mask is made without the clip, so it is the same wherever it is painted later.
    cairo_surface_t* maskSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, box.Width, box.Height);
    if (cairo_surface_status(maskSurface) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(maskSurface);
        unsigned char* out = cairo_image_surface_get_data(maskSurface);
        int outStride = cairo_image_surface_get_stride(maskSurface);
        const unsigned char* in = cairo_image_surface_get_data(layer.Surface());
        int inStride = cairo_image_surface_get_stride(layer.Surface());
        for (int y = 0; y < inner.Height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(in + std::ptrdiff_t(y) * inStride);
            unsigned char* target = out + std::ptrdiff_t(y + margin) * outStride + margin;
            // The top byte of an ARGB32 word is alpha on either byte order: 0x80402010 gives 0x80.
            // The margin around the copy stays at the zero cairo starts with, leaving room for the
            // blur.
            for (int x = 0; x < inner.Width; ++x) target[x] = std::uint8_t(row[x] >> 24);
        }
        Detail::BlurAlpha(out, box.Width, box.Height, outStride, sigma);
        cairo_surface_mark_dirty(maskSurface);
        // An invisible shadow is not painted, but its mask is still kept below, as the key ignores
        // colour.
        if (shadow.Color.a > 0) {
            double dx = shadow.Offset.X, dy = shadow.Offset.Y;
            cairo_user_to_device_distance(cr, &dx, &dy);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            Detail::SetSourceColor(cr, shadow.Color);
            cairo_mask_surface(cr, maskSurface, box.X + dx, box.Y + dy);
            cairo_restore(cr);
        }
        if (scope.Keep) {
            // The cache gets its own reference, as the local one is dropped below. Offsets are
            // relative to the origin: a mask at 75 with origin 100 is kept as -25, and lands at
            // 275 when the origin is 300.
            Shapes<ShadowKey>().Add(scope.Key,
                { cairo_surface_reference(maskSurface), box.X - scope.OriginX, box.Y - scope.OriginY,
                    std::size_t(cairo_image_surface_get_stride(maskSurface)) * std::size_t(box.Height) });
        }
    }
    cairo_surface_destroy(maskSurface);
    // Painted last so the content covers its shadow, and outside the check above so it appears
    // even when no mask could be allocated.
    layer.PaintOnto(cr, 1);
}

// --- Transforms and clips

void Painter::Translate(float dx, float dy) { cairo_translate(cr, dx, dy); }

// A refused call leaves the transform as it was. Negative factors are accepted and mirror.
void Painter::Scale(float sx, float sy)
{
    // A zero or non-finite scale would make the matrix singular and put cairo in an error state for good.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0) {
        Engine::Log::Error("Painter: scale must be finite and non-zero");
        return;
    }
    cairo_scale(cr, sx, sy);
}

// Clips intersect, so this can only narrow the drawing area until the enclosing guard restores it.
// A negative side counts as 0 and hides everything, where cairo would extend the rectangle
// backwards.
void Painter::ClipRect(const Rect& rect)
{
    cairo_new_path(cr);
    cairo_rectangle(cr, rect.X, rect.Y, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height));
    cairo_clip(cr);
}

void Painter::ClipRoundedRect(const Rect& rect, const CornerRadii& radii)
{
    if (rect.IsEmpty()) return ClipRect(rect);
    Detail::AddShapePath(cr, rect, radii);
    cairo_clip(cr);
}

// The result is in current user coordinates, so the same clip reads differently after Translate or
// Scale.
Rect Painter::ClipBounds() const
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    return { float(x0), float(y0), float(x1 - x0), float(y1 - y0) };
}

// --- Shapes

void Painter::Clear(Engine::Color color)
{
    cairo_save(cr);
    // SOURCE replaces pixels instead of blending, so a transparent colour erases. The current clip
    // still limits it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Detail::SetSourceColor(cr, color);
    cairo_paint(cr);
    cairo_restore(cr);
}

void Painter::FillRect(const Rect& rect, const Brush& brush) { FillRoundedRect(rect, {}, brush); }

void Painter::FillRoundedRect(const Rect& rect, const CornerRadii& radii, const Brush& brush)
{
    if (rect.IsEmpty() || brush.IsInvisible()) return;
    // One colour needs no pattern object of its own.
    std::optional<Engine::Color> solid = brush.SolidColor();
    cairo_pattern_t* pattern = solid ? nullptr : Detail::CreatePattern(brush, rect);
    if (!solid && !pattern) return;
    Detail::AddShapePath(cr, rect, radii);
    if (solid)
        Detail::SetSourceColor(cr, *solid);
    else
        cairo_set_source(cr, pattern);
    // Corners flattened to a quarter of a device pixel are indistinguishable once anti-aliased, and take far
    // fewer edges to fill than cairo's default tenth of a pixel.
    double tolerance = cairo_get_tolerance(cr);
    if (!radii.IsZero()) cairo_set_tolerance(cr, 0.25);
    cairo_fill(cr);
    // Tolerance belongs to the context and nothing is saved here, so it is put back by hand for
    // later verbs.
    cairo_set_tolerance(cr, tolerance);
    if (pattern) cairo_pattern_destroy(pattern);
}

void Painter::StrokeRect(const Rect& rect, Engine::Color color, float thickness)
{
    StrokeRoundedRect(rect, {}, color, thickness);
}

void Painter::StrokeRoundedRect(const Rect& rect, const CornerRadii& radii, Engine::Color color, float thickness)
{
    if (rect.IsEmpty() || !(thickness > 0) || !(color.a > 0)) return;
    // A frame at least as thick as half the smaller side is the whole rectangle.
    if (2 * thickness >= std::min(rect.Width, rect.Height)) return FillRoundedRect(rect, radii, color);
    // Cairo centres a stroke on its path, so the path moves inwards by half the thickness to keep
    // the frame inside the rectangle. For 100 x 40 with radius 10 and thickness 4, the path is 96
    // x 36 with radius 8, and the outer edge comes back to radius 10.
    float half = thickness / 2;
    CornerRadii inner { std::max(0.0f, radii.TopLeft - half), std::max(0.0f, radii.TopRight - half),
        std::max(0.0f, radii.BottomRight - half), std::max(0.0f, radii.BottomLeft - half) };
    Detail::AddShapePath(cr, rect.Shrunk(Insets::All(half)), inner);
    Detail::SetSourceColor(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void Painter::DrawLine(Point from, Point to, Engine::Color color, float thickness)
{
    if (!(thickness > 0) || !(color.a > 0)) return;
    cairo_new_path(cr);
    cairo_move_to(cr, from.X, from.Y);
    cairo_line_to(cr, to.X, to.Y);
    Detail::SetSourceColor(cr, color);
    cairo_set_line_width(cr, thickness);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
}

// --- Effects

void Painter::DrawSoftShadow(const Rect& rect, const CornerRadii& radii, const ShadowStyle& shadow)
{
    if (rect.IsEmpty() || !(shadow.Color.a > 0)) return;
    Rect shape = rect.Translated(shadow.Offset.X, shadow.Offset.Y);
    // Without blur, or with NaN, the shadow is simply the moved shape filled in its colour.
    if (!(shadow.Blur > 0)) return FillRoundedRect(shape, radii, shadow.Color);
    double sigma = shadow.Blur * Detail::DeviceScale(cr) / 2;
    double reach = ShadowReach(sigma);
    Offscreen mask(cr, Detail::DeviceBounds(cr, shape, reach, reach), CAIRO_FORMAT_A8);
    if (!mask.IsValid()) return;
    Detail::AddShapePath(mask.Context(), shape, radii);
    // An A8 mask stores alpha alone, so black is arbitrary here; the shadow colour enters in
    // MaskOnto.
    cairo_set_source_rgba(mask.Context(), 0, 0, 0, 1);
    cairo_fill(mask.Context());
    mask.Finish();
    Detail::BlurAlpha(cairo_image_surface_get_data(mask.Surface()), mask.Box().Width, mask.Box().Height,
        cairo_image_surface_get_stride(mask.Surface()), sigma);
    mask.MaskOnto(cr, shadow.Color);
}

// --- Text

void Painter::DrawText(std::string_view text, const Rect& rect, const TextStyle& style)
{
    if (text.empty() || !(style.Color.a > 0)) return;
    // The layout is built anew on each call; text drawn repeatedly can keep a TextLayout and use
    // the overload below.
    TextLayout(text, style).Draw(cr, rect);
}

void Painter::DrawText(const TextLayout& layout, const Rect& rect) { layout.Draw(cr, rect); }

} // namespace Platform::Render
