/*
 * Keeps the list of joined toggles and switches the others off when one reports itself on. Calls
 * run both ways: NotifyToggleOn sets the other toggles, whose Set asks AnyTogglesOn in turn and
 * finds the reporting one already on. Entries can turn null, so walks over the list test them
 * first.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Platform::UI {

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(toggles.begin(), toggles.end(), [](auto& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> out;
    for (auto& t : toggles)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    bool old = switchOff;
    // Without this the last toggle to go off would switch itself back on in Toggle::Set.
    switchOff = true;
    for (auto& t : std::vector<Engine::Ref<Toggle>>(toggles)) {
        if (!t) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    switchOff = old;
}

void ToggleGroup::RegisterToggle(Toggle* toggle)
{
    std::erase_if(toggles, [](auto& t) { return !t; });
    if (std::none_of(toggles.begin(), toggles.end(), [toggle](auto& t) { return t.Get() == toggle; }))
        toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle)
{
    std::erase_if(toggles, [toggle](auto& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify)
{
    // Walks a copy, since a listener may enable or disable toggles and so change the list during
    // the loop.
    for (auto& t : std::vector<Engine::Ref<Toggle>>(toggles)) {
        if (!t || t.Get() == toggle) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

} // namespace Platform::UI
