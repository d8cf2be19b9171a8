/*
 * Turns stored matches into client records and arranges a list of them into groups for display.
 * Conversion drops a match without a competition and hands the match's local start time to its
 * predictions. Grouping filters the list, then takes one of two paths, chosen by the date of the
 * first match: upcoming lists rank groups by undecided predictions, past lists by won ones. Both
 * paths share the grouping and ordering helpers, which work on copies and leave the caller's list
 * as it was.
 */
#include "client/repository/dtos/MatchClientDto.h"

#include "client/repository/dtos/Conversions.h"
#include "framework/utility/text/CultureText.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <tuple>

namespace ClientApp::Repository::Dtos {

using BrimwoodFramework::Utility::Text::CultureText;
using Common::Dtos::LockingType;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;

std::optional<MatchClientDto> MatchClientDto::TryFromDb(const Common::Database::Domain::Match& match)
{
    // The competition is dereferenced further down, so this check has to come first.
    if (!match.Competition) {
        Platform::Engine::Log::Warning(
            "Match " + match.Id.value_or("(no id)") + " has no competition and is left out.");
        return std::nullopt;
    }
    auto sport = Common::Dtos::ParseStoredName<Common::Dtos::SportType>(match.SportType);
    // Converted once, so the match and all its predictions carry the same local time.
    auto local = Conversions::ToLocal(match.UniversalDateTime);
    std::vector<PredictionClientDto> predictions;
    predictions.reserve(match.Predictions.size());
    for (auto& prediction : match.Predictions) predictions.push_back(PredictionClientDto::FromDb(prediction, local));
    return MatchClientDto(Conversions::TextOrEmpty(match.Id), local, CompetitionClientDto::FromDb(*match.Competition),
        sport, Conversions::SportIcon(sport), TeamClientDto::FromDb(match.TeamOne),
        TeamClientDto::FromDb(match.TeamTwo), std::move(predictions));
}

// Copies every other field as it stands; a match without such predictions comes back with an empty
// list, not dropped.
MatchClientDto MatchClientDto::ToVipOnlyPredictions() const
{
    std::vector<PredictionClientDto> vip;
    for (auto& prediction : predictions)
        if (prediction.LockingType() == LockingType::LockedWithVip) vip.push_back(prediction);
    return MatchClientDto(id, localDateTime, competition, sportType, matchSprite, teamOne, teamTwo, std::move(vip));
}

namespace {

using Group = std::vector<MatchClientDto>;

int CountStatus(const MatchClientDto& match, WinStatus status)
{
    return int(std::count_if(match.Predictions().begin(), match.Predictions().end(),
        [status](const PredictionClientDto& prediction) { return prediction.Status() == status; }));
}

int CountStatus(const Group& group, WinStatus status)
{
    int count = 0;
    for (auto& match : group) count += CountStatus(match, status);
    return count;
}

// Groups in the order their first member appears, by a key the caller makes of a match.
template <class Key>
std::vector<Group> GroupInOrder(const std::vector<MatchClientDto>& matches, Key key)
{
    // groups[i] holds the matches whose key is keys[i], so both vectors must grow together.
    std::vector<Group> groups;
    // The decltype operand is never evaluated, so front() does no harm on an empty list.
    std::vector<decltype(key(matches.front()))> keys;
    for (auto& match : matches) {
        auto k = key(match);
        auto found = std::find(keys.begin(), keys.end(), k);
        if (found == keys.end()) {
            keys.push_back(std::move(k));
            groups.push_back({ match });
        } else {
            groups[std::size_t(found - keys.begin())].push_back(match);
        }
    }
    return groups;
}

// The groups by sport, then by `count` descending, then by the first match's competition name.
template <class Count>
void OrderGroups(std::vector<Group>& groups, Count count)
{
    // Reads front() of both groups, so no group may be empty; GroupInOrder starts each one with a
    // match. Within one sport, counts 2 and 5 put the group with 5 first, and full ties keep their
    // earlier order.
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& left, const Group& right) {
        auto leftSport = left.front().SportType(), rightSport = right.front().SportType();
        if (leftSport != rightSport) return leftSport < rightSport;
        int leftCount = count(left), rightCount = count(right);
        if (leftCount != rightCount) return leftCount > rightCount;
        return CultureText::Compare(left.front().Competition().Name(), right.front().Competition().Name()) < 0;
    });
}

std::vector<Group> GroupUpcoming(const std::vector<MatchClientDto>& relevant)
{
    // The name is part of the key, so matches sharing a competition id but differing in name form
    // separate groups, unlike in GroupPast.
    auto groups = GroupInOrder(relevant, [](const MatchClientDto& match) {
        return std::make_tuple(match.SportType(), match.Competition().Id(), match.Competition().Name());
    });
    OrderGroups(groups, [](const Group& group) { return CountStatus(group, WinStatus::Undefined); });
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const MatchClientDto& left, const MatchClientDto& right) {
            // Latest start first: 18:00 comes before 15:00.
            return left.LocalDateTime() > right.LocalDateTime();
        });
    return groups;
}

std::vector<Group> GroupPast(std::vector<MatchClientDto> relevant)
{
    std::stable_sort(relevant.begin(), relevant.end(),
        [](const MatchClientDto& left, const MatchClientDto& right) { return left.SportType() < right.SportType(); });
    auto groups = GroupInOrder(relevant,
        [](const MatchClientDto& match) { return std::make_tuple(match.SportType(), match.Competition().Id()); });
    // Must run before OrderGroups: names may differ within a group here, and the tie-break reads
    // the name of whichever match ends up first. Matches with 1, 3 and 1 wins become 3, 1, 1, the
    // two equal ones in their previous order.
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const MatchClientDto& left, const MatchClientDto& right) {
            return CountStatus(left, WinStatus::Win) > CountStatus(right, WinStatus::Win);
        });
    OrderGroups(groups, [](const Group& group) { return CountStatus(group, WinStatus::Win); });
    return groups;
}

} // namespace

std::vector<std::vector<MatchClientDto>> MatchClientDto::GroupByCompetition(const std::vector<MatchClientDto>& matches)
{
    if (matches.empty()) return {};
    // The first match decides for the whole list, even if the filter below removes it. Today
    // counts as upcoming, whatever the hour: a list starting with a match from this morning takes
    // the upcoming path even when later entries are from yesterday.
    bool upcoming = matches.front().LocalDateTime().Date() >= DateTime::Today();
    std::vector<MatchClientDto> relevant;
    for (auto& match : matches)
        if (!match.Competition().Name().empty() && !match.Predictions().empty()) relevant.push_back(match);
    if (relevant.empty()) return {};
    return upcoming ? GroupUpcoming(relevant) : GroupPast(std::move(relevant));
}

} // namespace ClientApp::Repository::Dtos
