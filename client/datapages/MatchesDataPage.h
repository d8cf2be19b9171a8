#pragma once

// The data page of the client's match lists (the matches preview page, the VIP events tab): one day's matches
// grouped by competition, read with the page's own MatchesFilterInfo, with a sport filter button and a
// search button that opens the search page over the shown competitions. It is the DataPage pattern with the
// pieces the two pages share; each page only says when it sets itself up:
//
//   class VipEventsPage : public DataPages::MatchesDataPage<Platform::Engine::Component> {
//       void Start() override;   // WireTriggers, WireSearchButton, StartDatePicker, StartSportFilter,
//   };                           // SetFilter, OnDateChanged(CurrentDate())
//
// Filter. The day trigger keeps the filter's VIP flag and sports, the sports trigger keeps its day and VIP
// flag, a refresh keeps all of it; the request is the repository's GetMatchesAsync with the filter.
//
// Lists. A full reload (InstantiateDataAsync) destroys every block under contentTransform, then makes one block
// (CompetitionClientContainer) per competition group, one per frame, and scrolls to the top. A refresh
// (UpdateDataAsync) updates the blocks in place, keeping the scroll position: a present block is kept when its
// (sport, competition id) is the key of a new group and is reused by the group with that same key; a block is
// reused by one group at most, so two groups that share a competition id (two sports, or two names of one id)
// each keep their own block and rows. While a refresh runs the search button takes no taps.
//
// Log texts (besides DataPage's): "DisplayDataAsync canceled." (information), "An error occurred while
// displaying data: <message>" / "An error occurred while updating UI data: <message>" (errors).
//
// The search page receives [std::vector<CompetitionClientContainer*> (the blocks, hidden ones included),
// MatchesFilterInfo].

#include "client/datapages/DataPage.h"
#include "client/displayelements/matches/CompetitionClientContainer.h"
#include "client/modals/custom/SportTypeFilteringButton.h"
#include "client/repository/dtos/MatchClientDto.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/buttons/CustomButton.h"

#include <optional>
#include <vector>

namespace ClientApp::DataPages {

template <class PageBase>
class MatchesDataPage : public DataPage<PageBase, Repository::Dtos::MatchClientDto> {
    using Base = DataPage<PageBase, Repository::Dtos::MatchClientDto>;

public:
    using MatchesFilterInfo = Common::Database::Utility::MatchesFilterInfo;
    using MatchClientDto = Repository::Dtos::MatchClientDto;
    using CompetitionClientContainer = DisplayElements::Matches::CompetitionClientContainer;
    using SportType = Common::Dtos::SportType;
    using typename Base::CancellationToken;
    using typename Base::Date;
    using typename Base::Items;
    using typename Base::ItemsResult;
    template <class T = void>
    using Task = Platform::Tasks::Task<T>;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Common::Buttons::CustomButton> searchFilter;
    Platform::Engine::Ref<ModalsElements::Custom::SportTypeFilteringButton> sportTypeFilter;
    // The list content; the competition blocks are its children.
    Platform::Engine::Ref<Platform::Engine::GameObject> contentTransform;
    // The block template, kept outside contentTransform.
    Platform::Engine::Ref<CompetitionClientContainer> competitionContainer;

    // Triggers -------------------------------------------------------------------------------------------------
    // A new day keeps the VIP flag and the sports.
    void OnDateChanged(Date newLocalDate) override;
    // New sports keep the day and the VIP flag.
    void OnSportsChanged(const std::vector<SportType>& sports);
    void OnRefreshTriggered() override;
    // Nothing while the loading, no-data or failure panel is active or without blocks; otherwise the search
    // page over the blocks and the filter.
    void OnSearchClicked();

    // Reading --------------------------------------------------------------------------------------------------
    // The filter of the shown list; none before the first load.
    const std::optional<MatchesFilterInfo>& FilterInfo() const { return _filterInfo; }
    // The competition blocks under the list content, hidden ones included, in child order.
    std::vector<CompetitionClientContainer*> Containers() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    Task<ItemsResult> RequestAsync(Date day, CancellationToken token) override;
    Task<> DisplayDataAsync(Items items, CancellationToken token) override { return InstantiateDataAsync(items, token); }
    Task<> UpdateDataAsync(Items items, CancellationToken token) override;

    // Setting up -----------------------------------------------------------------------------------------------
    // The search button's click (replacing its listeners) opens the search over this page's list.
    void WireSearchButton();
    // The sport button reports to OnSportsChanged and shows `sports` as chosen.
    void StartSportFilter(const std::vector<SportType>& sports);
    // Replaces the filter (a copy of `filter`) without requesting anything.
    void SetFilter(const MatchesFilterInfo& filter);
    // Destroys every block at once.
    void DestroyContainers();
    void SetSearchInteractable(bool interactable);

private:
    Task<> InstantiateDataAsync(Items matches, CancellationToken token);
    CompetitionClientContainer* MakeContainer(const Items& group);

    std::optional<MatchesFilterInfo> _filterInfo;
    // A refresh was asked for and its request has not started yet.
    bool refreshPending { false };
};

} // namespace ClientApp::DataPages
