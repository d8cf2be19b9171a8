/*
 * Loads one day's matches through a stored filter and shows them as one block per competition. The
 * triggers rewrite the filter or mark a refresh, then pass control to the base class; RequestAsync
 * later reads that state, and the result is shown either by rebuilding all blocks or by updating
 * them in place. The blocks are not recorded anywhere but as children of the list content, so
 * every step looks them up there. A refresh locks the search button, and each way out of the
 * refresh has to unlock it again. The display work is spread over frames, so a cancelled run can
 * stop between two blocks.
 */
#include "client/datapages/MatchesDataPage.h"

#include "client/fullscreen/FullScreenManager.h"
#include "client/fullscreen/FullScreenPage.h"
#include "client/repository/ClientRepository.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

#include <set>
#include <string>
#include <utility>

namespace ClientApp::DataPages {

using Platform::Engine::GameObject;
using Platform::Engine::Log;
using Platform::Tasks::OperationCanceledException;

namespace {

using Key = std::pair<Common::Dtos::SportType, std::string>;

// The key by which a group of matches finds its block. A competition without an id gets the text
// "null", so such matches of one sport share a key; the result is compared with a block's
// CompetitionId(), which has to use the same form.
Key KeyOf(const Repository::Dtos::MatchClientDto& match)
{
    return { match.SportType(), match.Competition().Id().empty() ? "null" : match.Competition().Id() };
}

// An unset reference counts as not active, so a page may lack any of these panels.
bool IsActive(const Platform::Engine::Ref<Platform::UI::CanvasGroup>& panel)
{
    return panel && panel->gameObject()->activeSelf();
}

} // namespace

// The filter is stored before the base class is called, because the request takes its day from the
// filter and ignores the date it is passed. Without an earlier filter the new one starts with no
// VIP flag and no sport choice.
template <class PageBase>
void MatchesDataPage<PageBase>::OnDateChanged(Date newLocalDate)
{
    // Built apart first: emplace ends the old filter before it reads the arguments.
    MatchesFilterInfo filter = _filterInfo
        ? MatchesFilterInfo(newLocalDate, _filterInfo->HasVipPredictions(), _filterInfo->SportTypes())
        : MatchesFilterInfo(newLocalDate, false, std::nullopt);
    _filterInfo = std::move(filter);
    // A refresh that was marked but not yet requested is dropped, so the next request counts as an
    // ordinary load.
    refreshPending = false;
    Base::OnDateChanged(newLocalDate);
}

// Falls back to the picker's current day when there is no filter yet. An empty `sports` is stored
// as an empty list, which differs from the nullopt of a fresh filter.
template <class PageBase>
void MatchesDataPage<PageBase>::OnSportsChanged(const std::vector<SportType>& sports)
{
    Date day = _filterInfo ? _filterInfo->LocalDate() : this->CurrentDate();
    bool vip = _filterInfo && _filterInfo->HasVipPredictions();
    _filterInfo = MatchesFilterInfo(day, vip, std::vector<SportType>(sports.begin(), sports.end()));
    refreshPending = false;
    // The base version is called directly, since the filter is already complete and the override
    // would only build it again.
    Base::OnDateChanged(day);
}

template <class PageBase>
void MatchesDataPage<PageBase>::OnRefreshTriggered()
{
    // The search button stays untappable until the refresh has ended, whatever its outcome.
    SetSearchInteractable(false);
    // Set before the base call, which may lead straight into RequestAsync, where the mark is
    // consumed.
    refreshPending = true;
    Base::OnRefreshTriggered();
}

template <class PageBase>
auto MatchesDataPage<PageBase>::RequestAsync(Date, CancellationToken token) -> Task<ItemsResult>
{
    // Taking and clearing the mark in one step ties it to this request alone; a later request
    // cannot inherit it. The local copy remembers across the wait whether this call has a button
    // to unlock.
    const bool refresh = std::exchange(refreshPending, false);
    if (!_filterInfo) _filterInfo.emplace(this->CurrentDate(), false, std::nullopt);
    // Works on a copy, because a trigger may replace `_filterInfo` while the request is waiting.
    MatchesFilterInfo filter = *_filterInfo;
    if (!Repository::ClientRepository::HasInstance()) {
        if (refresh) SetSearchInteractable(true);
        co_return ItemsResult::Failure(
            BrimwoodFramework::Utility::Functional::Primitives::Error("GetMatchesAsync had an exception.", std::nullopt));
    }
    try {
        // For a refresh that brings matches the button stays locked here, and the last line of
        // UpdateDataAsync unlocks it. A failed or empty result has no update to wait for.
        ItemsResult result = co_await Repository::ClientRepository::Instance()->GetMatchesAsync(filter, token);
        // A refresh with matches ends after the update; one without ends here.
        if (refresh && (result.IsFailure() || result.Value().empty())) SetSearchInteractable(true);
        co_return result;
    } catch (...) {
        // Cancellation passes through here too. The button is unlocked first, and the exception
        // then goes on to the caller.
        if (refresh) SetSearchInteractable(true);
        throw;
    }
}

// Waits a frame after each block removed and each block made: replacing 5 blocks by 8 takes 13
// waits. Cancellation and standard exceptions are logged and not passed on, so the task then ends
// normally with a partly built list; the next full load clears those blocks, as it starts from
// whatever children it finds.
template <class PageBase>
auto MatchesDataPage<PageBase>::InstantiateDataAsync(Items matches, CancellationToken token) -> Task<>
{
    try {
        for (auto* container : Containers()) {
            token.ThrowIfCancellationRequested();
            Platform::Engine::Object::Destroy(container->gameObject());
            co_await Platform::Tasks::NextFrame(token);
        }
        for (const auto& group : MatchClientDto::GroupByCompetition(matches)) {
            token.ThrowIfCancellationRequested();
            if (group.empty()) continue;
            MakeContainer(group);
            co_await Platform::Tasks::NextFrame(token);
        }
        if (auto* reset = this->scrollReset.Get()) reset->ResetScroll();
    } catch (const OperationCanceledException&) {
        Log::Info("DisplayDataAsync canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred while displaying data: ") + failure.what());
    }
}

// Works in three passes: collect the keys of the new groups, destroy the blocks whose key is gone,
// then walk the groups in order, reusing or making a block for each. With blocks A, B, C and new
// groups C, D, A, block B is destroyed, C moves to position 0, D is made and moved to 1, and A
// ends at 2.
template <class PageBase>
auto MatchesDataPage<PageBase>::UpdateDataAsync(Items matches, CancellationToken token) -> Task<>
{
    try {
        auto groups = MatchClientDto::GroupByCompetition(matches);
        std::set<Key> validKeys;
        // The first match speaks for its group, so empty groups must be skipped before front() is
        // read.
        for (const auto& group : groups)
            if (!group.empty()) validKeys.insert(KeyOf(group.front()));

        // Held as references rather than raw pointers, because frames pass before they are used
        // and a block may be destroyed meanwhile; the matching loop skips those.
        std::vector<Platform::Engine::Ref<CompetitionClientContainer>> present;
        for (auto* container : Containers()) {
            // A block without rows is dropped even if its key is still wanted, and its group then
            // gets a new block.
            const bool valid = !container->Rows().empty() &&
                validKeys.contains({ container->GetSportType(), container->CompetitionId() });
            if (valid) {
                present.emplace_back(container);
                continue;
            }
            token.ThrowIfCancellationRequested();
            Platform::Engine::Object::Destroy(container->gameObject());
            co_await Platform::Tasks::NextFrame(token);
        }

        // Each present block serves one group at most: a second group with the same key gets a block of its own
        // instead of emptying the first group's.
        std::vector<bool> taken(present.size(), false);
        int index = 0;
        for (const auto& group : groups) {
            token.ThrowIfCancellationRequested();
            if (group.empty()) continue;
            const Key key = KeyOf(group.front());
            CompetitionClientContainer* container = nullptr;
            for (std::size_t i = 0; i < present.size() && !container; ++i) {
                if (taken[i] || !present[i]) continue;
                if (std::pair { present[i]->GetSportType(), present[i]->CompetitionId() } != key) continue;
                taken[i] = true;
                container = present[i].Get();
            }
            if (container)
                container->UpdateData(group);
            else
                container = MakeContainer(group);
            // MakeContainer appends at the end, so new blocks need this move as much as reused
            // ones do to follow the order of the groups.
            if (container) container->gameObject()->SetSiblingIndex(index);
            ++index;
            co_await Platform::Tasks::NextFrame(token);
        }
    } catch (const OperationCanceledException&) {
        Log::Info("DisplayDataAsync canceled.");
    } catch (const std::exception& failure) {
        Log::Error(std::string("An error occurred while updating UI data: ") + failure.what());
    }
    // Placed after the handlers, so a finished, cancelled or failed update unlocks the button
    // alike.
    SetSearchInteractable(true);
}

// Copies the template into the list and fills it. `group` must not be empty, since its first match
// names the copy. Returns null, after logging, when the template or the list content is missing,
// so callers have to check before using the result.
template <class PageBase>
auto MatchesDataPage<PageBase>::MakeContainer(const Items& group) -> CompetitionClientContainer*
{
    GameObject* parent = contentTransform.Get();
    if (!parent || !competitionContainer) {
        Log::Error("Match list: the competition template or the list content is missing.");
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(*competitionContainer->gameObject(), parent);
    copy->SetAsLastSibling();
    copy->SetName(group.front().Competition().Name());
    copy->SetActive(true);
    auto* container = copy->GetComponent<CompetitionClientContainer>();
    container->Initialise(group);
    return container;
}

template <class PageBase>
void MatchesDataPage<PageBase>::OnSearchClicked()
{
    if (IsActive(this->noData) || IsActive(this->loadingScreen) || IsActive(this->failureResponse)) return;
    auto containers = Containers();
    if (containers.empty() || !_filterInfo || !FullScreenElements::FullScreenManager::HasInstance()) return;
    // The search page gets pointers to the live blocks, not copies of them, together with a copy
    // of the filter, in this order.
    FullScreenElements::FullScreenManager::Instance()->ShowFullScreen(
        FullScreenElements::Domain::FullScreen::Searching, false, {}, { containers, *_filterInfo });
}

// Reads the children afresh on each call, so no separate list can fall out of step. Blocks already
// marked as destroyed are left out even if they are still attached, and the result is empty when
// there is no list content. The returned vector is a snapshot, which lets callers destroy blocks
// while looping over it.
template <class PageBase>
auto MatchesDataPage<PageBase>::Containers() const -> std::vector<CompetitionClientContainer*>
{
    std::vector<CompetitionClientContainer*> containers;
    if (GameObject* parent = contentTransform.Get())
        for (const auto& child : parent->children())
            if (auto* container = child->GetComponent<CompetitionClientContainer>(); container && !child->IsDestroyed())
                containers.push_back(container);
    return containers;
}

template <class PageBase>
void MatchesDataPage<PageBase>::WireSearchButton()
{
    // The callback holds a reference it can test instead of a bare `this`, so a click after the
    // page is gone does nothing.
    Platform::Engine::Ref<MatchesDataPage> self = this;
    if (auto* search = searchFilter.Get())
        search->AssignClickEvent(
            [self] {
                if (self) self->OnSearchClicked();
            },
            true);
}

template <class PageBase>
void MatchesDataPage<PageBase>::StartSportFilter(const std::vector<SportType>& sports)
{
    // Guarded like the search click, as the button may outlive the page.
    Platform::Engine::Ref<MatchesDataPage> self = this;
    if (auto* button = sportTypeFilter.Get())
        button->Initialise(
            [self](const std::vector<SportType>& chosen) {
                if (self) self->OnSportsChanged(chosen);
            },
            sports);
}

// Call this before OnDateChanged when setting up: that call keeps the VIP flag and sports given
// here and replaces only the day.
template <class PageBase>
void MatchesDataPage<PageBase>::SetFilter(const MatchesFilterInfo& filter)
{
    _filterInfo = MatchesFilterInfo(filter.LocalDate(), filter.HasVipPredictions(), filter.SportTypes());
}

// Has no waits between blocks, unlike the reload, so it can be called from code that is not a
// coroutine.
template <class PageBase>
void MatchesDataPage<PageBase>::DestroyContainers()
{
    for (auto* container : Containers()) Platform::Engine::Object::Destroy(container->gameObject());
}

template <class PageBase>
void MatchesDataPage<PageBase>::SetSearchInteractable(bool interactable)
{
    if (auto* search = searchFilter.Get()) search->SetInteractableStatus(interactable);
}

// A Ref field added to this class needs its own line here, or the visitor will not see it.
template <class PageBase>
void MatchesDataPage<PageBase>::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    Base::VisitReferences(visitor);
    visitor(searchFilter);
    visitor(sportTypeFilter);
    visitor(contentTransform);
    visitor(competitionContainer);
}

// The two kinds of match list page: a full-screen page (the matches preview) and a component of a tab (the VIP
// events list).
template class MatchesDataPage<FullScreenElements::Local::FullScreenPage>;
// The member templates are defined in this source file, so a page with another base class needs
// its own instantiation here, or it will not link.
template class MatchesDataPage<Platform::Engine::Component>;

} // namespace ClientApp::DataPages
