#pragma once

// The matches preview page (FullScreen::MatchesPreview): one day's matches grouped by competition, opened
// with a MatchesFilterInfo (a sport tile of the sport events tab, a filtering deep link). On the page the
// user changes the day (date picker), the sports (sport filter button), pulls the list to refresh it,
// retries after a failure and opens the search page over the shown competitions.
//
// It is a data page (DataPage) that is set up at each entry rather than at its start: every opening starts
// from hidden panels and a fresh filter, and a filtering deep link that arrives while the page is on top
// runs the same entry steps through UpdateFullScreenData. The request is the repository's GetMatchesAsync
// with the page's own filter, which the day and sport triggers rebuild; a full reload builds the competition
// blocks one per frame (InstantiateDataAsync), a refresh updates them in place, keeping the scroll position
// (UpdateDataAsync). While a refresh runs the search button takes no taps.
//
// In-place update: a present block is kept when its (sport, competition id) is the key of a new group, and
// is reused by the group with that same key; a block is reused by one group at most, so two groups that
// share a competition id (two sports, or two names of one id) each keep their own block and rows.
//
// Leaving the page cancels its request and destroys its blocks at once.
//
// The search page receives [std::vector<CompetitionClientContainer*> (the blocks, hidden ones included),
// MatchesFilterInfo].

#include "client/datapages/DataPage.h"
#include "client/displayelements/matches/CompetitionClientContainer.h"
#include "client/fullscreen/FullScreenPage.h"
#include "client/modals/custom/SportTypeFilteringButton.h"
#include "client/repository/dtos/MatchClientDto.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/buttons/CustomButton.h"
#include "platform/ui/Text.h"

#include <optional>
#include <vector>

namespace ClientApp::FullScreenElements::Custom {

class MatchesPreview : public DataPages::DataPage<Local::FullScreenPage, Repository::Dtos::MatchClientDto> {
public:
    using MatchesFilterInfo = Common::Database::Utility::MatchesFilterInfo;
    using MatchClientDto = Repository::Dtos::MatchClientDto;
    using CompetitionClientContainer = DisplayElements::Matches::CompetitionClientContainer;
    using SportType = Common::Dtos::SportType;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> searchFilter;
    Platform::Engine::Ref<ModalsElements::Custom::SportTypeFilteringButton> sportTypeFilter;
    Platform::Engine::Ref<Platform::UI::Text> pageTitleText;
    // The list content; the competition blocks are its children.
    Platform::Engine::Ref<Platform::Engine::GameObject> contentTransform;
    Platform::Engine::Ref<CompetitionClientContainer> competitionContainer;

    // The page titles.
    static constexpr const char* VipTitle = "VIP Events";
    static constexpr const char* Title = "Events";

    // Entry --------------------------------------------------------------------------------------------------
    // The first parameter when it is a MatchesFilterInfo, else today's matches of every sport, VIP-only off:
    // panels hidden, the triggers wired (once), the search button, the picker on the filter's day, the sport
    // button with its sports, the title, then the first load.
    void ProcessEntryParameters(const Parameters& parameters) override;

    // Triggers -------------------------------------------------------------------------------------------------
    // A new day keeps the VIP flag and the sports.
    void OnDateChanged(Date newLocalDate) override;
    // New sports keep the day and the VIP flag.
    void OnSportsChanged(const std::vector<SportType>& sports);
    void OnRefreshTriggered() override;
    // Nothing while the loading, no-data or failure panel is active or without blocks; otherwise the search
    // page over the blocks and the filter.
    void OnSearchClicked();

    // The filter of the shown list; none before the first opening.
    const std::optional<MatchesFilterInfo>& FilterInfo() const { return _filterInfo; }
    // The competition blocks under the list content, hidden ones included, in child order.
    std::vector<CompetitionClientContainer*> Containers() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    bool SetsUpAtStart() const override { return false; }
    Task<ItemsResult> RequestAsync(Date day, CancellationToken token) override;
    Task<> DisplayDataAsync(Items items, CancellationToken token) override { return InstantiateDataAsync(items, token); }
    Task<> UpdateDataAsync(Items items, CancellationToken token) override;
    // Cancels the request and destroys the blocks at once.
    void OnDisable() override;

private:
    Task<> InstantiateDataAsync(Items matches, CancellationToken token);
    CompetitionClientContainer* MakeContainer(const Items& group);
    void SetSearchInteractable(bool interactable);

    std::optional<MatchesFilterInfo> _filterInfo;
    // A refresh was asked for and its request has not started yet.
    bool refreshPending { false };
};

} // namespace ClientApp::FullScreenElements::Custom
