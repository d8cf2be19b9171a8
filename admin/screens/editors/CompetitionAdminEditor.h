#pragma once

// The competition of a match: id and name fields and the region and country selectors. Competition checks in
// order and gives the first failure:
//   id empty or only blanks       "Invalid Competition ID"   / "Competition ID cannot be empty."
//   name empty or only blanks     "Invalid Competition Name" / "Competition name cannot be empty."
//   name of 1 character           "Invalid Competition Name" / "Competition name must have at least 2 characters."
// as the team editor does: a competition saved with a blank name would be dropped from every match list and
// could not be opened again. A success is a new competition: the id without any blank, the name trimmed, the
// country, code and region from the selectors (none for "N/A") and the flag of the country, else of the region.

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/screens/selectors/AdminSelectors.h"
#include "framework/utility/functional/Result.h"
#include "platform/ui/InputField.h"

namespace AdminApp::Editors {

class CompetitionAdminEditor : public Platform::Engine::Clonable<CompetitionAdminEditor> {
public:
    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::UI::InputField> competitionId;
    Platform::Engine::Ref<Platform::UI::InputField> competitionName;
    Platform::Engine::Ref<Selectors::RegionAdminSelector> region;
    Platform::Engine::Ref<Selectors::CountryAdminSelector> country;

    // Id and name (empty for none), the region and country selectors on the competition's values.
    void Initialise(const Controller::Dtos::CompetitionAdminDtoRef& competition);
    BrimwoodFramework::Utility::Functional::Result::Result<Controller::Dtos::CompetitionAdminDtoRef> Competition() const;

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;
};

} // namespace AdminApp::Editors
