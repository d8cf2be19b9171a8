#pragma once

// A check box that flips on a click: the state changes and shows on the CheckBox among its children before
// the click event is raised, so listeners read the new IsChecked. Setting the state from code (UpdateStatus,
// ResetToDefault) raises nothing.

#include "common/ui/buttons/CheckBox.h"
#include "common/ui/buttons/CustomButton.h"

namespace Common::Buttons {

class InteractableCheckbox : public Platform::Engine::Clonable<InteractableCheckbox, CustomButton> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    bool isChecked { false };
    // At start, show and take defaultEnabled.
    bool allowAutoSetup { true };
    bool defaultEnabled { false };
    // The CheckBox found among its children.
    Platform::Engine::Ref<CheckBox> _checkbox;

    // State ------------------------------------------------------------------------------------------------
    bool IsChecked() const { return isChecked; }
    void UpdateStatus(bool checked);
    // Back to defaultEnabled.
    void ResetToDefault();

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    void Show();
};

} // namespace Common::Buttons
