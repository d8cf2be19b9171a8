#pragma once

// A canvas is the root of a drawn UI tree. A root canvas (no canvas above it) covers the whole screen: its
// rectangle is the screen size divided by its scale factor (from a CanvasScaler on the same object, else 1),
// and it is drawn, laid out and hit-tested as one tree. Root canvases are drawn in the order of sortingOrder
// (lowest first; equal orders keep the scene order), so a higher order is on top and gets taps first.
//
// A canvas nested inside another belongs to the outer tree, unless it sets overrideSorting: then its subtree is
// drawn on its own at its sortingOrder, among the root canvases (pop-ups and dropdown lists use this). It
// still takes the alpha of the canvas groups and the clips of the masks above it.
//
// Only screen-space overlay is drawn; other render modes are kept as data and drawn the same way.

#include "platform/engine/Component.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <cstdint>
#include <vector>

namespace Platform::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Engine::Clonable<Canvas> {
public:
    // Settings ---------------------------------------------------------------------------------------------
    RenderMode renderMode() const { return mode; }
    void SetRenderMode(RenderMode value) { mode = value; }
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value);
    bool overrideSorting() const { return overrideOrder; }
    void SetOverrideSorting(bool value);
    // False: the canvas is drawn but never hit by pointer events (a decoration or toast layer).
    bool raycastEnabled() const { return raycasts; }
    void SetRaycastEnabled(bool value) { raycasts = value; }

    // State ------------------------------------------------------------------------------------------------
    bool isRootCanvas() const;
    // The topmost canvas above (or this one).
    Canvas* rootCanvas() const;
    // Screen pixels per canvas unit (the root canvas's value for a nested canvas).
    float scaleFactor() const;
    // The root canvas's size in canvas units.
    Vector2 size() const;
    // Drawn on its own: a root canvas or a nested one with overrideSorting.
    bool IsSortingRoot() const;
    // The sorting order that decides its drawing turn (the enclosing sorting root's order).
    int EffectiveSortingOrder() const;

    // Rebuilds every pending layout now, as the layout phase would.
    static void ForceUpdateCanvases();

    // Internal to the UI layer -------------------------------------------------------------------------
    bool layoutDirty { true };

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode mode { RenderMode::ScreenSpaceOverlay };
    int order { 0 };
    bool overrideOrder { false };
    bool raycasts { true };
};

// Screen size of the UI in pixels (Engine::Screen, never below 1 x 1).
Vector2 ScreenPixelSize();

// The canvases drawn on their own (enabled root canvases and enabled nested ones with overrideSorting, on
// active objects), in drawing order: by sorting order, equal orders in scene order.
std::vector<Canvas*> CanvasesInDrawOrder();

} // namespace Platform::UI
