#pragma once

// A colour gradient laid over a UI element (an image or a text) by recolouring its mesh each time the mesh is
// rebuilt. Horizontal and Vertical run the gradient across the element's width or height; Diamond runs it
// outwards from a centre point. Offset shifts the gradient along the element, Zoom stretches it (Zoom 2 shows
// the middle half of the gradient over the whole element). With ModifyVertices the mesh is first cut at the
// gradient's keys (Horizontal, Vertical) or rebuilt as a fan around the centre (Diamond), so colours between
// keys follow the gradient instead of blending straight from edge to edge. The gradient's colour is combined
// with each vertex's own colour by the blend mode.
//
// Setting EffectGradient redraws the element at once; the other settings are read at its next rebuild (a
// colour, size or sprite change). A Zoom of 0 would scale the gradient to nothing and divide by zero: the mesh
// is then left as it is.
//
// The component sits on the element's own object, beside its graphic.

#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/ui/Mesh.h"

namespace BrimwoodFramework::Utility::Rendering {

class UIGradient : public Platform::Engine::Clonable<UIGradient>, public Platform::UI::IMeshModifier {
public:
    enum class Type { Horizontal, Vertical, Diamond };
    enum class Blend { Override, Add, Multiply };

    // Settings -------------------------------------------------------------------------------------------------
    Type GradientType() const { return _gradientType; }
    void SetGradientType(Type value) { _gradientType = value; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend value) { _blendMode = value; }
    bool ModifyVertices() const { return _modifyVertices; }
    void SetModifyVertices(bool value) { _modifyVertices = value; }
    float Offset() const { return _offset; }
    void SetOffset(float value) { _offset = value; }
    float Zoom() const { return _zoom; }
    void SetZoom(float value) { _zoom = value; }
    const Platform::Engine::Gradient& EffectGradient() const { return _effectGradient; }
    // Stores the gradient and marks the element's mesh for a rebuild.
    void SetEffectGradient(Platform::Engine::Gradient value);

    // Mesh rebuild -----------------------------------------------------------------------------------------
    // Called by the element's graphic while it rebuilds its mesh (only while this component is enabled).
    void ModifyMesh(Platform::UI::Mesh& mesh) override;

    // The blend of a vertex's own colour with the gradient's colour.
    static Platform::Engine::Color BlendColor(
        Platform::Engine::Color own, Platform::Engine::Color gradient, Blend mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVerticesDirty() const;
    void ModifyAlongAxis(Platform::UI::Mesh& mesh, Platform::UI::Axis axis) const;
    void ModifyDiamond(Platform::UI::Mesh& mesh) const;

    Type _gradientType { Type::Horizontal };
    Blend _blendMode { Blend::Multiply };
    bool _modifyVertices { true };
    float _offset { 0 };
    float _zoom { 1 };
    Platform::Engine::Gradient _effectGradient {
        { { Platform::Engine::Color::black, 0 }, { Platform::Engine::Color::white, 1 } },
        { { 1, 0 }, { 1, 1 } },
    };
};

} // namespace BrimwoodFramework::Utility::Rendering
