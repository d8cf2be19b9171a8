#pragma once

// A button inside an input field that fills the field with an identifier. With a dependent field whose text,
// trimmed, lower-cased and without blanks, is not empty, the identifier is the standard Base64 text of that
// text's UTF-8 bytes, so the same name always yields the same identifier; otherwise it is a new GUID.
// Base64 may hold "/" and "+": wire a dependent field only where the identifier never becomes a document id
// or a link's path (team and competition ids, not a match's unique id).

#include "common/ui/buttons/CustomButton.h"
#include "platform/ui/InputField.h"

namespace AdminApp::Editors {

class InputGuidGenerator : public Platform::Engine::Clonable<InputGuidGenerator, Common::Buttons::CustomButton> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::InputField> dependentField;

    void OnClickAction() override;
    // The identifier a click writes for this dependent text.
    static std::string IdentifierFor(const std::string* dependentText);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;

private:
    // The field among the button's parents that receives the identifier.
    Platform::Engine::Ref<Platform::UI::InputField> _currentInputField;
};

} // namespace AdminApp::Editors
