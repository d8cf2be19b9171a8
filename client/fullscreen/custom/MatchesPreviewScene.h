#pragma once

// The matches preview page as the client shows it, built into a shell full-screen page: the top bar with the
// title ("Events" / "VIP Events"), the search and sport filter buttons at its right, the date picker strip,
// and the four panels of a data page whose list holds the competition blocks.
//
// Paths for scripts, below "Canvas/FullScreens/<object>/SafeArea": "TopBar/Search", "TopBar/Sports",
// "Content/DatePicker/Back", "Content/DatePicker/Forward", "Content/Data/List/Content/<competition name>/
// <team one>-<team two>" (a match row), "Content/Failure/Button".

#include "client/fullscreen/custom/MatchesPreview.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::FullScreenElements::Custom {

Shell::FullScreenPageFrame<MatchesPreview> AddMatchesPreviewPage(
    Shell::ClientShell& shell, std::string objectName = "Matches");

} // namespace ClientApp::FullScreenElements::Custom
