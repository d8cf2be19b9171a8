/*
 * Shows one day's matches as competition blocks and keeps them in step with the date picker, the
 * filters and the match editor. Every trigger ends in FetchClientMatchesAsync, which checks the
 * connection, gets the matches, replaces the blocks and applies the filters again. StartAsync
 * binds the controls and makes the first fetch; isInitialised holds back OnEnable and OnDisable
 * until then. Work that waits holds a Ref to the page and tests it on resuming, since the page may
 * be gone by then.
 */
#include "admin/screens/pages/clientmatches/AdminClientMatchesContainer.h"

#include "admin/controller/AdminController.h"
#include "admin/screens/pages/matcheditors/AdminClientMatchesEditor.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"

namespace AdminApp::Pages::ClientMatches {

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
// A checkbox that is not wired counts as unchecked, which leaves its filter off.
bool IsChecked(const Ref<Common::Buttons::InteractableCheckbox>& box) { return box && box->IsChecked(); }

} // namespace

// --- Lifecycle

void AdminClientMatchesContainer::OnEnable()
{
    // Exactly one subscription while shown, however often the page was shown before.
    editorEvents.Clear();
    editorEvents.Add(MatchEditors::AdminClientMatchesEditor::OnMatchActionOccured.Connect([this] { OnMatchActionOccured(); }));
    // Before set-up is done this is skipped, because StartAsync makes the first fetch itself.
    if (isInitialised) FetchClientMatches(false, true);
}

void AdminClientMatchesContainer::OnDisable()
{
    editorEvents.Clear();
    // The blocks are not kept while the page is hidden; OnEnable fetches and builds them again.
    if (isInitialised && !_competitions.empty()) DestroyBlocks();
}

void AdminClientMatchesContainer::Start() { Platform::Tasks::Forget(StartAsync()); }

Platform::Tasks::Task<> AdminClientMatchesContainer::StartAsync()
{
    Ref<AdminClientMatchesContainer> self(this);
    ShowLoading();
    if (auto* picker = datePicker.Get())
        picker->Initialise([self](const DateTime& day) {
            if (auto* page = self.Get()) page->OnDateChanged(day);
        });
    if (auto* search = searchFilter.Get())
        search->Initialise([self](const std::string& text) {
            if (auto* page = self.Get()) page->FilterBySearchTerms(text);
        });
    if (auto* box = hasUndefinedPredictionsOnly.Get())
        box->AssignClickEvent(
            this, [self] { if (auto* page = self.Get()) page->FilterByUndefinedPredictions(); }, false);
    if (auto* box = hasAnyVipPredictions.Get())
        box->AssignClickEvent(
            this, [self] { if (auto* page = self.Get()) page->FilterByVipPredictions(); }, false);

    // Cleaning is awaited so that it finishes before the first fetch. A failure is only reported,
    // and the page still loads.
    auto cleaned = co_await AdminController::Instance()->CleanMatchesAsync();
    if (!self) co_return;
    if (cleaned.IsFailure()) Alert(cleaned.FirstError());

    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [self] { if (auto* page = self.Get()) page->OnForceDownload(); }, false);
    FetchClientMatches(false, true);
    isInitialised = true;
}

// --- Triggers

void AdminClientMatchesContainer::OnDateChanged(const DateTime&) { FetchClientMatches(false, true); }

void AdminClientMatchesContainer::OnForceDownload()
{
    // With no blocks on show there is nothing to replace, so an ordinary fetch runs without
    // asking.
    if (_competitions.empty()) {
        FetchClientMatches(false, true);
        return;
    }
    Ref<AdminClientMatchesContainer> self(this);
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self] {
            if (auto* page = self.Get()) page->FetchClientMatches(true, true);
        },
        std::string("You will download all the matches again."));
}

// Reloads after an edit without resetting the scroll position, so the list is not moved away from
// the match just worked on.
void AdminClientMatchesContainer::OnMatchActionOccured() { FetchClientMatches(false, false); }

// --- Fetching

void AdminClientMatchesContainer::FetchClientMatches(bool forceUpdate, bool resetScrollPosition)
{
    Platform::Tasks::Forget(FetchClientMatchesAsync(forceUpdate, resetScrollPosition));
}

Platform::Tasks::Task<> AdminClientMatchesContainer::FetchClientMatchesAsync(
    bool forceUpdate, bool resetScrollPosition)
{
    Ref<AdminClientMatchesContainer> self(this);
    // Each return below calls HideLoading first; a new early exit must do the same or the loading
    // screen stays up.
    ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure() || !self) {
        if (connection.IsFailure()) Alert(connection.FirstError());
        HideLoading();
        co_return;
    }

    // The day is read after the connection check, so a date picked during that wait is the one
    // fetched.
    auto fetched = co_await AdminController::Instance()->GetMatchesByDateAsync(self->CurrentDay(), forceUpdate);
    // A failed forced download leaves the present blocks in place. A failed ordinary fetch goes on
    // to clear them, as they may belong to the day shown before.
    if (!self || (forceUpdate && fetched.IsFailure())) {
        if (fetched.IsFailure()) Alert(fetched.FirstError());
        HideLoading();
        co_return;
    }
    self->DestroyBlocks();
    if (fetched.IsFailure()) {
        Alert(fetched.FirstError());
        HideLoading();
        co_return;
    }

    const auto& matches = fetched.Value();
    // The summary and the count in the search placeholder cover all the fetched matches, not just
    // those the filters leave visible.
    if (auto* summary = self->predictionsSummary.Get()) summary->DisplayData(MatchAdminDto::ToSummaryDto(matches));
    if (auto* search = self->searchFilter.Get())
        search->UpdatePlaceholderText("Search (" + std::to_string(matches.size()) + " matches)");
    self->BuildBlocks(matches);
    if (resetScrollPosition)
        if (auto* list = self->scroll.Get()) list->SetNormalizedPosition({ 0, 1 });
    // Filters act only on blocks that exist, so all three must be applied again after each build.
    // Without this, a reload would show every match while the search text and checkboxes still
    // said otherwise.
    self->FilterBySearchTerms(self->searchFilter ? self->searchFilter->SearchTerm().value_or("") : std::string());
    self->FilterByUndefinedPredictions();
    self->FilterByVipPredictions();
    Shell::AdminAlertsManager::Instance()->ShowAlert(Shell::AdminAlertType::Success, std::string(DownloadedMessage));
    HideLoading();
}

void AdminClientMatchesContainer::DestroyBlocks()
{
    Display::Matches::DestroyCompetitionBlocks(_competitions);
    // The empty state goes up here and BuildBlocks takes it down again if it made any block, so
    // after a failed ordinary fetch it stays visible.
    if (auto* empty = emptyState.Get()) empty->SetActive(true);
}

void AdminClientMatchesContainer::BuildBlocks(const std::vector<MatchAdminDtoRef>& matches)
{
    Display::Matches::BuildCompetitionBlocks(competitionTemplate, scroll, matches, _competitions);
    if (auto* empty = emptyState.Get()) empty->SetActive(_competitions.empty());
}

// --- Filters

void AdminClientMatchesContainer::FilterBySearchTerms(const std::string& newValue)
{
    for (auto& block : _competitions)
        if (block) block->FilterByString(newValue);
}

void AdminClientMatchesContainer::FilterByUndefinedPredictions()
{
    // The checkbox is read on each call, so the same method serves both a click and the pass after
    // a rebuild.
    bool only = IsChecked(hasUndefinedPredictionsOnly);
    for (auto& block : _competitions)
        if (block) block->FilterByUndefinedPredictions(only);
}

void AdminClientMatchesContainer::FilterByVipPredictions()
{
    bool only = IsChecked(hasAnyVipPredictions);
    for (auto& block : _competitions)
        if (block) block->FilterByVipPredictions(only);
}

AdminClientMatchesContainer::DateTime AdminClientMatchesContainer::CurrentDay() const
{
    // Without a date picker the page works on today's matches.
    if (auto* picker = datePicker.Get()) return picker->CurrentDate();
    return DateTime::Today();
}

// The blocks in _competitions are not visited; BuildBlocks makes them from the template at run
// time.
void AdminClientMatchesContainer::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(searchFilter);
    visitor(datePicker);
    visitor(hasUndefinedPredictionsOnly);
    visitor(hasAnyVipPredictions);
    visitor(predictionsSummary);
    visitor(scroll);
    visitor(competitionTemplate);
    visitor(forceDownload);
    visitor(emptyState);
}

} // namespace AdminApp::Pages::ClientMatches
