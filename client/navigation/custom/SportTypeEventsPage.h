#pragma once

// The sport events tab: for the day of its date picker, a VIP tile, an all-events tile and one tile per sport
// group, each with the day's number of events (matches) and insights (predictions). A data page
// (DataPages::DataPage): its request is the day's matches without VIP or sport restriction, and both a full
// reload and a refresh recount the tiles in place (UpdateVisualData); no tile is ever created or destroyed.
//
// The per-sport tiles are the ClientSportTypeDisplay components below allEventsGrid (keep the VIP and
// all-events tiles outside it), collected once on the first load and kept for the page's lifetime. Tiles
// without events hide; the others are ordered by insights, highest first (equal counts keep their first
// order), so the shown tiles lead the grid. The grid's cell width is set once, when the data panel first
// shows: two cells per row across the grid's width.

#include "client/datapages/DataPage.h"
#include "client/displayelements/sports/ClientSportTypeDisplay.h"
#include "client/navigation/NavigationPage.h"
#include "client/repository/dtos/MatchClientDto.h"
#include "platform/ui/GridLayoutGroup.h"

#include <vector>

namespace ClientApp::Navigation::Custom {

class SportTypeEventsPage : public DataPages::DataPage<NavigationPage, Repository::Dtos::MatchClientDto> {
public:
    using ClientSportTypeDisplay = DisplayElements::Sports::ClientSportTypeDisplay;

    // Scene data ---------------------------------------------------------------------------------------------
    bool gridUpdated { false };
    // The caption of the VIP row, the row itself and its tile: shown only on days with VIP events.
    Platform::Engine::Ref<Platform::Engine::GameObject> vipEventsText;
    Platform::Engine::Ref<Platform::Engine::GameObject> vipHorizontalContainer;
    Platform::Engine::Ref<ClientSportTypeDisplay> vipSportContainer;
    // Holds the per-sport tiles, two per row.
    Platform::Engine::Ref<Platform::UI::GridLayoutGroup> allEventsGrid;
    Platform::Engine::Ref<ClientSportTypeDisplay> allEventsSportType;

    // Counting -----------------------------------------------------------------------------------------------
    // Fills every tile from the day's matches, for the picker's day (see the file comment). Logs its own
    // cancellation ("UpdateVisualData canceled.") and failures ("An error occurred while updating UI data: ").
    void UpdateVisualData(const Items& matches, CancellationToken token);
    // Sets the grid's cell width once: (width - left and right padding - horizontal spacing) / 2, one frame
    // after the data panel became active. Its failures end the handling that awaits it.
    Task<> UpdateGridSize(CancellationToken token);

    // The per-sport tiles in their collected order (empty before the first load).
    const std::vector<Platform::Engine::Ref<ClientSportTypeDisplay>>& SportTypeDisplays() const
    {
        return _sportTypeDisplayList;
    }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    Task<ItemsResult> RequestAsync(Date day, CancellationToken token) override;
    Task<> DisplayDataAsync(Items items, CancellationToken token) override;
    Task<> UpdateDataAsync(Items items, CancellationToken token) override;
    Task<> BeforeDataPanelFadeInAsync(CancellationToken token) override { return UpdateGridSize(token); }

private:
    void CountTiles(const Items& matches, const Date& day, CancellationToken token);
    void CollectTiles();

    std::vector<Platform::Engine::Ref<ClientSportTypeDisplay>> _sportTypeDisplayList;
};

} // namespace ClientApp::Navigation::Custom
