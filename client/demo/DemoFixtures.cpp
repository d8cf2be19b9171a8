/*
 * Turns the JSON description of the demo data into a checked DemoFixtures value, or into an error
 * that carries the reason. Load reads the asset, fills the structure from it and then runs
 * Problem, which goes down from the top-level settings to each sport and each competition and
 * stops at the first complaint. The checking functions return an empty optional when nothing is
 * wrong, and their sentences become the detail of the error that Unusable builds. A caller of Load
 * therefore gets either a description that met every rule below or no description at all.
 */
#include "client/demo/DemoFixtures.h"

#include "framework/utility/DateTime.h"
#include "framework/utility/json/JsonConvert.h"
#include "platform/engine/Resources.h"

#include <algorithm>

namespace Client::Demo {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using BrimwoodFramework::Utility::Json::JsonConvert;
using BrimwoodFramework::Utility::Json::JsonReadException;
using BrimwoodFramework::Utility::TimeUtils::DateTime;
using BrimwoodFramework::Utility::TimeUtils::DateTimeKind;
using FixturesResult = BrimwoodFramework::Utility::Functional::Result::Result<DemoFixtures>;

namespace {

FixturesResult Unusable(std::string_view assetPath, const std::string& reason)
{
    return FixturesResult::Failure(
        Error("Demo data: the fixture description " + std::string(assetPath) + " cannot be used.", reason));
}

// The complaint names the competition but not its sport, because SportProblem passes it up
// unchanged.
std::optional<std::string> CompetitionProblem(const DemoCompetition& competition)
{
    const std::string name = "competition \"" + competition.Name + "\"";
    if (competition.Id.empty() || competition.Name.empty()) return "a competition needs an Id and a Name";
    if (competition.Teams.size() < 2) return name + " needs at least two teams";
    // A team fills one place a day, so the matches need twice as many teams: with 5 teams, 2
    // matches pass (4 <= 5) and 3 fail (6 > 5). The test against 1 must come first, since a
    // negative count cast to std::size_t would become a huge number.
    if (competition.MatchesPerDay < 1 || std::size_t(competition.MatchesPerDay) * 2 > competition.Teams.size())
        return name + " plays between 1 and half its teams' number of matches a day";
    if (competition.KickOffs.empty()) return name + " has no kick-off times";
    // The texts are parsed here only to prove that they can be; the list keeps them as strings.
    for (const auto& kickOff : competition.KickOffs)
        if (!DemoCompetition::KickOffTime(kickOff))
            return name + " has the kick-off time \"" + kickOff + "\", which is not HH:mm";
    return std::nullopt;
}

std::optional<std::string> SportProblem(const DemoSport& sport)
{
    const std::string name = "sport " + Common::Dtos::EnumName(sport.Sport);
    if (sport.DurationMinutes <= 0) return name + " needs a positive DurationMinutes";
    if (sport.Predictions.empty()) return name + " has no prediction texts";
    if (sport.Competitions.empty()) return name + " has no competitions";
    // Only the fields that belong to the chosen kind are checked: Min and Max for Goals, SetsToWin
    // for Sets. Goals with Min equal to Max passes and leaves a single possible count.
    const auto& score = sport.Score;
    if (score.Kind == ScoreKind::Goals && (score.Min < 0 || score.Max < score.Min))
        return name + " needs scores with 0 <= Min <= Max";
    if (score.Kind == ScoreKind::Sets && score.SetsToWin < 1) return name + " needs SetsToWin of at least 1";
    for (const auto& competition : sport.Competitions)
        if (auto problem = CompetitionProblem(competition)) return problem;
    return std::nullopt;
}

} // namespace

std::optional<std::chrono::microseconds> DemoCompetition::KickOffTime(std::string_view text)
{
    // A time of day alone names no date, so it is read on a fixed one.
    auto time = DateTime::TryParseExact("2000-01-01 " + std::string(text), "yyyy-MM-dd HH:mm", DateTimeKind::Local);
    if (!time) return std::nullopt;
    // Dropping the date leaves the time since midnight: "18:30" gives 18 h 30 min, or 66,600
    // seconds, held in microseconds.
    return time->TimeOfDay();
}

std::optional<std::string> DemoFixtures::Problem() const
{
    // Today is not part of the sum: 30 days before and 30 after pass, 31 and 30 do not. Zero for
    // both is accepted.
    if (DaysBefore < 0 || DaysAfter < 0 || DaysBefore + DaysAfter > 60)
        return "DaysBefore and DaysAfter must be 0 or more and cover at most 60 days";
    if (Sports.empty()) return "there are no sports";
    // Patterns are handed to matches in turn, so there must be at least one, and none may be
    // empty.
    if (TierPatterns.empty()) return "there are no tier patterns";
    for (const auto& pattern : TierPatterns)
        if (pattern.empty()) return "a tier pattern is empty";
    for (const auto& sport : Sports)
        if (auto problem = SportProblem(sport)) return problem;
    // Unlike sports and tier patterns, the lists of tickets and notifications may be empty; only
    // the entries present are checked.
    for (const auto& ticket : Tickets)
        if (ticket.Name.empty() || ticket.Matches < 1) return "a ticket needs a Name and at least one match";
    for (const auto& notification : Notifications) {
        if (notification.Title.empty()) return "a notification needs a Title";
        if (notification.Link == NotificationLink::Web && notification.Url.empty())
            return "the notification \"" + notification.Title + "\" links to the web but has no Url";
        if (notification.HoursAgo < 0) return "the notification \"" + notification.Title + "\" lies in the future";
    }
    return std::nullopt;
}

FixturesResult DemoFixtures::Load(std::string_view assetPath)
{
    auto asset = Platform::Engine::Resources::LoadJson(assetPath);
    if (!asset) return Unusable(assetPath, "It is missing or is not valid JSON.");
    DemoFixtures fixtures;
    try {
        // A value that cannot be read is reported by exception; it is turned into a failure here,
        // and the partly filled fixtures are dropped.
        JsonConvert::Populate(*asset, fixtures);
    } catch (const JsonReadException& e) {
        return Unusable(assetPath, e.what());
    }
    if (auto problem = fixtures.Problem()) return Unusable(assetPath, *problem);
    return FixturesResult::Success(std::move(fixtures));
}

} // namespace Client::Demo
