/*
 * Decides which canvases are drawn on their own, in what order and at what scale. Root, scale and
 * order queries walk up the parents on each call, so they need no upkeep when objects move.
 * Setters and the enable hooks report to UISystem, which is asked to redraw after each real
 * change.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <optional>

namespace Platform::UI {

Vector2 ScreenPixelSize()
{
    return { float(std::max(1, Engine::Screen::width())), float(std::max(1, Engine::Screen::height())) };
}

std::vector<Canvas*> CanvasesInDrawOrder()
{
    // The active canvases in scene order change only with the object tree (activation, enabling, parents,
    // sibling order, new and destroyed components), so the search of the whole tree is kept between changes.
    struct Found {
        std::vector<Canvas*> canvases;
        // Empty until the first search and after a UI reset; an empty optional equals no version,
        // so the next call searches again.
        std::optional<std::uint64_t> version;
        bool hooked { false };
    };
    static Found found;
    if (!found.hooked) {
        found.hooked = true;
        UISystem::OnReset([] { found.version.reset(); });
    }
    // The cached pointers are raw, so this check must come before any of them is used.
    if (found.version != Engine::Engine::HierarchyVersion()) {
        found.canvases = Engine::FindObjectsOfType<Canvas>();
        found.version = Engine::Engine::HierarchyVersion();
    }
    // Order and overrideSorting setters only mark a redraw, so both are read afresh here instead
    // of being cached with the search.
    std::vector<Canvas*> out;
    for (Canvas* canvas : found.canvases)
        if (canvas->isActiveAndEnabled() && canvas->IsSortingRoot()) out.push_back(canvas);
    // Stability keeps scene order among equals: A, B, C with orders 0, 5, 0 come out as A, C, B.
    std::stable_sort(
        out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

void Canvas::SetSortingOrder(int value)
{
    if (order == value) return;
    order = value;
    UISystem::MarkRedraw();
}

void Canvas::SetOverrideSorting(bool value)
{
    if (overrideOrder == value) return;
    overrideOrder = value;
    UISystem::MarkRedraw();
}

bool Canvas::isRootCanvas() const
{
    for (auto* object = gameObject()->parent(); object; object = object->parent())
        if (object->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const
{
    // The last canvas met on the way up wins, so the result is the topmost one, or this canvas
    // when none is above.
    Canvas* found = const_cast<Canvas*>(this);
    for (auto* object = gameObject()->parent(); object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>()) found = canvas;
    return found;
}

float Canvas::scaleFactor() const
{
    Canvas* root = rootCanvas();
    auto* scaler = root->gameObject()->GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    float scale = scaler->ComputeScaleFactor(ScreenPixelSize());
    // size() divides by this value, so a scale that is zero, negative or NaN becomes 1.
    return scale > 0 ? scale : 1;
}

Vector2 Canvas::size() const { return ScreenPixelSize() / scaleFactor(); }

bool Canvas::IsSortingRoot() const { return overrideOrder || isRootCanvas(); }

int Canvas::EffectiveSortingOrder() const
{
    if (IsSortingRoot()) return order;
    // A nested canvas's own order is ignored without overrideSorting: order 9 inside a root of
    // order 2 gives 2.
    for (auto* object = gameObject()->parent(); object; object = object->parent())
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsSortingRoot()) return canvas->order;
    return order;
}

void Canvas::ForceUpdateCanvases() { UISystem::RunDirtyLayouts(); }

void Canvas::Awake() { UISystem::EnsureRegistered(); }

void Canvas::OnEnable()
{
    UISystem::AddCanvas(this);
    layoutDirty = true;
    UISystem::NoteGeometryChanged();
    UISystem::MarkRedraw();
}

void Canvas::OnDisable()
{
    UISystem::RemoveCanvas(this);
    UISystem::NoteGeometryChanged();
    UISystem::MarkRedraw();
}

} // namespace Platform::UI
