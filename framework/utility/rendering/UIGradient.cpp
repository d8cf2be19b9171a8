// The gradient effect. Sections: settings, cutting triangles at stop lines, the two kinds of gradient.

#include "framework/utility/rendering/UIGradient.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace BrimwoodFramework::Utility::Rendering {

using Platform::Engine::Color;
using Platform::Engine::Gradient;
using Platform::UI::Axis;
using Platform::UI::Mesh;
using Platform::UI::Rect;
using Platform::UI::UIVertex;
using Platform::UI::Vector2;
using Platform::UI::Vector3;

namespace {

// Below this a zoom scales the gradient to (nearly) nothing and its reciprocal stops being a usable number.
constexpr float MinimumZoom = 1e-6f;
// Stops closer together than this (in element units) would only make slivers of triangles.
constexpr float MinimumStopDistance = 2;

bool UsableZoom(float zoom) { return std::isfinite(zoom) && std::fabs(zoom) >= MinimumZoom; }

float Coordinate(const UIVertex& v, Axis axis) { return axis == Axis::Horizontal ? v.position.x : v.position.y; }

UIVertex Lerp(const UIVertex& a, const UIVertex& b, float t)
{
    UIVertex out;
    out.position = Vector3::LerpUnclamped(a.position, b.position, t);
    out.color = { a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
        a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t };
    out.uv0 = Vector2::LerpUnclamped(a.uv0, b.uv0, t);
    return out;
}

// Appends the polygon (3 or 4 corners, in the triangle's winding) as a fan of triangles.
void AddFan(std::vector<UIVertex>& out, const std::vector<UIVertex>& polygon)
{
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
        out.push_back(polygon[0]);
        out.push_back(polygon[k]);
        out.push_back(polygon[k + 1]);
    }
}

// Splits every triangle of a triangle stream that the line `axis` = `value` crosses into the pieces on either
// side; the new corners on the line take the position, colour and texture coordinate interpolated along the
// cut edges. Triangles that only touch the line stay whole.
void CutAlong(std::vector<UIVertex>& stream, Axis axis, float value)
{
    std::vector<UIVertex> out;
    out.reserve(stream.size() + stream.size() / 2);
    for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
        std::array<const UIVertex*, 3> corner { &stream[i], &stream[i + 1], &stream[i + 2] };
        std::array<float, 3> d {};
        bool below = false, above = false;
        for (int k = 0; k < 3; ++k) {
            d[k] = Coordinate(*corner[k], axis) - value;
            below = below || d[k] < 0;
            above = above || d[k] > 0;
        }
        if (!below || !above) {
            for (auto* v : corner) out.push_back(*v);
            continue;
        }
        std::vector<UIVertex> low, high;
        for (int k = 0; k < 3; ++k) {
            int next = (k + 1) % 3;
            if (d[k] <= 0) low.push_back(*corner[k]);
            if (d[k] >= 0) high.push_back(*corner[k]);
            if ((d[k] < 0 && d[next] > 0) || (d[k] > 0 && d[next] < 0)) {
                UIVertex cut = Lerp(*corner[k], *corner[next], d[k] / (d[k] - d[next]));
                low.push_back(cut);
                high.push_back(cut);
            }
        }
        AddFan(out, low);
        AddFan(out, high);
    }
    stream = std::move(out);
}

// Where the mesh must be cut so that each key of the gradient is reached exactly at its position: element
// coordinates along the axis, sorted, without stops closer than MinimumStopDistance to the one before.
std::vector<float> StopLines(const Gradient& gradient, float zoom, float offset, float min, float size)
{
    float zoomOffset = (1 - 1 / zoom) * 0.5f;
    float start = zoomOffset - (1 - zoomOffset) * offset;
    float end = (1 - zoomOffset) - (1 - zoomOffset) * offset;
    std::vector<float> stops;
    auto collect = [&](const auto& keys) {
        for (const auto& key : keys) {
            if (key.time <= start) continue;
            if (key.time >= end) break;
            stops.push_back((key.time - start) * zoom);
        }
    };
    collect(gradient.colorKeys());
    collect(gradient.alphaKeys());
    std::sort(stops.begin(), stops.end());
    std::vector<float> kept;
    for (float stop : stops) {
        float at = min + stop * size;
        if (!kept.empty() && at - kept.back() < MinimumStopDistance) continue;
        kept.push_back(at);
    }
    return kept;
}

} // namespace

// --- Settings

void UIGradient::SetEffectGradient(Gradient value)
{
    _effectGradient = std::move(value);
    SetVerticesDirty();
}

void UIGradient::OnEnable() { SetVerticesDirty(); }

void UIGradient::OnDisable() { SetVerticesDirty(); }

void UIGradient::SetVerticesDirty() const
{
    if (!gameObject()) return;
    if (auto* graphic = gameObject()->GetComponent<Platform::UI::Graphic>()) graphic->SetVerticesDirty();
}

Color UIGradient::BlendColor(Color own, Color gradient, Blend mode)
{
    switch (mode) {
    case Blend::Override:
        return gradient;
    case Blend::Add:
        return { own.r + gradient.r, own.g + gradient.g, own.b + gradient.b, own.a + gradient.a };
    case Blend::Multiply:
        return { own.r * gradient.r, own.g * gradient.g, own.b * gradient.b, own.a * gradient.a };
    }
    return own;
}

// --- The two kinds of gradient

void UIGradient::ModifyMesh(Mesh& mesh)
{
    if (!isActiveAndEnabled() || mesh.currentVertCount() == 0 || !UsableZoom(_zoom)) return;
    switch (_gradientType) {
    case Type::Horizontal:
        ModifyAlongAxis(mesh, Axis::Horizontal);
        break;
    case Type::Vertical:
        ModifyAlongAxis(mesh, Axis::Vertical);
        break;
    case Type::Diamond:
        ModifyDiamond(mesh);
        break;
    }
}

void UIGradient::ModifyAlongAxis(Mesh& mesh, Axis axis) const
{
    Rect bounds = mesh.Bounds();
    float min = axis == Axis::Horizontal ? bounds.xMin() : bounds.yMin();
    float size = axis == Axis::Horizontal ? bounds.width : bounds.height;
    float factor = size == 0 ? 0 : 1 / size / _zoom;
    float zoomOffset = (1 - 1 / _zoom) * 0.5f;
    float shift = _offset * (1 - zoomOffset) - zoomOffset;

    if (_modifyVertices) {
        std::vector<float> stops = StopLines(_effectGradient, _zoom, _offset, min, size);
        if (!stops.empty()) {
            std::vector<UIVertex> stream;
            mesh.GetUIVertexStream(stream);
            for (float stop : stops) CutAlong(stream, axis, stop);
            mesh.AddUIVertexTriangleStream(stream);
        }
    }
    for (auto& vertex : mesh.vertices()) {
        float t = (Coordinate(vertex, axis) - min) * factor - shift;
        vertex.color = BlendColor(vertex.color, _effectGradient.Evaluate(t), _blendMode);
    }
}

void UIGradient::ModifyDiamond(Mesh& mesh) const
{
    Rect bounds = mesh.Bounds();
    float factor = bounds.height == 0 ? 0 : 1 / bounds.height / _zoom;
    float radius = bounds.center().y / 2;
    Vector3 centre { radius, radius, mesh.vertices().front().position.z };

    if (_modifyVertices) {
        int n = mesh.currentVertCount();
        mesh.indices().clear();
        mesh.AddVert(centre, Color::white, { 0.5f, 0.5f });
        for (int i = 1; i < n; ++i) mesh.AddTriangle(i - 1, i, n);
        mesh.AddTriangle(0, n - 1, n);
    }
    for (auto& vertex : mesh.vertices()) {
        float t = Vector3::Distance(centre, vertex.position) * factor - _offset;
        vertex.color = BlendColor(vertex.color, _effectGradient.Evaluate(t), _blendMode);
    }
}

} // namespace BrimwoodFramework::Utility::Rendering
