#pragma once

// The painter: drawing verbs on rectangles over one target Image, with cairo underneath.
//
// Ownership and lifetime: the painter draws into an Image it does not own; the image must outlive the
// painter. Guards returned by Save, PushGroup and PushShadow must not outlive the painter either. Pixels are
// complete once a verb returns. Main thread only.
//
// State is scoped: every change of transform or clip lasts until the guard that was taken before it is
// released (at the end of its scope, or by Release). Guards are meant to nest like scopes; one released while
// guards taken after it are still open first releases those (logged as an error), so a mistake never leaves
// the painter broken.
//
// Sections: state guards; transforms and clips; shapes; images; effects; text.

#include "platform/engine/Color.h"
#include "platform/render/Brush.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;

namespace Platform::Render {

namespace Detail {
class Offscreen;
}

// How DrawImage maps an image onto its rectangle.
//   Simple  stretched to the rectangle (or fitted into it with PreserveAspect);
//   Sliced  nine-slice: the corners keep their size, edges stretch along one axis, the centre along both;
//   Filled  drawn as Simple, but only a part shows, as a progress bar or a radial timer does.
enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the filled part starts. Horizontal uses Left or Right, Vertical Bottom or Top (others count as Left
// and Bottom); Radial360 starts its sweep at the middle of that edge.
enum class FillOrigin { Left, Right, Bottom, Top };
enum class FillDirection { Clockwise, CounterClockwise };

struct ImageDrawOptions {
    // Multiplies the image's colours and alpha, as a vertex colour does; white leaves the image as it is.
    // Gradients and per-corner colours give a gradient-tinted image.
    Brush Tint { Engine::Color::white };
    float Alpha { 1 };
    // The part of the image to draw, in image pixels (a sprite in a sheet); the whole image when unset.
    std::optional<Rect> Source;
    ImageType Type { ImageType::Simple };
    // Simple and Filled: fit the image inside the rectangle, centred, keeping its aspect ratio.
    bool PreserveAspect { false };
    // Sliced: the border in source pixels, and how many units one border pixel takes in the rectangle. When the
    // rectangle is smaller than the two borders of an axis, both shrink in proportion to fit.
    Insets Border {};
    float BorderScale { 1 };
    bool FillCenter { true };
    // Filled: the share shown (0..1) and how it grows.
    FillMethod Method { FillMethod::Horizontal };
    FillOrigin Origin { FillOrigin::Left };
    float FillAmount { 1 };
    FillDirection Direction { FillDirection::Clockwise };
};

// A shadow under a shape: its colour, how far it is moved, and the blur radius (roughly twice the Gaussian
// deviation; 0 gives a sharp copy, as a plain drop shadow).
struct ShadowStyle {
    Engine::Color Color { 0, 0, 0, 0.5f };
    Point Offset { 0, 4 };
    float Blur { 8 };
};

class Painter {
public:
    // --- State guards
    class [[nodiscard]] StateGuard {
    public:
        StateGuard(StateGuard&& other) noexcept;
        StateGuard& operator=(StateGuard&&) = delete;
        StateGuard(const StateGuard&) = delete;
        StateGuard& operator=(const StateGuard&) = delete;
        ~StateGuard() { Release(); }
        // Restores now instead of at the end of the scope; later calls do nothing.
        void Release();

    private:
        friend class Painter;
        StateGuard(Painter* painter, int id)
            : painter(painter)
            , id(id)
        {
        }
        Painter* painter { nullptr };
        int id { 0 };
    };

    explicit Painter(Image& target);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Keeps transform and clip until the guard is released.
    StateGuard Save();
    // Everything drawn until the guard is released is composited at once with `alpha` (group opacity: overlaps
    // inside the group do not show through each other). Also scopes state like Save.
    StateGuard PushGroup(float alpha);
    // Everything drawn until release gets a soft shadow of its own shape, drawn beneath it. Drawing is clipped
    // to `bounds` (grown by a hair), so give the bounds of what will be drawn. The shadow does not depend on
    // the clip: the content is drawn whole into a layer of its own and blurred there, so a part of the screen
    // drawn again later matches the rest.
    //
    // With a `contentKey` (the caller's word that calls with equal keys draw equal content), the blurred shape
    // is kept and reused by later calls with the same key, blur and bounds size on the same place of the pixel
    // grid (a whole-pixel move keeps it), from any caller: the kept shape is painted at once and the content is
    // drawn straight onto the target. Kept shapes are dropped least recently used first beyond a budget.
    StateGuard PushShadow(
        const Rect& bounds, const ShadowStyle& shadow, std::optional<std::uint64_t> contentKey = std::nullopt);

    // --- Transforms and clips (scoped by guards)
    void Translate(float dx, float dy);
    void Scale(float sx, float sy);
    // Intersects the clip with a rectangle (edges anti-aliased where they fall between pixels).
    void ClipRect(const Rect& rect);
    void ClipRoundedRect(const Rect& rect, const CornerRadii& radii);
    // The clip's bounding box in user units; what lies outside it need not be drawn.
    Rect ClipBounds() const;

    // --- Shapes
    // Every pixel inside the clip set to `color`, replacing what was there (transparent clears).
    void Clear(Engine::Color color = Engine::Color::clear);
    void FillRect(const Rect& rect, const Brush& brush);
    void FillRoundedRect(const Rect& rect, const CornerRadii& radii, const Brush& brush);
    // A frame of `thickness` drawn inside the rectangle's edges.
    void StrokeRect(const Rect& rect, Engine::Color color, float thickness = 1);
    void StrokeRoundedRect(const Rect& rect, const CornerRadii& radii, Engine::Color color, float thickness = 1);
    void DrawLine(Point from, Point to, Engine::Color color, float thickness = 1);

    // --- Images
    // Draws `image` into `dest` as the options say. An empty image or rectangle draws nothing.
    void DrawImage(const Image& image, const Rect& dest, const ImageDrawOptions& options = {});

    // --- Effects
    // A soft shadow of a (rounded) rectangle, drawn on its own: callers draw the shape itself afterwards.
    void DrawSoftShadow(const Rect& rect, const CornerRadii& radii, const ShadowStyle& shadow);

    // --- Text
    // The text arranged in `rect` as the style says (see TextLayout::Arrange).
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style);
    void DrawText(const TextLayout& layout, const Rect& rect);

    // The cairo context, for drawing this class has no verb for. Leave its state as it was found.
    cairo_t* Context() const { return cr; }

private:
    enum class ScopeKind { Save, Group, Shadow };
    struct ShadowKey {
        std::uint64_t Content { 0 };
        double Width { 0 }, Height { 0 };
        double Xx { 0 }, Yx { 0 }, Xy { 0 }, Yy { 0 };
        double FractionX { 0 }, FractionY { 0 };
        float Blur { 0 };
        bool operator==(const ShadowKey&) const = default;
    };
    struct Scope {
        int Id { 0 };
        ScopeKind Kind { ScopeKind::Save };
        float Alpha { 1 };
        ShadowStyle Shadow {};
        // Shadow scopes: the layer the content goes to, the context drawn on before, and where to keep the shape.
        std::shared_ptr<Detail::Offscreen> Layer;
        cairo_t* Outer { nullptr };
        bool Keep { false };
        ShadowKey Key {};
        int OriginX { 0 }, OriginY { 0 };
    };

    static Scope MakeScope(ScopeKind kind, float alpha = 1)
    {
        Scope scope;
        scope.Kind = kind;
        scope.Alpha = alpha;
        return scope;
    }
    StateGuard Open(Scope scope);
    void Close(int id);
    void CloseTop();
    void FinishShadow(const Scope& scope);

    Image& target;
    cairo_t* cr { nullptr };
    std::vector<Scope> scopes;
    int nextScopeId { 1 };
    // Which painter of the process this is: what one painter draws is one picture (one frame).
    std::uint64_t picture { 0 };
};

} // namespace Platform::Render
