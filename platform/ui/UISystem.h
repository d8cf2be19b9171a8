#pragma once

// The UI's bookkeeping behind its components: what changed since the last layout and the last picture,
// which canvases exist, and the frame-loop hooks (input in the input phase, late updates of scroll views at
// the end of the frame, layout of changed canvases in the layout phase, an optional automatic render in the
// render phase). Components call it; app code rarely needs to. Main thread only.
//
// Change tracking is coarse on purpose: any change of a rectangle, a graphic or a canvas group marks the
// picture stale, and any change of the object tree (Engine::HierarchyVersion) marks every canvas's layout and
// the picture stale. Nothing is walked to find out, so a frame in which nothing changed costs nothing.

#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::UI {

// Components that need a step after the tweens of the frame (scroll views move their content there).
class ILateUpdatable {
public:
    virtual ~ILateUpdatable() = default;
    virtual void LateUpdate() = 0;
};

class UISystem {
public:
    // Hooks the UI into the frame loop (once per process; every UI component calls it).
    static void EnsureRegistered();

    // Geometry ---------------------------------------------------------------------------------------------
    // Grows with every change that can move or resize a rectangle: rect properties, the object tree, the
    // screen size, a canvas's scale. Rectangles cache their world placement against it.
    static std::uint64_t GeometryVersion();
    static void NoteGeometryChanged();

    // Picture ----------------------------------------------------------------------------------------------
    static void MarkRedraw();
    // A rectangle moved as a whole (its anchored position changed and nothing else); `before` is its world
    // position before the move. Marks the picture stale like MarkRedraw, but the renderer may draw such a
    // frame by moving the pixels that moved (see UIRenderer).
    static void NoteMoved(const RectTransform* rect, Vector2 before);
    struct Move {
        const RectTransform* rect { nullptr };
        Vector2 before {};
    };
    // The moves since the last full-screen render, one per rectangle (the position before the first move); only
    // meaningful while OnlyMoves holds.
    static const std::vector<Move>& Moves();
    // True when the picture is stale only through moves: no other change, no tree change, the same screen.
    static bool OnlyMoves();
    // Something visible changed since the last full-screen render.
    static bool NeedsRedraw();
    static void ClearRedraw();

    // Layout -----------------------------------------------------------------------------------------------
    // Marks the canvas tree that holds `rect` for a layout rebuild in the next layout phase.
    static void MarkLayoutDirty(const RectTransform* rect);
    static void MarkAllLayoutDirty();
    // Rebuilds the layout of every canvas tree marked dirty (also those dirty through a tree change).
    static void RunDirtyLayouts();
    static bool IsRebuildingLayout();

    // Registries -------------------------------------------------------------------------------------------
    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Canvases();
    static void AddLateUpdate(ILateUpdatable* item);
    static void RemoveLateUpdate(ILateUpdatable* item);
    // Runs `hook` when Engine::Reset runs (after the scenes are gone).
    static void OnReset(std::function<void()> hook);

    // Internal to the layout pass: guards against marking while rebuilding.
    struct RebuildScope {
        RebuildScope();
        ~RebuildScope();
        RebuildScope(const RebuildScope&) = delete;
        RebuildScope& operator=(const RebuildScope&) = delete;
    };
};

} // namespace Platform::UI
