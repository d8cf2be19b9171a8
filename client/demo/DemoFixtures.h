#pragma once

// The description the demo data is generated from (data/Demo/DemoFixtures.json): the sports with their
// competitions, teams, kick-off times, score patterns and prediction texts, the tickets made each day and
// the notifications. Nothing in it names a date: every day is placed relative to the day of generation.
//
// Prediction texts may hold "{home}" and "{away}", which become the sides' names. Notification texts may
// hold those two (the linked match), "{ticket}" (the linked ticket's name) and "{count}" (the linked day's
// number of events of the sport).

#include "common/database/dtos/Enumerations.h"
#include "framework/utility/EnumText.h"
#include "framework/utility/functional/Result.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Demo {

// How a sport's scores are drawn: free counts per side (goals, points), or sets up to a winning count.
enum class ScoreKind { Goals, Sets };

// How a finished match grades a prediction, from the two scores (home h, away a) and the prediction's line.
enum class PredictionRule { HomeWin, AwayWin, Draw, HomeOrDraw, AwayOrDraw, Over, Under, BothScore };

// What a notification links to: the events of one sport today, an upcoming VIP match, a won ticket, or a
// web address.
enum class NotificationLink { DayOfSport, Match, Ticket, Web };

struct DemoScorePattern {
    ScoreKind Kind { ScoreKind::Goals };
    std::int32_t Min { 0 };
    std::int32_t Max { 3 };
    // Whether a match may end level; when not, a level draw goes one further for one side.
    bool Draws { true };
    std::int32_t SetsToWin { 2 };

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Kind", Kind);
        fields("Min", Min);
        fields("Max", Max);
        fields("Draws", Draws);
        fields("SetsToWin", SetsToWin);
    }
};

struct DemoPredictionTemplate {
    std::string Text;
    PredictionRule Rule { PredictionRule::HomeWin };
    // The total that Over and Under compare with.
    double Line { 0 };

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Text", Text);
        fields("Rule", Rule);
        fields("Line", Line);
    }
};

struct DemoCompetition {
    std::string Id;
    std::string Name;
    // Empty for a competition without a country (stored as absent).
    std::string Country;
    std::string CountryCode;
    std::string Region;
    // Matches of this competition on every day; at most half its teams.
    std::int32_t MatchesPerDay { 1 };
    // Device-local kick-off times "HH:mm", taken in turn.
    std::vector<std::string> KickOffs;
    std::vector<std::string> Teams;

    // The time of day of a kick-off text "HH:mm", or none when it is not one.
    static std::optional<std::chrono::microseconds> KickOffTime(std::string_view text);

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Id", Id);
        fields("Name", Name);
        fields("Country", Country);
        fields("CountryCode", CountryCode);
        fields("Region", Region);
        fields("MatchesPerDay", MatchesPerDay);
        fields("KickOffs", KickOffs);
        fields("Teams", Teams);
    }
};

struct DemoSport {
    Common::Dtos::SportType Sport { Common::Dtos::SportType::Football };
    // From kick-off to the final whistle: a match is graded once this has passed.
    std::int32_t DurationMinutes { 120 };
    DemoScorePattern Score;
    std::vector<DemoPredictionTemplate> Predictions;
    std::vector<DemoCompetition> Competitions;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Sport", Sport);
        fields("DurationMinutes", DurationMinutes);
        fields("Score", Score);
        fields("Predictions", Predictions);
        fields("Competitions", Competitions);
    }
};

struct DemoTicketTemplate {
    std::string Name;
    Common::Dtos::LockingType LockingType { Common::Dtos::LockingType::Free };
    std::int32_t Matches { 2 };
    // The outcome the ticket gets where its matches have finished; pending otherwise.
    Common::Dtos::WinStatus Outcome { Common::Dtos::WinStatus::Win };
    // Only matches of this sport when set.
    std::optional<Common::Dtos::SportType> Sport;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Name", Name);
        fields("LockingType", LockingType);
        fields("Matches", Matches);
        fields("Outcome", Outcome);
        fields("Sport", Sport);
    }
};

struct DemoNotificationTemplate {
    std::string Title;
    std::string Message;
    Common::Dtos::NotificationAudience Audience { Common::Dtos::NotificationAudience::General };
    // How long before the moment of generation it was sent.
    double HoursAgo { 1 };
    NotificationLink Link { NotificationLink::Web };
    // The sport of a DayOfSport link.
    Common::Dtos::SportType Sport { Common::Dtos::SportType::Football };
    // The address of a Web link.
    std::string Url;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("Title", Title);
        fields("Message", Message);
        fields("Audience", Audience);
        fields("HoursAgo", HoursAgo);
        fields("Link", Link);
        fields("Sport", Sport);
        fields("Url", Url);
    }
};

struct DemoFixtures {
    // The asset the app uses: data/Demo/DemoFixtures.json.
    static constexpr std::string_view DefaultAsset = "Demo/DemoFixtures";

    // Days generated before and after today.
    std::int32_t DaysBefore { 3 };
    std::int32_t DaysAfter { 3 };
    // The tiers of a match's predictions, one pattern per match in turn.
    std::vector<std::vector<Common::Dtos::LockingType>> TierPatterns;
    std::vector<DemoSport> Sports;
    std::vector<DemoTicketTemplate> Tickets;
    std::vector<DemoNotificationTemplate> Notifications;

    template <class Fields>
    void JsonFields(Fields& fields)
    {
        fields("DaysBefore", DaysBefore);
        fields("DaysAfter", DaysAfter);
        fields("TierPatterns", TierPatterns);
        fields("Sports", Sports);
        fields("Tickets", Tickets);
        fields("Notifications", Notifications);
    }

    // Reads and checks the asset at `assetPath` (see Platform::Engine::Resources). A missing or unreadable
    // asset, a value of the wrong kind or a description that cannot make a week of matches fails with
    // "Demo data: the fixture description <path> ..." and the reason.
    static BrimwoodFramework::Utility::Functional::Result::Result<DemoFixtures> Load(
        std::string_view assetPath = DefaultAsset);

    // The first problem that makes the description unusable, or none.
    std::optional<std::string> Problem() const;
};

} // namespace Client::Demo

template <>
struct BrimwoodFramework::Utility::EnumNames<Client::Demo::ScoreKind> {
    static constexpr std::array<std::string_view, 2> Names { "Goals", "Sets" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Client::Demo::PredictionRule> {
    static constexpr std::array<std::string_view, 8> Names { "HomeWin", "AwayWin", "Draw", "HomeOrDraw", "AwayOrDraw",
        "Over", "Under", "BothScore" };
};

template <>
struct BrimwoodFramework::Utility::EnumNames<Client::Demo::NotificationLink> {
    static constexpr std::array<std::string_view, 4> Names { "DayOfSport", "Match", "Ticket", "Web" };
};
