#pragma once

// One block of the live matches page: a competition's header and one row per fixture of its group; besides
// the search, the published-only filter goes to every row.

#include "admin/screens/display/matches/AdminCompetitionBlock.h"
#include "admin/screens/pages/livematches/SmallAdminLiveMatchDisplay.h"

namespace AdminApp::Pages::LiveMatches {

class LiveCompetitionAdminContainer
    : public Platform::Engine::Clonable<LiveCompetitionAdminContainer,
          Display::Matches::AdminCompetitionBlock<SmallAdminLiveMatchDisplay>> {
public:
    void FilterByAddedStatus(bool showOnlyAddedMatches)
    {
        ForEachRow([&](SmallAdminLiveMatchDisplay& row) { row.FilterByAddedStatus(showOnlyAddedMatches); });
    }
};

} // namespace AdminApp::Pages::LiveMatches
