#pragma once

// Runs the layout pass (see LayoutInterfaces.h) over a subtree. The frame loop rebuilds every canvas whose
// tree changed in its layout phase; code that must read laid-out sizes in the same frame (a section that
// measures its own height) calls ForceRebuildLayoutImmediate.

#include "platform/ui/forward.h"

namespace Platform::UI {

class LayoutRebuilder {
public:
    // Lays out the subtree of `rect` now: inputs children first, then sizes parents first, horizontal before
    // vertical. Inactive objects and disabled components take no part.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Asks for a pass of the tree that holds `rect` in the next layout phase.
    static void MarkLayoutForRebuild(RectTransform& rect);

    // Internal: the whole-tree pass the layout phase runs for a canvas.
    static void RebuildTree(RectTransform& root);
};

} // namespace Platform::UI
