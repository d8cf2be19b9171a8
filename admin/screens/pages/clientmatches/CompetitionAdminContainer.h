#pragma once

// One block of the client matches page: a competition's header and one row per published match of its
// group; besides the search, the undefined-only and VIP-only filters go to every row.

#include "admin/screens/display/matches/AdminCompetitionBlock.h"
#include "admin/screens/pages/clientmatches/SmallAdminMatchDisplay.h"

namespace AdminApp::Pages::ClientMatches {

class CompetitionAdminContainer
    : public Platform::Engine::Clonable<CompetitionAdminContainer,
          Display::Matches::AdminCompetitionBlock<SmallAdminMatchDisplay>> {
public:
    void FilterByUndefinedPredictions(bool showOnlyIfHasUndefinedPredictions)
    {
        ForEachRow([&](SmallAdminMatchDisplay& row) { row.FilterByUndefinedPredictions(showOnlyIfHasUndefinedPredictions); });
    }
    void FilterByVipPredictions(bool showOnlyIfHasVipPredictions)
    {
        ForEachRow([&](SmallAdminMatchDisplay& row) { row.FilterByVipPredictions(showOnlyIfHasVipPredictions); });
    }
};

} // namespace AdminApp::Pages::ClientMatches
