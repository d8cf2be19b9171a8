#pragma once

// The match editor beside the client matches list: it opens a published match clicked in the list, or a new
// empty match from createMatchButton (asking "Are you sure?" / "You will lose the current data." first when a
// match is open), and publishes it. Row clicks and cancel never ask. Opened predictions take the match's sport,
// added ones the sport now chosen in the selector, whose changes also give both teams that sport's picture.
//
// After a save or a delete it raises OnMatchActionOccured.

#include "admin/screens/pages/matcheditors/MatchEditorBase.h"

namespace AdminApp::Pages::MatchEditors {

class AdminClientMatchesEditor : public MatchEditorBase {
public:
    inline static Platform::Engine::Event<> OnMatchActionOccured;

    Platform::Engine::Ref<Common::Buttons::CustomButton> createMatchButton;

    void OnMatchClicked(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto) override;
    // The create-match button's action.
    void CreateMatch();

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    Platform::Engine::Connection SubscribeRowClicks() override;
    void BindExtraButtons() override;
    Common::Dtos::SportType SportForAddedPrediction() const override;
    void OnOpened(Common::Dtos::SportType sport, bool isNewMatch) override;
    void RaiseSaved(const Controller::Dtos::MatchAdminDtoRef&) override { OnMatchActionOccured.Invoke(); }
    void RaiseDeleted(const std::string&) override { OnMatchActionOccured.Invoke(); }
};

} // namespace AdminApp::Pages::MatchEditors
