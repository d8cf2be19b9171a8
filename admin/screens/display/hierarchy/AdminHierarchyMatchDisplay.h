#pragma once

// The middle level of the selection tree: one match as a check box row (kick-off time and both teams) over
// its prediction rows. The row lives inside a match block (its parent object), which also holds spawnPlace,
// the parent of the prediction rows; the block is shown while any prediction row is visible.
//
// The match is checked exactly when one of its prediction rows is. Every change made here is reported
// through OnMatchedUpdated, with the match as it should be selected and true, or with the match the row was
// built from and false; the competition row hears of it through the callback it gave.

#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/display/hierarchy/AdminHierarchyPredictionDisplay.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string_view>
#include <vector>

namespace AdminApp::Display::Hierarchy {

class AdminHierarchyMatchDisplay
    : public Platform::Engine::Clonable<AdminHierarchyMatchDisplay, Common::Buttons::InteractableCheckbox> {
public:
    using MatchRef = Controller::Dtos::MatchAdminDtoRef;
    using SelectionRef = Controller::Dtos::HierarchyMatchAdminDtoRef;

    // A match row changed: the match to select and true, or the match the row was built from and false.
    inline static Platform::Engine::Event<const MatchRef&, bool> OnMatchedUpdated;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> leftInfo;
    Platform::Engine::Ref<Platform::UI::Image> teamOneImage;
    Platform::Engine::Ref<Platform::UI::Text> teamOneName;
    Platform::Engine::Ref<Platform::UI::Image> teamTwoImage;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoName;
    Platform::Engine::Ref<Platform::Engine::GameObject> spawnPlace;
    Platform::Engine::Ref<Platform::Engine::GameObject> predictionDisplayItem;

    // Set-up -------------------------------------------------------------------------------------------------
    // Keeps the match, shows its teams and "HH:mm" kick-off (a team image changes only when the team has an
    // icon), creates one prediction row per prediction (checked when `selection` lists its id) and checks
    // itself when any of them is checked. `onMatchStatusUpdated` is the competition row's recompute.
    void Initialise(MatchRef match, std::function<void()> onMatchStatusUpdated, const SelectionRef& selection);

    const MatchRef& OriginalData() const { return _data; }
    // A new match with this row's id, fixture id, time and sport, clones of its competition and teams, and
    // clones of the predictions whose rows are visible (checked or not), in row order.
    MatchRef ActiveData() const;
    const std::vector<Platform::Engine::Ref<AdminHierarchyPredictionDisplay>>& Predictions() const
    {
        return _predictions;
    }

    // Tree steps ---------------------------------------------------------------------------------------------
    // The competition row was toggled: this row takes `isChecked`, and so do its visible prediction rows when
    // checking, or all of them when unchecking. Nothing is reported.
    void CompetitionContainerUpdated(bool isChecked);
    // A prediction row was clicked: recompute this row and the competition row, then report.
    void OnPredictionStatusUpdated();

    // Filters (each prediction row first, then this block) ---------------------------------------------------
    void FilterByString(std::string_view text);
    void FilterByFreePredictionsOnly(bool freeOnly);
    // The block (the row's parent object) is shown.
    bool IsBlockShown() const;

    void OnClickAction() override;
    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    Platform::Engine::GameObject* Block() const;
    bool AnyPredictionChecked() const;
    // Checks or unchecks the prediction rows: the visible ones, or every one.
    void SetPredictions(bool isChecked, bool visibleOnly);
    // The match holding clones of the predictions whose rows pass `take`, in row order.
    MatchRef CopyWith(const std::function<bool(const AdminHierarchyPredictionDisplay&)>& take) const;
    void UpdateBlockVisibility();

    std::vector<Platform::Engine::Ref<AdminHierarchyPredictionDisplay>> _predictions;
    MatchRef _data;
    std::function<void()> _onMatchStatusUpdated;
};

} // namespace AdminApp::Display::Hierarchy
