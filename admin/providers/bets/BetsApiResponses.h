#pragma once

// The betting-events provider's answers: one page of events, which is also the content of a day cache file
// (all pages of all endpoints of one day merged). Keys bind ignoring letter case, so Per_Page binds
// "per_page" while TimeStatus binds only "timestatus" in some case; keys without a property are ignored; a
// missing key leaves a property absent (integers 0); a number where a text belongs reads as its text. A
// cache file holds the property names as spelled here, in this order, absent values as null.

#include "admin/controller/dtos/MatchAdminDto.h"
#include "framework/utility/DateTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace AdminApp::Controller::ExternalApis::BetsApi::Domain {

using DateTime = BrimwoodFramework::Utility::TimeUtils::DateTime;
using Text = std::optional<std::string>;

struct BetsApiPager {
    std::int32_t Per_Page {};
    std::int32_t Total {};
    template <class F>
    void JsonFields(F& f)
    {
        f("Per_Page", Per_Page);
        f("Total", Total);
    }
};

namespace Shapes {

struct League {
    Text Id;
    Text Name;
    Text Cc;
    template <class F>
    void JsonFields(F& f)
    {
        f("Id", Id);
        f("Name", Name);
        f("Cc", Cc);
    }
};

struct Team {
    Text Id;
    Text Name;
    template <class F>
    void JsonFields(F& f)
    {
        f("Id", Id);
        f("Name", Name);
    }
};

struct SetScore {
    Text Home;
    Text Away;
    template <class F>
    void JsonFields(F& f)
    {
        f("Home", Home);
        f("Away", Away);
    }
};

// The event of either sport; tennis adds the games of each set.
template <bool WithSets>
struct Event {
    Text Time;
    Text TimeStatus;
    std::optional<Shapes::League> League;
    std::optional<Shapes::Team> Home;
    std::optional<Shapes::Team> Away;
    Text Ss;
    std::optional<std::map<std::int32_t, SetScore>> Scores;
    template <class F>
    void JsonFields(F& f)
    {
        f("Time", Time);
        f("TimeStatus", TimeStatus);
        f("League", League);
        f("Home", Home);
        f("Away", Away);
        f("Ss", Ss);
        if constexpr (WithSets) f("Scores", Scores);
    }

    // TimeStatus, League.Id, Home.Id and Away.Id joined as they are (absent parts empty), lower-cased.
    std::string Id() const;
    // Time as Unix seconds in local time; DateTime::MinValue() when it is absent, not an integer or outside
    // the calendar.
    DateTime LocalTime() const;
    // A league, both sides, a non-empty Id and a readable time.
    bool IsUsable() const;
    // Home and away score: table tennis reads Ss ("3-1"); tennis counts sets won from Scores, or from Ss
    // ("6-4,7-6") when there are none.
    std::pair<std::int32_t, std::int32_t> ReadScores() const;
    // The event as a new admin match record with a fresh Id.
    Dtos::MatchAdminDtoRef ToMatchAdminDto() const;
};

} // namespace Shapes

template <bool WithSets>
struct BetsApiResponse {
    using MatchData = Shapes::Event<WithSets>;
    using League = Shapes::League;
    using Team = Shapes::Team;

    std::int32_t Success {};
    std::optional<BetsApiPager> Pager;
    std::optional<std::vector<MatchData>> Results;
    template <class F>
    void JsonFields(F& f)
    {
        f("Success", Success);
        f("Pager", Pager);
        f("Results", Results);
    }
    // A cache file is usable whenever it reads: a day is only written with events.
    bool IsCacheUsable() const { return true; }
    std::size_t EventCount() const { return Results ? Results->size() : 0; }
};

struct BetsApiTableTennisResponse : BetsApiResponse<false> { };
struct BetsApiTennisResponse : BetsApiResponse<true> {
    using SetScore = Shapes::SetScore;
};

} // namespace AdminApp::Controller::ExternalApis::BetsApi::Domain
