// The event system. Sections: current system, selection, hit testing, pointer events, keys.

#include "platform/ui/EventSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Masks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <optional>

namespace Platform::UI {

namespace {

std::vector<EventSystem*>& Systems()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

} // namespace

// --- Current system

EventSystem* EventSystem::current()
{
    auto& systems = Systems();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::Awake()
{
    UISystem::EnsureRegistered();
    data->eventSystem = this;
}

void EventSystem::OnEnable()
{
    std::erase(Systems(), this);
    Systems().push_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(Systems(), this);
    pressed = false;
}

// --- Selection

void EventSystem::SetSelectedGameObject(Engine::GameObject* object)
{
    if (selecting) return;
    if (object == selected.Get()) return;
    selecting = true;
    BaseEventData event;
    event.eventSystem = this;
    ExecuteEvents::Execute(selected.Get(), event, &IDeselectHandler::OnDeselect);
    selected = object;
    ExecuteEvents::Execute(selected.Get(), event, &ISelectHandler::OnSelect);
    selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(Engine::GameObject* pressedObject)
{
    Engine::GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressedObject);
    if (handler != selected.Get()) SetSelectedGameObject(nullptr);
}

// --- Hit testing

namespace {

struct Walk {
    Vector2 screen;
    Vector2 point;
    Canvas* canvas;
    int depth { 0 };
    std::vector<RaycastResult> hits;
};

// The clip of the masks above `object` and whether groups above it let taps through, for a nested canvas
// that is hit-tested on its own.
void InheritedState(const Engine::GameObject* object, std::optional<Rect>& clip, bool& blocks)
{
    blocks = CanvasGroup::StateOf(object).blocksRaycasts;
    for (const Engine::GameObject* o = object; o; o = o->parent()) {
        std::optional<Rect> area;
        if (auto* mask = o->GetComponent<RectMask2D>(); mask && mask->enabled()) area = mask->ClipRect();
        auto* rect = RectTransform::Of(o);
        if (rect &&
            ((o->GetComponent<Mask>() && o->GetComponent<Mask>()->enabled()) ||
                (o->GetComponent<SoftMask>() && o->GetComponent<SoftMask>()->enabled())))
            area = area ? area->Intersect(rect->WorldRect()) : rect->WorldRect();
        if (area) clip = clip ? clip->Intersect(*area) : *area;
    }
}

void Visit(Walk& walk, const Engine::GameObject& object, std::optional<Rect> clip, bool blocks, bool isRoot)
{
    if (object.IsDestroyed() || !object.activeSelf()) return;
    if (!isRoot) {
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled() && canvas->IsSortingRoot())
            return;
    }
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        blocks = group->ignoreParentGroups() ? group->blocksRaycasts() : blocks && group->blocksRaycasts();
    }
    auto* rect = RectTransform::Of(&object);
    for (auto* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        int depth = walk.depth++;
        if (!graphic->raycastTarget() || !blocks || !rect) break;
        if (!rect->WorldRect().Contains(walk.point) || (clip && !clip->Contains(walk.point))) break;
        RaycastResult hit;
        hit.gameObject = const_cast<Engine::GameObject*>(&object);
        hit.screenPosition = walk.screen;
        hit.worldPosition = walk.point;
        hit.sortingOrder = walk.canvas->EffectiveSortingOrder();
        hit.depth = depth;
        walk.hits.push_back(hit);
        break;
    }
    if (rect) {
        if (auto* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled())
            clip = clip ? clip->Intersect(mask->ClipRect()) : mask->ClipRect();
        bool shapeMask = (object.GetComponent<Mask>() && object.GetComponent<Mask>()->enabled()) ||
            (object.GetComponent<SoftMask>() && object.GetComponent<SoftMask>()->enabled());
        if (shapeMask) clip = clip ? clip->Intersect(rect->WorldRect()) : rect->WorldRect();
    }
    for (auto& child : object.children()) Visit(walk, *child, clip, blocks, false);
}

} // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition)
{
    std::vector<RaycastResult> all;
    auto canvases = CanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (!canvas->raycastEnabled()) continue;
        Walk walk { screenPosition, screenPosition / canvas->scaleFactor(), canvas, 0, {} };
        std::optional<Rect> clip;
        bool blocks = true;
        if (!canvas->isRootCanvas()) InheritedState(canvas->gameObject()->parent(), clip, blocks);
        Visit(walk, *canvas->gameObject(), clip, blocks, true);
        std::stable_sort(walk.hits.begin(), walk.hits.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
        all.insert(all.end(), walk.hits.begin(), walk.hits.end());
    }
    return all;
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition)
{
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? RaycastResult {} : hits.front();
}

RaycastResult EventSystem::Hit(Vector2 position)
{
    RaycastResult hit = Raycast(position);
    hit.screenPosition = position;
    return hit;
}

bool EventSystem::IsPointerOverGameObject() const { return data->pointerCurrentRaycast.isValid(); }

// --- Pointer events

void EventSystem::UpdateHover(Engine::GameObject* over)
{
    PointerEventData& d = *data;
    Engine::GameObject* previous = d.pointerEnter.Get();
    if (previous == over) return;
    // Exit the old chain up to the first common ancestor, enter the new one from there.
    Engine::GameObject* common = nullptr;
    for (Engine::GameObject* a = previous; a && !common; a = a->parent())
        for (Engine::GameObject* b = over; b; b = b->parent())
            if (a == b) {
                common = a;
                break;
            }
    for (Engine::GameObject* a = previous; a && a != common; a = a->parent())
        ExecuteEvents::Execute(a, d, &IPointerExitHandler::OnPointerExit);
    d.pointerEnter = over;
    for (Engine::GameObject* b = over; b && b != common; b = b->parent())
        ExecuteEvents::Execute(b, d, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::ProcessPointerDown(Vector2 position, InputButton button)
{
    PointerEventData& d = *data;
    d.Reset();
    d.eventSystem = this;
    d.delta = {};
    d.position = position;
    d.button = button;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    d.dragging = false;
    d.pressPosition = position;
    d.scrollDelta = {};
    d.pointerCurrentRaycast = Hit(position);
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    pressed = true;
    Engine::GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    UpdateHover(over);
    DeselectIfSelectionChanged(over);

    Engine::GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(over, d, &IPointerDownHandler::OnPointerDown);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = Engine::Time::realtimeSinceStartup();
    if (newPressed && newPressed == d.lastPress.Get() && now - d.clickTime < 0.3)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = newPressed;
    d.rawPointerPress = over;
    d.lastPress = newPressed;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (d.pointerDrag)
        ExecuteEvents::Execute(d.pointerDrag.Get(), d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessDrag()
{
    PointerEventData& d = *data;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        float threshold = dragThreshold;
        bool far = !d.useDragThreshold || (d.pressPosition - d.position).SqrMagnitude() >= threshold * threshold;
        if (!far) return;
        ExecuteEvents::Execute(d.pointerDrag.Get(), d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    if (!d.dragging) return;
    if (d.pointerPress.Get() != d.pointerDrag.Get()) {
        ExecuteEvents::Execute(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
}

void EventSystem::ProcessPointerMove(Vector2 position)
{
    PointerEventData& d = *data;
    d.Reset();
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Hit(position);
    UpdateHover(d.pointerCurrentRaycast.gameObject.Get());
    if (!pressed || !d.IsPointerMoving()) return;
    ProcessDrag();
}

void EventSystem::ProcessPointerUp(Vector2 position, InputButton button)
{
    PointerEventData& d = *data;
    if (!pressed) return;
    if (position != d.position) ProcessPointerMove(position);
    d.Reset();
    d.button = button;
    d.delta = {};
    d.pointerCurrentRaycast = Hit(position);
    Engine::GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
    Engine::GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (d.pointerPress && d.pointerPress.Get() == upHandler && d.eligibleForClick)
        ExecuteEvents::Execute(d.pointerPress.Get(), d, &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy(over, d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    if (d.pointerDrag && d.dragging) ExecuteEvents::Execute(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
    d.dragging = false;
    d.pointerDrag = nullptr;
    pressed = false;
    UpdateHover(over);
}

void EventSystem::ProcessScroll(Vector2 position, Vector2 delta)
{
    PointerEventData& d = *data;
    d.Reset();
    d.delta = position - d.position;
    d.position = position;
    d.pointerCurrentRaycast = Hit(position);
    d.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy(d.pointerCurrentRaycast.gameObject.Get(), d, &IScrollHandler::OnScroll);
    d.scrollDelta = {};
}

// --- Keys

bool EventSystem::ProcessKeyDown(KeyCode key)
{
    bool taken = false;
    for (auto& handler : ExecuteEvents::HandlersOn<IKeyboardHandler>(selected.Get())) {
        Engine::Component* component = handler.Get();
        if (component && component->isActiveAndEnabled())
            taken = dynamic_cast<IKeyboardHandler*>(component)->OnKeyDown(key) || taken;
    }
    return taken;
}

void EventSystem::ProcessText(std::string_view text)
{
    for (auto& handler : ExecuteEvents::HandlersOn<IKeyboardHandler>(selected.Get())) {
        Engine::Component* component = handler.Get();
        if (component && component->isActiveAndEnabled()) dynamic_cast<IKeyboardHandler*>(component)->OnTextInput(text);
    }
}

} // namespace Platform::UI
