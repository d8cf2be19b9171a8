// The UI renderer. Sections: state, brushes from meshes, drawing a tree (graphics, effects, masks),
// the screen and subtrees.

#include "platform/ui/UIRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <variant>

namespace Platform::UI {

// --- State

namespace {

struct RendererState {
    Render::Image frame;
    std::uint64_t drawn { 0 };
    std::uint64_t partial { 0 };
    bool forced { true };
    bool autoRender { false };
    Engine::Color clear { Engine::Color::black };
    // The last scroll's verdict on what lies around the moved content: it holds while only that content
    // moves (any other change draws the frame whole, which forgets it).
    const void* scrolled { nullptr };
    Render::Rect scrolledClip {};
    bool hooked { false };
};

RendererState& R()
{
    static RendererState state;
    if (!state.hooked) {
        state.hooked = true;
        UISystem::OnReset([] {
            auto& s = R();
            s.frame = Render::Image();
            s.drawn = 0;
            s.partial = 0;
            s.scrolled = nullptr;
            s.forced = true;
            s.autoRender = false;
            s.clear = Engine::Color::black;
        });
    }
    return state;
}

Engine::Color Mul(Engine::Color a, Engine::Color b) { return { a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a }; }

bool Near(Engine::Color a, Engine::Color b)
{
    constexpr float e = 1.0f / 512;
    return std::fabs(a.r - b.r) < e && std::fabs(a.g - b.g) < e && std::fabs(a.b - b.b) < e && std::fabs(a.a - b.a) < e;
}

} // namespace

Render::Brush MultiplyAlpha(const Render::Brush& brush, float alpha)
{
    if (alpha >= 1) return brush;
    return std::visit(
        [alpha](auto value) -> Render::Brush {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Engine::Color>) {
                value.a *= alpha;
            } else if constexpr (std::is_same_v<T, Render::QuadColors>) {
                value.TopLeft.a *= alpha;
                value.TopRight.a *= alpha;
                value.BottomRight.a *= alpha;
                value.BottomLeft.a *= alpha;
            } else {
                for (auto& stop : value.Stops) stop.Color.a *= alpha;
            }
            return Render::Brush(value);
        },
        brush.Value());
}

void FillThroughShape(Render::Painter& painter, const Render::Rect& bounds, const Render::Brush& brush,
    const std::function<void()>& drawShape)
{
    if (bounds.IsEmpty()) return;
    cairo_t* cr = painter.Context();
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, bounds.X, bounds.Y, bounds.Width, bounds.Height);
    cairo_clip(cr);
    cairo_push_group(cr);
    drawShape();
    cairo_pattern_t* shape = cairo_pop_group(cr);
    cairo_push_group(cr);
    painter.FillRect(bounds, brush);
    cairo_pattern_t* fill = cairo_pop_group(cr);
    cairo_set_source(cr, fill);
    cairo_mask(cr, shape);
    cairo_restore(cr);
    cairo_pattern_destroy(fill);
    cairo_pattern_destroy(shape);
}

// --- Brushes from meshes

namespace {

// A colour per distinct coordinate along one axis, when every vertex's colour follows that coordinate only.
std::optional<std::vector<std::pair<float, Engine::Color>>> AlongAxis(
    const std::vector<UIVertex>& verts, Engine::Color tint, Axis axis)
{
    std::vector<std::pair<float, Engine::Color>> stops;
    for (auto& v : verts) {
        float p = axis == Axis::Horizontal ? v.position.x : v.position.y;
        Engine::Color c = Mul(v.color, tint);
        auto found = std::find_if(stops.begin(), stops.end(), [p](auto& s) { return std::fabs(s.first - p) < 0.01f; });
        if (found == stops.end())
            stops.emplace_back(p, c);
        else if (!Near(found->second, c))
            return std::nullopt;
    }
    std::sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return stops;
}

// The brush that paints the mesh's colours over the rectangle, when the colours are expressible as one
// (uniform, per corner, or along one axis); nothing for other meshes.
std::optional<Render::Brush> MeshBrush(const Mesh& mesh, const Rect& local, Engine::Color tint)
{
    const auto& verts = mesh.vertices();
    if (verts.empty() || mesh.indices().empty()) return Render::Brush(Engine::Color::clear);
    Engine::Color first = Mul(verts[0].color, tint);
    if (std::all_of(verts.begin(), verts.end(), [&](auto& v) { return Near(Mul(v.color, tint), first); }))
        return Render::Brush(first);
    if (local.width <= 0 || local.height <= 0) return Render::Brush(first);
    if (verts.size() == 4) {
        std::optional<Engine::Color> tl, tr, br, bl;
        for (auto& v : verts) {
            bool left = std::fabs(v.position.x - local.xMin()) < 0.01f,
                 right = std::fabs(v.position.x - local.xMax()) < 0.01f;
            bool bottom = std::fabs(v.position.y - local.yMin()) < 0.01f,
                 top = std::fabs(v.position.y - local.yMax()) < 0.01f;
            Engine::Color c = Mul(v.color, tint);
            if (left && top) tl = c;
            if (right && top) tr = c;
            if (right && bottom) br = c;
            if (left && bottom) bl = c;
        }
        if (tl && tr && br && bl) return Render::Brush(Render::QuadColors { *tl, *tr, *br, *bl });
    }
    for (Axis axis : Axes) {
        auto stops = AlongAxis(verts, tint, axis);
        if (!stops || stops->size() < 2) continue;
        Render::LinearGradient gradient;
        gradient.Direction =
            axis == Axis::Horizontal ? Render::GradientDirection::LeftToRight : Render::GradientDirection::BottomToTop;
        float start = axis == Axis::Horizontal ? local.xMin() : local.yMin(), length = axis == Axis::Horizontal ? local.width : local.height;
        for (auto& [p, c] : *stops) gradient.Stops.push_back({ std::clamp((p - start) / length, 0.0f, 1.0f), c });
        return Render::Brush(std::move(gradient));
    }
    return std::nullopt;
}

// --- Drawing a tree

Render::Rect Union(const Render::Rect& a, const Render::Rect& b)
{
    float x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    float x1 = std::max(a.Right(), b.Right()), y1 = std::max(a.Bottom(), b.Bottom());
    return { x0, y0, x1 - x0, y1 - y0 };
}

// Where a text may put pixels, given its rectangle `target` in painter units (y downwards): the rectangle and
// the ink of what it shows, which may run past it. Nothing when a mirrored or flattened rectangle leaves no
// telling where the ink lands.
std::optional<Render::Rect> TextReach(const Text& text, const RectTransform& rect, const Render::Rect& target)
{
    Render::Rect ink = text.InkBounds();
    if (ink.IsEmpty()) return target;
    Vector2 lossy = rect.lossyScale();
    if (!(lossy.x > 0 && lossy.y > 0)) return std::nullopt;
    return Union(target,
        { target.X + ink.X * lossy.x, target.Y + ink.Y * lossy.y, ink.Width * lossy.x, ink.Height * lossy.y });
}

// World units map to painter units by x - leftX, topY - y: painter Y grows downwards.
struct View {
    float leftX { 0 };
    float topY { 0 };
};

class TreePainter {
public:
    TreePainter(Render::Painter& painter, View view, float pixelsPerUnit, Render::Rect bounds, bool inlineCanvases)
        : painter(painter)
        , view(view)
        , pixelsPerUnit(pixelsPerUnit)
        , visible(bounds)
        , inlineCanvases(inlineCanvases)
    {
    }

    void DrawNode(const Engine::GameObject& object, float alpha, bool isRoot);

private:
    Render::Rect ToPainter(const Rect& world) const
    {
        return { world.x - view.leftX, view.topY - world.yMax(), world.width, world.height };
    }
    Render::Point ToPainter(Vector2 world) const { return { world.x - view.leftX, view.topY - world.y }; }
    void DrawGraphic(const Graphic& graphic, const RectTransform& rect, float alpha);
    void DrawGeneralMesh(const Graphic& graphic, DrawContext& context, const RectTransform& rect);
    void DrawChildren(const Engine::GameObject& object, float alpha);
    void DrawClipped(const Engine::GameObject& object, const RectTransform& rect, float alpha);
    void WithVisible(Render::Rect area, const std::function<void()>& draw);

    Render::Painter& painter;
    View view;
    float pixelsPerUnit;
    Render::Rect visible;
    bool inlineCanvases;
};

bool Overlap(const Render::Rect& a, const Render::Rect& b)
{
    return a.Right() > b.X && a.X < b.Right() && a.Bottom() > b.Y && a.Y < b.Bottom();
}

Render::Rect IntersectRects(const Render::Rect& a, const Render::Rect& b)
{
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y), x1 = std::min(a.Right(), b.Right()),
          y1 = std::min(a.Bottom(), b.Bottom());
    return { x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0) };
}

void TreePainter::WithVisible(Render::Rect area, const std::function<void()>& draw)
{
    Render::Rect saved = visible;
    visible = IntersectRects(visible, area);
    if (!visible.IsEmpty()) draw();
    visible = saved;
}

void TreePainter::DrawNode(const Engine::GameObject& object, float alpha, bool isRoot)
{
    if (object.IsDestroyed() || !object.activeSelf()) return;
    if (!isRoot && !inlineCanvases) {
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->IsSortingRoot())
            return;
    }
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    if (alpha <= 0.001f) return;
    auto* rect = RectTransform::Of(&object);
    if (!rect) {
        DrawChildren(object, alpha);
        return;
    }
    auto* mask = object.GetComponent<Mask>();
    bool hideGraphic = mask && mask->enabled() && !mask->showMaskGraphic();
    if (!hideGraphic) {
        for (auto* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            DrawGraphic(*graphic, *rect, alpha);
            break;
        }
    }
    if (!object.children().empty()) DrawClipped(object, *rect, alpha);
}

void TreePainter::DrawChildren(const Engine::GameObject& object, float alpha)
{
    for (auto& child : object.children()) DrawNode(*child, alpha, false);
}

// Children under the masks of their parent: a hard rectangle clip, a soft-edged one (drawn to a group and
// faded at the edges), or the shape of the mask's graphic (drawn to a group and masked by that shape).
void TreePainter::DrawClipped(const Engine::GameObject& object, const RectTransform& rect, float alpha)
{
    auto* rectMask = object.GetComponent<RectMask2D>();
    auto* softMask = object.GetComponent<SoftMask>();
    auto* shapeMask = object.GetComponent<Mask>();
    bool useRect = rectMask && rectMask->enabled();
    bool useSoft = softMask && softMask->enabled();
    bool useShape = shapeMask && shapeMask->enabled();
    if (!useRect && !useSoft && !useShape) {
        DrawChildren(object, alpha);
        return;
    }
    cairo_t* cr = painter.Context();
    Render::Rect area = ToPainter(useRect ? rectMask->ClipRect() : rect.WorldRect());
    Vector2 soft {};
    if (useRect) soft = rectMask->softness();
    if (useSoft) soft = { std::max(soft.x, softMask->softness()), std::max(soft.y, softMask->softness()) };
    Vector2 scale = rect.lossyScale();
    soft = { soft.x * std::fabs(scale.x), soft.y * std::fabs(scale.y) };

    const Graphic* shapeGraphic = nullptr;
    if (useShape)
        for (auto* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) {
                shapeGraphic = graphic;
                break;
            }

    auto guard = painter.Save();
    painter.ClipRect(area);
    bool layered = soft.x > 0 || soft.y > 0 || shapeGraphic;
    if (!layered) {
        WithVisible(area, [&] { DrawChildren(object, alpha); });
        return;
    }
    cairo_push_group(cr);
    WithVisible(area, [&] { DrawChildren(object, alpha); });
    cairo_pattern_t* content = cairo_pop_group(cr);

    if (shapeGraphic) {
        // The mask's own shape, opaque: only its alpha counts.
        cairo_push_group(cr);
        DrawContext context { painter, ToPainter(rect.WorldRect()), Render::Brush(Engine::Color::white), 1,
            rect.lossyScale(), pixelsPerUnit };
        shapeGraphic->Draw(context);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, shape);
        cairo_pattern_destroy(content);
        cairo_pattern_destroy(shape);
        content = cairo_pop_group(cr);
    }
    for (Axis axis : Axes) {
        float width = axis == Axis::Horizontal ? soft.x : soft.y;
        float length = axis == Axis::Horizontal ? area.Width : area.Height;
        if (!(width > 0) || !(length > 0)) continue;
        double edge = std::min(0.5, double(width) / double(length));
        cairo_pattern_t* fade = axis == Axis::Horizontal ? cairo_pattern_create_linear(area.X, 0, area.Right(), 0)
                                          : cairo_pattern_create_linear(0, area.Y, 0, area.Bottom());
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, edge, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1 - edge, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr);
    }
    cairo_set_source(cr, content);
    cairo_paint(cr);
    cairo_pattern_destroy(content);
}

void TreePainter::DrawGraphic(const Graphic& graphic, const RectTransform& rect, float alpha)
{
    Rect world = rect.WorldRect();
    if (world.IsEmpty()) return;
    Render::Rect target = ToPainter(world);
    std::vector<const Shadow*> effects;
    float reach = 0;
    for (auto* shadow : graphic.gameObject()->GetComponents<Shadow>()) {
        if (!shadow->isActiveAndEnabled()) continue;
        effects.push_back(shadow);
        Vector2 d = shadow->effectDistance();
        reach = std::max(reach, std::fabs(d.x) + std::fabs(d.y) + 3 * shadow->blur());
    }
    // Text may run past its rectangle (as far as its ink goes); other graphics stay inside it (plus their
    // effects). A pixel more: texts start on whole device pixels and edges are anti-aliased.
    auto* text = dynamic_cast<const Text*>(&graphic);
    bool mayOverflow = text != nullptr;
    Render::Rect area = text ? TextReach(*text, rect, target).value_or(visible) : target;
    float pixel = pixelsPerUnit > 0 ? std::max(1.0f, 1 / pixelsPerUnit) : 1.0f;
    if (!Overlap(area.Grown(reach + pixel), visible)) return;

    Engine::Color crossFade = graphic.crossFadeColor();
    const Mesh& mesh = graphic.GetMesh();
    std::optional<Render::Brush> brush = MeshBrush(mesh, rect.rect(), crossFade);
    DrawContext context { painter, target,
        brush ? MultiplyAlpha(*brush, alpha) : Render::Brush(Engine::Color { 1, 1, 1, alpha }), alpha,
        rect.lossyScale(), pixelsPerUnit };
    Vector2 scale = rect.lossyScale();

    // Sharp copies first (shadows without blur, outlines), in the effect's colour.
    std::vector<const Shadow*> blurred;
    for (const Shadow* effect : effects) {
        Engine::Color color = effect->effectColor();
        color.a *= alpha * (effect->useGraphicAlpha() ? graphic.color().a * crossFade.a : 1.0f);
        if (effect->blur() > 0 && effect->CopyCount() == 1) {
            blurred.push_back(effect);
            continue;
        }
        for (int i = 0; i < effect->CopyCount(); ++i) {
            Vector2 d = effect->CopyOffset(i);
            DrawContext copy = context;
            copy.rect = target.Translated(d.x * scale.x, -d.y * scale.y);
            copy.tint = Render::Brush(color);
            graphic.Draw(copy);
        }
    }
    std::vector<Render::Painter::StateGuard> shadows;
    // A graphic that can say what it draws has its blurred shape kept (and shared with equal ones); others
    // blur on every frame.
    std::optional<std::uint64_t> contentKey = brush && !blurred.empty() ? graphic.DrawKey(context) : std::nullopt;
    for (const Shadow* effect : blurred) {
        Engine::Color color = effect->effectColor();
        color.a *= alpha * (effect->useGraphicAlpha() ? graphic.color().a * crossFade.a : 1.0f);
        Vector2 d = effect->effectDistance();
        Render::Rect bounds = mayOverflow ? target.Grown(target.Height) : target;
        Render::ShadowStyle style { color, { d.x * scale.x, -d.y * scale.y }, effect->blur() };
        // Only the innermost shadow sees the graphic alone; outer ones see the inner shadows as well.
        bool keep = contentKey && effect == blurred.back() && blurred.size() == 1;
        shadows.push_back(painter.PushShadow(bounds, style, keep ? contentKey : std::nullopt));
    }
    if (brush)
        graphic.Draw(context);
    else
        DrawGeneralMesh(graphic, context, rect);
    while (!shadows.empty()) shadows.pop_back();
}

// A mesh whose colours no single brush describes: its triangles are painted as a cairo mesh, through the
// graphic's own alpha.
void TreePainter::DrawGeneralMesh(const Graphic& graphic, DrawContext& context, const RectTransform& rect)
{
    const Mesh& mesh = graphic.GetMesh();
    cairo_t* cr = painter.Context();
    Engine::Color crossFade = graphic.crossFadeColor();
    cairo_pattern_t* pattern = cairo_pattern_create_mesh();
    const auto& verts = mesh.vertices();
    const auto& indices = mesh.indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= mesh.currentVertCount() || b >= mesh.currentVertCount() ||
            c >= mesh.currentVertCount())
            continue;
        const UIVertex* corner[3] = { &verts[std::size_t(a)], &verts[std::size_t(b)], &verts[std::size_t(c)] };
        cairo_mesh_pattern_begin_patch(pattern);
        for (int k = 0; k < 3; ++k) {
            Render::Point p = ToPainter(rect.TransformPoint({ corner[k]->position.x, corner[k]->position.y }));
            if (k == 0)
                cairo_mesh_pattern_move_to(pattern, p.X, p.Y);
            else
                cairo_mesh_pattern_line_to(pattern, p.X, p.Y);
        }
        for (int k = 0; k < 4; ++k) {
            Engine::Color color = Mul(corner[k % 3]->color, crossFade);
            cairo_mesh_pattern_set_corner_color_rgba(
                pattern, unsigned(k), color.r, color.g, color.b, color.a * context.alpha);
        }
        cairo_mesh_pattern_end_patch(pattern);
    }
    cairo_save(cr);
    cairo_push_group(cr);
    DrawContext shape = context;
    shape.tint = Render::Brush(Engine::Color::white);
    graphic.Draw(shape);
    cairo_pattern_t* alphaShape = cairo_pop_group(cr);
    cairo_set_source(cr, pattern);
    cairo_mask(cr, alphaShape);
    cairo_restore(cr);
    cairo_pattern_destroy(alphaShape);
    cairo_pattern_destroy(pattern);
}

} // namespace

// --- The screen and subtrees

bool UIRenderer::NeedsRedraw()
{
    auto& s = R();
    Vector2 screen = ScreenPixelSize();
    return s.forced || UISystem::NeedsRedraw() || s.frame.Width() != int(screen.x) || s.frame.Height() != int(screen.y);
}

void UIRenderer::Invalidate() { R().forced = true; }

const Render::Image& UIRenderer::RenderScreen()
{
    RenderIfNeeded();
    return R().frame;
}

namespace {

// Draws every canvas into the painter, culled to `region` (device pixels; the painter's clip does the rest).
void DrawCanvases(Render::Painter& painter, const Render::Rect& region)
{
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        float scale = canvas->scaleFactor();
        auto guard = painter.Save();
        painter.Scale(scale, scale);
        Vector2 size = canvas->rootCanvas()->size();
        Render::Rect bounds = IntersectRects(
            { 0, 0, size.x, size.y }, { region.X / scale, region.Y / scale, region.Width / scale, region.Height / scale });
        float alpha = 1;
        if (!canvas->isRootCanvas()) {
            const Engine::GameObject* parent = canvas->gameObject()->parent();
            alpha = CanvasGroup::StateOf(parent).alpha;
            if (auto clip = MaskClipFrom(parent)) {
                Render::Rect area { clip->x, size.y - clip->yMax(), clip->width, clip->height };
                painter.ClipRect(area);
                bounds = IntersectRects(bounds, area);
            }
        }
        if (bounds.IsEmpty()) continue;
        TreePainter tree(painter, View { 0, size.y }, scale, bounds, false);
        tree.DrawNode(*canvas->gameObject(), alpha, true);
    }
}

// --- Scrolling by moving pixels
//
// A frame in which only the content of a scroll view moved (a rectangle under a hard-edged RectMask2D, by a
// whole number of device pixels) is drawn by moving the pixels inside the mask's clip and drawing only the
// band that came into view. That gives the same picture as drawing everything when nothing is drawn above
// the clip and what lies beneath it there is one colour (the clear colour, or an opaque plain rectangle
// covering the clip); every other frame is drawn whole.

struct DeviceBox {
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Render::Rect ToRect() const { return { float(x), float(y), float(width), float(height) }; }
};

struct ScrollPlan {
    DeviceBox clip;
    int dx { 0 }, dy { 0 };
};

bool WholeNumber(float value, int& out)
{
    float rounded = std::round(value);
    if (!(std::fabs(value - rounded) < 1e-3f) || std::fabs(rounded) > 1e6f) return false;
    out = int(rounded);
    return true;
}

const Canvas* DrawingCanvas(const Engine::GameObject* object)
{
    for (; object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->IsSortingRoot())
            return canvas;
    return nullptr;
}

// Where a graphic may put pixels, in device pixels: its rectangle with its effects, and for a text (which may
// run past its rectangle) also the ink of what it shows there.
Render::Rect ReachOf(const Graphic& graphic, const RectTransform& rect, float scale, float canvasHeight)
{
    Rect world = rect.WorldRect();
    Render::Rect area { world.x, canvasHeight - world.yMax(), world.width, world.height };
    if (auto* text = dynamic_cast<const Text*>(&graphic))
        area = TextReach(*text, rect, area).value_or(area.Grown(std::max(world.width, world.height)));
    // A pixel more: drawing starts texts on whole device pixels and anti-aliases edges.
    float reach = std::max(1.0f, 1 / std::max(scale, 1e-3f));
    for (auto* shadow : graphic.gameObject()->GetComponents<Shadow>()) {
        Vector2 d = shadow->effectDistance();
        reach = std::max(reach, std::fabs(d.x) + std::fabs(d.y) + 3 * shadow->blur() + 1);
    }
    Render::Rect r = area.Grown(reach);
    return { r.X * scale, r.Y * scale, r.Width * scale, r.Height * scale };
}

// A graphic that puts no pixels anywhere: an image or raw image whose colour is fully transparent, with no
// shadow or outline (those may keep their own colour). Texts may draw a caret in a colour of its own.
bool DrawsNothing(const Graphic& graphic, const RectTransform& rect)
{
    if (dynamic_cast<const Text*>(&graphic)) return false;
    for (auto* shadow : graphic.gameObject()->GetComponents<Shadow>())
        if (shadow->isActiveAndEnabled()) return false;
    std::optional<Render::Brush> brush = MeshBrush(graphic.GetMesh(), rect.rect(), graphic.crossFadeColor());
    std::optional<Engine::Color> solid = brush ? brush->SolidColor() : std::nullopt;
    return solid && !(solid->a > 0);
}

// An opaque plain fill over all of `box`: it hides whatever lies beneath.
bool CoversWithOneColour(const Graphic& graphic, const RectTransform& rect, const Render::Rect& reach,
    const Render::Rect& box)
{
    auto* image = dynamic_cast<const Image*>(&graphic);
    if (!image || image->sprite() || (image->type() == Image::Type::Filled && image->fillAmount() < 1)) return false;
    if (!graphic.gameObject()->GetComponents<Shadow>().empty()) return false;
    if (CanvasGroup::StateOf(graphic.gameObject()).alpha < 1) return false;
    std::optional<Render::Brush> brush = MeshBrush(graphic.GetMesh(), rect.rect(), graphic.crossFadeColor());
    std::optional<Engine::Color> solid = brush ? brush->SolidColor() : std::nullopt;
    if (!solid || solid->a < 1) return false;
    // The reach is grown by a pixel; the rectangle itself must hold the box.
    Render::Rect inner = reach.Grown(-1);
    return inner.X <= box.X && inner.Y <= box.Y && inner.Right() >= box.Right() && inner.Bottom() >= box.Bottom();
}

// Walks everything drawn, in drawing order, around the moved subtree: false when something drawn above the
// clip box overlaps it, or what lies beneath it there is not one colour.
class Surroundings {
public:
    Surroundings(const Engine::GameObject* moved, Render::Rect box)
        : moved(moved)
        , box(box)
    {
    }

    bool Check()
    {
        for (Canvas* canvas : CanvasesInDrawOrder()) {
            scale = canvas->scaleFactor();
            height = canvas->rootCanvas()->size().y;
            float alpha = canvas->isRootCanvas() ? 1 : CanvasGroup::StateOf(canvas->gameObject()->parent()).alpha;
            if (!Visit(*canvas->gameObject(), true, alpha)) return false;
        }
        return passed && uniform;
    }

private:
    bool Visit(const Engine::GameObject& object, bool isRoot, float alpha)
    {
        if (object.IsDestroyed() || !object.activeSelf()) return true;
        if (!isRoot)
            if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->IsSortingRoot())
                return true;
        // A faded-out subtree is not drawn (as in drawing the tree).
        for (auto* group : object.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
        }
        if (alpha <= 0.001f) return true;
        if (&object == moved) {
            passed = true;
            return true;
        }
        auto* rect = RectTransform::Of(&object);
        if (rect) {
            for (auto* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->isActiveAndEnabled()) continue;
                if (DrawsNothing(*graphic, *rect)) break;
                Render::Rect reach = ReachOf(*graphic, *rect, scale, height);
                if (Overlap(reach, box)) {
                    if (passed) return false; // drawn above the moved pixels
                    uniform = CoversWithOneColour(*graphic, *rect, reach, box);
                }
                break;
            }
        }
        for (auto& child : object.children())
            if (!Visit(*child, false, alpha)) return false;
        return true;
    }

    const Engine::GameObject* moved;
    Render::Rect box;
    float scale { 1 };
    float height { 0 };
    bool passed { false };
    bool uniform { true };
};

std::optional<ScrollPlan> PlanScroll(int frameWidth, int frameHeight, const void*& checkedObject, Render::Rect& checkedClip)
{
    const auto& moves = UISystem::Moves();
    if (moves.size() != 1 || !moves[0].rect) return std::nullopt;
    const RectTransform* moved = moves[0].rect;
    const Engine::GameObject* object = moved->gameObject();
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    const Engine::GameObject* viewport = object->parent();
    auto* mask = viewport ? viewport->GetComponent<RectMask2D>() : nullptr;
    if (!mask || !mask->enabled()) return std::nullopt;
    // Layered clips (soft edges, shapes) on the way up are composited as a whole: no moving pixels there.
    for (const Engine::GameObject* o = viewport; o; o = o->parent()) {
        if (auto* soft = o->GetComponent<SoftMask>(); soft && soft->enabled()) return std::nullopt;
        if (auto* shape = o->GetComponent<Mask>(); shape && shape->enabled()) return std::nullopt;
        if (auto* r = o->GetComponent<RectMask2D>(); r && r->enabled() && (r->softness().x > 0 || r->softness().y > 0))
            return std::nullopt;
    }
    const Canvas* canvas = DrawingCanvas(object);
    auto clip = MaskClipFrom(viewport);
    if (!canvas || !clip) return std::nullopt;
    float scale = canvas->scaleFactor();
    float height = canvas->rootCanvas()->size().y;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, dx = 0, dy = 0;
    if (!WholeNumber(clip->x * scale, x0) || !WholeNumber((height - clip->yMax()) * scale, y0) ||
        !WholeNumber(clip->xMax() * scale, x1) || !WholeNumber((height - clip->y) * scale, y1))
        return std::nullopt;
    Vector2 now = moved->WorldRect().position();
    if (!WholeNumber((now.x - moves[0].before.x) * scale, dx) || !WholeNumber(-(now.y - moves[0].before.y) * scale, dy))
        return std::nullopt;
    x0 = std::clamp(x0, 0, frameWidth);
    x1 = std::clamp(x1, 0, frameWidth);
    y0 = std::clamp(y0, 0, frameHeight);
    y1 = std::clamp(y1, 0, frameHeight);
    ScrollPlan plan { { x0, y0, x1 - x0, y1 - y0 }, dx, dy };
    if (plan.clip.IsEmpty()) return plan;
    if (checkedObject != object || !(checkedClip == plan.clip.ToRect())) {
        checkedObject = nullptr;
        if (!Surroundings(object, plan.clip.ToRect()).Check()) return std::nullopt;
        checkedObject = object;
        checkedClip = plan.clip.ToRect();
    }
    return plan;
}

// Moves the pixels inside the clip by (dx, dy) and returns the bands left to draw.
std::vector<DeviceBox> MovePixels(Render::Image& frame, const ScrollPlan& plan)
{
    const DeviceBox& c = plan.clip;
    if (c.IsEmpty() || (plan.dx == 0 && plan.dy == 0)) return {};
    if (std::abs(plan.dx) >= c.width || std::abs(plan.dy) >= c.height) return { c };
    std::uint8_t* data = frame.MutableData();
    int stride = frame.Stride();
    int rowStart = c.y + std::max(plan.dy, 0), rowEnd = c.y + c.height + std::min(plan.dy, 0);
    int columnStart = c.x + std::max(plan.dx, 0), columnEnd = c.x + c.width + std::min(plan.dx, 0);
    std::size_t bytes = std::size_t(columnEnd - columnStart) * 4;
    auto copyRow = [&](int y) {
        std::memmove(data + std::ptrdiff_t(y) * stride + std::ptrdiff_t(columnStart) * 4,
            data + std::ptrdiff_t(y - plan.dy) * stride + std::ptrdiff_t(columnStart - plan.dx) * 4, bytes);
    };
    // Rows are copied away from the direction of the move, so no source row is overwritten before it is read.
    if (plan.dy > 0)
        for (int y = rowEnd - 1; y >= rowStart; --y) copyRow(y);
    else
        for (int y = rowStart; y < rowEnd; ++y) copyRow(y);
    frame.MarkDirty();
    std::vector<DeviceBox> bands;
    if (plan.dy > 0) bands.push_back({ c.x, c.y, c.width, plan.dy });
    if (plan.dy < 0) bands.push_back({ c.x, c.y + c.height + plan.dy, c.width, -plan.dy });
    if (plan.dx > 0) bands.push_back({ c.x, rowStart, plan.dx, rowEnd - rowStart });
    if (plan.dx < 0) bands.push_back({ c.x + c.width + plan.dx, rowStart, -plan.dx, rowEnd - rowStart });
    return bands;
}

} // namespace

bool UIRenderer::RenderIfNeeded()
{
    UISystem::RunDirtyLayouts();
    if (!NeedsRedraw()) return false;
    auto& s = R();
    Vector2 screen = ScreenPixelSize();
    int width = int(screen.x), height = int(screen.y);
    bool sameSize = s.frame.Width() == width && s.frame.Height() == height;
    std::optional<ScrollPlan> scroll;
    if (!s.forced && sameSize && UISystem::OnlyMoves()) scroll = PlanScroll(width, height, s.scrolled, s.scrolledClip);
    if (scroll) {
        for (const DeviceBox& band : MovePixels(s.frame, *scroll)) {
            Render::Painter painter(s.frame);
            painter.ClipRect(band.ToRect());
            painter.Clear(s.clear);
            DrawCanvases(painter, band.ToRect());
        }
        ++s.partial;
    } else {
        s.scrolled = nullptr;
        if (!sameSize) s.frame = Render::Image(width, height);
        Render::Painter painter(s.frame);
        painter.Clear(s.clear);
        DrawCanvases(painter, { 0, 0, float(width), float(height) });
    }
    UISystem::ClearRedraw();
    s.forced = false;
    ++s.drawn;
    return true;
}

std::uint64_t UIRenderer::FramesMoved() { return R().partial; }

const Render::Image& UIRenderer::LastFrame() { return R().frame; }

std::uint64_t UIRenderer::FramesDrawn() { return R().drawn; }

void UIRenderer::SetClearColor(Engine::Color color)
{
    R().clear = color;
    R().forced = true;
}

Engine::Color UIRenderer::ClearColor() { return R().clear; }

void UIRenderer::SetAutoRender(bool enabled)
{
    UISystem::EnsureRegistered();
    R().autoRender = enabled;
}

bool UIRenderer::AutoRender() { return R().autoRender; }

void UIRenderer::AutoRenderTick()
{
    if (R().autoRender) RenderIfNeeded();
}

Render::Image UIRenderer::RenderSubtree(const RectTransform& root, int width, int height, Engine::Color background)
{
    if (width <= 0 || height <= 0) return {};
    UISystem::RunDirtyLayouts();
    Render::Image out(width, height);
    {
        Render::Painter painter(out);
        painter.Clear(background);
        Rect world = root.WorldRect();
        if (!world.IsEmpty() && root.gameObject()) {
            float sx = float(width) / world.width, sy = float(height) / world.height;
            painter.Scale(sx, sy);
            TreePainter tree(
                painter, View { world.x, world.yMax() }, std::max(sx, sy), { 0, 0, world.width, world.height }, true);
            tree.DrawNode(*root.gameObject(), 1, true);
        }
    }
    return out;
}

} // namespace Platform::UI
