/*
 * Maps the screen's safe area onto the anchors of the component's rectangle. The area is one value
 * shared by every instance, so setting it calls no instance: each notices the difference in its
 * own Update and applies it then. The anchors come out right when the parent covers the whole
 * screen.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Platform::UI {

namespace {

std::optional<Rect>& Configured()
{
    static std::optional<Rect> area;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Registered once, on first use, so that a UISystem reset brings back the whole-screen
        // default.
        UISystem::OnReset([] { area.reset(); });
    }
    return area;
}

} // namespace

void SafeArea::SetScreenSafeArea(std::optional<Rect> pixels)
{
    Configured() = pixels;
    UISystem::MarkRedraw();
}

Rect SafeArea::ScreenSafeArea()
{
    Vector2 screen = ScreenPixelSize();
    auto& area = Configured();
    return area ? *area : Rect { 0, 0, screen.x, screen.y };
}

void SafeArea::Apply()
{
    auto* rect = RectTransform::Of(gameObject());
    Vector2 screen = ScreenPixelSize();
    Rect safe = ScreenSafeArea();
    // Remembered even when there is no rectangle, so Update does not retry each time with
    // unchanged values.
    applied = safe;
    appliedScreen = screen;
    if (!rect) return;
    // On a screen 2000 pixels high, a safe area from 100 to 1900 gives vertical anchors 0.05 and
    // 0.95.
    rect->SetAnchors(
        { safe.xMin() / screen.x, safe.yMin() / screen.y }, { safe.xMax() / screen.x, safe.yMax() / screen.y });
}

void SafeArea::OnEnable()
{
    UISystem::EnsureRegistered();
    Apply();
}

void SafeArea::Update()
{
    if (ScreenSafeArea() != applied || ScreenPixelSize() != appliedScreen) Apply();
}

} // namespace Platform::UI
