/*
 * Builds the demo documents one local day at a time, then makes notifications that link into the
 * finished week. Within a day the matches come first and are sorted by start; the tickets then
 * copy predictions out of them, and the daily statistics count both. Two kinds of random stream
 * are kept apart: one seeded from date and competition decides the content, and one shared by the
 * whole run supplies the document ids. Notifications must come last, because they search the
 * collected matches and tickets for something to link to.
 */
#include "client/demo/DemoDataGenerator.h"

#include "common/ui/deeplinking/DeepLinkingUrls.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/Guid.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <utility>

// Sections: the deterministic random numbers and small helpers, then the generation of one day (matches,
// tickets, statistics), then the notifications over the whole week.

namespace Client::Demo {

using namespace Common::Database::Domain;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using Common::DeepLinkingUtils::DeepLinkingUrls;
using Common::Dtos::EnumName;
using Common::Dtos::LockingType;
using Common::Dtos::NotificationAudience;
using Common::Dtos::ParseStoredName;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using LinkType = Common::DeepLinkingUtils::Domain::DeepLinkingType;

namespace {

// --- Random numbers and helpers -----------------------------------------------------------------------------

// SplitMix64: small, fast and the same on every platform, so a day's fixtures never depend on the standard
// library's distributions.
std::uint64_t Mix(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// FNV-1a over the bytes. It feeds the content seed, so it must give the same value on every
// platform, which std::hash does not promise. Reading the bytes as unsigned keeps non-ASCII names
// from hashing differently where char is signed.
std::uint64_t HashText(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

// A stream of numbers fixed by its seed. Each draw moves the state, so the order and number of
// draws are part of the result: an extra draw in the middle changes what the later callers get.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }
    std::uint64_t Next()
    {
        state += 0x9e3779b97f4a7c15ULL;
        return Mix(state);
    }
    // A number from `low` to `high`, both included.
    std::int32_t Between(std::int32_t low, std::int32_t high)
    {
        // An empty or reversed range gives `low` without a draw, so the stream does not move.
        if (high <= low) return low;
        // Between(2, 5) takes the draw modulo 4, which gives 0 to 3, and adds 2.
        return low + std::int32_t(Next() % std::uint64_t(high - low + 1));
    }
    template <class T>
    void Shuffle(std::vector<T>& values)
    {
        // Fisher-Yates from the back, using one draw fewer than there are values and none for an
        // empty list. Written out because the order std::shuffle produces differs between standard
        // libraries.
        for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[Next() % i]);
    }

private:
    std::uint64_t state;
};

// A version-4 GUID text of the next two draws, in the form the admin side makes ids.
std::string NewGuid(Random& random)
{
    // Two named draws fix their order; as arguments of one call they could be evaluated either way
    // round, giving different ids for the same seed.
    const std::uint64_t first = random.Next();
    const std::uint64_t second = random.Next();
    return BrimwoodFramework::Utility::Guid::GuidText(first, second);
}

std::string Replace(std::string text, std::string_view key, std::string_view value)
{
    // The search goes on behind the inserted value, so a value that itself contains the key is not
    // replaced again and the loop ends. The key must not be empty.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

// Lets an optional fixture text that was left empty reach the document as absent instead of as an
// empty string.
OptionalText TextOrAbsent(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    return text;
}

// Days since 1970-01-01 of a day's calendar fields: the same number for the same date in every zone.
std::int64_t DayNumber(const DateTime& day)
{
    return std::chrono::duration_cast<std::chrono::hours>(day.Date().SinceEpoch()).count() / 24;
}

// Whether a prediction comes true at a final score. `line` matters only to Over and Under, and
// both compare strictly: with a line of 2.5, 2:1 is Over and 1:1 is Under, while a total equal to
// a whole-number line satisfies neither.
bool Holds(PredictionRule rule, double line, std::int32_t home, std::int32_t away)
{
    switch (rule) {
    case PredictionRule::HomeWin:
        return home > away;
    case PredictionRule::AwayWin:
        return away > home;
    case PredictionRule::Draw:
        return home == away;
    case PredictionRule::HomeOrDraw:
        return home >= away;
    case PredictionRule::AwayOrDraw:
        return away >= home;
    case PredictionRule::Over:
        return double(home + away) > line;
    case PredictionRule::Under:
        return double(home + away) < line;
    case PredictionRule::BothScore:
        return home > 0 && away > 0;
    }
    return false;
}

std::pair<std::int32_t, std::int32_t> DrawScore(const DemoScorePattern& pattern, Random& random)
{
    if (pattern.Kind == ScoreKind::Sets) {
        // The loser stays below SetsToWin, so sets cannot end level: with SetsToWin 3 the results
        // run from 3:0 to 3:2, and the next draw picks the winning side.
        std::int32_t loser = random.Between(0, pattern.SetsToWin - 1);
        if (random.Next() % 2 == 0) return { pattern.SetsToWin, loser };
        return { loser, pattern.SetsToWin };
    }
    std::int32_t home = random.Between(pattern.Min, pattern.Max);
    std::int32_t away = random.Between(pattern.Min, pattern.Max);
    // Where draws are not allowed, a level score gives one random side an extra point. That can
    // exceed Max by one: with a Max of 110, 110:110 becomes 111:110 or 110:111.
    if (!pattern.Draws && home == away) (random.Next() % 2 == 0 ? home : away) += 1;
    return { home, away };
}

// Wins, losses and undecided items of each tier, in the order of LockingType.
using TierTally = std::array<LockingTypeStats, 3>;

// Names every entry up front, so a tier without any items still appears in the statistics. The
// array index is the numeric value of LockingType.
TierTally EmptyTally()
{
    TierTally tally;
    for (std::size_t i = 0; i < tally.size(); ++i) tally[i].LockingType = EnumName(static_cast<LockingType>(i));
    return tally;
}

void Count(TierTally& tally, const OptionalText& lockingType, WinStatus status)
{
    // The parsed tier is used directly as the index, so TierTally needs an entry for each
    // LockingType value.
    auto& entry = tally[std::size_t(ParseStoredName<LockingType>(lockingType))];
    if (status == WinStatus::Win)
        ++entry.Wins;
    else if (status == WinStatus::Loss)
        ++entry.Losses;
    else
        ++entry.Undefined;
}

// A ticket's outcome from its picks: lost by any loss, won when every pick won, pending otherwise.
WinStatus TicketStatus(const Ticket& ticket)
{
    // Starting from true means a ticket without picks would count as won; AddTicket stores no such
    // ticket.
    bool all = true;
    for (const auto& match : ticket.Matches)
        for (const auto& prediction : match.Predictions) {
            auto status = ParseStoredName<WinStatus>(prediction.Status);
            if (status == WinStatus::Loss) return WinStatus::Loss;
            if (status != WinStatus::Win) all = false;
        }
    return all ? WinStatus::Win : WinStatus::Undefined;
}

// --- One day ------------------------------------------------------------------------------------------------

class DayBuilder {
public:
    // Makes one day. The builder refers to `fixtures` and `ids`, so both must outlive it, and it
    // collects into its own lists, so Build is meant to run once per builder.
    DayBuilder(const DemoFixtures& fixtures, DateTime day, DateTime utcNow, Random& ids)
        : fixtures(fixtures)
        , day(day)
        , dayNumber(DayNumber(day))
        , utcNow(utcNow)
        , ids(ids)
    {
    }

    void Build(DemoDataSet& set)
    {
        for (const auto& sport : fixtures.Sports)
            for (const auto& competition : sport.Competitions) AddMatches(sport, competition);
        // Matches arrive grouped by competition. The tickets step through them in start order, and
        // the notifications later rely on that order too. A stable sort keeps equal starts in
        // fixture order, so the same date gives the same sequence.
        std::stable_sort(matches.begin(), matches.end(),
            [](const Match& left, const Match& right) { return left.UniversalDateTime < right.UniversalDateTime; });
        for (std::size_t t = 0; t < fixtures.Tickets.size(); ++t) AddTicket(fixtures.Tickets[t], t);
        AddStatistics(set);
        // Generate builds the days in ascending order, so appending keeps the set's matches
        // running day by day.
        set.Matches.insert(set.Matches.end(), matches.begin(), matches.end());
        set.Tickets.insert(set.Tickets.end(), tickets.begin(), tickets.end());
    }

private:
    void AddMatches(const DemoSport& sport, const DemoCompetition& competition)
    {
        // Each competition has its own stream for the day, so adding or changing another
        // competition leaves its pairings and scores alone.
        Random content(Mix(std::uint64_t(dayNumber) ^ HashText(competition.Id + "/" + competition.Name)));
        std::vector<std::size_t> order(competition.Teams.size());
        std::iota(order.begin(), order.end(), std::size_t { 0 });
        content.Shuffle(order);
        for (std::int32_t j = 0; j < competition.MatchesPerDay; ++j) {
            // The kick-offs rotate with the date. With three of them and day number 100, the first
            // match takes index 1, the second 2 and the third 0.
            const auto& kickOff = competition.KickOffs[std::size_t(j + dayNumber) % competition.KickOffs.size()];
            auto time = DemoCompetition::KickOffTime(kickOff);
            DateTime start = day.Add(time.value_or(DateTime::Duration {})).ToUniversalTime();
            // The shuffled teams are read in pairs, so a team plays at most once a day in a
            // competition. An order of 3, 0, 2, 1 gives 3 against 0 and 2 against 1. This needs at
            // least twice as many teams as MatchesPerDay.
            std::size_t home = order[std::size_t(2 * j)];
            std::size_t away = order[std::size_t(2 * j + 1)];
            matches.push_back(MakeMatch(sport, competition, start, home, away, content));
        }
    }

    Match MakeMatch(const DemoSport& sport, const DemoCompetition& competition, DateTime start, std::size_t home,
        std::size_t away, Random& content)
    {
        // The end itself counts as finished: a 120-minute match starting at 18:00 is finished from
        // 20:00 on.
        const bool finished = start.AddMinutes(sport.DurationMinutes) <= utcNow;
        // The score is drawn for every match, so the numbers drawn after it do not depend on the time of day.
        const auto drawn = DrawScore(sport.Score, content);
        // Until the end the match carries 0:0. Generating the same date again after the end draws
        // the same score and then shows it.
        auto [homeScore, awayScore] = finished ? drawn : std::pair { 0, 0 };

        // The patterns rotate over the day's matches and shift by one each day. With four patterns
        // and day number 10, the first match takes index 2, the next 3, then 0. The increment here
        // is what moves the rotation on.
        const auto& tiers =
            fixtures.TierPatterns[std::size_t(dayNumber + std::int64_t(matchCount++)) % fixtures.TierPatterns.size()];
        std::vector<std::size_t> picks(sport.Predictions.size());
        std::iota(picks.begin(), picks.end(), std::size_t { 0 });
        // Shuffling indices gives a match distinct predictions. The whole list is shuffled
        // whatever the pattern's length, so the tiers do not influence the later draws.
        content.Shuffle(picks);
        std::vector<Prediction> predictions;
        bool hasVip = false;
        for (std::size_t i = 0; i < std::min(tiers.size(), picks.size()); ++i) {
            const auto& pick = sport.Predictions[picks[i]];
            WinStatus status = WinStatus::Undefined;
            if (finished) status = Holds(pick.Rule, pick.Line, homeScore, awayScore) ? WinStatus::Win : WinStatus::Loss;
            std::string text =
                Replace(Replace(pick.Text, "{home}", competition.Teams[home]), "{away}", competition.Teams[away]);
            // Ids come from the run's stream, not from `content`, so a new id seed changes no
            // text, score or pairing.
            predictions.emplace_back(NewGuid(ids), std::move(text), EnumName(tiers[i]), EnumName(status));
            hasVip = hasVip || tiers[i] == LockingType::LockedWithVip;
        }

        Competition stored(competition.Id, competition.Name, TextOrAbsent(competition.Country),
            TextOrAbsent(competition.CountryCode), TextOrAbsent(competition.Region));
        // The id uses the team's place in the fixture list, not in the shuffled order, so a team
        // keeps its id from day to day. Index 0 of competition "abc" gives "abc-1".
        auto team = [&](std::size_t index, std::int32_t score) {
            return Team(
                competition.Id + "-" + std::to_string(index + 1), competition.Teams[index], score, std::nullopt);
        };
        // The number text has seven digits, 1000000 to 9999999. The two draws in this call may
        // happen in either order, which is harmless because they use different streams.
        return Match(NewGuid(ids), std::to_string(1000000 + content.Next() % 9000000), start, std::move(stored),
            EnumName(sport.Sport), team(home, homeScore), team(away, awayScore), hasVip, std::move(predictions));
    }

    // The ticket's matches are spread evenly over the day's (those of its sport when it names one); from each
    // it takes one prediction of its own tier or a lower one, chosen so that the finished part of the ticket
    // has the template's outcome.
    void AddTicket(const DemoTicketTemplate& ticket, std::size_t templateIndex)
    {
        // These point into `matches`, which must not grow or be reordered while tickets are being
        // built.
        std::vector<const Match*> candidates;
        for (const auto& match : matches)
            if (!ticket.Sport || ParseStoredName<SportType>(match.SportType) == *ticket.Sport)
                candidates.push_back(&match);
        if (candidates.empty()) return;
        const std::size_t count = std::min(candidates.size(), std::size_t(ticket.Matches));
        // With 10 candidates and 3 wanted, the step is 3; template 4 starts at offset 1 and takes
        // matches 1, 4 and 7. The offset stays below the step, so the last index is within the
        // list, and it makes neighbouring templates differ where the step allows. `count` is a
        // divisor, so a template must ask for at least one match.
        const std::size_t step = candidates.size() / count;
        const std::size_t offset = templateIndex % step;

        std::vector<TicketMatch> picked;
        bool lossPlaced = false;
        for (std::size_t k = 0; k < count; ++k) {
            const Match& match = *candidates[offset + k * step];
            std::vector<const Prediction*> allowed;
            for (const auto& prediction : match.Predictions)
                if (ParseStoredName<LockingType>(prediction.LockingType) <= ticket.LockingType)
                    allowed.push_back(&prediction);
            // A match with nothing at or below the ticket's tier is skipped, so a ticket can end
            // up shorter than its template asks.
            if (allowed.empty()) continue;
            // A losing ticket looks for one lost prediction and for won ones after that; the other
            // outcomes look for won ones throughout. If a match offers no such result, as when it
            // is unfinished, its first allowed prediction is taken.
            WinStatus wanted = (ticket.Outcome == WinStatus::Loss && !lossPlaced) ? WinStatus::Loss : WinStatus::Win;
            const Prediction* choice = allowed.front();
            for (const auto* prediction : allowed)
                if (ParseStoredName<WinStatus>(prediction->Status) == wanted) {
                    choice = prediction;
                    break;
                }
            // A loss taken as the fallback counts too, so no second one is sought.
            lossPlaced = lossPlaced || ParseStoredName<WinStatus>(choice->Status) == WinStatus::Loss;
            // The ticket carries copies of the match's data and ids as they stand now; a later
            // change to the match does not reach it.
            picked.emplace_back(match.Id, match.UniversalDateTime, match.Competition, match.SportType, match.TeamOne,
                match.TeamTwo, std::vector<TicketPrediction> { { choice->Id, choice->Text, choice->Status } });
        }
        if (picked.empty()) return;
        tickets.emplace_back(NewGuid(ids), ticket.Name, EnumName(ticket.LockingType), std::move(picked));
    }

    void AddStatistics(DemoDataSet& set) const
    {
        // Ordered by SportType, so the sports come out in the same order whatever order the
        // matches have.
        std::map<SportType, std::pair<SportTypeStats, TierTally>> bySport;
        std::int32_t insights = 0;
        for (const auto& match : matches) {
            auto& [stats, tally] = bySport[ParseStoredName<SportType>(match.SportType)];
            // The lookup creates a missing entry, and an absent SportType marks it as new; its
            // tally needs the tier names before anything is counted.
            if (!stats.SportType) {
                stats.SportType = match.SportType;
                tally = EmptyTally();
            }
            ++stats.TotalEvents;
            for (const auto& prediction : match.Predictions) {
                ++stats.TotalInsights;
                ++insights;
                Count(tally, prediction.LockingType, ParseStoredName<WinStatus>(prediction.Status));
            }
        }
        std::vector<SportTypeStats> sports;
        for (auto& [sport, entry] : bySport) {
            auto& [stats, tally] = entry;
            sports.emplace_back(stats.SportType, stats.TotalEvents, stats.TotalInsights,
                std::vector<LockingTypeStats>(tally.begin(), tally.end()));
        }
        set.MatchStats.emplace_back(day, std::int32_t(matches.size()), insights, std::move(sports));

        // A ticket counts once, under its own tier, even when its picks come from lower ones.
        TierTally ticketTally = EmptyTally();
        for (const auto& ticket : tickets) Count(ticketTally, ticket.LockingType, TicketStatus(ticket));
        set.TicketStats.emplace_back(
            day, std::int32_t(tickets.size()), std::vector<LockingTypeStats>(ticketTally.begin(), ticketTally.end()));
    }

    const DemoFixtures& fixtures;
    DateTime day;
    std::int64_t dayNumber;
    DateTime utcNow;
    Random& ids;
    // Runs on across all competitions of the day, so the tier patterns do not start over with each
    // one.
    std::size_t matchCount { 0 };
    std::vector<Match> matches;
    std::vector<Ticket> tickets;
};

// --- Notifications ------------------------------------------------------------------------------------------

class NotificationBuilder {
public:
    // Keeps a reference to the set and hands out pointers into its matches and tickets, so those
    // two lists must be complete before Build is called.
    NotificationBuilder(const DemoDataSet& set, DateTime today, DateTime utcNow, Random& ids)
        : set(set)
        , today(today)
        , utcNow(utcNow)
        , ids(ids)
    {
    }

    // None when the week holds nothing to link to (no match of the sport today, no upcoming VIP match, no
    // won ticket).
    std::optional<Notification> Build(const DemoNotificationTemplate& note)
    {
        // Working copies, because the placeholders are filled in below and the template stays as
        // it is.
        std::string title = note.Title;
        std::string message = note.Message;
        std::string url;
        std::optional<Notification::MetadataMap> metadata;
        switch (note.Link) {
        case NotificationLink::DayOfSport: {
            auto matches = TodayMatches(note.Sport);
            if (matches.empty()) return std::nullopt;
            message = Replace(message, "{count}", std::to_string(matches.size()));
            Common::Database::Utility::MatchesFilterInfo filter(today, false, std::vector { note.Sport });
            url = DeepLinkingUrls::CreateDeepLinkingUrl(LinkType::MatchesFiltering, std::optional { filter });
            // As the admin app's announcements: the day key is the UTC date of the day's last match.
            metadata = Notification::MetadataMap { { "MatchesUTCDate",
                                                       matches.back()->UniversalDateTime.ToString("dd-MM-yyyy") },
                { "MatchesCount", std::to_string(matches.size()) }, { "SportType", EnumName(note.Sport) } };
            break;
        }
        case NotificationLink::Match: {
            const Match* match = UpcomingVipMatch();
            if (!match) return std::nullopt;
            for (auto* text : { &title, &message })
                *text = Replace(Replace(*text, "{home}", match->TeamOne->Name.value_or("")), "{away}",
                    match->TeamTwo->Name.value_or(""));
            url = DeepLinkingUrls::CreateDeepLinkingUrl(LinkType::Matches, *match->Id);
            break;
        }
        case NotificationLink::Ticket: {
            const Ticket* ticket = LatestWonTicket();
            if (!ticket) return std::nullopt;
            for (auto* text : { &title, &message }) *text = Replace(*text, "{ticket}", ticket->Name.value_or(""));
            url = DeepLinkingUrls::CreateDeepLinkingUrl(LinkType::Tickets, *ticket->Id);
            break;
        }
        case NotificationLink::Web:
            url = note.Url;
            break;
        }
        // The time is counted back from now: HoursAgo 3 gives a notification stamped three hours
        // ago.
        return Notification(NewGuid(ids), utcNow.AddHours(-note.HoursAgo), std::move(title), std::move(message),
            note.Audience, std::vector<OptionalText> { url }, std::move(metadata));
    }

private:
    // Today's matches of the sport, in start order.
    std::vector<const Match*> TodayMatches(SportType sport) const
    {
        // The local day's bounds in UTC, with the end excluded: a match starting exactly at the
        // next midnight belongs to tomorrow.
        const DateTime start = today.ToUniversalTime();
        const DateTime end = today.AddDays(1).ToUniversalTime();
        std::vector<const Match*> found;
        for (const auto& match : set.Matches)
            if (ParseStoredName<SportType>(match.SportType) == sport && match.UniversalDateTime >= start &&
                match.UniversalDateTime < end)
                found.push_back(&match);
        return found;
    }
    const Match* UpcomingVipMatch() const
    {
        // The matches are in start order, so the first hit is the next one to start.
        for (const auto& match : set.Matches)
            if (match.HasVipPredictions && match.UniversalDateTime > utcNow) return &match;
        return nullptr;
    }
    // The latest won ticket of the days before today.
    const Ticket* LatestWonTicket() const
    {
        const DateTime todayStart = today.ToUniversalTime();
        const Ticket* latest = nullptr;
        // The strict comparison keeps the first of several tickets that end at the same time.
        for (const auto& ticket : set.Tickets)
            if (TicketStatus(ticket) == WinStatus::Win && ticket.PeriodEndUtc < todayStart &&
                (!latest || ticket.PeriodEndUtc > latest->PeriodEndUtc))
                latest = &ticket;
        return latest;
    }

    const DemoDataSet& set;
    DateTime today;
    DateTime utcNow;
    Random& ids;
};

} // namespace

DemoDataSet DemoDataGenerator::Generate(const DemoFixtures& fixtures, std::uint64_t idSeed)
{
    // One id stream serves all days and the notifications. The clock is read here and passed down,
    // so every day is judged against the same moment.
    Random ids(idSeed);
    const DateTime utcNow = DateTime::UtcNow();
    const DateTime today = DateTime::Today();
    DemoDataSet set;
    // Both ends are included: three days before and three after give offsets -3 to 3, seven days.
    for (std::int32_t offset = -fixtures.DaysBefore; offset <= fixtures.DaysAfter; ++offset)
        DayBuilder(fixtures, today.AddDays(offset), utcNow, ids).Build(set);

    NotificationBuilder notifications(set, today, utcNow, ids);
    // A template that finds nothing to link to is left out, so there can be fewer notifications
    // than templates.
    for (const auto& note : fixtures.Notifications)
        if (auto notification = notifications.Build(note)) set.Notifications.push_back(std::move(*notification));
    // Newest first; notifications with equal times keep their fixture order.
    std::stable_sort(
        set.Notifications.begin(), set.Notifications.end(), [](const Notification& left, const Notification& right) {
            return left.UniversalDateTime > right.UniversalDateTime;
        });
    return set;
}

} // namespace Client::Demo
