#pragma once

// The sports-statistics provider's answers, one record tree per sport, as they are bound from its JSON and
// written to the day cache files. Binding (JsonConvert) matches keys ignoring case and ignores unknown keys;
// an absent key leaves a property absent (plain integers 0); JSON null fails the binding for plain integers
// and date-times; a value of the wrong type fails the whole binding. Writing puts every property under its
// name, in the order listed, absent ones as null.
//
// The sports share shapes (Shapes below) but never types: each shape is instantiated with its sport's root
// record, so DashboardApiBasketballResponse::TeamScores and DashboardApiBaseballResponse::ScoreDetail are
// distinct types.
//
// Each MatchData offers IsUsable (the sport's validity rule) and ToMatchAdminDto, which gives a new admin
// match record or, for a fixture that lacks what the conversion reads (a country name, the scores, a
// readable start), a failure saying what is missing: the caller drops that fixture and keeps the day.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "framework/utility/DateTime.h"
#include "framework/utility/functional/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Controller::ExternalApis::DashboardApi::Domain {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
using Text = std::optional<std::string>;
using Int = std::int32_t;
using MatchResult = BrimwoodFramework::Utility::Functional::Result::Result<Dtos::MatchAdminDtoRef>;

// The zone the provider is asked to give its days and times in.
inline constexpr std::string_view RequestTimeZone = "Europe/Bucharest";

namespace Shapes {

template <class Sport>
struct Team {
    Int Id {};
    Text Name;
    Text Logo;
    template <class F>
    void JsonFields(F& f)
    {
        f("Id", Id);
        f("Name", Name);
        f("Logo", Logo);
    }
};

template <class Sport>
struct Teams {
    std::optional<Team<Sport>> Home;
    std::optional<Team<Sport>> Away;
    template <class F>
    void JsonFields(F& f)
    {
        f("Home", Home);
        f("Away", Away);
    }
};

template <class Sport>
struct NamedCountry {
    Text Name;
    Text Code;
    template <class F>
    void JsonFields(F& f)
    {
        f("Name", Name);
        f("Code", Code);
    }
};

template <class Sport>
struct PlainLeague {
    Int Id {};
    Text Name;
    template <class F>
    void JsonFields(F& f)
    {
        f("Id", Id);
        f("Name", Name);
    }
};

template <class Sport>
struct SideScores {
    std::optional<Int> Home;
    std::optional<Int> Away;
    template <class F>
    void JsonFields(F& f)
    {
        f("Home", Home);
        f("Away", Away);
    }
};

template <class Sport>
struct TotalShape {
    std::optional<Int> Total;
    template <class F>
    void JsonFields(F& f)
    {
        f("Total", Total);
    }
};

template <class Sport>
struct TotalScores {
    std::optional<TotalShape<Sport>> Home;
    std::optional<TotalShape<Sport>> Away;
    template <class F>
    void JsonFields(F& f)
    {
        f("Home", Home);
        f("Away", Away);
    }
};

} // namespace Shapes

struct DashboardApiPagingInfo {
    Int Current {};
    Int Total {};
    template <class F>
    void JsonFields(F& f)
    {
        f("Current", Current);
        f("Total", Total);
    }
};

// --- Football ---

struct DashboardApiFootballResponse {
    struct Fixture {
        Int Id {};
        DateTime Date { DateTime::MinValue() };
        template <class F>
        void JsonFields(F& f)
        {
            f("Id", Id);
            f("Date", Date);
        }
    };
    struct League {
        Int Id {};
        Text Name;
        Text Country;
        Text Flag;
        template <class F>
        void JsonFields(F& f)
        {
            f("Id", Id);
            f("Name", Name);
            f("Country", Country);
            f("Flag", Flag);
        }
    };
    using Team = Shapes::Team<DashboardApiFootballResponse>;
    using Teams = Shapes::Teams<DashboardApiFootballResponse>;
    using Goals = Shapes::SideScores<DashboardApiFootballResponse>;

    struct MatchData {
        std::optional<DashboardApiFootballResponse::Fixture> Fixture;
        std::optional<DashboardApiFootballResponse::League> League;
        std::optional<DashboardApiFootballResponse::Teams> Teams;
        std::optional<DashboardApiFootballResponse::Goals> Goals;
        template <class F>
        void JsonFields(F& f)
        {
            f("Fixture", Fixture);
            f("League", League);
            f("Teams", Teams);
            f("Goals", Goals);
        }
        bool IsUsable() const;
        MatchResult ToMatchAdminDto() const;
        // A two-letter code from the flag's file name, the United Kingdom's nations, or the platform's region
        // information; nothing (with a warning for an unknown name) otherwise.
        static Text GetCountryCode(const Text& flagUrl, const Text& countryName);
    };

    std::optional<nlohmann::json> Errors;
    DateTime LastFetched { DateTime::MinValue() };
    Int Results {};
    std::optional<DashboardApiPagingInfo> Paging;
    std::optional<std::vector<MatchData>> Response;
    template <class F>
    void JsonFields(F& f)
    {
        f("Errors", Errors);
        f("LastFetched", LastFetched);
        f("Results", Results);
        f("Paging", Paging);
        f("Response", Response);
    }
    bool IsCacheUsable() const { return Response.has_value(); }
};

// --- American football ---

struct DashboardApiNflResponse {
    struct GameDate {
        Text Date;
        Text Time;
        template <class F>
        void JsonFields(F& f)
        {
            f("Date", Date);
            f("Time", Time);
        }
        // The written day and time in the request zone, as local time; a failure "Invalid date format: ..."
        // when they do not read as yyyy-MM-dd HH:mm.
        BrimwoodFramework::Utility::Functional::Result::Result<DateTime> GetLocalDateTime() const;
    };
    struct Game {
        Int Id {};
        std::optional<DashboardApiNflResponse::GameDate> Date;
        template <class F>
        void JsonFields(F& f)
        {
            f("Id", Id);
            f("Date", Date);
        }
    };
    using CountryInfo = Shapes::NamedCountry<DashboardApiNflResponse>;
    struct League {
        Int Id {};
        Text Name;
        std::optional<CountryInfo> Country;
        template <class F>
        void JsonFields(F& f)
        {
            f("Id", Id);
            f("Name", Name);
            f("Country", Country);
        }
    };
    using Team = Shapes::Team<DashboardApiNflResponse>;
    using Teams = Shapes::Teams<DashboardApiNflResponse>;
    using ScoreDetail = Shapes::TotalShape<DashboardApiNflResponse>;
    using Scores = Shapes::TotalScores<DashboardApiNflResponse>;

    struct MatchData {
        std::optional<DashboardApiNflResponse::Game> Game;
        std::optional<DashboardApiNflResponse::League> League;
        std::optional<DashboardApiNflResponse::Teams> Teams;
        std::optional<DashboardApiNflResponse::Scores> Scores;
        template <class F>
        void JsonFields(F& f)
        {
            f("Game", Game);
            f("League", League);
            f("Teams", Teams);
            f("Scores", Scores);
        }
        bool IsUsable() const;
        MatchResult ToMatchAdminDto() const;
    };

    std::optional<nlohmann::json> Errors;
    std::optional<std::vector<MatchData>> Response;
    template <class F>
    void JsonFields(F& f)
    {
        f("Errors", Errors);
        f("Response", Response);
    }
    bool IsCacheUsable() const { return Response.has_value(); }
};

// --- The sports whose fixtures carry Id and Date themselves ---
//
// `CountryFirst` says whether Country comes before League in the fixture (hockey, handball, baseball) or
// after it (basketball, volleyball); `ScoresShape` is the sport's Scores record.

template <class Sport, bool CountryFirst, template <class> class ScoresShape>
struct DatedFixtureResponse {
    using League = Shapes::PlainLeague<Sport>;
    using Country = Shapes::NamedCountry<Sport>;
    using Team = Shapes::Team<Sport>;
    using Teams = Shapes::Teams<Sport>;
    using Scores = ScoresShape<Sport>;

    struct MatchData {
        Int Id {};
        Text Date;
        std::optional<DatedFixtureResponse::Country> Country;
        std::optional<DatedFixtureResponse::League> League;
        std::optional<DatedFixtureResponse::Teams> Teams;
        std::optional<DatedFixtureResponse::Scores> Scores;
        template <class F>
        void JsonFields(F& f)
        {
            f("Id", Id);
            f("Date", Date);
            if constexpr (CountryFirst) {
                f("Country", Country);
                f("League", League);
            } else {
                f("League", League);
                f("Country", Country);
            }
            f("Teams", Teams);
            f("Scores", Scores);
        }
        bool IsUsable() const;
        MatchResult ToMatchAdminDto() const;
        // Date read as the device culture reads a date and time: with a "Z" or an offset it is that moment,
        // otherwise it is taken as UTC; the result is local time. A failure "Invalid date format: ..." when the
        // text cannot be read.
        BrimwoodFramework::Utility::Functional::Result::Result<DateTime> GetLocalDateTime() const;
    };

    std::optional<nlohmann::json> Errors;
    std::optional<std::vector<MatchData>> Response;
    template <class F>
    void JsonFields(F& f)
    {
        f("Errors", Errors);
        f("Response", Response);
    }
    bool IsCacheUsable() const { return Response.has_value(); }
};

struct DashboardApiHockeyResponse : DatedFixtureResponse<DashboardApiHockeyResponse, true, Shapes::SideScores> {
    using CountryInfo = Country;
};
struct DashboardApiHandballResponse : DatedFixtureResponse<DashboardApiHandballResponse, true, Shapes::SideScores> { };
struct DashboardApiBasketballResponse
    : DatedFixtureResponse<DashboardApiBasketballResponse, false, Shapes::TotalScores> {
    using TeamScores = Shapes::TotalShape<DashboardApiBasketballResponse>;
};
struct DashboardApiVoleyballResponse : DatedFixtureResponse<DashboardApiVoleyballResponse, false, Shapes::SideScores> { };
struct DashboardApiBaseballResponse : DatedFixtureResponse<DashboardApiBaseballResponse, true, Shapes::TotalScores> {
    using CountryInfo = Country;
    using ScoreDetail = Shapes::TotalShape<DashboardApiBaseballResponse>;
};

} // namespace AdminApp::Controller::ExternalApis::DashboardApi::Domain
