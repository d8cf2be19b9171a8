#pragma once

// The header of the match predictions page: both teams with the sport's icon (and "Home" / "Away" under
// them for football), the score, the date and time of kick-off, and the competition with its flag. It has
// no behaviour beyond showing a match.

#include "client/repository/dtos/MatchClientDto.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ClientApp::DisplayElements::Matches {

class LargeClientMatchDisplay : public Platform::Engine::Clonable<LargeClientMatchDisplay> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> teamOneName;
    Platform::Engine::Ref<Platform::UI::Text> teamOneExtraParams;
    Platform::Engine::Ref<Platform::UI::Image> teamOneImage;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoName;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoExtraParams;
    Platform::Engine::Ref<Platform::UI::Image> teamTwoImage;
    Platform::Engine::Ref<Platform::UI::Text> leftScoreText;
    Platform::Engine::Ref<Platform::UI::Text> rightScoreText;
    Platform::Engine::Ref<Platform::UI::Text> dateText;
    Platform::Engine::Ref<Platform::UI::Text> hourText;
    Platform::Engine::Ref<Platform::UI::Text> competitionName;
    Platform::Engine::Ref<Platform::UI::Image> competitionFlagImage;
    Platform::Engine::Ref<Platform::Engine::GameObject> competitionFlagObject;

    // Shows the match: names, the extra labels (football only), the sport's icon on both sides (hidden
    // without one), "d MMM" and "HH:mm" of kick-off, the competition and its flag (each hidden when absent)
    // and both scores, whatever the match's state.
    void Initialise(const Repository::Dtos::MatchClientDto& match);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace ClientApp::DisplayElements::Matches
