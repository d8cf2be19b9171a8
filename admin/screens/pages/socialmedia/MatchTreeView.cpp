/*
 * Shows the matches of one day as a tree with a block per competition, narrowed by a search text
 * and a free-predictions box. Starting, enabling the view again, picking a date and forcing a
 * download all lead to FetchClientMatches, which reads the day, replaces the blocks and applies
 * both filters to the new ones. Derived views supply the selection and react to downloads and
 * ticks through overridable methods. Tick events arrive only while the view is enabled.
 */
#include "admin/screens/pages/socialmedia/MatchTreeView.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/screens/shell/AdminAlertsManager.h"
#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminPopupsManager.h"
#include "platform/engine/Log.h"

#include "admin/screens/display/hierarchy/AdminHierarchyCompetitionDisplay.h"
#include "admin/screens/display/hierarchy/AdminHierarchyMatchDisplay.h"

namespace AdminApp::Pages::SocialMedia {

using Controller::Dtos::MatchAdminDto;
using Display::Hierarchy::AdminHierarchyCompetitionDisplay;
using Display::Hierarchy::AdminHierarchyMatchDisplay;
using Controller::Dtos::MatchAdminDtoRef;
using Platform::Engine::GameObject;
using Platform::Engine::Ref;

namespace {

// Both helpers dereference Instance() unchecked, so the overlay and the alerts manager must exist
// before a fetch starts.
Shell::AdminLoadingScreen& Overlay() { return *Shell::AdminLoadingScreen::Instance(); }
Shell::AdminAlertsManager& Alerts() { return *Shell::AdminAlertsManager::Instance(); }

} // namespace

// --- Life cycle

void MatchTreeView::Start()
{
    // The callback holds a Ref and not `this`: if the picker fires after the view is gone, Get()
    // returns null and the call does nothing.
    if (auto* picker = datePicker.Get())
        picker->Initialise([self = Ref<MatchTreeView>(this)](const DateTime& day) {
            if (auto* view = self.Get()) view->OnDateChanged(day);
        });
    if (auto* search = searchFilter.Get())
        search->Initialise([self = Ref<MatchTreeView>(this)](const std::string& text) {
            if (auto* view = self.Get()) view->FilterBySearchTerms(text);
        });
    if (auto* check = freePredictionsOnly.Get())
        check->AssignClickEvent(
            this, [this] { FilterByFreePredictionsOnly(); }, true);
    if (auto* button = forceDownload.Get())
        button->AssignClickEvent(
            this, [this] { ForceDownload(); }, true);
    // The derived view sets itself up before the first download, which may call its hooks.
    OnFirstStart();
    Platform::Tasks::Forget(FetchClientMatches(false));
    // OnEnable stops early until this is set, so the first download is started here and not a
    // second time there.
    isInitialised = true;
}

void MatchTreeView::OnEnable()
{
    // These handlers capture `this` directly, so the connections must be cut in OnDisable.
    matchConnection = AdminHierarchyMatchDisplay::OnMatchedUpdated.Connect(
        [this](const auto& match, bool added) { OnMatchUpdated(match, added); });
    matchesConnection = AdminHierarchyCompetitionDisplay::OnMatchesUpdated.Connect(
        [this](const auto& matches, bool added) { OnMatchesUpdated(matches, added); });
    if (!isInitialised) return;
    // The selection goes first: a download served at once (the day in memory) builds the tree right away,
    // and it must show the ticks the view now holds.
    OnShownAgain();
    Platform::Tasks::Forget(FetchClientMatches(false));
}

void MatchTreeView::OnDisable()
{
    // Disconnecting comes first, so no tick can reach the view while OnHidden is clearing its
    // state.
    matchConnection.Disconnect();
    matchesConnection.Disconnect();
    OnHidden();
}

// --- Downloads

void MatchTreeView::OnDateChanged(const DateTime&) { Platform::Tasks::Forget(FetchClientMatches(false)); }

void MatchTreeView::ForceDownload()
{
    // With an empty tree there is nothing to replace, so no question is asked and an ordinary,
    // unforced read is enough.
    if (!HasNodes()) {
        Platform::Tasks::Forget(FetchClientMatches(false));
        return;
    }
    Shell::AdminPopupsManager::Instance()->Show(
        "Are you sure?",
        [self = Ref<MatchTreeView>(this)] {
            if (auto* view = self.Get()) Platform::Tasks::Forget(view->FetchClientMatches(true));
        },
        "You will download all the matches again.");
}

Platform::Tasks::Task<> MatchTreeView::FetchClientMatches(bool forceUpdate)
{
    // The view may go away while the reads run; every step after a wait looks it up again.
    Ref<MatchTreeView> self(this);
    // Each return below has to lower the overlay itself; an exit that forgets it would leave the
    // screen blocked.
    Overlay().ShowLoading();
    auto connection = co_await Shell::CheckInternetConnectionAsync();
    if (connection.IsFailure()) {
        Alerts().ShowAlert(connection.FirstError());
        Overlay().DisableLoading();
        co_return;
    }
    if (!self) {
        Overlay().DisableLoading();
        co_return;
    }
    // The day is read after the connection check, so a date picked during that wait is the one
    // fetched.
    DateTime day = self->datePicker ? self->datePicker->CurrentDate() : DateTime::Today();
    auto read = co_await Controller::AdminController::Instance()->GetMatchesByDateAsync(day, forceUpdate);
    if (!self) {
        Overlay().DisableLoading();
        co_return;
    }
    // A failed forced read returns before DestroyNodes and keeps the tree on screen. A failed
    // ordinary read goes on and empties it, since the old blocks may belong to another day.
    if (read.IsFailure() && forceUpdate) {
        Alerts().ShowAlert(read.FirstError());
        Overlay().DisableLoading();
        co_return;
    }
    self->DestroyNodes();
    if (read.IsFailure()) {
        Alerts().ShowAlert(read.FirstError());
    } else {
        const MatchList& matches = read.Value();
        if (auto* search = self->searchFilter.Get())
            search->UpdatePlaceholderText("Search (" + std::to_string(matches.size()) + " matches)");
        // The derived view gets the list before BuildNodes asks it for SelectionEntries().
        self->OnMatchesDownloaded(matches);
        self->BuildNodes(matches);
        if (auto* list = self->scroll.Get()) list->SetNormalizedPosition({ 0, 1 });
        // New rows know nothing of the current filters, so both are applied again after each
        // build. An unset search field or an absent term counts as empty text.
        self->FilterBySearchTerms(
            self->searchFilter ? self->searchFilter->SearchTerm().value_or(std::string()) : std::string());
        self->FilterByFreePredictionsOnly();
        self->OnTreeBuilt();
        Alerts().ShowAlert(Shell::AdminAlertType::Success, std::string(DownloadedTitle));
    }
    Overlay().DisableLoading();
}

// --- The tree

bool MatchTreeView::HasNodes() const
{
    // Counts only blocks that still exist: a Ref to a destroyed object tests false, so a list of
    // dead entries means no nodes.
    for (const auto& block : _competitionBlocks)
        if (block) return true;
    return false;
}

std::vector<GameObject*> MatchTreeView::CompetitionBlocks() const
{
    std::vector<GameObject*> blocks;
    for (const auto& block : _competitionBlocks)
        if (auto* object = block.Get()) blocks.push_back(object);
    return blocks;
}

void MatchTreeView::DestroyNodes()
{
    for (auto& block : _competitionBlocks)
        if (auto* object = block.Get()) Platform::Engine::Object::Destroy(object);
    // Both lists describe the same blocks and are cleared together, so no filter goes through rows
    // of a removed tree.
    _competitionBlocks.clear();
    _displayedCompetitions.clear();
}

void MatchTreeView::BuildNodes(const MatchList& matches)
{
    GameObject* templateBlock = competitionComposer.Get();
    Platform::UI::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!templateBlock || !content) return;
    // Asked once for all groups. The rows receive a pointer to this local, valid only until
    // BuildNodes returns; it is null when the view has no selection, which differs from an empty
    // one.
    const auto selection = SelectionEntries();
    for (auto& group : MatchAdminDto::GroupByCompetition(matches)) {
        GameObject* block = GameObject::Instantiate(*templateBlock, content->gameObject());
        // Reading front() requires GroupByCompetition to return no empty group and no null first
        // match.
        if (group.front()->Competition()) block->SetName(group.front()->Competition()->Name());
        block->SetActive(true);
        auto* node = block->GetComponentInChildren<AdminHierarchyCompetitionDisplay>(true);
        if (!node) {
            Platform::Engine::Log::Error("The competition node template holds no competition row.");
            // The copy is already in the scene but not yet in either list, so DestroyNodes would
            // never find it.
            Platform::Engine::Object::Destroy(block);
            continue;
        }
        node->Initialise(group, selection ? &*selection : nullptr);
        _competitionBlocks.emplace_back(block);
        _displayedCompetitions.emplace_back(node);
    }
}

void MatchTreeView::FilterBySearchTerms(const std::string& text)
{
    for (auto& node : _displayedCompetitions)
        if (auto* row = node.Get()) row->FilterByString(text);
}

void MatchTreeView::FilterByFreePredictionsOnly()
{
    // An unset box counts as unchecked. False is passed on as well, because the rows need it to
    // lift an earlier filter.
    const bool freeOnly = freePredictionsOnly && freePredictionsOnly->IsChecked();
    for (auto& node : _displayedCompetitions)
        if (auto* row = node.Get()) row->FilterByFreePredictionsOnly(freeOnly);
}

void MatchTreeView::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    // Only the scene references are reported; the lists of blocks and rows are filled at run time
    // and left out.
    visitor(searchFilter);
    visitor(datePicker);
    visitor(freePredictionsOnly);
    visitor(competitionComposer);
    visitor(scroll);
    visitor(forceDownload);
}

} // namespace AdminApp::Pages::SocialMedia
