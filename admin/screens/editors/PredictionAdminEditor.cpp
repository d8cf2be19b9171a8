/*
 * Loads a prediction into its controls, builds a new prediction from them on request and removes
 * its own object. _data ties the steps together: Initialise stores the prediction being edited,
 * and Prediction takes its Id and then replaces it with the new one. A failed check returns before
 * that point and leaves _data as it was.
 */
#include "admin/screens/editors/PredictionAdminEditor.h"

#include "admin/controller/utils/TextUtils.h"
#include "admin/screens/editors/EditorFields.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "framework/utility/Guid.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using Controller::Dtos::PredictionAdminDto;
using Controller::Dtos::PredictionAdminDtoRef;

void PredictionAdminEditor::Initialise(
    std::optional<Common::Dtos::SportType> sport, const PredictionAdminDtoRef& prediction)
{
    _data = prediction;
    SetFieldText(predictionInputField, prediction ? prediction->Text() : std::string());
    // A new prediction passes no value to either selector, so the starting choice is left to them.
    if (auto* selector = winStatus.Get())
        selector->Initialise(prediction ? std::optional(prediction->Status()) : std::nullopt);
    if (auto* selector = lockingType.Get())
        selector->Initialise(sport, prediction ? std::optional(prediction->LockingType()) : std::nullopt);
    if (auto* button = removeButton.Get())
        button->AssignClickEvent(
            this, [this] { Remove(); }, true);
}

void PredictionAdminEditor::Remove()
{
    if (FieldText(predictionInputField).empty()) {
        Platform::Engine::Object::Destroy(gameObject());
        return;
    }
    // The answer to the pop-up comes later, when this editor may already have been destroyed. The
    // callback therefore holds a Ref to the object and tests it, instead of capturing this.
    Platform::Engine::Ref<Platform::Engine::GameObject> target(gameObject());
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [target] {
            if (auto* object = target.Get()) Platform::Engine::Object::Destroy(object);
        },
        std::string("Prediction data cannot be recovered"));
}

Result<PredictionAdminDtoRef> PredictionAdminEditor::Prediction()
{
    const std::string text = FieldText(predictionInputField);
    if (CharacterCount(text) < 3)
        return Result<PredictionAdminDtoRef>::Failure(
            Error("Invalid Prediction", "Prediction text must be at least 3 characters long."));
    auto* status = winStatus.Get();
    if (!status) return Result<PredictionAdminDtoRef>::Failure(Error("Invalid Status", "Prediction status is not set."));
    auto* tier = lockingType.Get();
    if (!tier)
        return Result<PredictionAdminDtoRef>::Failure(
            Error("Invalid Locking Type", "Prediction locking type is not set."));
    // The Id has to be picked before _data is replaced just below. A loaded prediction whose Id is
    // empty is treated like a new one and gets a fresh GUID, which the next call then finds in
    // _data.
    std::string id = _data && !_data->Id().empty() ? _data->Id() : BrimwoodFramework::Utility::Guid::NewGuidText();
    _data = std::make_shared<PredictionAdminDto>(
        std::move(id), std::string(Controller::Utils::Trim(text)), status->Status(), tier->LockingType());
    return _data;
}

void PredictionAdminEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(predictionInputField);
    visitor(winStatus);
    visitor(lockingType);
    visitor(removeButton);
}

} // namespace AdminApp::Editors
