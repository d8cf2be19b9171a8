/*
 * Moves a team between its data object and the input fields. Initialise fills the fields, and
 * TeamData reads them back into a new object without touching the one that was loaded. The picture
 * has no copy here: the image component itself holds it, so whatever UpdateImage set last is what
 * TeamData returns.
 */
#include "admin/screens/editors/TeamAdminEditor.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/providers/support/ProviderSupport.h"
#include "admin/screens/editors/EditorFields.h"

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using Controller::Dtos::TeamAdminDto;
using Controller::Dtos::TeamAdminDtoRef;
namespace TextUtils = Controller::Utils;

void TeamAdminEditor::Initialise(Common::Dtos::SportType sport, const TeamAdminDtoRef& team)
{
    auto sportSprite = Controller::AdminController::Instance()->SpriteBySportType(sport);
    SetFieldText(teamName, team ? team->Name() : std::string());
    SetFieldText(teamId, team ? team->Id() : std::string());
    SetFieldText(teamScore, team ? std::to_string(team->Score()) : std::string("0"));
    UpdateImage(team && team->TeamIcon() ? team->TeamIcon() : sportSprite);
}

Result<TeamAdminDtoRef> TeamAdminEditor::TeamData() const
{
    const std::string name = FieldText(teamName);
    const std::string id = FieldText(teamId);
    const std::string score = FieldText(teamScore);
    if (TextUtils::IsNullOrWhiteSpace(name))
        return Result<TeamAdminDtoRef>::Failure(
            Error("Invalid Team Name", "The team name cannot be empty or whitespace."));
    if (CharacterCount(name) < 2)
        return Result<TeamAdminDtoRef>::Failure(Error("Invalid Team Name", "Team name must have at least 2 characters."));
    // This test also guarantees that the id still has characters once RemoveWhiteSpace has run on
    // it below.
    if (TextUtils::IsNullOrWhiteSpace(id))
        return Result<TeamAdminDtoRef>::Failure(Error("Invalid Team ID", "The team ID cannot be empty or whitespace."));
    // Text such as "abc" or "3000000000", which is above the 32-bit maximum of 2147483647, stops
    // here. "-1" parses and is refused by the next check.
    auto parsed = Controller::ExternalApis::Support::TryParseInt32(score);
    if (!parsed)
        return Result<TeamAdminDtoRef>::Failure(Error("Invalid Team Score", "The team score must be a valid integer."));
    if (*parsed < 0)
        return Result<TeamAdminDtoRef>::Failure(Error("Invalid Team Score", "The team score cannot be negative."));
    auto* image = teamImage.Get();
    // Blanks inside the id go too, while those inside the name stay: "ab 12" becomes "ab12", and "
    // Red Lions " becomes "Red Lions". A team opened without an icon comes back with the sport's
    // picture, because that is the one shown.
    return std::make_shared<TeamAdminDto>(TextUtils::RemoveWhiteSpace(id), std::string(TextUtils::Trim(name)),
        *parsed, image ? image->sprite() : nullptr);
}

void TeamAdminEditor::UpdateImage(Platform::UI::SpriteRef sprite)
{
    if (auto* image = teamImage.Get()) image->SetSprite(std::move(sprite));
}

void TeamAdminEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(teamName);
    visitor(teamId);
    visitor(teamScore);
    visitor(teamImage);
}

} // namespace AdminApp::Editors
