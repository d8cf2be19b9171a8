#pragma once

// One image template of the one-versus-one export: the two team names and the two team images of a match,
// placed in a designed card. The view fills every template with the selected match and saves the first
// active one.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace AdminApp::Pages::SocialMedia {

class OneVsOneComposer : public Platform::Engine::Clonable<OneVsOneComposer> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::Text> teamOneText;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoText;
    Platform::Engine::Ref<Platform::UI::Image> teamOneImage;
    Platform::Engine::Ref<Platform::UI::Image> teamTwoImage;
    // Optional: shown in place of a team image that has no picture, with the team's initials.
    Platform::Engine::Ref<Platform::UI::Text> teamOneInitials;
    Platform::Engine::Ref<Platform::UI::Text> teamTwoInitials;

    // Both names, and both team icons as the match carries them. A team without an icon gives an empty image
    // (its graphic switched off) and its initials in the fallback label.
    void Initialise(const Controller::Dtos::MatchAdminDto& match);

    // Up to two capitals: the first letters of the first two words ("Real Madrid" gives "RM").
    static std::string Initials(const std::string& name);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Pages::SocialMedia
