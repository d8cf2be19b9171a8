/*
 * Keeps the checked state here and mirrors it to a CheckBox below, which is optional: without one
 * the state still changes and clicks still raise the event.
 */
#include "common/ui/buttons/InteractableCheckbox.h"

namespace Common::Buttons {

void InteractableCheckbox::Start()
{
    CustomButton::Start();
    _checkbox = gameObject()->GetComponentInChildren<CheckBox>(true);
    // With this on, a state set from code before the start step is replaced by defaultEnabled.
    if (allowAutoSetup) {
        if (auto* box = _checkbox.Get()) box->UpdateStatus(defaultEnabled);
        isChecked = defaultEnabled;
    }
}

void InteractableCheckbox::UpdateStatus(bool checked)
{
    isChecked = checked;
    Show();
}

void InteractableCheckbox::ResetToDefault()
{
    isChecked = defaultEnabled;
    Show();
}

void InteractableCheckbox::OnClickAction()
{
    isChecked = !isChecked;
    if (auto* box = _checkbox.Get()) box->UpdateStatus(isChecked);
    CustomButton::OnClickAction();
}

// Shows the state on the check box, finding it first when none is known yet.
void InteractableCheckbox::Show()
{
    // UpdateStatus and ResetToDefault may run before Start has found the box.
    if (!_checkbox) _checkbox = gameObject()->GetComponentInChildren<CheckBox>(true);
    if (auto* box = _checkbox.Get()) box->UpdateStatus(isChecked);
}

void InteractableCheckbox::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    CustomButton::VisitReferences(visitor);
    visitor(_checkbox);
}

} // namespace Common::Buttons
