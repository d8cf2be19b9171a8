/*
 * Holds one match and turns it into its other forms: a deep copy, the stored record, a reference
 * for the selection tree and a ticket match. FromDb and Clone both end in the constructor, where
 * NonEmptyOrAbsent settles whether a prediction list is present; ToDb, ToHierarchyMatch and
 * ToTicketMatch then test for that and skip null predictions. GroupByCompetition works over many
 * matches: it filters, sorts, splits into groups and then sorts within each.
 */
#include "admin/controller/dtos/MatchAdminDto.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/StatsSummaryDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "admin/controller/utils/TextUtils.h"

#include "admin/controller/dtos/RecordCopies.h"

#include <algorithm>
#include <utility>

namespace AdminApp::Controller::Dtos {

using Common::Dtos::EnumName;
using Common::Dtos::ParseStoredName;
namespace Domain = Common::Database::Domain;
using Detail::CloneOrNull;
using Detail::ToDbOrAbsent;

namespace {

// FromDb hands over a list even when no predictions are stored, and this step turns it into an
// absent one.
PredictionList NonEmptyOrAbsent(PredictionList list)
{
    if (!list || list->empty()) return std::nullopt;
    return list;
}

// Returns a reference, so the fallback is static and outlives the call; a local string would leave
// the reference dangling.
const std::string& CompetitionName(const MatchAdminDto& match)
{
    static const std::string none;
    return match.Competition() ? match.Competition()->Name() : none;
}

const std::string& CompetitionId(const MatchAdminDto& match)
{
    static const std::string none;
    return match.Competition() ? match.Competition()->Id() : none;
}

} // namespace

MatchAdminDto::MatchAdminDto(std::string id, std::string matchId, DateTime localDateTime,
    CompetitionAdminDtoRef competition, Dtos::SportType sportType, TeamAdminDtoRef teamOne, TeamAdminDtoRef teamTwo,
    PredictionList predictions)
    : id(std::move(id))
    , matchId(std::move(matchId))
    , localDateTime(localDateTime)
    , competition(std::move(competition))
    , sportType(sportType)
    , teamOne(std::move(teamOne))
    , teamTwo(std::move(teamTwo))
    , predictions(NonEmptyOrAbsent(std::move(predictions)))
{
}

// Unlike a match built from an empty list, the match now has a present, empty one: HasPredictions
// is false, yet ToHierarchyMatch returns an empty id list, not an absent one.
void MatchAdminDto::ClearPredictions() { predictions.emplace(); }

MatchAdminDtoRef MatchAdminDto::Clone() const
{
    PredictionList copies;
    if (HasPredictions()) {
        copies.emplace();
        // Null entries stay null here and keep their positions, whereas the stored, tree and
        // ticket forms leave them out.
        for (const auto& prediction : *predictions) copies->push_back(CloneOrNull(prediction));
    }
    return std::make_shared<MatchAdminDto>(id, matchId, localDateTime, CloneOrNull(competition), sportType,
        CloneOrNull(teamOne), CloneOrNull(teamTwo), std::move(copies));
}

// An example of why the relation is not transitive: with sport and start alike, ids 1, 1, 2 and
// match ids 10, 20, 20 make the first equal the second by Id and the second equal the third by
// MatchId, while the first and third differ.
bool MatchAdminDto::Equals(const MatchAdminDto* other) const
{
    if (!other) return false;
    if (id == other->id) return true;
    return matchId == other->matchId && sportType == other->sportType && localDateTime == other->localDateTime;
}

MatchAdminDtoRef MatchAdminDto::FromDb(const Domain::Match& match)
{
    std::vector<PredictionAdminDtoRef> converted;
    converted.reserve(match.Predictions.size());
    for (const auto& prediction : match.Predictions) converted.push_back(PredictionAdminDto::FromDb(prediction));
    return std::make_shared<MatchAdminDto>(match.Id.value_or(""), match.MatchId.value_or(""),
        match.UniversalDateTime.ToLocalTime(),
        match.Competition ? CompetitionAdminDto::FromDb(*match.Competition) : nullptr,
        ParseStoredName<Dtos::SportType>(match.SportType),
        match.TeamOne ? TeamAdminDto::FromDb(*match.TeamOne) : nullptr,
        match.TeamTwo ? TeamAdminDto::FromDb(*match.TeamTwo) : nullptr, std::move(converted));
}

Domain::Match MatchAdminDto::ToDb() const
{
    std::vector<Domain::Prediction> stored;
    // Derived afresh on each write, so it follows changes made through SetPredictions or
    // ClearPredictions.
    bool hasVip = false;
    if (predictions) {
        for (const auto& prediction : *predictions) {
            if (!prediction) continue;
            stored.push_back(prediction->ToDb());
            hasVip = hasVip || prediction->LockingType() == Dtos::LockingType::LockedWithVip;
        }
    }
    return Domain::Match(id, matchId, localDateTime.ToUniversalTime(), ToDbOrAbsent(competition), EnumName(sportType),
        ToDbOrAbsent(teamOne), ToDbOrAbsent(teamTwo), hasVip, std::move(stored));
}

HierarchyMatchAdminDtoRef MatchAdminDto::ToHierarchyMatch() const
{
    std::optional<std::vector<std::string>> ids;
    if (predictions) {
        ids.emplace();
        for (const auto& prediction : *predictions)
            if (prediction) ids->push_back(prediction->Id());
    }
    return std::make_shared<HierarchyMatchAdminDto>(id, std::move(ids));
}

TicketMatchAdminDtoRef MatchAdminDto::ToTicketMatch() const
{
    std::vector<TicketPredictionAdminDtoRef> selected;
    if (predictions)
        for (const auto& prediction : *predictions)
            if (prediction) selected.push_back(prediction->ToTicketPrediction());
    // Competition and teams are cloned, so the ticket match shares no record with this one.
    return std::make_shared<TicketMatchAdminDto>(id, localDateTime, CloneOrNull(competition), sportType,
        CloneOrNull(teamOne), CloneOrNull(teamTwo), std::move(selected));
}

std::vector<std::vector<MatchAdminDtoRef>> MatchAdminDto::GroupByCompetition(std::span<const MatchAdminDtoRef> matches)
{
    std::vector<MatchAdminDtoRef> named;
    for (const auto& match : matches)
        if (match && !CompetitionName(*match).empty()) named.push_back(match);

    // Groups are opened below in the order their first match appears, so this sort fixes the order
    // of the groups. The comparator dereferences its entries, which is why nulls are dropped
    // beforehand.
    std::stable_sort(named.begin(), named.end(), [](const MatchAdminDtoRef& left, const MatchAdminDtoRef& right) {
        if (left->SportType() != right->SportType()) return left->SportType() < right->SportType();
        return Utils::CompareInCulture(CompetitionName(*left), CompetitionName(*right)) < 0;
    });

    std::vector<std::vector<MatchAdminDtoRef>> groups;
    // The lists keys and groups run in step, one index for both. With the id as key and not the
    // name, football matches of Alpha (id 1), Beta (id 2) and Alpha (id 3) sort to 1, 3, 2 and
    // give three groups in that order.
    std::vector<std::pair<Dtos::SportType, std::string>> keys;
    for (const auto& match : named) {
        std::pair<Dtos::SportType, std::string> key { match->SportType(), CompetitionId(*match) };
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end()) {
            keys.push_back(std::move(key));
            groups.emplace_back();
            groups.back().push_back(match);
        } else {
            groups[std::size_t(found - keys.begin())].push_back(match);
        }
    }

    // Each group is sorted on its own, so the order of the groups stays as the first sort left it.
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const MatchAdminDtoRef& left, const MatchAdminDtoRef& right) {
            if (left->LocalDateTime() != right->LocalDateTime()) return left->LocalDateTime() > right->LocalDateTime();
            return Utils::CompareInCulture(left->MatchId(), right->MatchId()) < 0;
        });
    return groups;
}

} // namespace AdminApp::Controller::Dtos
