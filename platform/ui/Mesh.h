#pragma once

// The vertices a graphic is drawn with: positions in the graphic's own rectangle space (relative to its
// pivot, Y up, as RectTransform::rect()), a colour per vertex and a texture coordinate, plus triangles as
// index triples. A graphic starts from a quad over its rectangle in its own colour; mesh modifiers (a gradient
// effect) recolour or cut it. The renderer draws the graphic's picture tinted by these colours: a mesh whose
// colours follow one axis (any number of cuts) or the four corners is exact; any other mesh tints through the
// picture's alpha, which is exact for white sprites and plain rectangles.

#include "platform/engine/Color.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI {

struct UIVertex {
    Vector3 position {};
    Engine::Color color { Engine::Color::white };
    Vector2 uv0 {};

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

class Mesh {
public:
    // Vertices and triangles ------------------------------------------------------------------------------
    int currentVertCount() const { return int(verts.size()); }
    int currentIndexCount() const { return int(triangles.size()); }
    void Clear()
    {
        verts.clear();
        triangles.clear();
    }
    void AddVert(const UIVertex& vertex) { verts.push_back(vertex); }
    void AddVert(Vector3 position, Engine::Color color, Vector2 uv) { verts.push_back({ position, color, uv }); }
    void AddTriangle(int a, int b, int c)
    {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    }
    // Reads or replaces vertex i; out-of-range indices do nothing.
    void PopulateUIVertex(UIVertex& vertex, int i) const
    {
        if (i >= 0 && i < currentVertCount()) vertex = verts[std::size_t(i)];
    }
    void SetUIVertex(const UIVertex& vertex, int i)
    {
        if (i >= 0 && i < currentVertCount()) verts[std::size_t(i)] = vertex;
    }

    // Triangle streams: three vertices per triangle, as effects that cut triangles work with -------------
    void GetUIVertexStream(std::vector<UIVertex>& stream) const
    {
        stream.clear();
        for (int index : triangles)
            if (index >= 0 && index < currentVertCount()) stream.push_back(verts[std::size_t(index)]);
    }
    // Replaces the mesh with the triangles of a stream (its length rounded down to whole triangles).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
    {
        Clear();
        std::size_t whole = stream.size() - stream.size() % 3;
        for (std::size_t i = 0; i < whole; ++i) {
            verts.push_back(stream[i]);
            triangles.push_back(int(i));
        }
    }

    std::vector<UIVertex>& vertices() { return verts; }
    const std::vector<UIVertex>& vertices() const { return verts; }
    std::vector<int>& indices() { return triangles; }
    const std::vector<int>& indices() const { return triangles; }

    // The smallest rectangle holding every vertex position (empty for no vertices).
    Rect Bounds() const
    {
        if (verts.empty()) return {};
        float x0 = verts[0].position.x, x1 = x0, y0 = verts[0].position.y, y1 = y0;
        for (auto& v : verts) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }

private:
    std::vector<UIVertex> verts;
    std::vector<int> triangles;
};

// A component on a graphic's object that changes the graphic's mesh whenever it is rebuilt (after
// Graphic::SetVerticesDirty, a colour or size change). Modifiers run in component order; disabled ones are
// skipped. Call SetVerticesDirty on the graphic when a setting of the modifier changes.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(Mesh& mesh) = 0;
};

} // namespace Platform::UI
