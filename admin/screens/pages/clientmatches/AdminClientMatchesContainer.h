#pragma once

// The client matches page: the client matches published for one day, of every sport, grouped by
// competition, with the summary of their predictions, a search field, the undefined-only and VIP-only check
// boxes and the force-download button.
//
// First start: the busy overlay; the date picker starts at its own default; the search field and both check
// boxes are bound; the daily clean-up runs (a failure is only alerted); the first fetch starts and the page
// counts as initialised. Every later showing fetches again; hiding destroys the blocks. While shown, the page
// holds exactly one subscription to the client match editor's event, after which the list is fetched again
// at the same scroll position.
//
// A fetch: overlay; connectivity (a failure leaves the list as it was); the day's stored matches; a forced
// fetch that fails keeps the list, a normal one empties it; then the summary over every match returned, the
// placeholder "Search ({0} matches)", one block per competition, the scroll reset when asked, search and both
// filters applied again, and "Client matches downloaded!". Every path hides the overlay.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/clientmatches/CompetitionAdminContainer.h"
#include "admin/screens/shell/BaseAdminPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace AdminApp::Pages::ClientMatches {

class AdminClientMatchesContainer : public Shell::BaseAdminPage {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    static constexpr std::string_view DownloadedMessage = "Client matches downloaded!";

    AdminClientMatchesContainer() { pageName = Shell::AdminPageName::ClientMatches; }

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> hasUndefinedPredictionsOnly;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> hasAnyVipPredictions;
    Platform::Engine::Ref<Display::Stats::AdminStatsDisplayInfo> predictionsSummary;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<CompetitionAdminContainer> competitionTemplate;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;
    // Optional: shown while the list has no block.
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyState;

    // Fetching -----------------------------------------------------------------------------------------------
    // Starts a fetch and rebuild without waiting for it.
    void FetchClientMatches(bool forceUpdate, bool resetScrollPosition);
    // The same, as a task that ends when the fetch has ended.
    Platform::Tasks::Task<> FetchClientMatchesAsync(bool forceUpdate, bool resetScrollPosition);

    // Handlers -----------------------------------------------------------------------------------------------
    void OnDateChanged(const DateTime& newDate);
    void FilterBySearchTerms(const std::string& newValue);
    void FilterByUndefinedPredictions();
    void FilterByVipPredictions();
    // Fetches at once on an empty list; otherwise asks first and fetches forced on confirmation.
    void OnForceDownload();
    // The client match editor saved or deleted a match: the list is fetched again, keeping its scroll.
    void OnMatchActionOccured();

    // Reading ------------------------------------------------------------------------------------------------
    bool IsInitialised() const { return isInitialised; }
    const std::vector<Platform::Engine::Ref<CompetitionAdminContainer>>& Competitions() const { return _competitions; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Platform::Tasks::Task<> StartAsync();
    void DestroyBlocks();
    void BuildBlocks(const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches);
    DateTime CurrentDay() const;

    bool isInitialised { false };
    std::vector<Platform::Engine::Ref<CompetitionAdminContainer>> _competitions;
    Display::Matches::Subscriptions editorEvents;
};

} // namespace AdminApp::Pages::ClientMatches
