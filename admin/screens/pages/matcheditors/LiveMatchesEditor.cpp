/*
 * Guards unpublished predictions on the live matches page: a row click on an open match and a
 * cancel both consult HasUnsavedWork and ask before dropping them. OnOpened keeps the sport of the
 * opened match for predictions added later.
 */
#include "admin/screens/pages/matcheditors/LiveMatchesEditor.h"

#include "admin/screens/pages/livematches/SmallAdminLiveMatchDisplay.h"
#include "platform/engine/GameObject.h"

namespace AdminApp::Pages::MatchEditors {

Platform::Engine::Connection LiveMatchesEditor::SubscribeRowClicks()
{
    return Pages::LiveMatches::SmallAdminLiveMatchDisplay::OnMatchClicked.Connect(
        [this](const Controller::Dtos::MatchAdminDtoRef& match) { OnMatchClicked(match); });
}

bool LiveMatchesEditor::HasUnsavedWork() const
{
    // InitialiseEditor shows the delete button just for a published match, so a visible button
    // means "published" here and such a match is replaced without a question.
    auto* button = deleteButton.Get();
    if (button && button->gameObject()->activeSelf()) return false;
    for (auto* editor : PredictionEditors())
        if (editor->Prediction().IsSuccess()) return true;
    return false;
}

void LiveMatchesEditor::OnMatchClicked(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto)
{
    // Close hides the panel but leaves its prediction editors in place, so without IsOpen the
    // leftovers of a closed match could raise the question.
    if (IsOpen() && HasUnsavedWork()) {
        Platform::Engine::Ref<LiveMatchesEditor> self(this);
        ConfirmLosingData([self, matchAdminDto] {
            if (auto* editor = self.Get()) editor->InitialiseEditor(matchAdminDto);
        });
        return;
    }
    InitialiseEditor(matchAdminDto);
}

void LiveMatchesEditor::OnCancelClicked()
{
    if (!HasUnsavedWork()) {
        Close();
        return;
    }
    Platform::Engine::Ref<LiveMatchesEditor> self(this);
    ConfirmLosingData([self] {
        if (auto* editor = self.Get()) editor->Close();
    });
}

void LiveMatchesEditor::OnOpened(Common::Dtos::SportType sport, bool)
{
    selectedSport = sport;
    if (auto* selector = sportTypeSelector.Get()) selector->Initialise(sport, {});
}

} // namespace AdminApp::Pages::MatchEditors
