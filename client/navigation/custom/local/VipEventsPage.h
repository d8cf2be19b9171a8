#pragma once

// The list of the VIP tab: the day's matches that carry VIP-tier predictions (the repository reduces each
// match to those), grouped by competition, with the date picker, the sport filter, pull-to-refresh, retry
// buttons and the search button. A match list data page (MatchesDataPage) on a plain component.
//
// It is set up once, when it first starts (the first visit to the tab): the triggers, the search button, the
// picker on its configured starting day, the sport button with no sports, and a VIP-only filter of the
// picker's day, which it then loads. From then on the page keeps its day, sports and list while the user
// visits other tabs: nothing is cancelled or destroyed when the tab is left, a running request goes on and
// its result shows when the tab comes back, and a new request follows only when a trigger fires (the date
// picker reporting a new day on its own return, a pull, a sport choice).

#include "client/datapages/MatchesDataPage.h"
#include "platform/engine/Component.h"

namespace ClientApp::Navigation::Custom::Local {

class VipEventsPage : public DataPages::MatchesDataPage<Platform::Engine::Component> {
protected:
    bool SetsUpAtStart() const override { return false; }
    void Start() override;
};

} // namespace ClientApp::Navigation::Custom::Local
