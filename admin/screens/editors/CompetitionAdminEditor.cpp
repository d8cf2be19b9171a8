/*
 * Fills the competition form from an existing competition and turns the form back into a
 * competition. Initialise loads the two text fields and both selectors; Competition reads them
 * again, returns at the first failed check and otherwise builds a fresh object instead of altering
 * the one that was loaded.
 */
#include "admin/screens/editors/CompetitionAdminEditor.h"

#include "admin/controller/AdminController.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/screens/editors/EditorFields.h"

namespace AdminApp::Editors {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Functional::Result::Result;
using Controller::Dtos::CompetitionAdminDto;
using Controller::Dtos::CompetitionAdminDtoRef;
namespace TextUtils = Controller::Utils;

namespace {

// Keeps "no value" apart from text: an empty optional stays empty, while a text of blanks only
// becomes an empty string, not nullopt.
std::optional<std::string> Trimmed(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    return std::string(TextUtils::Trim(*text));
}

} // namespace

void CompetitionAdminEditor::Initialise(const CompetitionAdminDtoRef& competition)
{
    // A null competition still writes both fields, so the text of one shown earlier does not stay
    // behind.
    SetFieldText(competitionId, competition ? competition->Id() : std::string());
    SetFieldText(competitionName, competition ? competition->Name() : std::string());
    if (auto* selector = region.Get()) selector->Initialise(competition ? competition->Region() : std::nullopt);
    if (auto* selector = country.Get()) selector->Initialise(competition ? competition->CountryCode() : std::nullopt);
}

Result<CompetitionAdminDtoRef> CompetitionAdminEditor::Competition() const
{
    const std::string id = FieldText(competitionId);
    const std::string name = FieldText(competitionName);
    if (TextUtils::IsNullOrWhiteSpace(id))
        return Result<CompetitionAdminDtoRef>::Failure(
            Error("Invalid Competition ID", "Competition ID cannot be empty."));
    if (TextUtils::IsNullOrWhiteSpace(name))
        return Result<CompetitionAdminDtoRef>::Failure(
            Error("Invalid Competition Name", "Competition name cannot be empty."));
    if (CharacterCount(name) < 2)
        return Result<CompetitionAdminDtoRef>::Failure(
            Error("Invalid Competition Name", "Competition name must have at least 2 characters."));

    auto* countrySelector = country.Get();
    auto* regionSelector = region.Get();
    // A missing selector counts as no value, not as a failure; only the id and the name can make
    // this method fail.
    auto countryName = Trimmed(countrySelector ? countrySelector->Country() : std::nullopt);
    auto countryCode = Trimmed(countrySelector ? countrySelector->CountryCode() : std::nullopt);
    auto regionName = Trimmed(regionSelector ? regionSelector->Region() : std::nullopt);
    auto* controller = Controller::AdminController::Instance();
    // The region is asked for a flag only when the country code gives none. If neither has one,
    // the competition is still built, with an empty flag.
    auto flag = controller->SpriteByCountryCode(countryCode);
    if (!flag) flag = controller->SpriteByRegion(regionName);
    // The id loses its blanks everywhere, the name only at its ends: "EU 12" is stored as "EU12",
    // but " Cup A " as "Cup A".
    return std::make_shared<CompetitionAdminDto>(TextUtils::RemoveWhiteSpace(id), std::string(TextUtils::Trim(name)),
        countryName, countryCode, regionName, flag);
}

void CompetitionAdminEditor::VisitReferences(Platform::Engine::ReferenceVisitor& visitor)
{
    visitor(competitionId);
    visitor(competitionName);
    visitor(region);
    visitor(country);
}

} // namespace AdminApp::Editors
