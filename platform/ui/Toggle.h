#pragma once

// An on/off control: a click flips isOn and raises onValueChanged; the check-mark graphic shows only while
// on. In a ToggleGroup (ToggleGroup.h) turning one toggle on turns the others off.

#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIEvent.h"

#include "platform/ui/forward.h"
#include <vector>

namespace Platform::UI {

class Toggle final : public Engine::Clonable<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    UIEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    // Sets the value and raises onValueChanged when it changes.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Graphic* graphic() const;
    void SetGraphic(Graphic* value);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* value);
    ToggleTransition toggleTransition() const { return fade; }
    void SetToggleTransition(ToggleTransition value) { fade = value; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void VisitReferences(Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool on { false };
    Engine::Ref<Graphic> checkMark;
    Engine::Ref<ToggleGroup> groupValue;
    ToggleTransition fade { ToggleTransition::Fade };
};

} // namespace Platform::UI
