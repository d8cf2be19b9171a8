#pragma once

// Base of the layout groups: arranges the active children of its object that have a rectangle and do not
// ignore layout, inside its own rectangle less the padding. Children are anchored to the group's top-left
// corner and their size and position are overwritten at every layout pass, so set them through the group's
// settings or a LayoutElement, not directly. Every setting change asks for a new layout pass.

#include "platform/engine/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI {

class LayoutGroup : public Engine::Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return paddingValue; }
    void SetPadding(RectOffset value);
    TextAnchor childAlignment() const { return alignment; }
    void SetChildAlignment(TextAnchor value);

    // ILayoutElement: the totals computed by the last input pass.
    float minWidth() const override { return totalMin.x; }
    float preferredWidth() const override { return totalPreferred.x; }
    float flexibleWidth() const override { return totalFlexible.x; }
    float minHeight() const override { return totalMin.y; }
    float preferredHeight() const override { return totalPreferred.y; }
    float flexibleHeight() const override { return totalFlexible.y; }
    void CalculateLayoutInputHorizontal() override;

    // Asks for a layout pass of the tree this group is in.
    void SetDirty();

protected:
    LayoutGroup() = default;
    // A copy keeps the settings; its children are found at its first layout pass.
    LayoutGroup(const LayoutGroup& other);

    void OnEnable() override;
    void OnDisable() override;

    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return children; }
    float GetTotalMinSize(Axis axis) const { return At(totalMin, axis); }
    float GetTotalPreferredSize(Axis axis) const { return At(totalPreferred, axis); }
    float GetTotalFlexibleSize(Axis axis) const { return At(totalFlexible, axis); }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    // The fraction of the free space placed before the children along an axis (0 start, 0.5 centre, 1 end).
    float GetAlignmentOnAxis(Axis axis) const;
    float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, Axis axis, float position) const;
    void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) const;
    void SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float position, float scale) const;
    void SetChildAlongAxisWithScale(RectTransform& child, Axis axis, float position, float size, float scale) const;

    template <class T>
    void Set(T& field, T value)
    {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset paddingValue {};
    TextAnchor alignment { TextAnchor::UpperLeft };
    Vector2 totalMin {};
    Vector2 totalPreferred {};
    Vector2 totalFlexible {};
    std::vector<RectTransform*> children;
};

// Stacks the children along one axis with `spacing` between them. Sizes along each axis come from the
// children (controlChildSize) or stay as the children have them; childForceExpand makes every child take a
// share of the space left over. The defaults control and expand on both axes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float value) { Set(spacingValue, value); }
    bool childForceExpandWidth() const { return forceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { Set(forceExpandWidth, value); }
    bool childForceExpandHeight() const { return forceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { Set(forceExpandHeight, value); }
    bool childControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool value) { Set(controlWidth, value); }
    bool childControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool value) { Set(controlHeight, value); }
    bool childScaleWidth() const { return scaleWidth; }
    void SetChildScaleWidth(bool value) { Set(scaleWidth, value); }
    bool childScaleHeight() const { return scaleHeight; }
    void SetChildScaleHeight(bool value) { Set(scaleHeight, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(Axis axis, bool isVertical);
    void SetChildrenAlongAxis(Axis axis, bool isVertical);

private:
    void GetChildSizes(RectTransform& child, Axis axis, bool controlSize, bool forceExpand, float& min, float& preferred,
        float& flexible) const;

    float spacingValue { 0 };
    bool forceExpandWidth { true };
    bool forceExpandHeight { true };
    bool controlWidth { true };
    bool controlHeight { true };
    bool scaleWidth { false };
    bool scaleHeight { false };
};

class VerticalLayoutGroup final : public Engine::Clonable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class HorizontalLayoutGroup final : public Engine::Clonable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace Platform::UI
