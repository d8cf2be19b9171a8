// Layout groups. Sections: the base (children, alignment, placing a child), the stacking groups.

#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

// --- Base

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Engine::Component(other)
    , ILayoutElement(other)
    , ILayoutController(other)
    , paddingValue(other.paddingValue)
    , alignment(other.alignment)
{
}

void LayoutGroup::SetPadding(RectOffset value) { Set(paddingValue, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { Set(alignment, value); }

void LayoutGroup::SetDirty() { UISystem::MarkLayoutDirty(RectTransform::Of(gameObject())); }

void LayoutGroup::OnEnable()
{
    UISystem::EnsureRegistered();
    SetDirty();
}

void LayoutGroup::OnDisable() { SetDirty(); }

RectTransform& LayoutGroup::rectTransform() const
{
    auto* rect = RectTransform::Of(gameObject());
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    return *rect;
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    children.clear();
    for (auto& child : gameObject()->children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        auto* rect = RectTransform::Of(child.get());
        if (!rect || !rect->enabled()) continue;
        bool ignored = false;
        for (auto& component : child->components())
            if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get());
                ignorer && component->isActiveAndEnabled() && ignorer->ignoreLayout())
                ignored = true;
        if (!ignored) children.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis)
{
    At(totalMin, axis) = min;
    At(totalPreferred, axis) = preferred;
    At(totalFlexible, axis) = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const
{
    int anchor = int(alignment);
    return axis == Axis::Horizontal ? float(anchor % 3) * 0.5f : float(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const
{
    float required = requiredSpaceWithoutPadding + (axis == Axis::Horizontal ? paddingValue.horizontal() : paddingValue.vertical());
    float available = At(rectTransform().rect().size(), axis);
    float surplus = available - required;
    return (axis == Axis::Horizontal ? paddingValue.left : paddingValue.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) const
{
    SetChildAlongAxisWithScale(child, axis, position, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) const
{
    SetChildAlongAxisWithScale(child, axis, position, size, 1.0f);
}

// Children hang from the group's top-left corner: x grows right from the left edge, y down from the top.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float position, float scale) const
{
    child.SetAnchors({ 0, 1 }, { 0, 1 });
    Vector2 anchored = child.anchoredPosition();
    float size = At(child.sizeDelta(), axis);
    float pivot = At(child.pivot(), axis);
    At(anchored, axis) = axis == Axis::Horizontal ? position + size * pivot * scale : -position - size * (1 - pivot) * scale;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithScale(
    RectTransform& child, Axis axis, float position, float size, float scale) const
{
    child.SetAnchors({ 0, 1 }, { 0, 1 });
    Vector2 delta = child.sizeDelta();
    At(delta, axis) = size;
    child.SetSizeDelta(delta);
    Vector2 anchored = child.anchoredPosition();
    float pivot = At(child.pivot(), axis);
    At(anchored, axis) = axis == Axis::Horizontal ? position + size * pivot * scale : -position - size * (1 - pivot) * scale;
    child.SetAnchoredPosition(anchored);
}

// --- Stacking groups

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, Axis axis, bool controlSize, bool forceExpand,
    float& min, float& preferred, float& flexible) const
{
    if (!controlSize) {
        min = At(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical)
{
    float combinedPadding = axis == Axis::Horizontal ? padding().horizontal() : padding().vertical();
    bool controlSize = axis == Axis::Horizontal ? controlWidth : controlHeight;
    bool useScale = axis == Axis::Horizontal ? scaleWidth : scaleHeight;
    bool forceExpand = axis == Axis::Horizontal ? forceExpandWidth : forceExpandHeight;

    float totalMinSize = combinedPadding, totalPreferredSize = combinedPadding, totalFlexibleSize = 0;
    bool alongOtherAxis = isVertical != (axis == Axis::Vertical);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float scale = axis == Axis::Horizontal ? child->localScale().x : child->localScale().y;
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMinSize = std::max(min + combinedPadding, totalMinSize);
            totalPreferredSize = std::max(preferred + combinedPadding, totalPreferredSize);
            totalFlexibleSize = std::max(flexible, totalFlexibleSize);
        } else {
            totalMinSize += min + spacingValue;
            totalPreferredSize += preferred + spacingValue;
            totalFlexibleSize += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMinSize -= spacingValue;
        totalPreferredSize -= spacingValue;
    }
    totalPreferredSize = std::max(totalMinSize, totalPreferredSize);
    SetLayoutInputForAxis(totalMinSize, totalPreferredSize, totalFlexibleSize, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical)
{
    float size = At(rectTransform().rect().size(), axis);
    bool controlSize = axis == Axis::Horizontal ? controlWidth : controlHeight;
    bool useScale = axis == Axis::Horizontal ? scaleWidth : scaleHeight;
    bool forceExpand = axis == Axis::Horizontal ? forceExpandWidth : forceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == Axis::Vertical);
    float innerSize = size - (axis == Axis::Horizontal ? padding().horizontal() : padding().vertical());

    if (alongOtherAxis) {
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? (axis == Axis::Horizontal ? child->localScale().x : child->localScale().y) : 1.0f;
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithScale(*child, axis, start, required, scale);
            } else {
                float offsetInCell = (required - At(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxisWithScale(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float position = axis == Axis::Horizontal ? padding().left : padding().top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            position = GetStartOffset(
                axis, GetTotalPreferredSize(axis) - (axis == Axis::Horizontal ? padding().horizontal() : padding().vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp(
            (size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.0f, 1.0f);

    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? (axis == Axis::Horizontal ? child->localScale().x : child->localScale().y) : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(*child, axis, position, childSize, scale);
        } else {
            float offsetInCell = (childSize - At(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxisWithScale(*child, axis, position + offsetInCell, scale);
        }
        position += childSize * scale + spacingValue;
    }
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(Axis::Vertical, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(Axis::Horizontal, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(Axis::Vertical, true); }

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(Axis::Vertical, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(Axis::Horizontal, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(Axis::Vertical, false); }

} // namespace Platform::UI
