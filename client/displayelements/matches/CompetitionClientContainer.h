#pragma once

// One competition block of the client's match lists: a header (the competition's name, its country or
// region and its flag) as the block's first child, then one SmallClientMatchDisplay row per match, made from
// the row template. The block can be updated in place (rows kept by match id, moved to the new order, new
// ones made, vanished ones destroyed) and filtered; it shows exactly while at least one row shows.
//
// The row template is kept outside the block (MatchListScene keeps it inactive under the page's templates),
// so a block made from a block template still makes its rows from the one row template.

#include "client/displayelements/matches/SmallClientMatchDisplay.h"
#include "client/repository/dtos/MatchClientDto.h"
#include "common/database/dtos/Enumerations.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

namespace ClientApp::DisplayElements::Matches {

class CompetitionClientContainer : public Platform::Engine::Clonable<CompetitionClientContainer> {
public:
    using MatchClientDto = Repository::Dtos::MatchClientDto;
    using SportType = Common::Dtos::SportType;

    // Scene data ---------------------------------------------------------------------------------------------
    Platform::Engine::Ref<Platform::Engine::GameObject> flag;
    Platform::Engine::Ref<Platform::Engine::GameObject> countryRegionObject;
    Platform::Engine::Ref<Platform::UI::Image> flagImage;
    Platform::Engine::Ref<Platform::UI::Text> competitionName;
    Platform::Engine::Ref<Platform::UI::Text> countryRegionName;
    // The row template.
    Platform::Engine::Ref<SmallClientMatchDisplay> matchDisplay;

    // Building -----------------------------------------------------------------------------------------------
    // The header from the first match's competition and one row per match, in list order. An empty list
    // deactivates the block and does nothing else. Rows of an earlier Initialise are forgotten, not destroyed.
    void Initialise(const std::vector<MatchClientDto>& matches);
    // Updates the block in place from a non-empty list (an empty one is ignored): rows whose match is gone
    // are destroyed, kept rows are initialised again with their new record, new matches get new rows, and
    // every row moves to its match's place. The header follows the first match; the block's id, sport and
    // object name keep their first values.
    void UpdateData(const std::vector<MatchClientDto>& matches);

    // Filtering ----------------------------------------------------------------------------------------------
    void FilterByString(const std::optional<std::string>& input);
    void FilterBySportTypes(const std::vector<SportType>& types);
    // Active exactly when at least one row is active.
    void UpdateVisibility();

    // Reading ------------------------------------------------------------------------------------------------
    // The records of the rows in the order of the row list (hidden rows included); a row added by UpdateData
    // stands last here even when it is shown higher.
    std::vector<MatchClientDto> Matches() const;
    // The competition's id, or "null" when it is empty.
    std::string CompetitionId() const { return competitionId.empty() ? "null" : competitionId; }
    SportType GetSportType() const { return sportType; }
    const std::vector<Platform::Engine::Ref<SmallClientMatchDisplay>>& Rows() const { return m_matches; }

    void VisitReferences(Platform::Engine::ReferenceVisitor& visitor) override;

private:
    void ShowHeader(const Repository::Dtos::CompetitionClientDto& competition);
    SmallClientMatchDisplay* MakeRow(const MatchClientDto& match);

    std::string competitionId;
    SportType sportType { SportType::Football };
    std::vector<Platform::Engine::Ref<SmallClientMatchDisplay>> m_matches;
};

} // namespace ClientApp::DisplayElements::Matches
