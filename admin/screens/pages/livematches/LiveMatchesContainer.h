#pragma once

// The live matches page: the fixtures the sports-data providers list for one sport and one day, grouped by
// competition, with the published client matches in their places (lit, with their counts), the day's
// predictions summary, a search field, the published-only check box and the force-download button.
//
// First start: the busy overlay; the sport selector and the date picker start at their own defaults; the
// search field and the check box are bound; the daily clean-up runs (a failure is only alerted); then the
// first fetch starts and the page counts as initialised. Every later showing fetches again; hiding destroys
// the blocks. A new sport or any reported day fetches; the same sport does nothing.
//
// A fetch: overlay; connectivity (a failure leaves the list as it was); the provider's fixtures with the
// published matches in their places; a forced fetch that fails keeps the list, a normal one empties it; then
// the summary of the day's stored matches, the placeholder "Search ({0} matches)" over every match returned,
// one block per competition, the list scrolled to the top, search and filter applied again, and "Live
// matches downloaded!". Every path hides the overlay.
//
// Overlapping fetches (a page showing while the date picker reports its own day): only the fetch started
// last may change the list. An earlier one that completes afterwards is dropped at its next step, so the
// list never holds two fetches' blocks; the overlay goes when the last running fetch ends.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/screens/display/stats/AdminStatsDisplayInfo.h"
#include "admin/screens/pages/livematches/LiveCompetitionAdminContainer.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "admin/screens/shell/BaseAdminPage.h"
#include "common/ui/buttons/CustomButton.h"
#include "common/ui/buttons/InteractableCheckbox.h"
#include "common/ui/datepicker/DatePickerOrchestrator.h"
#include "common/ui/filtering/SearchFilter.h"
#include "platform/tasks/Task.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace AdminApp::Pages::LiveMatches {

class LiveMatchesContainer : public Shell::BaseAdminPage {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    static constexpr std::string_view DownloadedMessage = "Live matches downloaded!";

    LiveMatchesContainer() { pageName = Shell::AdminPageName::LiveMatches; }

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Selectors::SportTypeSelector> selector;
    Platform::Engine::Ref<Common::Filtering::SearchFilter> searchFilter;
    Platform::Engine::Ref<Common::DatePicker::DatePickerOrchestrator> datePicker;
    Platform::Engine::Ref<Common::Buttons::InteractableCheckbox> clientMatchesOnly;
    Platform::Engine::Ref<Display::Stats::AdminStatsDisplayInfo> predictionsSummary;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scroll;
    Platform::Engine::Ref<LiveCompetitionAdminContainer> competitionTemplate;
    Platform::Engine::Ref<Common::Buttons::CustomButton> forceDownload;
    // Optional: shown while the list has no block.
    Platform::Engine::Ref<Platform::Engine::GameObject> emptyState;

    // Fetching -----------------------------------------------------------------------------------------------
    // Starts a fetch and rebuild without waiting for it.
    void FetchLiveMatches(bool forceUpdate);
    // The same, as a task that ends when the fetch has ended (or was dropped for a newer one).
    Platform::Tasks::Task<> FetchLiveMatchesAsync(bool forceUpdate);
    // The summary of the day's stored client matches; a failed read leaves it as it was.
    Platform::Tasks::Task<> UpdatePredictionsDisplay();

    // Handlers -----------------------------------------------------------------------------------------------
    void OnSportTypeChanged(Common::Dtos::SportType newType);
    void OnDateChanged(const DateTime& newDate);
    void FilterBySearchTerms(const std::string& newValue);
    void FilterByAddedStatus();
    // Fetches at once on an empty list; otherwise asks first and fetches forced on confirmation.
    void OnForceDownload();
    // The live match editor's events: each refreshes the summary (nothing for no match or an empty id).
    void OnMatchUpdated(const Controller::Dtos::MatchAdminDtoRef& matchAdminDto);
    void OnMatchDeleted(const std::string& id);

    // Reading ------------------------------------------------------------------------------------------------
    bool IsInitialised() const { return isInitialised; }
    Common::Dtos::SportType SportType() const { return sportType; }
    const std::vector<Platform::Engine::Ref<LiveCompetitionAdminContainer>>& Competitions() const
    {
        return _liveCompetitions;
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Platform::Tasks::Task<> StartAsync();
    void DestroyBlocks();
    void BuildBlocks(const std::vector<Controller::Dtos::MatchAdminDtoRef>& matches);
    Common::Dtos::SportType CurrentSport() const;
    DateTime CurrentDay() const;

    bool isInitialised { false };
    Common::Dtos::SportType sportType { Common::Dtos::SportType::Football };
    std::vector<Platform::Engine::Ref<LiveCompetitionAdminContainer>> _liveCompetitions;
    // The number of the fetch started last, and how many fetches are running.
    unsigned fetchSequence { 0 };
    int fetchesRunning { 0 };
    Display::Matches::Subscriptions editorEvents;
};

} // namespace AdminApp::Pages::LiveMatches
