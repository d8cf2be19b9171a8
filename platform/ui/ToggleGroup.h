#pragma once

// A set of toggles of which at most one is on: turning one on turns the others off, and unless
// allowSwitchOff is set the last one that is on cannot be turned off by a click (it stays on and raises its
// onValueChanged(true) again). Toggles join while they are enabled.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/forward.h"

#include <vector>

namespace Platform::UI {

class ToggleGroup final : public Engine::Clonable<ToggleGroup> {
public:
    bool allowSwitchOff() const { return switchOff; }
    void SetAllowSwitchOff(bool value) { switchOff = value; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

    // Internal to Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);
    void VisitReferences(Engine::ReferenceVisitor& visitor) override { visitor(toggles); }

private:
    bool switchOff { false };
    std::vector<Engine::Ref<Toggle>> toggles;
};

} // namespace Platform::UI
