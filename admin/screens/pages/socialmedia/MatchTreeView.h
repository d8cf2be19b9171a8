#pragma once

// The part both social-media views share: a day's published matches as a selection tree (competition,
// match, prediction check rows) under a date picker, a search field, a free-predictions-only switch and a
// force-download button. The views differ in what a tick does; they get the tree's reports through
// OnMatchUpdated and OnMatchesUpdated while they are shown.
//
// Life cycle:
//   first start    the picker is set up on today, the search, switch and force buttons are bound (earlier
//                  listeners replaced), the view binds its own buttons (OnFirstStart), then the first
//                  download starts; no clean-up and no busy overlay at this point
//   shown again    the view resets its selection (OnShownAgain), then a download starts (not forced)
//   hidden         the tree's reports are no longer heard (OnHidden follows); the nodes stay until the next
//                  download replaces them
//
// A download (FetchClientMatches) shows the busy overlay and checks the connection (a failure is a warning,
// nothing else changes), then reads the picker's day. A forced download that fails shows its error and keeps
// the tree. Otherwise the old nodes go; a failure shows its error and leaves the tree empty; a success
// builds one node per competition (with the view's current ticks), scrolls to the top, applies the search and
// the switch and shows "Client matches downloaded!". The overlay is hidden on every path.

#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/display/hierarchy/AdminHierarchyCompetitionDisplay.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Pages::SocialMedia {

class MatchTreeView : public Platform::Engine::Component {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
    using MatchList = std::vector<Controller::Dtos::MatchAdminDtoRef>;
    using SelectionList = std::vector<Controller::Dtos::HierarchyMatchAdminDtoRef>;

    static constexpr std::string_view DownloadedTitle = "Client matches downloaded!";

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> freePredictionsOnly;
    // The template of one competition node: a block object holding the competition row, under which the
    // row puts its match blocks. Kept inactive outside the tree.
    Platform::Engine::Ref<Platform::Engine::GameObject> competitionComposer;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;

    // Downloads ----------------------------------------------------------------------------------------------
    Platform::Tasks::Task<> FetchClientMatches(bool forceUpdate);
    void OnDateChanged(const DateTime& day);
    // With nodes, asks first ("Are you sure?"); confirming downloads again, forced.
    void ForceDownload();

    // Filters ------------------------------------------------------------------------------------------------
    void FilterBySearchTerms(const std::string& text);
    void FilterByFreePredictionsOnly();

    // The tree -----------------------------------------------------------------------------------------------
    bool IsInitialised() const { return isInitialised; }
    // Whether the tree holds any competition node.
    bool HasNodes() const;
    // The competition nodes' block objects, in order.
    std::vector<Platform::Engine::GameObject*> CompetitionBlocks() const;
    // The competition nodes, in order.
    const std::vector<Platform::Engine::Ref<Display::Hierarchy::AdminHierarchyCompetitionDisplay>>&
    DisplayedCompetitions() const
    {
        return _displayedCompetitions;
    }

    // The tree's reports: a match row ticked or unticked (the match as the row reports it) and a whole
    // competition ticked or unticked.
    virtual void OnMatchUpdated(const Controller::Dtos::MatchAdminDtoRef& match, bool added) = 0;
    virtual void OnMatchesUpdated(const MatchList& matches, bool added) = 0;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hooks of the views -------------------------------------------------------------------------------------
    // Binds the view's own buttons, during the first start, before the first download.
    virtual void OnFirstStart() { }
    // At a later showing, before its download starts (so the rebuilt tree shows the reset selection).
    virtual void OnShownAgain() { }
    virtual void OnHidden() { }
    // The ticks the rebuilt tree shows; none for no ticks.
    virtual std::optional<SelectionList> SelectionEntries() const { return std::nullopt; }
    // Every match of a successful download, before the nodes are built.
    virtual void OnMatchesDownloaded(const MatchList&) { }
    // After the nodes of a successful download are built.
    virtual void OnTreeBuilt() { }

private:
    void DestroyNodes();
    void BuildNodes(const MatchList& matches);

    bool isInitialised { false };
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> _competitionBlocks;
    std::vector<Platform::Engine::Ref<Display::Hierarchy::AdminHierarchyCompetitionDisplay>> _displayedCompetitions;
    Platform::Engine::Connection matchConnection;
    Platform::Engine::Connection matchesConnection;
};

} // namespace AdminApp::Pages::SocialMedia
