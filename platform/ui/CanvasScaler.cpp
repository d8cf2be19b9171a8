/*
 * Turns the screen size and the scaling settings into one scale factor, computed when asked. Every
 * setter, and enabling or disabling, reports through ScaleChanged, even if the value is the same,
 * because a new scale affects geometry, layout and drawing together.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

void ScaleChanged()
{
    UISystem::NoteGeometryChanged();
    UISystem::MarkAllLayoutDirty();
    UISystem::MarkRedraw();
}

} // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode value)
{
    scaleMode = value;
    ScaleChanged();
}

void CanvasScaler::SetReferenceResolution(Vector2 value)
{
    reference = value;
    ScaleChanged();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode value)
{
    matchMode = value;
    ScaleChanged();
}

void CanvasScaler::SetMatchWidthOrHeight(float value)
{
    match = std::clamp(value, 0.0f, 1.0f);
    ScaleChanged();
}

void CanvasScaler::SetScaleFactor(float value)
{
    // NaN fails the comparison too, so it also falls back to 1.
    constantScale = value > 0 ? value : 1;
    ScaleChanged();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const
{
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
    float refX = reference.x > 0 ? reference.x : 1, refY = reference.y > 0 ? reference.y : 1;
    // Both ratios stay above zero, which keeps the logarithms below finite.
    float sx = std::max(1.0f, screen.x) / refX, sy = std::max(1.0f, screen.y) / refY;
    switch (matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
        return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending the logarithms keeps a 2x wider and 2x shorter screen at scale 1 when matching halfway.
    float logScale = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * match;
    // With sx 1 and sy 0.5, match 0 gives 1, match 1 gives 0.5 and match 0.5 gives about 0.71.
    return std::exp2(logScale);
}

void CanvasScaler::OnEnable()
{
    UISystem::EnsureRegistered();
    ScaleChanged();
}

void CanvasScaler::OnDisable() { ScaleChanged(); }

} // namespace Platform::UI
