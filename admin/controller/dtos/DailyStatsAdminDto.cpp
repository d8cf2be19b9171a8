/*
 * Builds the statistics of one day from its matches, copies them, and converts them to and from
 * the stored form. FromMatches drops null matches, groups the rest by sport and has CountByTier
 * tally the outcomes per tier, then wraps the results as tiers, sports and finally the day. Every
 * path that makes a day goes through the constructor, which derives the id from the date it is
 * given.
 */
#include "admin/controller/dtos/DailyStatsAdminDto.h"

#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/SportTypeStatsAdminDto.h"
#include "common/database/domain/StatsDocumentId.h"

#include <algorithm>

namespace AdminApp::Controller::Dtos {

namespace Domain = Common::Database::Domain;

namespace {

// Null entries in the list are counted here, while CountByTier passes over them, so a sport's
// insights can be higher than the sum of its tier counts.
std::int32_t PredictionCount(const MatchAdminDto& match)
{
    return match.Predictions() ? std::int32_t(match.Predictions()->size()) : 0;
}

// One entry per tier that occurs among the predictions, in order of first occurrence.
std::vector<LockingTypeStatsAdminDtoRef> CountByTier(const std::vector<MatchAdminDtoRef>& matches)
{
    struct Counts {
        LockingType tier;
        std::int32_t wins { 0 }, losses { 0 }, undefined { 0 };
    };
    std::vector<Counts> tiers;
    for (const auto& match : matches) {
        if (!match->Predictions()) continue;
        for (const auto& prediction : *match->Predictions()) {
            if (!prediction) continue;
            auto found = std::find_if(tiers.begin(), tiers.end(),
                [&](const Counts& counts) { return counts.tier == prediction->LockingType(); });
            // Growing the vector can invalidate iterators, so found takes the one insert returns
            // before the tally below writes through it. Three predictions of one tier, two won and
            // one lost, add a single entry that ends at 2, 1, 0.
            if (found == tiers.end()) found = tiers.insert(tiers.end(), Counts { prediction->LockingType() });
            switch (prediction->Status()) {
            case WinStatus::Win:
                ++found->wins;
                break;
            case WinStatus::Loss:
                ++found->losses;
                break;
            case WinStatus::Undefined:
                ++found->undefined;
                break;
            }
        }
    }
    std::vector<LockingTypeStatsAdminDtoRef> result;
    for (const auto& counts : tiers)
        result.push_back(
            std::make_shared<LockingTypeStatsAdminDto>(counts.tier, counts.wins, counts.losses, counts.undefined));
    return result;
}

} // namespace

DailyStatsAdminDto::DailyStatsAdminDto(DateTime localDateTime, std::int32_t totalEvents, std::int32_t totalInsights,
    std::vector<SportTypeStatsAdminDtoRef> stats)
    : id(Domain::StatsDocumentId(localDateTime))
    , localDateTime(localDateTime.Date())
    , totalEvents(totalEvents)
    , totalInsights(totalInsights)
    , stats(std::move(stats))
{
}

DailyStatsAdminDtoRef DailyStatsAdminDto::Clone() const
{
    std::vector<SportTypeStatsAdminDtoRef> copies;
    copies.reserve(stats.size());
    // Each entry is dereferenced unchecked, here and in ToDb, so the list must hold no null
    // records.
    for (const auto& sport : stats) copies.push_back(sport->Clone());
    return std::make_shared<DailyStatsAdminDto>(localDateTime, totalEvents, totalInsights, std::move(copies));
}

DailyStatsAdminDtoRef DailyStatsAdminDto::FromDb(const Domain::DailyStats& stats)
{
    std::vector<SportTypeStatsAdminDtoRef> sports;
    if (stats.Stats)
        for (const auto& sport : *stats.Stats) sports.push_back(SportTypeStatsAdminDto::FromDb(sport));
    // The conversion to local time comes before the constructor cuts off the time of day: at
    // UTC+2, 22:00 UTC on 4 May is midnight on 5 May, and cutting first would give 4 May.
    return std::make_shared<DailyStatsAdminDto>(
        stats.LocalDateTime.ToLocalTime(), stats.TotalEvents, stats.TotalInsights, std::move(sports));
}

Domain::DailyStats DailyStatsAdminDto::ToDb() const
{
    std::vector<Domain::SportTypeStats> sports;
    sports.reserve(stats.size());
    for (const auto& sport : stats) sports.push_back(sport->ToDb());
    return Domain::DailyStats(localDateTime, totalEvents, totalInsights, std::move(sports));
}

DailyStatsAdminDtoRef DailyStatsAdminDto::FromMatches(std::span<const MatchAdminDtoRef> matches)
{
    std::vector<MatchAdminDtoRef> present;
    for (const auto& match : matches)
        if (match) present.push_back(match);
    // Returning here keeps front() below from being called on an empty list.
    if (present.empty())
        return std::make_shared<DailyStatsAdminDto>(DateTime::Today(), 0, 0, std::vector<SportTypeStatsAdminDtoRef> {});

    std::vector<std::pair<SportType, std::vector<MatchAdminDtoRef>>> bySport;
    std::int32_t totalInsights = 0;
    for (const auto& match : present) {
        totalInsights += PredictionCount(*match);
        auto found = std::find_if(
            bySport.begin(), bySport.end(), [&](const auto& group) { return group.first == match->SportType(); });
        if (found == bySport.end()) found = bySport.insert(bySport.end(), { match->SportType(), {} });
        found->second.push_back(match);
    }

    std::vector<SportTypeStatsAdminDtoRef> sports;
    for (const auto& [sport, sportMatches] : bySport) {
        std::int32_t insights = 0;
        for (const auto& match : sportMatches) insights += PredictionCount(*match);
        sports.push_back(std::make_shared<SportTypeStatsAdminDto>(
            sport, std::int32_t(sportMatches.size()), insights, CountByTier(sportMatches)));
    }
    // The first match alone supplies the date, so callers pass matches of a single day. Two
    // football matches with 2 and 0 predictions and one match of another sport with 1 give 3
    // events and 3 insights for the day.
    return std::make_shared<DailyStatsAdminDto>(
        present.front()->LocalDateTime(), std::int32_t(present.size()), totalInsights, std::move(sports));
}

} // namespace AdminApp::Controller::Dtos
