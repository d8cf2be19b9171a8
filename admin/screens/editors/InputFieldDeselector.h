#pragma once

// Ends the editing of a field when the editor presses the primary mouse button anywhere else: in every frame
// in which the button goes down while the selected UI object is not the watched field, the field is made
// non-interactable and interactable again, its editing ends and the UI selection is cleared.

#include "platform/engine/Component.h"
#include "platform/ui/InputField.h"

namespace AdminApp::Editors {

class InputFieldDeselector : public Platform::Engine::Clonable<InputFieldDeselector> {
public:
    Platform::Engine::Ref<Platform::UI::InputField> inputField;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override { visitor(inputField); }

protected:
    void Update() override;
};

} // namespace AdminApp::Editors
