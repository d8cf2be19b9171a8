#pragma once

// A sport event as the client shows it: local start time, competition with its flag, sport with its icon,
// the two sides and the predictions. Also the grouping of one day's matches into competition lists and the
// VIP filter of the predictions.

#include "client/repository/dtos/CompetitionClientDto.h"
#include "client/repository/dtos/PredictionClientDto.h"
#include "client/repository/dtos/TeamClientDto.h"
#include "common/database/domain/Match.h"
#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "platform/ui/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace ClientApp::Repository::Dtos {

class MatchClientDto {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    // The predictions are copied into a list of the record's own.
    MatchClientDto(std::string id, DateTime localDateTime, CompetitionClientDto competition,
        Common::Dtos::SportType sportType, Platform::UI::SpriteRef matchSprite, TeamClientDto teamOne,
        TeamClientDto teamTwo, std::vector<PredictionClientDto> predictions)
        : id(std::move(id))
        , localDateTime(localDateTime)
        , competition(std::move(competition))
        , sportType(sportType)
        , matchSprite(std::move(matchSprite))
        , teamOne(std::move(teamOne))
        , teamTwo(std::move(teamTwo))
        , predictions(std::move(predictions))
    {
    }

    // --- Conversion ---
    // The stored match with its time in local time, its sport read from the name (unknown gives Football)
    // and the sport's icon, its teams and predictions converted. A match without a competition cannot be
    // shown: TryFromDb gives nothing for it and logs a warning that names its id.
    static std::optional<MatchClientDto> TryFromDb(const Common::Database::Domain::Match& match);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const DateTime& LocalDateTime() const { return localDateTime; }
    const CompetitionClientDto& Competition() const { return competition; }
    Common::Dtos::SportType SportType() const { return sportType; }
    // The sport's icon; null for none.
    const Platform::UI::SpriteRef& MatchSprite() const { return matchSprite; }
    const TeamClientDto& TeamOne() const { return teamOne; }
    const TeamClientDto& TeamTwo() const { return teamTwo; }
    const std::vector<PredictionClientDto>& Predictions() const { return predictions; }
    // The one way to change a prediction after conversion (the match predictions page unlocks them on its
    // clones).
    std::vector<PredictionClientDto>& MutablePredictions() { return predictions; }

    // --- Derived records ---
    // The same match keeping only its LockedWithVip predictions, in their order (possibly none).
    MatchClientDto ToVipOnlyPredictions() const;
    // A new record with the same values: competition, teams and predictions are copies, sprites shared.
    MatchClientDto Clone() const { return *this; }

    // One day's matches in competition lists, both levels ordered. Matches without a competition name or
    // without predictions are left out. The first match decides the mode: a day from today on lists each
    // competition's latest kick-off first and the competitions by sport, then undecided predictions (more
    // first), then name; a past day lists by sport, then won predictions (more first), then name, with each
    // competition's matches by won predictions. Names compare in the current culture. Every ordering is
    // stable. An empty list gives no groups.
    static std::vector<std::vector<MatchClientDto>> GroupByCompetition(const std::vector<MatchClientDto>& matches);

private:
    std::string id;
    DateTime localDateTime;
    CompetitionClientDto competition;
    Common::Dtos::SportType sportType { Common::Dtos::SportType::Football };
    Platform::UI::SpriteRef matchSprite;
    TeamClientDto teamOne;
    TeamClientDto teamTwo;
    std::vector<PredictionClientDto> predictions;
};

} // namespace ClientApp::Repository::Dtos
