#include "platform/ui/LayoutElement.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Platform::UI {

namespace {
template <class T>
bool Assign(T& field, T value)
{
    if (field == value) return false;
    field = value;
    return true;
}
} // namespace

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (Assign(ignore, value)) Changed();
}
void LayoutElement::SetMinWidth(float value)
{
    if (Assign(minW, value)) Changed();
}
void LayoutElement::SetMinHeight(float value)
{
    if (Assign(minH, value)) Changed();
}
void LayoutElement::SetPreferredWidth(float value)
{
    if (Assign(preferredW, value)) Changed();
}
void LayoutElement::SetPreferredHeight(float value)
{
    if (Assign(preferredH, value)) Changed();
}
void LayoutElement::SetFlexibleWidth(float value)
{
    if (Assign(flexibleW, value)) Changed();
}
void LayoutElement::SetFlexibleHeight(float value)
{
    if (Assign(flexibleH, value)) Changed();
}
void LayoutElement::SetLayoutPriority(int value)
{
    if (Assign(priority, value)) Changed();
}

void LayoutElement::OnEnable()
{
    UISystem::EnsureRegistered();
    Changed();
}

void LayoutElement::OnDisable() { Changed(); }

void LayoutElement::Changed() { UISystem::MarkLayoutDirty(RectTransform::Of(gameObject())); }

} // namespace Platform::UI
