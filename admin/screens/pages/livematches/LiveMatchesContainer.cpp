/*
 * Runs the live matches page as coroutines that may outlive the showing, or the page itself.
 * Triggers such as a new day, a new sport or a confirmed download all lead to
 * FetchLiveMatchesAsync, which replaces the blocks, while editor events only refresh the summary.
 * Each coroutine holds a Ref to the page and tests it after a wait before touching members. A
 * sequence number tells a fetch whether it is still the newest, and a running count decides when
 * the overlay goes.
 */
#include "admin/screens/pages/livematches/LiveMatchesContainer.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/matcheditors/LiveMatchesEditor.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"

namespace AdminApp::Pages::LiveMatches {

using Controller::AdminController;
using Controller::Dtos::MatchAdminDto;
using Controller::Dtos::MatchAdminDtoRef;
using Platform::Engine::Ref;

namespace {

void ShowLoading() { Shell::AdminLoadingScreen::Instance()->ShowLoading(); }
void HideLoading() { Shell::AdminLoadingScreen::Instance()->DisableLoading(); }
void Alert(const BrimwoodFramework::Utility::Functional::Primitives::Error& error)
{
    Shell::AdminAlertsManager::Instance()->ShowAlert(error);
}

} // namespace

// --- Lifecycle

void LiveMatchesContainer::OnEnable()
{
    // Clearing before connecting keeps one subscription per event even if enabling happens twice
    // in a row.
    editorEvents.Clear();
    using MatchEditors::LiveMatchesEditor;
    editorEvents.Add(LiveMatchesEditor::OnMatchUpdated.Connect([this](const MatchAdminDtoRef& match) { OnMatchUpdated(match); }));
    editorEvents.Add(LiveMatchesEditor::OnMatchDeleted.Connect([this](const std::string& id) { OnMatchDeleted(id); }));
    // On the first showing the flag is still false, because StartAsync makes the first fetch once
    // its setup is done.
    if (isInitialised) FetchLiveMatches(false);
}

void LiveMatchesContainer::OnDisable()
{
    editorEvents.Clear();
    if (isInitialised && !_liveCompetitions.empty()) DestroyBlocks();
}

void LiveMatchesContainer::Start() { Platform::Tasks::Forget(StartAsync()); }

Platform::Tasks::Task<> LiveMatchesContainer::StartAsync()
{
    // The callbacks below capture this Ref instead of the raw pointer, so one that fires after the
    // page is destroyed finds no page and does nothing.
    Ref<LiveMatchesContainer> self(this);
    ShowLoading();
    if (auto* sports = selector.Get())
        sports->Initialise(std::nullopt, [self](Common::Dtos::SportType sport) {
            if (auto* page = self.Get()) page->OnSportTypeChanged(sport);
        });
    if (auto* picker = datePicker.Get())
        picker->Initialise([self](const DateTime& day) {
            if (auto* page = self.Get()) page->OnDateChanged(day);
        });
    // Taken after the selector has its default, so that a later report of the same sport is
    // recognised as no change by OnSportTypeChanged.
    sportType = CurrentSport();
    if (auto* search = searchFilter.Get())
        search->Initialise([self](const std::string& text) {
            if (auto* page = self.Get()) page->FilterBySearchTerms(text);
        });
    if (auto* box = clientMatchesOnly.Get())
        box->AssignClickEvent(
            this, [self] { if (auto* page = self.Get()) page->FilterByAddedStatus(); }, false);

    auto cleaned = co_await AdminController::Instance()->CleanMatchesAsync();
    // The page can be destroyed during the clean-up, so the Ref is tested before members are used
    // again. A failed clean-up does not stop the first fetch.
    if (!self) co_return;
    if (cleaned.IsFailure()) Alert(cleaned.FirstError());

    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [self] { if (auto* page = self.Get()) page->OnForceDownload(); }, false);
    FetchLiveMatches(false);
    isInitialised = true;
}

// --- Triggers

void LiveMatchesContainer::OnSportTypeChanged(Common::Dtos::SportType newType)
{
    // sportType holds the last sport accepted here. With Football stored, a report of Football
    // ends at this line and starts no fetch.
    if (newType == sportType) return;
    sportType = newType;
    FetchLiveMatches(false);
}

void LiveMatchesContainer::OnDateChanged(const DateTime&) { FetchLiveMatches(false); }

void LiveMatchesContainer::OnForceDownload()
{
    // An empty list has nothing to lose, so there is no question to ask and an unforced fetch is
    // enough.
    if (_liveCompetitions.empty()) {
        FetchLiveMatches(false);
        return;
    }
    Ref<LiveMatchesContainer> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (auto* page = self.Get()) page->FetchLiveMatches(true);
        },
        std::string("You will download all the matches again."));
}

void LiveMatchesContainer::OnMatchUpdated(const MatchAdminDtoRef& matchAdminDto)
{
    // Only the summary is read again; the blocks stay. The rows listen to the same editor events
    // and repaint themselves.
    if (matchAdminDto) Platform::Tasks::Forget(UpdatePredictionsDisplay());
}

void LiveMatchesContainer::OnMatchDeleted(const std::string& id)
{
    if (!id.empty()) Platform::Tasks::Forget(UpdatePredictionsDisplay());
}

// --- Fetching

void LiveMatchesContainer::FetchLiveMatches(bool forceUpdate)
{
    Platform::Tasks::Forget(FetchLiveMatchesAsync(forceUpdate));
}

Platform::Tasks::Task<> LiveMatchesContainer::FetchLiveMatchesAsync(bool forceUpdate)
{
    Ref<LiveMatchesContainer> self(this);
    // The ticket is this fetch's own number. If fetch 5 is waiting when fetch 6 starts,
    // fetchSequence becomes 6, so 5 finds its ticket outdated at its next check and leaves the
    // list to 6.
    const unsigned ticket = ++fetchSequence;
    // Balanced by one call of end() on each way out below. A new early return without it would
    // leave the count above zero and the overlay showing.
    ++fetchesRunning;
    // Ends this fetch; the overlay goes unless a newer fetch is still running.
    auto end = [self] {
        if (auto* page = self.Get()) --page->fetchesRunning;
        // With the page gone there is no count left to consult, so the overlay is hidden at once.
        // With two fetches running, the first to end brings the count to 1 and leaves the overlay
        // up.
        if (!self || self->fetchesRunning == 0) HideLoading();
    };
    // Whether a newer fetch has started since (or the page is gone): this one then changes nothing more.
    auto dropped = [self, ticket] { return !self || self->fetchSequence != ticket; };

    ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    // Has to follow each wait in this method, since a newer fetch may have started or the page may
    // have gone meanwhile. It also makes the uses of self-> after it valid.
    if (dropped()) {
        end();
        co_return;
    }
    if (connection.IsFailure()) {
        Alert(connection.FirstError());
        end();
        co_return;
    }

    auto fetched = co_await AdminController::Instance()->GetLiveMatchesAsync(
        self->CurrentSport(), self->CurrentDay(), forceUpdate, true);
    if (dropped()) {
        end();
        co_return;
    }
    // Must come before DestroyBlocks: a forced download that fails returns here with the old
    // blocks still in place.
    if (forceUpdate && fetched.IsFailure()) {
        Alert(fetched.FirstError());
        end();
        co_return;
    }
    // From here the old list is gone, whether or not the unforced fetch succeeded, so matches of
    // another day or sport do not stay under the new selection.
    self->DestroyBlocks();
    if (fetched.IsFailure()) {
        Alert(fetched.FirstError());
        end();
        co_return;
    }

    co_await self->UpdatePredictionsDisplay();
    // Waiting for the summary gives a newer fetch another chance to start. Without this check both
    // fetches would go on to build blocks into the same list.
    if (dropped()) {
        end();
        co_return;
    }
    const auto& matches = fetched.Value();
    if (auto* search = self->searchFilter.Get())
        search->UpdatePlaceholderText("Search (" + std::to_string(matches.size()) + " matches)");
    self->BuildBlocks(matches);
    if (auto* list = self->scroll.Get()) list->SetNormalizedPosition({ 0, 1 });
    // The new blocks have not seen the current search text or check box, so both are applied once
    // the blocks exist. No search field or no term counts as an empty text.
    self->FilterBySearchTerms(self->searchFilter ? self->searchFilter->SearchTerm().value_or("") : std::string());
    self->FilterByAddedStatus();
    Shell::AdminAlertsManager::Instance()->ShowAlert(Shell::AdminAlertType::Success, std::string(DownloadedMessage));
    end();
}

Platform::Tasks::Task<> LiveMatchesContainer::UpdatePredictionsDisplay()
{
    Ref<LiveMatchesContainer> self(this);
    // The day is read before the wait, while the page is certain to exist; afterwards only self is
    // used. A failed read ends silently, without an alert.
    auto stored = co_await AdminController::Instance()->GetMatchesByDateAsync(CurrentDay(), false);
    if (!self || stored.IsFailure()) co_return;
    if (auto* summary = self->predictionsSummary.Get()) summary->DisplayData(MatchAdminDto::ToSummaryDto(stored.Value()));
}

void LiveMatchesContainer::DestroyBlocks()
{
    Display::Matches::DestroyCompetitionBlocks(_liveCompetitions);
    // The empty state shows as soon as the blocks go and stays until BuildBlocks has made at least
    // one.
    if (auto* empty = emptyState.Get()) empty->SetActive(true);
}

void LiveMatchesContainer::BuildBlocks(const std::vector<MatchAdminDtoRef>& matches)
{
    Display::Matches::BuildCompetitionBlocks(competitionTemplate, scroll, matches, _liveCompetitions);
    if (auto* empty = emptyState.Get()) empty->SetActive(_liveCompetitions.empty());
}

// --- Filters

void LiveMatchesContainer::FilterBySearchTerms(const std::string& newValue)
{
    for (auto& block : _liveCompetitions)
        if (block) block->FilterByString(newValue);
}

void LiveMatchesContainer::FilterByAddedStatus()
{
    // A page without the check box behaves as if it were unticked, so published and unpublished
    // fixtures both pass.
    bool only = clientMatchesOnly && clientMatchesOnly->IsChecked();
    for (auto& block : _liveCompetitions)
        if (block) block->FilterByAddedStatus(only);
}

// --- Reading

Common::Dtos::SportType LiveMatchesContainer::CurrentSport() const
{
    // The selector's own value wins. The stored sportType serves only when there is no selector or
    // it reports a failure.
    if (auto* sports = selector.Get()) {
        auto current = sports->SportType();
        if (current.IsSuccess()) return current.Value();
    }
    return sportType;
}

LiveMatchesContainer::DateTime LiveMatchesContainer::CurrentDay() const
{
    // Without a picker the page works on today's date.
    if (auto* picker = datePicker.Get()) return picker->CurrentDate();
    return DateTime::Today();
}

void LiveMatchesContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // The blocks in _liveCompetitions are not passed on; these are the references set while the
    // page is built.
    visitor(selector);
    visitor(searchFilter);
    visitor(datePicker);
    visitor(clientMatchesOnly);
    visitor(predictionsSummary);
    visitor(scroll);
    visitor(competitionTemplate);
    visitor(forceDownload);
    visitor(emptyState);
}

} // namespace AdminApp::Pages::LiveMatches
