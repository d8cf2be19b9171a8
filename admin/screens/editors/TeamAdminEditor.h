#pragma once

// One team of a match: name, id and score fields and the team's picture. TeamData checks the fields in order
// and gives the first failure:
//   name empty or only blanks     "Invalid Team Name"  / "The team name cannot be empty or whitespace."
//   name under 2 characters       "Invalid Team Name"  / "Team name must have at least 2 characters."
//   id empty or only blanks       "Invalid Team ID"    / "The team ID cannot be empty or whitespace."
//   score not a 32-bit integer    "Invalid Team Score" / "The team score must be a valid integer."
//   score negative                "Invalid Team Score" / "The team score cannot be negative."
// The name's length is counted before trimming. A success is a new team: the id without any blank, the name
// trimmed, the score (a sign and blanks around it are allowed) and the picture now shown as its icon.

#include "admin/controller/dtos/TeamAdminDto.h"
#include "framework/utility/functional/Result.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace AdminApp::Editors {

class TeamAdminEditor : public Platform::Engine::Clonable<TeamAdminEditor> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::InputField> teamName;
    Platform::Engine::Ref<Platform::UI::InputField> teamId;
    Platform::Engine::Ref<Platform::UI::InputField> teamScore;
    Platform::Engine::Ref<Platform::UI::Image> teamImage;

    // With no team: empty name and id, score "0" and the sport's picture. With a team: its fields, and its
    // icon or, when it has none, the sport's picture.
    void Initialise(Common::Dtos::SportType sport, const Controller::Dtos::TeamAdminDtoRef& team);
    BrimwoodFramework::Utility::Functional::Result::Result<Controller::Dtos::TeamAdminDtoRef> TeamData() const;
    void UpdateImage(Platform::UI::SpriteRef sprite);

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Editors
