#pragma once

// One prediction of a match: its text, outcome and tier selectors and a remove button. The match editor
// creates it from a template and destroys it; the remove button destroys it at once when the text is empty
// and otherwise after the pop-up "Are you sure?" / "Prediction data cannot be recovered".
//
// Prediction checks in order: text shorter than 3 characters (counted before trimming) gives "Invalid
// Prediction" / "Prediction text must be at least 3 characters long."; no outcome selector gives "Invalid
// Status" / "Prediction status is not set."; no tier selector gives "Invalid Locking Type" / "Prediction
// locking type is not set.". A success keeps the Id of the prediction being edited (a new GUID for a new one)
// and becomes the prediction being edited, so saving twice keeps the same Id.

#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "common/ui/buttons/CustomButton.h"
#include "framework/utility/functional/Result.h"
#include "platform/ui/InputField.h"

#include <optional>

namespace AdminApp::Editors {

class PredictionAdminEditor : public Platform::Engine::Clonable<PredictionAdminEditor> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::InputField> predictionInputField;
    Platform::Engine::Ref<Selectors::WinStatusSelector> winStatus;
    Platform::Engine::Ref<Selectors::LockingTypeSelector> lockingType;
    Platform::Engine::Ref<Common::Buttons::CustomButton> removeButton;

    // Keeps the prediction (none for a new one), shows its text, status and tier (a new prediction's tier
    // follows the sport) and binds the remove button.
    void Initialise(
        std::optional<Common::Dtos::SportType> sport, const Controller::Dtos::PredictionAdminDtoRef& prediction);
    BrimwoodFramework::Utility::Functional::Result::Result<Controller::Dtos::PredictionAdminDtoRef> Prediction();
    // The remove button's action.
    void Remove();

    const Controller::Dtos::PredictionAdminDtoRef& Data() const { return _data; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Controller::Dtos::PredictionAdminDtoRef _data;
};

} // namespace AdminApp::Editors
