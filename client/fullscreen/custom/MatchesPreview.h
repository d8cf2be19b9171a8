#pragma once

// The matches preview page (FullScreen::MatchesPreview): one day's matches grouped by competition, opened
// with a MatchesFilterInfo (a sport tile of the sport events tab, a filtering deep link). On the page the
// user changes the day (date picker), the sports (sport filter button), pulls the list to refresh it,
// retries after a failure and opens the search page over the shown competitions.
//
// It is a match list data page (MatchesDataPage) that is set up at each entry rather than at its start:
// every opening starts from hidden panels and a fresh filter, and a filtering deep link that arrives while
// the page is on top runs the same entry steps through UpdateFullScreenData. Leaving the page cancels its
// request and destroys its blocks at once.

#include "client/datapages/MatchesDataPage.h"
#include "client/fullscreen/FullScreenPage.h"
#include "platform/ui/Text.h"

namespace ClientApp::FullScreenElements::Custom {

class MatchesPreview : public DataPages::MatchesDataPage<Local::FullScreenPage> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> pageTitleText;

    // The page titles.
    static constexpr const char* VipTitle = "VIP Events";
    static constexpr const char* Title = "Events";

    // Entry --------------------------------------------------------------------------------------------------
    // The first parameter when it is a MatchesFilterInfo, else today's matches of every sport, VIP-only off:
    // panels hidden, the triggers wired (once), the search button, the picker on the filter's day, the sport
    // button with its sports, the title, then the first load.
    void ProcessEntryParameters(const Parameters& parameters) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    bool SetsUpAtStart() const override { return false; }
    // Cancels the request and destroys the blocks at once.
    void OnDisable() override;
};

} // namespace ClientApp::FullScreenElements::Custom
