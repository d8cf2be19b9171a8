#pragma once

// The match predictions page as the client shows it, built into a shell full-screen page: a scrolling
// column with the match card (competition and flag at the top, the two teams large with the sport's icon and
// "Home" / "Away", the score between them with the date and time above it) and, under the caption
// "Predictions", one card per prediction (the text, the VIP crown badge for VIP-tier picks, and on the right
// either a check on the open face or the glowing outcome light).
//
// Paths for scripts: "Canvas/FullScreens/<object>/SafeArea/TopBar/Share"; below
// "Canvas/FullScreens/<object>/SafeArea/Content": "Scroll/Column/Match",
// "Scroll/Column/Predictions/<n>" (rows are named "Prediction").

#include "client/fullscreen/custom/MatchPredictions.h"
#include "client/shell/ClientShell.h"

#include <string>

namespace ClientApp::FullScreenElements::Custom {

struct MatchPredictionsView {
    MatchPredictions* page { nullptr };
    DisplayElements::Matches::LargeClientMatchDisplay* header { nullptr };
    ExternalLinks::Local::ShareButton* share { nullptr };
    Shell::FullScreenFrame frame;
};

MatchPredictionsView AddMatchPredictionsPage(Shell::ClientShell& shell, std::string objectName = "Match");

} // namespace ClientApp::FullScreenElements::Custom
