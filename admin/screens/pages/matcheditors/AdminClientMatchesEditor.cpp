/*
 * Supplies the hooks that MatchEditorBase calls for the client matches page. A row click opens its
 * match at once, while the create button opens an empty match and asks first only when a match is
 * already open. The sport selector feeds two things: its current value becomes the sport of an
 * added prediction, and a change swaps the picture in both team editors.
 */
#include "admin/screens/pages/matcheditors/AdminClientMatchesEditor.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/clientmatches/SmallAdminMatchDisplay.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::MatchEditors {

Platform::Engine::Connection AdminClientMatchesEditor::SubscribeRowClicks()
{
    return Pages::ClientMatches::SmallAdminMatchDisplay::OnMatchClicked.Connect(
        [this](const Controller::Dtos::MatchAdminDtoRef& match) { OnMatchClicked(match); });
}

void AdminClientMatchesEditor::BindExtraButtons()
{
    if (auto* button = createMatchButton.Get())
        button->AssignClickEvent(
            this, [this] { CreateMatch(); }, true);
}

void AdminClientMatchesEditor::OnMatchClicked(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto)
{
    InitialiseEditor(matchAdminDto);
}

void AdminClientMatchesEditor::CreateMatch()
{
    if (!IsOpen()) {
        InitialiseEditor(nullptr);
        return;
    }
    // The answer to the popup comes later, so the callback holds a Ref and looks the editor up
    // again instead of capturing this.
    Platform::Engine::Ref<AdminClientMatchesEditor> self(this);
    ConfirmLosingData([self] {
        if (auto* editor = self.Get()) editor->InitialiseEditor(nullptr);
    });
}

Common::Dtos::SportType AdminClientMatchesEditor::SportForAddedPrediction() const
{
    // Without a selector in the scene, an added prediction is a football one.
    auto* selector = sportTypeSelector.Get();
    return selector ? selector->SportType().Value() : Common::Dtos::SportType::Football;
}

void AdminClientMatchesEditor::OnOpened(Common::Dtos::SportType sport, bool)
{
    auto* selector = sportTypeSelector.Get();
    if (!selector) return;
    Platform::Engine::Ref<AdminClientMatchesEditor> self(this);
    // The handler touches the team pictures alone; prediction editors already created are not
    // given the new sport.
    selector->Initialise(sport, [self](Common::Dtos::SportType changed) {
        auto* editor = self.Get();
        if (!editor) return;
        auto sprite = Controller::AdminController::Instance()->SpriteBySportType(changed);
        if (auto* team = editor->teamOneEditor.Get()) team->UpdateImage(sprite);
        if (auto* team = editor->teamTwoEditor.Get()) team->UpdateImage(sprite);
    });
}

void AdminClientMatchesEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    MatchEditorBase::VisitReferences(visitor);
    visitor(createMatchButton);
}

} // namespace AdminApp::Pages::MatchEditors
