#pragma once

// Routes pointer and keyboard input to the UI: one per scene (the most recently enabled one is current).
// It hit-tests each pointer event (RaycastAll), turns presses, releases and moves into the handler calls of
// EventInterfaces.h, keeps the selected object (what a press selected: an input field being edited), and
// hands keys and typed text to the selected object first.
//
// Hit testing: canvases are tried from the topmost (highest sorting order) down; inside one, the last drawn
// raycast target under the point wins. A target counts only when its object is active, the graphic enabled
// with raycastTarget on, no canvas group above it has blocksRaycasts off, and the point lies inside every mask
// above it. A canvas with raycastEnabled off is never hit.

#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Input.h"
#include "platform/ui/Uncopied.h"

#include "platform/ui/forward.h"
#include <string_view>
#include <vector>

namespace Platform::UI {

class EventSystem final : public Engine::Clonable<EventSystem> {
public:
    static EventSystem* current();

    // Selection ----------------------------------------------------------------------------------------------
    Engine::GameObject* currentSelectedGameObject() const { return selected.Get(); }
    // Deselects the old object (OnDeselect) and selects the new one (OnSelect); null clears the selection.
    // A change requested from inside an OnSelect or OnDeselect is ignored.
    void SetSelectedGameObject(Engine::GameObject* object);
    bool alreadySelecting() const { return selecting; }

    // Settings -------------------------------------------------------------------------------------------------
    // How far (screen pixels) the pointer must move from its press before a drag begins.
    float pixelDragThreshold() const { return dragThreshold; }
    void SetPixelDragThreshold(float pixels) { dragThreshold = pixels < 0 ? 0 : pixels; }

    // Pointer state --------------------------------------------------------------------------------------
    bool IsPointerOverGameObject() const;
    bool IsPointerDown() const { return pressed; }
    const PointerEventData& pointerData() const { return *data; }

    // Hit testing -------------------------------------------------------------------------------------------
    // Every raycast target under a screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The topmost one (invalid when none).
    static RaycastResult Raycast(Vector2 screenPosition);

    // Internal: the input phase (Input::ProcessFrame) ------------------------------------------------------
    void ProcessPointerDown(Vector2 position, InputButton button);
    void ProcessPointerMove(Vector2 position);
    void ProcessPointerUp(Vector2 position, InputButton button);
    void ProcessScroll(Vector2 position, Vector2 delta);
    // Whether the selected object took the key.
    bool ProcessKeyDown(KeyCode key);
    void ProcessText(std::string_view text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHover(Engine::GameObject* over);
    void DeselectIfSelectionChanged(Engine::GameObject* pressedObject);
    void ProcessDrag();
    RaycastResult Hit(Vector2 position);

    Engine::Ref<Engine::GameObject> selected;
    bool selecting { false };
    float dragThreshold { 10 };
    bool pressed { false };
    Detail::Uncopied<PointerEventData> data;
};

} // namespace Platform::UI
