#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <vector>

namespace Platform::UI {

namespace {

template <class I>
std::vector<I*> ActiveOf(const Engine::GameObject& object)
{
    std::vector<I*> out;
    for (auto& component : object.components())
        if (auto* typed = dynamic_cast<I*>(component.get()); typed && component->isActiveAndEnabled())
            out.push_back(typed);
    return out;
}

// Inputs bottom-up: children before their parent, so a group sums sizes its children already computed.
void CalculateInputs(const Engine::GameObject& object, bool horizontal)
{
    if (!object.activeInHierarchy()) return;
    for (auto& child : object.children())
        if (!child->IsDestroyed()) CalculateInputs(*child, horizontal);
    for (auto* element : ActiveOf<ILayoutElement>(object)) {
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

// Sizes top-down: an object sizes itself (fitters), then its children (groups), then the children go on.
void ApplyControllers(const Engine::GameObject& object, bool horizontal)
{
    if (!object.activeInHierarchy()) return;
    auto controllers = ActiveOf<ILayoutController>(object);
    for (int pass = 0; pass < 2; ++pass) {
        for (auto* controller : controllers) {
            bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (self != (pass == 0)) continue;
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
    for (auto& child : object.children())
        if (!child->IsDestroyed()) ApplyControllers(*child, horizontal);
}

void Rebuild(RectTransform& root)
{
    auto* object = root.gameObject();
    if (!object || root.IsDestroyed()) return;
    UISystem::RebuildScope scope;
    CalculateInputs(*object, true);
    ApplyControllers(*object, true);
    CalculateInputs(*object, false);
    ApplyControllers(*object, false);
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { UISystem::MarkLayoutDirty(&rect); }

void LayoutRebuilder::RebuildTree(RectTransform& root) { Rebuild(root); }

} // namespace Platform::UI
