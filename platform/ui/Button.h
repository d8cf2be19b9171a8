#pragma once

// A tappable control: a click (press and release on it without dragging away) raises onClick while it is
// interactable. A press and release with a drag in between scrolls whatever handles the drag instead.

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/forward.h"

namespace Platform::UI {

class Button : public Engine::Clonable<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    // Raises onClick as a click would (when active and interactable).
    void Press();
};

} // namespace Platform::UI
