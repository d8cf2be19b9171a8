#include "admin/providers/bets/BetsApiResponses.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/utils/TextUtils.h"
#include "admin/providers/support/ProviderSupport.h"
#include "framework/utility/Guid.h"

namespace AdminApp::Controller::ExternalApis::BetsApi::Domain::Shapes {

namespace {

using Common::Dtos::SportType;

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string scoreText(const Text& ss) { return ss && !Utils::IsNullOrWhiteSpace(*ss) ? *ss : "0-0"; }

void countSet(std::optional<std::int32_t> home, std::optional<std::int32_t> away, std::pair<std::int32_t, std::int32_t>& sets)
{
    if (!home || !away) return;
    if (*home > *away) ++sets.first;
    if (*away > *home) ++sets.second;
}

} // namespace

template <bool WithSets>
std::string Event<WithSets>::Id() const
{
    std::string id = TimeStatus.value_or("") + (League ? League->Id.value_or("") : "") + (Home ? Home->Id.value_or("") : "") +
        (Away ? Away->Id.value_or("") : "");
    return Utils::ToLowerAscii(id);
}

template <bool WithSets>
DateTime Event<WithSets>::LocalTime() const
{
    auto seconds = Time ? Support::TryParseInt64(*Time) : std::nullopt;
    auto local = seconds ? Support::FromUnixSeconds(*seconds) : std::nullopt;
    return local.value_or(DateTime::MinValue());
}

template <bool WithSets>
bool Event<WithSets>::IsUsable() const
{
    return League && Home && Away && !Id().empty() && LocalTime() != DateTime::MinValue();
}

template <bool WithSets>
std::pair<std::int32_t, std::int32_t> Event<WithSets>::ReadScores() const
{
    if constexpr (!WithSets) {
        std::string text = scoreText(Ss);
        auto parts = split(text, '-');
        return { Support::TryParseInt32(parts[0]).value_or(0),
            parts.size() > 1 ? Support::TryParseInt32(parts[1]).value_or(0) : 0 };
    } else {
        std::pair<std::int32_t, std::int32_t> sets { 0, 0 };
        if (Scores && !Scores->empty()) {
            for (const auto& [number, set] : *Scores) {
                (void)number;
                countSet(set.Home ? Support::TryParseInt32(*set.Home) : std::nullopt,
                    set.Away ? Support::TryParseInt32(*set.Away) : std::nullopt, sets);
            }
            return sets;
        }
        std::string text = scoreText(Ss);
        for (std::string_view piece : split(text, ',')) {
            auto parts = split(piece, '-');
            if (parts.size() == 2) countSet(Support::TryParseInt32(parts[0]), Support::TryParseInt32(parts[1]), sets);
        }
        return sets;
    }
}

template <bool WithSets>
Dtos::MatchAdminDtoRef Event<WithSets>::ToMatchAdminDto() const
{
    auto [home, away] = ReadScores();
    auto competition = std::make_shared<Dtos::CompetitionAdminDto>(League->Id.value_or(""), League->Name.value_or("Unknown"),
        std::nullopt, League->Cc, std::nullopt, Support::FlagForCountryCode(League->Cc));
    auto teamOne = std::make_shared<Dtos::TeamAdminDto>(Home->Id.value_or(""), Home->Name.value_or("Unknown"), home);
    auto teamTwo = std::make_shared<Dtos::TeamAdminDto>(Away->Id.value_or(""), Away->Name.value_or("Unknown"), away);
    return std::make_shared<Dtos::MatchAdminDto>(BrimwoodFramework::Utility::Guid::NewGuidText(), Id(), LocalTime(),
        competition, WithSets ? SportType::Tennis : SportType::TableTennis, teamOne, teamTwo, std::nullopt);
}

template struct Event<false>;
template struct Event<true>;

} // namespace AdminApp::Controller::ExternalApis::BetsApi::Domain::Shapes
