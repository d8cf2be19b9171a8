#include "platform/ui/EventData.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint)
{
    Canvas* canvas = rect.RootCanvas();
    if (!canvas) return std::nullopt;
    Vector2 scale = rect.lossyScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return rect.InverseTransformPoint(screenPoint / canvas->scaleFactor());
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint)
{
    auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
    return local && rect.rect().Contains(*local);
}

} // namespace Platform::UI
