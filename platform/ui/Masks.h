#pragma once

// Clipping of a subtree (drawing and taps alike; a tap outside a mask's area does not reach what it clips):
//   RectMask2D  clips the children to its rectangle, shrunk by padding; softness > 0 fades the content out
//               over that many units at the edges instead of cutting it.
//   Mask        clips the children to the shape of the graphic on the same object (a rounded-box sprite
//               gives rounded corners); showMaskGraphic false hides that graphic itself. For taps the shape
//               counts as its rectangle.
//   SoftMask    like RectMask2D with a soft edge of `softness` units, the content fading to nothing at the
//               rectangle's edge.
// Disabling the component turns its clipping off (snapshots of a clipped card do so).

#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

#include <optional>

namespace Platform::UI {

class RectMask2D final : public Engine::Clonable<RectMask2D> {
public:
    const RectOffset& padding() const { return paddingValue; }
    void SetPadding(RectOffset value);
    Vector2 softness() const { return softnessValue; }
    void SetSoftness(Vector2 value);
    // The clip area in world units.
    Rect ClipRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectOffset paddingValue {};
    Vector2 softnessValue {};
};

class Mask final : public Engine::Clonable<Mask> {
public:
    bool showMaskGraphic() const { return show; }
    void SetShowMaskGraphic(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool show { true };
};

class SoftMask final : public Engine::Clonable<SoftMask> {
public:
    float softness() const { return softnessValue; }
    // Units over which the content fades at each edge; not below 0.
    void SetSoftness(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float softnessValue { 24 };
};

// The clip, in world units, of every enabled mask on `object` and its parents (a RectMask2D's clip rectangle;
// a Mask's or SoftMask's own rectangle); nothing when none clips.
std::optional<Rect> MaskClipFrom(const Engine::GameObject* object);

} // namespace Platform::UI
