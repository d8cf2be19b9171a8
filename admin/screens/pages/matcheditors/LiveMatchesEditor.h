#pragma once

// The match editor beside the live matches list: it opens a provider match clicked in the list (or the
// published match that replaced it there) and publishes it. Clicking another row or cancel while the open,
// unpublished match holds at least one valid prediction asks "Are you sure?" / "You will lose the current
// data." first. Predictions opened and added take the opened match's sport (selectedSport); the sport
// selector has no change handler.
//
// After a save it raises OnMatchUpdated with the saved match, after a delete OnMatchDeleted with its id.

#include "admin/screens/pages/matcheditors/MatchEditorBase.h"

namespace AdminApp::Pages::MatchEditors {

class LiveMatchesEditor : public MatchEditorBase {
public:
    inline static Platform::Engine::Event<Controller::Dtos::MatchAdminDtoRef> OnMatchUpdated;
    inline static Platform::Engine::Event<std::string> OnMatchDeleted;

    Common::Dtos::SportType selectedSport { Common::Dtos::SportType::Football };

    void OnMatchClicked(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto) override;
    // At least one prediction editor holds a valid prediction and the open match is not published.
    bool HasUnsavedWork() const;

protected:
    Platform::Engine::Connection SubscribeRowClicks() override;
    Common::Dtos::SportType SportForAddedPrediction() const override { return selectedSport; }
    void OnOpened(Common::Dtos::SportType sport, bool isNewMatch) override;
    void RaiseSaved(const Controller::Dtos::MatchAdminDtoRef& saved) override { OnMatchUpdated.Invoke(saved); }
    void RaiseDeleted(const std::string& id) override { OnMatchDeleted.Invoke(id); }
    void OnCancelClicked() override;
};

} // namespace AdminApp::Pages::MatchEditors
