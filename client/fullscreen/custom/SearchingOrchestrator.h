#pragma once

// The search page (FullScreen::Searching), opened by the match list pages (the matches preview, the VIP events
// tab) with [std::vector<CompetitionClientContainer*>, MatchesFilterInfo]: the competition blocks they show and
// their filter. The page makes its own copies of those blocks, from its own template and the blocks' match
// records (hidden rows included), and filters the copies' rows as the user types words or picks sports; the
// blocks of the page that opened the search are never touched. The no-results object shows when no copy is
// visible. It makes no request of its own and logs nothing.
//
// Matching is the rows' own: a row shows when every space-separated word of the text occurs, without regard
// to case, in either team's name or the competition's name, and its sport is among the chosen sports (none
// chosen allows all); the text and the sport filter combine. The sport button shows the opener's sports at
// each opening; the copies are not filtered by them then (the opener's matches were read with them).
//
// Every opening starts from fresh copies with every row visible and, but for the first, an emptied search
// field; the copies go when the page is disabled. The search field, the sport button and the scroll reset are
// found on the page itself (the first of each among its children, inactive ones included; the scroll reset on
// the page's own object) and each is left out when missing.

#include "client/displayelements/matches/CompetitionClientContainer.h"
#include "client/fullscreen/FullScreenPage.h"
#include "client/modals/custom/SportTypeFilteringButton.h"
#include "common/database/utility/MatchesFilterInfo.h"
#include "common/ui/filtering/SearchFilter.h"
#include "common/ui/reset/ScrollReset.h"
#include "platform/engine/GameObject.h"

#include <optional>
#include <string>
#include <vector>

namespace ClientApp::FullScreenElements::Custom {

class SearchingOrchestrator : public Local::FullScreenPage {
public:
    using CompetitionClientContainer = DisplayElements::Matches::CompetitionClientContainer;
    using SportType = Common::Dtos::SportType;

    // Scene data ---------------------------------------------------------------------------------------------
    // The parent of the copies; the page owns all its children.
    Platform::Engine::Ref<Platform::Engine::GameObject> spawnTransform;
    // Shown when no copy is visible.
    Platform::Engine::Ref<Platform::Engine::GameObject> noResults;
    // The template of the copies, kept outside spawnTransform.
    Platform::Engine::Ref<CompetitionClientContainer> containerTemplate;

    // Entry --------------------------------------------------------------------------------------------------
    // The blocks (first parameter; none when missing or of another kind) and the filter (second parameter;
    // the present moment, every sport and VIP-only off when missing): one copy per block in their order, the
    // search field wired (first opening) or emptied (later ones), the sport button showing the filter's sports.
    void ProcessEntryParameters(const Parameters& parameters) override;
    // Focuses the search field once the fade-in has ended.
    void AfterEntryCallback() override;

    // Filtering ----------------------------------------------------------------------------------------------
    // The search field's callback: every copy keeps the rows that match all the words.
    void FilterBySearchTerms(const std::string& text);
    // The sport button's callback: every copy keeps the rows of these sports (all for none).
    void FilterBySportTypes(const std::vector<SportType>& sports);
    // The no-results object shows exactly when every copy is hidden (also when there is none); the list goes
    // back to its top.
    void UpdateNoResultsDisplay();
    // Forgets the copies and destroys every child of spawnTransform, last first.
    void CleanUp();

    // Reading --------------------------------------------------------------------------------------------------
    // The copies of the present opening, in the order of the given blocks.
    std::vector<CompetitionClientContainer*> Copies() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    void OnDisable() override;

private:
    std::vector<Platform::Engine::Ref<CompetitionClientContainer>> _leagueContainers;
    Platform::Engine::Ref<Common::Filtering::SearchFilter> _searchFilter;
    Platform::Engine::Ref<ModalsElements::Custom::SportTypeFilteringButton> _sportFilteringButton;
    Platform::Engine::Ref<Common::ResetUtils::ScrollReset> _scrollReset;
};

} // namespace ClientApp::FullScreenElements::Custom
