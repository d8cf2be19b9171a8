#pragma once

// What a ticket card shows, built by the client from its ticket records and by the admin app from its own:
// the ticket, its competitions, their matches and the matches' predictions. The order of every list is the
// builder's, and the card keeps it. Immutable; a sprite that is null means "no picture" (the card then
// hides that image).

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/DateTime.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <vector>

namespace Common::Tickets::Domain {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

class TicketPredictionData {
public:
    TicketPredictionData(std::string predictionText, Common::Dtos::WinStatus winStatus)
        : predictionText(std::move(predictionText))
        , winStatus(winStatus)
    {
    }

    const std::string& PredictionText() const { return predictionText; }
    Common::Dtos::WinStatus WinStatus() const { return winStatus; }

private:
    std::string predictionText;
    Common::Dtos::WinStatus winStatus;
};

class TicketMatchData {
public:
    TicketMatchData(std::string teamNameOne, std::string teamNameTwo, DateTime localDateTime,
        Platform::UI::SpriteRef matchSprite, std::vector<TicketPredictionData> predictions)
        : teamNameOne(std::move(teamNameOne))
        , teamNameTwo(std::move(teamNameTwo))
        , localDateTime(localDateTime)
        , matchSprite(std::move(matchSprite))
        , predictions(std::move(predictions))
    {
    }

    const std::string& TeamNameOne() const { return teamNameOne; }
    const std::string& TeamNameTwo() const { return teamNameTwo; }
    // The match's start in local time.
    const DateTime& LocalDateTime() const { return localDateTime; }
    // Normally the sport's icon; null for none.
    const Platform::UI::SpriteRef& MatchSprite() const { return matchSprite; }
    const std::vector<TicketPredictionData>& Predictions() const { return predictions; }

private:
    std::string teamNameOne;
    std::string teamNameTwo;
    DateTime localDateTime;
    Platform::UI::SpriteRef matchSprite;
    std::vector<TicketPredictionData> predictions;
};

class TicketCompetitionData {
public:
    // Note the order: matches first, then the name and the flag.
    TicketCompetitionData(
        std::vector<TicketMatchData> matches, std::string competitionName, Platform::UI::SpriteRef flagSprite)
        : flagSprite(std::move(flagSprite))
        , competitionName(std::move(competitionName))
        , matches(std::move(matches))
    {
    }

    // Null for none.
    const Platform::UI::SpriteRef& FlagSprite() const { return flagSprite; }
    const std::string& CompetitionName() const { return competitionName; }
    const std::vector<TicketMatchData>& Matches() const { return matches; }

private:
    Platform::UI::SpriteRef flagSprite;
    std::string competitionName;
    std::vector<TicketMatchData> matches;
};

class TicketDisplayData {
public:
    TicketDisplayData(std::string id, std::string name, DateTime localPeriodStart, DateTime localPeriodEnd,
        std::vector<TicketCompetitionData> competitions)
        : id(std::move(id))
        , name(std::move(name))
        , localPeriodStart(localPeriodStart)
        , localPeriodEnd(localPeriodEnd)
        , competitions(std::move(competitions))
    {
    }

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    // The period the ticket is valid over, in local time.
    const DateTime& LocalPeriodStart() const { return localPeriodStart; }
    const DateTime& LocalPeriodEnd() const { return localPeriodEnd; }
    const std::vector<TicketCompetitionData>& Competitions() const { return competitions; }

private:
    std::string id;
    std::string name;
    DateTime localPeriodStart;
    DateTime localPeriodEnd;
    std::vector<TicketCompetitionData> competitions;
};

} // namespace Common::Tickets::Domain
