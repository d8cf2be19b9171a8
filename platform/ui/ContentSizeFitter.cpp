/*
 * Resizes the object's own rectangle, one axis at a time, through the shared Fit. Changing a fit
 * mode, enabling or disabling only marks the layout dirty; the size itself changes when the
 * SetLayout methods are called.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Platform::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (horizontal == value) return;
    horizontal = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (vertical == value) return;
    vertical = value;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() { Fit(Axis::Horizontal); }
void ContentSizeFitter::SetLayoutVertical() { Fit(Axis::Vertical); }

void ContentSizeFitter::Fit(Axis axis)
{
    auto* rect = RectTransform::Of(gameObject());
    if (!rect) return;
    FitMode mode = axis == Axis::Horizontal ? horizontal : vertical;
    // An unconstrained axis returns before any measuring, so its current size is left alone.
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::OnEnable()
{
    UISystem::EnsureRegistered();
    SetDirty();
}

// Marks the layout even though fitting stops, and the last fitted size is not restored here.
void ContentSizeFitter::OnDisable() { SetDirty(); }

void ContentSizeFitter::SetDirty() { UISystem::MarkLayoutDirty(RectTransform::Of(gameObject())); }

} // namespace Platform::UI
