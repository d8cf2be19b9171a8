#pragma once

// The search page as the client shows it, built into a shell full-screen page: the top bar with the title
// "Search" and the sport filter button at its right; under it the search field (a rounded field with the
// search icon and the hint "Search teams or competitions"), then the list of the copied competition blocks, or
// the no-results panel in its place.
//
// Paths for scripts, below "Canvas/FullScreens/<object>/SafeArea": "TopBar/Sports", "Content/Field" (the
// search field; typing goes to it once the page has opened), "Content/Results/Viewport/Blocks/<competition
// name>/<team one>-<team two>" (a row of a copy), "Content/NoResults/Line".

#include "client/fullscreen/custom/SearchingOrchestrator.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::FullScreenElements::Custom {

// The line of the no-results panel.
inline constexpr const char* NoResultsLine = "No matches for this search";

Shell::FullScreenPageFrame<SearchingOrchestrator> AddSearchingPage(
    Shell::ClientShell& shell, std::string objectName = "Search");

} // namespace ClientApp::FullScreenElements::Custom
