#pragma once

// The top level of the selection tree: one competition as a check box row with its flag and name. Its match
// blocks are made from matchContainer as siblings of the row, under the row's own parent (the competition's
// block), which is shown while any match block is.
//
// The competition is checked exactly when one of its match rows is. A click checks the visible matches (and
// their visible predictions) or unchecks every match and prediction, and reports the affected matches at
// once through OnMatchesUpdated. Pages subscribe to the two static events while they are shown.

#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string_view>
#include <vector>

namespace AdminApp::Display::Hierarchy {

class AdminHierarchyCompetitionDisplay
    : public Platform::Engine::Clonable<AdminHierarchyCompetitionDisplay, Common::Buttons::InteractableCheckbox> {
public:
    using MatchRef = Controller::Dtos::MatchAdminDtoRef;
    using SelectionRef = Controller::Dtos::HierarchyMatchAdminDtoRef;

    // A competition row was toggled: the affected matches (as they should be selected) and true, or the
    // matches the affected rows were built from and false.
    inline static Platform::Engine::Event<const std::vector<MatchRef>&, bool> OnMatchesUpdated;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> flag;
    Platform::Engine::Ref<Platform::UI::Image> flagImage;
    Platform::Engine::Ref<Platform::UI::Text> competitionName;
    Platform::Engine::Ref<Platform::Engine::GameObject> matchContainer;

    // Set-up -------------------------------------------------------------------------------------------------
    // The competition is that of the first match. One match block per match, in the given order; each match
    // row gets the first selection entry with its id (none without a list). Checked when any match row is.
    void Initialise(const std::vector<MatchRef>& matches, const std::vector<SelectionRef>* selections);
    const std::vector<Platform::Engine::Ref<AdminHierarchyMatchDisplay>>& Matches() const { return _matches; }

    // Filters: every match row (and its prediction rows) first, then this competition's block ---------------
    void FilterByString(std::string_view text);
    void FilterByFreePredictionsOnly(bool freeOnly);
    // The block (the row's parent object) is shown.
    bool IsBlockShown() const;

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Platform::Engine::GameObject* Block() const;
    void OnMatchStatusUpdated();
    void UpdateBlockVisibility();

    std::vector<Platform::Engine::Ref<AdminHierarchyMatchDisplay>> _matches;
};

} // namespace AdminApp::Display::Hierarchy
