#include "platform/ui/LayoutUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace Platform::UI {

namespace {

template <class Property>
float LayoutProperty(const RectTransform& rect, Property property, float defaultValue)
{
    auto* object = rect.gameObject();
    if (!object || !object->activeInHierarchy()) return defaultValue;
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (auto& component : object->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->isActiveAndEnabled()) continue;
        int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        float candidate = property(*element);
        if (candidate < 0) continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinWidth(const RectTransform& rect)
{
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}

float LayoutUtility::GetPreferredWidth(const RectTransform& rect)
{
    return std::max(GetMinWidth(rect),
        LayoutProperty(
            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}

float LayoutUtility::GetFlexibleWidth(const RectTransform& rect)
{
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}

float LayoutUtility::GetMinHeight(const RectTransform& rect)
{
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredHeight(const RectTransform& rect)
{
    return std::max(GetMinHeight(rect),
        LayoutProperty(
            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleHeight(const RectTransform& rect)
{
    return LayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? GetMinWidth(rect) : GetMinHeight(rect);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis)
{
    return axis == Axis::Horizontal ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace Platform::UI
