#pragma once

// A ticket as the client shows it: its period in local time, its tier, its outcome over all predictions and
// its matches. Also the outcome index the tickets page sorts by and the records the ticket card draws.

#include "client/repository/dtos/CompetitionClientDto.h"
#include "client/repository/dtos/TeamClientDto.h"
#include "common/database/domain/Ticket.h"
#include "common/database/dtos/Enumerations.h"
#include "common/ui/tickets/domain/TicketDisplayData.h"
#include "framework/utility/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ClientApp::Repository::Dtos {

// A prediction inside a ticket: its text and outcome.
class TicketPredictionClientDto {
public:
    TicketPredictionClientDto(std::string id, std::string text, Common::Dtos::WinStatus status)
        : id(std::move(id))
        , text(std::move(text))
        , status(status)
    {
    }

    static TicketPredictionClientDto FromDb(const Common::Database::Domain::TicketPrediction& prediction);

    const std::string& Id() const { return id; }
    const std::string& Text() const { return text; }
    Common::Dtos::WinStatus Status() const { return status; }

private:
    std::string id;
    std::string text;
    Common::Dtos::WinStatus status { Common::Dtos::WinStatus::Undefined };
};

// A match inside a ticket, converted as a match is.
class TicketMatchClientDto {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    TicketMatchClientDto(std::string id, DateTime localDateTime, CompetitionClientDto competition,
        Common::Dtos::SportType sportType, TeamClientDto teamOne, TeamClientDto teamTwo,
        std::vector<TicketPredictionClientDto> predictions)
        : id(std::move(id))
        , localDateTime(localDateTime)
        , competition(std::move(competition))
        , sportType(sportType)
        , teamOne(std::move(teamOne))
        , teamTwo(std::move(teamTwo))
        , predictions(std::move(predictions))
    {
    }

    // Nothing (and a warning naming the match's id) for a ticket match without a competition.
    static std::optional<TicketMatchClientDto> TryFromDb(const Common::Database::Domain::TicketMatch& match);

    const std::string& Id() const { return id; }
    const DateTime& LocalDateTime() const { return localDateTime; }
    const CompetitionClientDto& Competition() const { return competition; }
    Common::Dtos::SportType SportType() const { return sportType; }
    const TeamClientDto& TeamOne() const { return teamOne; }
    const TeamClientDto& TeamTwo() const { return teamTwo; }
    const std::vector<TicketPredictionClientDto>& Predictions() const { return predictions; }

private:
    std::string id;
    DateTime localDateTime;
    CompetitionClientDto competition;
    Common::Dtos::SportType sportType { Common::Dtos::SportType::Football };
    TeamClientDto teamOne;
    TeamClientDto teamTwo;
    std::vector<TicketPredictionClientDto> predictions;
};

class TicketClientDto {
public:
    using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;

    TicketClientDto(std::string id, std::string name, DateTime localPeriodStart, DateTime localPeriodEnd,
        Common::Dtos::LockingType lockingType, Common::Dtos::WinStatus winStatus,
        std::vector<TicketMatchClientDto> ticketMatches)
        : id(std::move(id))
        , name(std::move(name))
        , localPeriodStart(localPeriodStart)
        , localPeriodEnd(localPeriodEnd)
        , lockingType(lockingType)
        , winStatus(winStatus)
        , ticketMatches(std::move(ticketMatches))
    {
    }

    // --- Conversion ---
    // The matches converted (those without a competition skipped, each with a warning), the period in local
    // time, the tier read from its name, and the outcome over every prediction of every match: Loss when any
    // is lost, else Win when all are won (also when there is none), else Undefined.
    static TicketClientDto FromDb(const Common::Database::Domain::Ticket& ticket);

    // --- Fields ---
    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const DateTime& LocalPeriodStart() const { return localPeriodStart; }
    const DateTime& LocalPeriodEnd() const { return localPeriodEnd; }
    Common::Dtos::LockingType LockingType() const { return lockingType; }
    Common::Dtos::WinStatus WinStatus() const { return winStatus; }
    const std::vector<TicketMatchClientDto>& TicketMatches() const { return ticketMatches; }

    // --- Derived values ---
    // The outcome class the tickets page sorts by, over all predictions of all matches (first rule that
    // applies): 0 all undecided (or none), 1 some undecided and none lost, 2 some undecided and some lost,
    // 3 all won, 4 none undecided and some lost, 5 anything else.
    std::int32_t WinStatusIndex() const;
    // What the ticket card shows: the matches with a competition name, grouped by (sport, competition id)
    // after ordering by sport, time and name; inside a group by time, then id. Each match carries its sport's
    // icon, each group the flag of its first match.
    Common::Tickets::Domain::TicketDisplayData ToTicketDisplayData() const;

private:
    std::string id;
    std::string name;
    DateTime localPeriodStart;
    DateTime localPeriodEnd;
    Common::Dtos::LockingType lockingType { Common::Dtos::LockingType::Free };
    Common::Dtos::WinStatus winStatus { Common::Dtos::WinStatus::Undefined };
    std::vector<TicketMatchClientDto> ticketMatches;
};

} // namespace ClientApp::Repository::Dtos
