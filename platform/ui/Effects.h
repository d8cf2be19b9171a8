#pragma once

// Effects drawn with the graphic on the same object, beneath it.
//   Shadow   a copy of the graphic's shape in effectColor, moved by effectDistance (canvas units, Y up:
//            (4, -4) is down and to the right); blur > 0 softens it into a drop shadow. useGraphicAlpha
//            multiplies the shadow's alpha by the graphic's.
//   Outline  four such copies moved diagonally by effectDistance, a frame around the shape.
// Several effects on one object draw in component order.

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class Shadow : public Engine::Clonable<Shadow> {
public:
    Engine::Color effectColor() const { return colorValue; }
    void SetEffectColor(Engine::Color value);
    Vector2 effectDistance() const { return distance; }
    void SetEffectDistance(Vector2 value);
    bool useGraphicAlpha() const { return useAlpha; }
    void SetUseGraphicAlpha(bool value);
    float blur() const { return blurValue; }
    // Not below 0.
    void SetBlur(float value);

    // The offsets of the copies drawn (one for a shadow, four for an outline).
    virtual int CopyCount() const { return 1; }
    virtual Vector2 CopyOffset(int) const { return distance; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Color colorValue { 0, 0, 0, 0.5f };
    Vector2 distance { 1, -1 };
    bool useAlpha { true };
    float blurValue { 0 };
};

class Outline final : public Engine::Clonable<Outline, Shadow> {
public:
    int CopyCount() const override { return 4; }
    Vector2 CopyOffset(int index) const override
    {
        Vector2 d = effectDistance();
        switch (index) {
        case 0:
            return { d.x, d.y };
        case 1:
            return { d.x, -d.y };
        case 2:
            return { -d.x, d.y };
        default:
            return { -d.x, -d.y };
        }
    }
};

} // namespace Platform::UI
