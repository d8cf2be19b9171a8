#pragma once

// One row of the client matches page: a published client match with its counts. It shows exactly when it
// matches the search and passes both filters: undefined-only keeps a match with at least one undefined
// prediction, VIP-only one with at least one LockedWithVip prediction (a match without predictions passes
// neither).

#include "admin/screens/display/matches/AdminMatchRow.h"
#include "platform/engine/Event.h"

namespace AdminApp::Pages::ClientMatches {

class SmallAdminMatchDisplay
    : public Platform::Engine::Clonable<SmallAdminMatchDisplay, Display::Matches::AdminMatchRowBase> {
public:
    // Raised with the row's record when a row with a record is clicked; the client match editor opens it.
    inline static Platform::Engine::Event<Controller::Dtos::MatchAdminDtoRef> OnMatchClicked;

    void Initialise(Controller::Dtos::MatchAdminDtoRef data);
    void FilterByString(const std::string& inputValue);
    void FilterByUndefinedPredictions(bool showOnlyIfHasUndefinedPredictions);
    void FilterByVipPredictions(bool showOnlyIfHasVipPredictions);
    // Active exactly when it matches the search and passes both filters.
    void UpdateVisibility();

    void OnClickAction() override;

private:
    bool _showIfHasUndefinedPredictions { true };
    bool _showIfHasVipPredictions { true };
};

} // namespace AdminApp::Pages::ClientMatches
