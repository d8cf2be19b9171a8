#pragma once

// The match predictions page (FullScreen::MatchPredictions): the match header and one row per prediction,
// free ones first, then LockedWithAd, then LockedWithVip (the match's order kept within a tier), and a share
// button for the match. It opens with a MatchClientDto as its first entry parameter (a tap on a match row, a
// match deep link); any other parameter leaves it without rows and with the header as it was.
//
// The page holds nothing between openings: every opening (and every data refresh of an open page) destroys
// the rows it had and builds them again from a copy of the given match, so the rows never change the
// caller's record; closing destroys them too. The row template is kept outside the page's children (the
// page destroys every prediction row among its children).

#include "client/displayelements/matches/LargeClientMatchDisplay.h"
#include "client/displayelements/matches/PredictionClientDisplay.h"
#include "client/externallinks/ShareButton.h"
#include "client/fullscreen/FullScreenPage.h"
#include "platform/engine/GameObject.h"

namespace ClientApp::FullScreenElements::Custom {

class MatchPredictions : public Local::FullScreenPage {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    // The rows' parent; its first child, when it has one, stays first (a caption).
    Platform::Engine::Ref<Platform::Engine::GameObject> predictionSpawnTransform;
    Platform::Engine::Ref<DisplayElements::Matches::PredictionClientDisplay> predictionTemplate;
    // Empty: the first share button among the page's children (inactive ones included), found at first use.
    Platform::Engine::Ref<ExternalLinks::Local::ShareButton> shareButton;

    void ProcessEntryParameters(const Parameters& parameters) override;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

protected:
    // A closed page holds no rows.
    void OnDisable() override;

private:
    void DestroyRows();
};

} // namespace ClientApp::FullScreenElements::Custom
