#pragma once

// Keeps its rectangle inside the screen's safe area (the part not covered by a notch or rounded corners):
// the anchors are set to the safe area as fractions of the screen whenever the component is enabled and
// whenever the safe area or the screen size changes. Offsets are left alone, so code may still push an edge
// (the store-screenshot tool moves the top offset). The desktop stand-in's safe area is the whole screen until
// a host or test sets another.

#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <optional>

namespace Platform::UI {

class SafeArea final : public Engine::Clonable<SafeArea> {
public:
    // The safe area in screen pixels from the bottom-left corner; nothing means the whole screen.
    static void SetScreenSafeArea(std::optional<Rect> pixels);
    static Rect ScreenSafeArea();

    // Applies the current safe area now.
    void Apply();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Rect applied {};
    Vector2 appliedScreen {};
};

} // namespace Platform::UI
