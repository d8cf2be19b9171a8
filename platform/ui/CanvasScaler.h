#pragma once

// Sets the scale factor of the root canvas on its object, so one layout fits every screen. With
// ScaleWithScreenSize the canvas keeps the reference resolution's proportions: MatchWidthOrHeight blends
// (in log space) between matching the width (0) and the height (1); Expand never lets the canvas get smaller
// than the reference on either axis, Shrink never larger. ConstantPixelSize uses scaleFactor as it is.

#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class CanvasScaler final : public Engine::Clonable<CanvasScaler> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode value);
    Vector2 referenceResolution() const { return reference; }
    void SetReferenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return matchMode; }
    void SetScreenMatchMode(ScreenMatchMode value);
    float matchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    float scaleFactor() const { return constantScale; }
    void SetScaleFactor(float value);

    // Screen pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode scaleMode { ScaleMode::ScaleWithScreenSize };
    Vector2 reference { 1080, 2340 };
    ScreenMatchMode matchMode { ScreenMatchMode::MatchWidthOrHeight };
    float match { 0 };
    float constantScale { 1 };
};

} // namespace Platform::UI
