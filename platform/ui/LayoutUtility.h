#pragma once

// The sizes an object asks for, combined over the layout elements on it (see LayoutInterfaces.h): the
// highest-priority element with an opinion wins, ties go to the larger value. Preferred is never below min.
// Only enabled components of active objects count.

#include "platform/ui/UIGeometry.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform& rect);
    static float GetPreferredWidth(const RectTransform& rect);
    static float GetFlexibleWidth(const RectTransform& rect);
    static float GetMinHeight(const RectTransform& rect);
    static float GetPreferredHeight(const RectTransform& rect);
    static float GetFlexibleHeight(const RectTransform& rect);
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
};

} // namespace Platform::UI
