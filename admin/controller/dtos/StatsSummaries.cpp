// The summary texts of the match, ticket and statistics pages (StatsSummaryDto), built from predictions,
// tickets, or stored daily statistics. Two layouts:
// - compact (predictions, tickets): the parts of a block joined by "\n", nothing after the last; the
//   undecided count follows the pair on the same line;
// - period (daily statistics): every line ends with "\n"; the undecided count is a line of its own.

#include "admin/controller/dtos/DailyStatsAdminDto.h"
#include "admin/controller/dtos/LockingTypeStatsAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/SportTypeStatsAdminDto.h"
#include "admin/controller/dtos/StatsSummaryDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketsStatsAdminDto.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace AdminApp::Controller::Dtos {

namespace {

// The label and opening colour tag of one tier. TierLine adds the closing tag itself, so colorTag
// must hold exactly one opening tag.
struct TierStyle {
    std::string_view label;
    std::string_view colorTag;
};

// By LockingType value.
constexpr std::array<TierStyle, 3> TierStyles { { { "Free", "<color=#05E200FF>" }, { "Ads", "<color=#FA2229FF>" },
    { "Vip", "<color=#FFC44BFF>" } } };

// The enum value is used directly as the array index, with no range check, so the tier must be 0,
// 1 or 2. A new tier needs its row in TierStyles at the same position, and the three-slot arrays
// of the summary functions below have to grow with it.
const TierStyle& StyleOf(LockingType tier) { return TierStyles[std::size_t(tier)]; }

// Running totals for one tier or for the whole block. Compact summaries raise count item by item
// through Count; PeriodSummary instead sums the three outcomes and sets count from them
// afterwards.
struct Tally {
    std::int64_t count { 0 };
    std::int64_t wins { 0 };
    std::int64_t losses { 0 };
    std::int64_t undefined { 0 };

    // One more item with this outcome.
    void Count(WinStatus status)
    {
        ++count;
        if (status == WinStatus::Win) ++wins;
        if (status == WinStatus::Loss) ++losses;
        if (status == WinStatus::Undefined) ++undefined;
    }
    void Count(TicketOutcome outcome)
    {
        // Ticket outcomes are translated to a WinStatus so that tickets and predictions share one
        // counting rule; whatever is neither Won nor Lost ends up as Undefined.
        Count(outcome == TicketOutcome::Won      ? WinStatus::Win
                : outcome == TicketOutcome::Lost ? WinStatus::Loss
                                                 : WinStatus::Undefined);
    }

    void Add(const Tally& other)
    {
        count += other.count;
        wins += other.wins;
        losses += other.losses;
        undefined += other.undefined;
    }
};

// "WR: n%" in green. The rate is worked out in single precision and written as a whole number with halves
// going away from zero, so 1 win in 8 decided shows 13.
std::string WinRateText(std::int64_t wins, std::int64_t losses)
{
    float rate = 0.0f;
    // Undecided items stay out of the divisor: 2 wins, 1 loss and 5 undecided give 2 / 3, shown as
    // 67%. Without the test, a block with nothing decided would divide zero by zero and hand
    // lround a value that is not a number.
    if (wins + losses > 0) rate = float(wins) / float(wins + losses) * 100.0f;
    return "<color=#05E200>WR: " + std::to_string(std::lround(double(rate))) + "%</color>";
}

std::string TierLine(LockingType tier, std::int64_t count)
{
    const TierStyle& style = StyleOf(tier);
    return std::string(style.label) + ": " + std::string(style.colorTag) + std::to_string(count) + "</color>";
}

// The second number is the decided total, not the losses: 3 wins and 2 losses read "3/5".
std::string Pair(const Tally& tally)
{
    return std::to_string(tally.wins) + "/" + std::to_string(tally.wins + tally.losses);
}

// The blanks go inside the colour tag, before the "U". The compact layout passes two to set the
// count apart from the pair on the same line; the period layout passes none for a tier and two for
// the total.
std::string UndefinedSuffix(std::int64_t undefined, std::string_view blanks)
{
    return "<color=#AA5FFF>" + std::string(blanks) + "U: " + std::to_string(undefined) + "</color>";
}

// --- Compact layout ---

std::string CompactBlock(const std::string& firstLine, const Tally& tally)
{
    // With 3 wins, 1 loss and 1 undecided in the Free tier, the lines without their tags read
    // "Free: 5", "WR: 75%" and "3/4  U: 1".
    std::string text = firstLine + "\n" + WinRateText(tally.wins, tally.losses) + "\n" + Pair(tally);
    if (tally.undefined > 0) text += UndefinedSuffix(tally.undefined, "  ");
    return text;
}

// The index into tiers is the LockingType value, and the texts go to the constructor in that same
// order: Free, Ads, Vip. The total's rate comes from the added tallies, not from an average of the
// tier rates: 1/1 in one tier and 1/3 in another make 2/4, so 50%.
StatsSummaryDto CompactSummary(const std::array<Tally, 3>& tiers)
{
    Tally total;
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        texts[i] = CompactBlock(TierLine(LockingType(i), tiers[i].count), tiers[i]);
        total.Add(tiers[i]);
    }
    return StatsSummaryDto(texts[0], texts[1], texts[2], CompactBlock("Total: " + std::to_string(total.count), total));
}

// --- Period layout ---

StatsSummaryDto PeriodSummary(const std::vector<LockingTypeStatsAdminDtoRef>& entries)
{
    std::array<Tally, 3> tiers;
    // Tells a tier with no entry at all from one whose entries add up to zero. Only the former
    // gets the short text below; the latter still shows its rate and pair.
    std::array<bool, 3> seen {};
    for (const auto& entry : entries) {
        if (!entry) continue;
        auto index = std::size_t(entry->LockingType());
        seen[index] = true;
        tiers[index].wins += entry->Wins();
        tiers[index].losses += entry->Loses();
        tiers[index].undefined += entry->Undefined();
    }

    Tally total;
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        Tally& tally = tiers[i];
        // The count is derived here from the summed outcomes, so 4 wins, 2 losses and 1 undecided
        // give 7. It must be set before the tally is added to the total, or the total's count
        // would stay at 0.
        tally.count = tally.wins + tally.losses + tally.undefined;
        total.Add(tally);
        if (!seen[i]) {
            texts[i] = std::string(TierStyles[i].label) + ": 0";
            continue;
        }
        texts[i] = TierLine(LockingType(i), tally.count) + "\n" + WinRateText(tally.wins, tally.losses) + "\n" +
            Pair(tally) + "\n";
        if (tally.undefined > 0) texts[i] += UndefinedSuffix(tally.undefined, "") + "\n";
    }
    std::string totalText = "Total: " + std::to_string(total.count) + "\n" + WinRateText(total.wins, total.losses) +
        "\n" + Pair(total) + "\n";
    if (total.undefined > 0) totalText += UndefinedSuffix(total.undefined, "  ") + "\n";
    return StatsSummaryDto(texts[0], texts[1], texts[2], totalText);
}

// Used by the two period summaries when the list has no days. A list that holds only null days is
// not empty in this sense: it goes on to PeriodSummary and shows "Free: 0" and a total of 0.
StatsSummaryDto EmptySummary() { return StatsSummaryDto("", "", "", ""); }

} // namespace

StatsSummaryDto PredictionAdminDto::ToSummaryDto(std::span<const PredictionAdminDtoRef> predictions)
{
    std::array<Tally, 3> tiers;
    for (const auto& prediction : predictions) {
        if (!prediction) continue;
        tiers[std::size_t(prediction->LockingType())].Count(prediction->Status());
    }
    return CompactSummary(tiers);
}

StatsSummaryDto MatchAdminDto::ToSummaryDto(std::span<const MatchAdminDtoRef> matches)
{
    // The predictions of all matches are put in one list and counted there, so the numbers are
    // predictions, not matches. Null predictions may be copied along, since the prediction summary
    // skips them.
    std::vector<PredictionAdminDtoRef> predictions;
    for (const auto& match : matches)
        if (match && match->HasPredictions())
            predictions.insert(predictions.end(), match->Predictions()->begin(), match->Predictions()->end());
    return PredictionAdminDto::ToSummaryDto(predictions);
}

StatsSummaryDto TicketAdminDto::ToSummaryDto(std::span<const TicketAdminDtoRef> tickets)
{
    std::array<Tally, 3> tiers;
    for (const auto& ticket : tickets) {
        if (!ticket) continue;
        // A ticket counts once under its own tier, with its overall outcome, however many
        // predictions it holds.
        tiers[std::size_t(ticket->LockingType())].Count(ticket->Outcome());
    }
    return CompactSummary(tiers);
}

StatsSummaryDto DailyStatsAdminDto::ToSummaryDto(std::span<const DailyStatsAdminDtoRef> days)
{
    if (days.empty()) return EmptySummary();
    // Days and sports are flattened into one list of tier entries, because PeriodSummary adds by
    // tier alone: Vip entries of two sports on three days become a single Vip block.
    std::vector<LockingTypeStatsAdminDtoRef> entries;
    for (const auto& day : days) {
        if (!day) continue;
        for (const auto& sport : day->Stats())
            if (sport)
                entries.insert(entries.end(), sport->StatsByLockingType().begin(), sport->StatsByLockingType().end());
    }
    return PeriodSummary(entries);
}

StatsSummaryDto TicketsStatsAdminDto::ToSummaryDto(std::span<const TicketsStatsAdminDtoRef> days)
{
    if (days.empty()) return EmptySummary();
    std::vector<LockingTypeStatsAdminDtoRef> entries;
    for (const auto& day : days)
        if (day) entries.insert(entries.end(), day->StatsByLockingType().begin(), day->StatsByLockingType().end());
    return PeriodSummary(entries);
}

} // namespace AdminApp::Controller::Dtos
