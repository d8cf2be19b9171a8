#pragma once

// Small layout steps the client's screen builders share: stretching, placing a fixed-size rectangle, columns
// and rows that size their children, and a fixed height inside a layout.

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace ClientApp::Views {

Platform::UI::RectTransform* Stretch(Platform::Engine::GameObject* object);
// A `size` rectangle centred on the parent's point `anchor` (fractions) moved by `offset`.
Platform::UI::RectTransform* Place(Platform::Engine::GameObject* object, Platform::UI::Vector2 anchor,
    Platform::UI::Vector2 offset, Platform::UI::Vector2 size);
// A vertical layout that sets its children's widths and heights (from their preferred sizes) top down.
Platform::UI::VerticalLayoutGroup* AddColumn(
    Platform::Engine::GameObject* object, Platform::UI::RectOffset padding, float spacing);
// A horizontal layout that leaves its children's sizes alone and centres them.
Platform::UI::HorizontalLayoutGroup* AddCentredRow(Platform::Engine::GameObject* object, float spacing);
// The height a layout gives the object.
void SetLayoutHeight(Platform::Engine::GameObject* object, float height);
// Taken out of its parent's layout (placed by hand).
void IgnoreLayout(Platform::Engine::GameObject* object);

} // namespace ClientApp::Views
