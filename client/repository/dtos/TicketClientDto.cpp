/*
 * Converts stored tickets, with their matches and predictions, into client records and derives
 * from them the outcome, the sort index and the data the card draws. Conversion runs from the
 * ticket down to its predictions and drops matches without a competition, so later results rest on
 * the kept matches only. FromDb and WinStatusIndex share one count of prediction statuses but
 * apply different rules to it. The card data is built on request from the stored matches, which
 * stay unchanged.
 */
#include "client/repository/dtos/TicketClientDto.h"

#include "client/repository/dtos/Conversions.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <utility>

namespace ClientApp::Repository::Dtos {

using Common::Dtos::ParseStoredName;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using namespace Common::Tickets::Domain;

TicketPredictionClientDto TicketPredictionClientDto::FromDb(
    const Common::Database::Domain::TicketPrediction& prediction)
{
    return TicketPredictionClientDto(Conversions::TextOrEmpty(prediction.Id), Conversions::TextOrEmpty(prediction.Text),
        ParseStoredName<WinStatus>(prediction.Status));
}

std::optional<TicketMatchClientDto> TicketMatchClientDto::TryFromDb(const Common::Database::Domain::TicketMatch& match)
{
    // This must come before the conversion below, which dereferences the optional competition.
    if (!match.Competition) {
        Platform::Engine::Log::Warning(
            "Ticket match " + match.Id.value_or("(no id)") + " has no competition and is left out.");
        return std::nullopt;
    }
    std::vector<TicketPredictionClientDto> predictions;
    predictions.reserve(match.Predictions.size());
    for (auto& prediction : match.Predictions) predictions.push_back(TicketPredictionClientDto::FromDb(prediction));
    return TicketMatchClientDto(Conversions::TextOrEmpty(match.Id), Conversions::ToLocal(match.UniversalDateTime),
        CompetitionClientDto::FromDb(*match.Competition), ParseStoredName<Common::Dtos::SportType>(match.SportType),
        TeamClientDto::FromDb(match.TeamOne), TeamClientDto::FromDb(match.TeamTwo), std::move(predictions));
}

namespace {

struct StatusCounts {
    int total { 0 };
    int undefined { 0 };
    int win { 0 };
    int loss { 0 };
};

// Tallies the predictions of all matches in one pass. The total rises before the switch, so a
// status outside the three cases would count in the total alone.
StatusCounts Count(const std::vector<TicketMatchClientDto>& matches)
{
    StatusCounts counts;
    for (auto& match : matches)
        for (auto& prediction : match.Predictions()) {
            ++counts.total;
            switch (prediction.Status()) {
            case WinStatus::Undefined:
                ++counts.undefined;
                break;
            case WinStatus::Win:
                ++counts.win;
                break;
            case WinStatus::Loss:
                ++counts.loss;
                break;
            }
        }
    return counts;
}

} // namespace

TicketClientDto TicketClientDto::FromDb(const Common::Database::Domain::Ticket& ticket)
{
    std::vector<TicketMatchClientDto> matches;
    matches.reserve(ticket.Matches.size());
    for (auto& stored : ticket.Matches)
        if (auto match = TicketMatchClientDto::TryFromDb(stored)) matches.push_back(std::move(*match));
    // Count before the matches are moved into the ticket below. Predictions of skipped matches
    // have no part in the outcome.
    auto counts = Count(matches);
    // A single loss decides the ticket. Three wins and one undecided give 3 against a total of 4,
    // hence Undefined; with no predictions 0 equals 0, hence Win.
    Common::Dtos::WinStatus status = counts.loss > 0 ? WinStatus::Loss
        : counts.win == counts.total                 ? WinStatus::Win
                                                     : WinStatus::Undefined;
    return TicketClientDto(Conversions::TextOrEmpty(ticket.Id), Conversions::TextOrEmpty(ticket.Name),
        Conversions::ToLocal(ticket.PeriodStartUtc), Conversions::ToLocal(ticket.PeriodEndUtc),
        ParseStoredName<Common::Dtos::LockingType>(ticket.LockingType), status, std::move(matches));
}

// The order of the tests matters, as each relies on the earlier ones having failed. Two wins and
// one undecided give 1; adding a loss gives 2; two wins and one loss give 4. A ticket without
// predictions stops at the first test with 0, although FromDb marks it Win. The final 5 needs a
// status outside the three counted ones.
std::int32_t TicketClientDto::WinStatusIndex() const
{
    auto counts = Count(ticketMatches);
    if (counts.undefined == counts.total) return 0;
    if (counts.loss == 0 && counts.undefined > 0) return 1;
    if (counts.undefined > 0) return 2;
    if (counts.win == counts.total) return 3;
    if (counts.undefined == 0 && counts.loss > 0) return 4;
    return 5;
}

TicketDisplayData TicketClientDto::ToTicketDisplayData() const
{
    // Pointers into the ticket's own list avoid copying matches; they stay valid because nothing
    // here changes that list.
    std::vector<const TicketMatchClientDto*> named;
    for (auto& match : ticketMatches)
        if (!match.Competition().Name().empty()) named.push_back(&match);
    // This order also fixes the order of the groups, since each group is created when its first
    // match is met: within a sport, the competition with the earliest match leads.
    std::stable_sort(
        named.begin(), named.end(), [](const TicketMatchClientDto* left, const TicketMatchClientDto* right) {
            if (left->SportType() != right->SportType()) return left->SportType() < right->SportType();
            if (left->LocalDateTime() != right->LocalDateTime()) return left->LocalDateTime() < right->LocalDateTime();
            return BrimwoodFramework::Utility::Text::CultureText::Compare(
                       left->Competition().Name(), right->Competition().Name()) < 0;
        });

    std::vector<std::pair<std::pair<SportType, std::string>, std::vector<const TicketMatchClientDto*>>> groups;
    for (auto* match : named) {
        auto key = std::make_pair(match->SportType(), match->Competition().Id());
        // The linear search over a vector keeps groups in first-met order, which a map sorted by
        // key would lose.
        auto found = std::find_if(groups.begin(), groups.end(), [&](auto& group) { return group.first == key; });
        if (found == groups.end())
            groups.push_back({ key, { match } });
        else
            found->second.push_back(match);
    }

    std::vector<TicketCompetitionData> competitions;
    competitions.reserve(groups.size());
    for (auto& [key, members] : groups) {
        // Members already arrive in time order; this pass settles equal times by id.
        std::stable_sort(
            members.begin(), members.end(), [](const TicketMatchClientDto* left, const TicketMatchClientDto* right) {
                if (left->LocalDateTime() != right->LocalDateTime())
                    return left->LocalDateTime() < right->LocalDateTime();
                return left->Id() < right->Id();
            });
        std::vector<TicketMatchData> rows;
        rows.reserve(members.size());
        for (auto* match : members) {
            std::vector<TicketPredictionData> predictions;
            for (auto& prediction : match->Predictions())
                predictions.emplace_back(prediction.Text(), prediction.Status());
            rows.emplace_back(match->TeamOne().Name(), match->TeamTwo().Name(), match->LocalDateTime(),
                Conversions::SportIcon(match->SportType()), std::move(predictions));
        }
        // A group is created with one match in it, so front() exists; after the sort it is the
        // earliest, and its name and flag stand for the whole group.
        competitions.emplace_back(
            std::move(rows), members.front()->Competition().Name(), members.front()->Competition().FlagSprite());
    }
    return TicketDisplayData(id, name, localPeriodStart, localPeriodEnd, std::move(competitions));
}

} // namespace ClientApp::Repository::Dtos
