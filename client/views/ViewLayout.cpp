#include "client/views/ViewLayout.h"

#include "platform/ui/LayoutElement.h"

namespace ClientApp::Views {

using Platform::Engine::GameObject;
using Platform::UI::RectTransform;

RectTransform* Stretch(GameObject* object)
{
    auto* rect = RectTransform::Of(object);
    rect->StretchToParent();
    return rect;
}

RectTransform* Place(
    GameObject* object, Platform::UI::Vector2 anchor, Platform::UI::Vector2 offset, Platform::UI::Vector2 size)
{
    auto* rect = RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({ 0.5f, 0.5f });
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

Platform::UI::VerticalLayoutGroup* AddColumn(GameObject* object, Platform::UI::RectOffset padding, float spacing)
{
    auto* column = object->AddComponent<Platform::UI::VerticalLayoutGroup>();
    column->SetPadding(padding);
    column->SetSpacing(spacing);
    column->SetChildAlignment(Platform::UI::TextAnchor::UpperCenter);
    column->SetChildControlWidth(true);
    column->SetChildControlHeight(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    return column;
}

Platform::UI::HorizontalLayoutGroup* AddCentredRow(GameObject* object, float spacing)
{
    auto* row = object->AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildAlignment(Platform::UI::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return row;
}

void SetLayoutHeight(GameObject* object, float height)
{
    auto* element = object->GetComponent<Platform::UI::LayoutElement>();
    if (!element) element = object->AddComponent<Platform::UI::LayoutElement>();
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
}

void IgnoreLayout(GameObject* object)
{
    auto* element = object->GetComponent<Platform::UI::LayoutElement>();
    if (!element) element = object->AddComponent<Platform::UI::LayoutElement>();
    element->SetIgnoreLayout(true);
}

} // namespace ClientApp::Views
