// The validity rules, start times, country codes and conversions of the sports-statistics provider's
// fixtures. Sections: shared building of the admin records; football; American football; the dated sports.

#include "admin/providers/dashboard/DashboardApiResponses.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/utils/AdminCountriesData.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/providers/support/ProviderSupport.h"
#include "common/database/utility/RegionsData.h"
#include "framework/utility/Guid.h"
#include "framework/utility/Iso8601.h"
#include "platform/engine/Log.h"

namespace AdminApp::Controller::ExternalApis::DashboardApi::Domain {

namespace {

using BrimwoodFramework::Utility::Functional::Primitives::Error;
using Common::Dtos::SportType;
using DateResult = BrimwoodFramework::Utility::Functional::Result::Result<DateTime>;

// --- Shared building ---

MatchResult missing(const std::string& what) { return MatchResult::Failure(Error(what, std::nullopt)); }

// The first region of the shared list that equals the country's name once both are trimmed, lower-cased and
// stripped of blanks.
Text regionOf(const Text& countryName)
{
    if (!countryName) return std::nullopt;
    auto key = [](std::string_view text) { return Utils::ToLowerAscii(Utils::RemoveWhiteSpace(Utils::Trim(text))); };
    std::string wanted = key(*countryName);
    for (auto& region : Common::Database::Utility::RegionsData::Regions())
        if (key(region) == wanted) return region;
    return std::nullopt;
}

struct Side {
    std::optional<Int> Id;
    Text Name;
    Int Score {};
};

template <class TeamRecord>
Side sideOf(const std::optional<TeamRecord>& team, std::optional<Int> score)
{
    Side side;
    if (team) {
        side.Id = team->Id;
        side.Name = team->Name;
    }
    side.Score = score.value_or(0);
    return side;
}

Dtos::TeamAdminDtoRef teamOf(const Side& side)
{
    return std::make_shared<Dtos::TeamAdminDto>(
        side.Id ? std::to_string(*side.Id) : std::string(), side.Name.value_or("Unknown"), side.Score);
}

struct Fixture {
    SportType Sport;
    Int FixtureId {};
    DateTime LocalStart;
    Int LeagueId {};
    Text LeagueName;
    Text CountryName;
    Text CountryCode;
    Side Home;
    Side Away;
};

Dtos::MatchAdminDtoRef build(const Fixture& fixture)
{
    Text region = regionOf(fixture.CountryName);
    auto competition = std::make_shared<Dtos::CompetitionAdminDto>(std::to_string(fixture.LeagueId),
        fixture.LeagueName.value_or("Unknown"), std::nullopt, fixture.CountryCode, region,
        Support::FlagFor(fixture.CountryCode, region));
    return std::make_shared<Dtos::MatchAdminDto>(BrimwoodFramework::Utility::Guid::NewGuidText(),
        std::to_string(fixture.FixtureId), fixture.LocalStart, competition, fixture.Sport, teamOf(fixture.Home),
        teamOf(fixture.Away), std::nullopt);
}

DateResult invalidDate(const Text& text)
{
    return DateResult::Failure(Error("Invalid date format: " + Support::ClipForMessage(text.value_or("")), std::nullopt));
}

// The platform's region information: it knows a region by its two-letter code or by a culture name such as
// "en-GB", never by a country's English name.
Text regionCodeOf(std::string_view name)
{
    std::string_view code = name;
    if (name.size() == 5 && (name[2] == '-' || name[2] == '_')) code = name.substr(3);
    if (code.size() != 2 || !Utils::AdminCountriesData::TryGetName(code)) return std::nullopt;
    std::string upper(code);
    for (char& c : upper) c = char(std::toupper((unsigned char)c));
    return upper;
}

template <class Sport>
constexpr SportType sportOf();
template <>
constexpr SportType sportOf<DashboardApiHockeyResponse>() { return SportType::Hockey; }
template <>
constexpr SportType sportOf<DashboardApiHandballResponse>() { return SportType::Handball; }
template <>
constexpr SportType sportOf<DashboardApiBasketballResponse>() { return SportType::Basketball; }
template <>
constexpr SportType sportOf<DashboardApiVoleyballResponse>() { return SportType::Volleyball; }
template <>
constexpr SportType sportOf<DashboardApiBaseballResponse>() { return SportType::Baseball; }

} // namespace

// --- Football ---

bool DashboardApiFootballResponse::MatchData::IsUsable() const { return Fixture && Teams && Goals && League; }

Text DashboardApiFootballResponse::MatchData::GetCountryCode(const Text& flagUrl, const Text& countryName)
{
    if (flagUrl && !flagUrl->empty()) {
        std::string_view path = *flagUrl;
        path = path.substr(0, path.find_first_of("?#"));
        std::string_view file = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
        std::string_view stem = file.substr(0, file.rfind('.'));
        if (stem.size() == 2) {
            std::string code(stem);
            for (char& c : code) c = char(std::toupper((unsigned char)c));
            return code;
        }
    }
    if (!countryName || countryName->empty() || *countryName == "World") return std::nullopt;
    if (*countryName == "England" || *countryName == "Northern-Ireland" || *countryName == "Scotland" ||
        *countryName == "Wales")
        return "GB";
    if (auto code = regionCodeOf(*countryName)) return code;
    Platform::Engine::Log::Warning("Unable to map country name '" + *countryName + "' to an ISO code.");
    return std::nullopt;
}

MatchResult DashboardApiFootballResponse::MatchData::ToMatchAdminDto() const
{
    if (!League->Country) return missing("The league has no country name.");
    if (Fixture->Date == DateTime::MinValue()) return missing("The fixture has no start time.");
    DateTime start = Fixture->Date;
    // A time without an offset is the request zone's wall-clock time.
    if (start.Kind() != BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Local) {
        auto local = Support::FromZoneWallClock(start, RequestTimeZone);
        if (!local) return missing("The fixture's start time has no local form.");
        start = *local;
    }
    return build({ SportType::Football, Fixture->Id, start, League->Id, League->Name, League->Country,
        GetCountryCode(League->Flag, League->Country), sideOf(Teams->Home, Goals->Home),
        sideOf(Teams->Away, Goals->Away) });
}

// --- American football ---

DateResult DashboardApiNflResponse::GameDate::GetLocalDateTime() const
{
    std::string text = Date.value_or("") + " " + Time.value_or("");
    auto fields = DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm", BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Unspecified);
    if (!fields) return invalidDate(text);
    // The provider writes the wall-clock time of the zone the request named; the admin shows device time.
    auto local = Support::FromZoneWallClock(*fields, RequestTimeZone);
    if (!local) return invalidDate(text);
    return *local;
}

bool DashboardApiNflResponse::MatchData::IsUsable() const { return Game && Teams && Scores && League; }

MatchResult DashboardApiNflResponse::MatchData::ToMatchAdminDto() const
{
    if (!League->Country) return missing("The league has no country.");
    if (!League->Country->Name) return missing("The league's country has no name.");
    if (!Scores->Home || !Scores->Away) return missing("The scores of a side are missing.");
    if (!Game->Date) return missing("The game has no date.");
    auto start = Game->Date->GetLocalDateTime();
    if (start.IsFailure()) return MatchResult::FailureFrom(start);
    return build({ SportType::NFL, Game->Id, start.Value(), League->Id, League->Name, League->Country->Name,
        League->Country->Code, sideOf(Teams->Home, Scores->Home->Total), sideOf(Teams->Away, Scores->Away->Total) });
}

// --- The dated sports ---

template <class Sport, bool CountryFirst, template <class> class ScoresShape>
DateResult DatedFixtureResponse<Sport, CountryFirst, ScoresShape>::MatchData::GetLocalDateTime() const
{
    auto parsed = Date ? BrimwoodFramework::Utility::TimeUtils::Iso8601::TryParse(Utils::Trim(*Date)) : std::nullopt;
    if (!parsed) return invalidDate(Date);
    try {
        if (parsed->Offset) return parsed->ToLocalWhenZoned();
        return parsed->Fields.SpecifyKind(BrimwoodFramework::Utility::TimeUtils::DateTimeKind::Utc).ToLocalTime();
    } catch (const std::exception&) {
        return invalidDate(Date);
    }
}

template <class Sport, bool CountryFirst, template <class> class ScoresShape>
bool DatedFixtureResponse<Sport, CountryFirst, ScoresShape>::MatchData::IsUsable() const
{
    constexpr SportType sport = sportOf<Sport>();
    if constexpr (sport == SportType::Hockey || sport == SportType::Handball)
        return Teams && League;
    else
        return Teams && League && Country;
}

template <class Sport, bool CountryFirst, template <class> class ScoresShape>
MatchResult DatedFixtureResponse<Sport, CountryFirst, ScoresShape>::MatchData::ToMatchAdminDto() const
{
    constexpr SportType sport = sportOf<Sport>();
    if (!Country) return missing("The fixture has no country.");
    if (!Country->Name) return missing("The fixture's country has no name.");
    std::optional<Int> home, away;
    if constexpr (std::is_same_v<ScoresShape<Sport>, Shapes::SideScores<Sport>>) {
        if (!Scores) return missing("The fixture has no scores.");
        home = Scores->Home;
        away = Scores->Away;
    } else if constexpr (sport == SportType::Baseball) {
        // Baseball fixtures before the first pitch carry no scores: both sides count 0.
        if (Scores && Scores->Home) home = Scores->Home->Total;
        if (Scores && Scores->Away) away = Scores->Away->Total;
    } else {
        if (!Scores) return missing("The fixture has no scores.");
        if (!Scores->Home || !Scores->Away) return missing("The scores of a side are missing.");
        home = Scores->Home->Total;
        away = Scores->Away->Total;
    }
    auto start = GetLocalDateTime();
    if (start.IsFailure()) return MatchResult::FailureFrom(start);
    return build({ sport, Id, start.Value(), League->Id, League->Name, Country->Name, Country->Code,
        sideOf(Teams->Home, home), sideOf(Teams->Away, away) });
}

template struct DatedFixtureResponse<DashboardApiHockeyResponse, true, Shapes::SideScores>::MatchData;
template struct DatedFixtureResponse<DashboardApiHandballResponse, true, Shapes::SideScores>::MatchData;
template struct DatedFixtureResponse<DashboardApiBasketballResponse, false, Shapes::TotalScores>::MatchData;
template struct DatedFixtureResponse<DashboardApiVoleyballResponse, false, Shapes::SideScores>::MatchData;
template struct DatedFixtureResponse<DashboardApiBaseballResponse, true, Shapes::TotalScores>::MatchData;

} // namespace AdminApp::Controller::ExternalApis::DashboardApi::Domain
