// The admin ticket and notification records: the period rule, adding, merging and removing ticket matches,
// the outcome rule, the legacy form, the stored forms (also through stored documents), equality with its
// hash, the ticket display records and the notification's conversions.

#include "../AdminTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/NotificationAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "common/database/domain/StoredDocument.h"

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

using namespace AdminApp::Controller::Dtos;
namespace Domain = Common::Database::Domain;

namespace {

// An empty text means "derive it from the id", so Pick("a") carries "text a" and status Undefined,
// while Pick("B", WinStatus::Win, "new B") keeps its own text.
TicketPredictionAdminDtoRef Pick(std::string id, WinStatus status = WinStatus::Undefined, std::string text = "")
{
    return std::make_shared<TicketPredictionAdminDto>(id, text.empty() ? "text " + id : text, status);
}

// The home team is named after the start hour, so a 19:00 start gives "Home 19" and a test can
// tell rows apart by name. Team ids are the same in every leg, and the default competition "39"
// puts legs together unless a case passes another.
TicketMatchAdminDtoRef Leg(std::string id, AdminTest::DateTime start, TicketPredictionList predictions,
    SportType sport = SportType::Football, std::string competitionId = "39", std::string competitionName = "League",
    AdminTest::SpriteRef flag = nullptr)
{
    return std::make_shared<TicketMatchAdminDto>(std::move(id), start,
        std::make_shared<CompetitionAdminDto>(
            std::move(competitionId), std::move(competitionName), std::nullopt, "gb", std::nullopt, std::move(flag)),
        sport, std::make_shared<TeamAdminDto>("1", "Home " + std::to_string(start.Hour()), 0),
        std::make_shared<TeamAdminDto>("2", "Away", 0), std::move(predictions));
}

// Id and name are fixed. Since tickets compare by id alone, two tickets built here are equal
// whatever their matches or tier.
TicketAdminDtoRef Ticket(std::vector<TicketMatchAdminDtoRef> matches, LockingType tier = LockingType::Free)
{
    return std::make_shared<TicketAdminDto>("t1", "Combo", tier, std::move(matches));
}

// Keeps the match's own order. The optional list is dereferenced without a check, so the match
// must have one; a legacy match does not.
std::vector<std::string> PredictionIds(const TicketMatchAdminDto& match)
{
    std::vector<std::string> ids;
    for (const auto& prediction : *match.Predictions()) ids.push_back(prediction->Id());
    return ids;
}

} // namespace

class TicketRecordsTest : public AdminTest { };

// The period runs from the earliest to the latest match start and is recomputed when a match is
// added, merged or removed. Without matches both ends are the current time, so the first two
// checks need both clock reads to give the same instant.
TEST_F(TicketRecordsTest, PeriodFollowsTheMatches)
{
    auto ticket = Ticket({});
    EXPECT_EQ(ticket->LocalPeriodStart(), DateTime::Now());
    EXPECT_EQ(ticket->LocalPeriodEnd(), DateTime::Now());

    // The later match goes in first, so the start of 18:00 has to come from the minimum and not
    // from the first match added.
    ticket->AddOrUpdateMatch(Leg("b", Local(2026, 5, 10, 21), std::vector { Pick("p") }));
    ticket->AddOrUpdateMatch(Leg("a", Local(2026, 5, 10, 18), std::vector { Pick("q") }));
    EXPECT_EQ(ticket->LocalPeriodStart(), Local(2026, 5, 10, 18));
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2026, 5, 10, 21));

    // Removing the 21:00 match leaves one match, whose 18:00 start is then both ends of the
    // period.
    ticket->RemoveMatch("b");
    EXPECT_EQ(ticket->LocalPeriodStart(), Local(2026, 5, 10, 18));
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2026, 5, 10, 18));

    // An empty id changes nothing, not even a period set by hand.
    ticket->SetLocalPeriodEnd(Local(2030, 1, 1));
    // The hand-set end of 2030 serves as a marker: a recomputation would pull it back to 18:00, so
    // its survival shows that the call returned before touching the period.
    ticket->RemoveMatch("");
    EXPECT_EQ(ticket->Matches().size(), 1u);
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2030, 1, 1));
    // A null match is ignored in the same way, again shown by the marker.
    ticket->AddOrUpdateMatch(nullptr);
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2030, 1, 1));
}

// A merge keeps the intersection of held and incoming prediction ids. Here {A, B} meets {B, C, D}:
// B stays with the incoming text and status, A is dropped, and C and D are not added.
TEST_F(TicketRecordsTest, UpdateKeepsOnlyStillSelectedPredictions)
{
    auto held = Leg("m", Local(2026, 5, 10, 18), std::vector { Pick("A"), Pick("B") });
    auto ticket = Ticket({ held });

    auto edited = Leg("m", Local(2026, 5, 10, 20),
        std::vector { Pick("B", WinStatus::Win, "new B"), Pick("C"), Pick("D") }, SportType::Tennis, "40", "Renamed");
    ticket->AddOrUpdateMatch(edited);
    ASSERT_EQ(ticket->Matches().size(), 1u);
    // This compares pointers. The held object must survive the merge, so that other holders of it
    // see the edited values.
    EXPECT_EQ(ticket->Matches()[0], held) << "merged into the held match, not replaced";
    EXPECT_EQ(PredictionIds(*held), (std::vector<std::string> { "B" }));
    EXPECT_EQ(held->Predictions()->at(0)->Text(), "new B");
    EXPECT_EQ(held->Predictions()->at(0)->Status(), WinStatus::Win);
    EXPECT_EQ(held->LocalDateTime(), Local(2026, 5, 10, 20));
    EXPECT_EQ(held->SportType(), SportType::Tennis);
    EXPECT_EQ(held->Competition()->Name(), "Renamed");
    // Pointers again: with a shared competition object, a later change to the edited match would
    // reach the ticket.
    EXPECT_NE(held->Competition(), edited->Competition()) << "taken as a clone";
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2026, 5, 10, 20));

    // Another id changes nothing.
    held->Update(Leg("x", Local(2026, 1, 1), std::vector { Pick("B") }).get());
    EXPECT_EQ(held->LocalDateTime(), Local(2026, 5, 10, 20));

    // A match that no longer has the selected predictions leaves the ticket.
    ticket->AddOrUpdateMatch(Leg("m", Local(2026, 5, 10, 20), std::vector { Pick("C") }));
    // The held match has only B left and the incoming one only C, so the intersection is empty and
    // the whole match is removed.
    EXPECT_TRUE(ticket->Matches().empty());

    // A new id is appended as the very object, even without predictions.
    auto fresh = Leg("n", Local(2026, 5, 10, 19), std::vector<TicketPredictionAdminDtoRef> {});
    // The rule about empty predictions applies to a merge only: an unknown id is appended as it
    // is, even with an empty list.
    ticket->AddOrUpdateMatch(fresh);
    ASSERT_EQ(ticket->Matches().size(), 1u);
    EXPECT_EQ(ticket->Matches()[0], fresh);
}

// Loss outranks Undefined, and Undefined outranks Win. A ticket is Lost on a single lost
// prediction, otherwise Undefined while one is still open, otherwise Won.
TEST_F(TicketRecordsTest, OutcomeRule)
{
    // The match id comes from the number of statuses, so legs in one ticket need different lengths
    // to get different ids, such as "m1" and "m2".
    auto leg = [&](std::vector<WinStatus> statuses) {
        std::vector<TicketPredictionAdminDtoRef> picks;
        for (std::size_t i = 0; i < statuses.size(); ++i) picks.push_back(Pick("p" + std::to_string(i), statuses[i]));
        return Leg("m" + std::to_string(statuses.size()), Local(2026, 5, 10, 18), picks);
    };
    using W = WinStatus;
    EXPECT_EQ(Ticket({ leg({ W::Win, W::Undefined }) })->Outcome(), TicketOutcome::Undefined);
    EXPECT_EQ(Ticket({ leg({ W::Win }), leg({ W::Win, W::Loss }) })->Outcome(), TicketOutcome::Lost);
    // The loss sits between two open predictions, so the evaluation must not stop at the first
    // Undefined it meets.
    EXPECT_EQ(Ticket({ leg({ W::Undefined, W::Loss, W::Undefined }) })->Outcome(), TicketOutcome::Lost);
    EXPECT_EQ(Ticket({ leg({ W::Win }), leg({ W::Win, W::Win }) })->Outcome(), TicketOutcome::Won);
    // With no match there is nothing lost and nothing open, which leaves Won. The next case shows
    // the same for a leg with an empty prediction list.
    EXPECT_EQ(Ticket({})->Outcome(), TicketOutcome::Won);
    EXPECT_EQ(Ticket({ leg({}) })->Outcome(), TicketOutcome::Won);
    auto legacy =
        std::make_shared<TicketMatchAdminDto>("old", Local(2026, 5, 10, 18), std::vector<std::string> { "p" });
    // A legacy match has no prediction list at all, as opposed to an empty one. Its result cannot
    // be known, so the ticket stays Undefined.
    EXPECT_EQ(Ticket({ legacy })->Outcome(), TicketOutcome::Undefined);
}

TEST_F(TicketRecordsTest, ReadsStoredTicketAndLegacyMatches)
{
    // This zone changes its offset between the two match times below, so each time must be
    // converted with the offset valid at its own instant.
    SetZone("America/New_York");
    auto& controller = Controller();
    // The sport and the first status are stored in a different letter case than the enum names,
    // and the second status is "Pending". Reading must ignore case and turn "Pending" into
    // Undefined.
    Domain::TicketMatch full("m1", Utc(2026, 3, 8, 6, 30),
        Domain::Competition("39", "L", std::nullopt, "GB", std::nullopt), "tennis",
        Domain::Team("1", "A", 0, std::nullopt), Domain::Team("2", "B", 0, std::nullopt),
        { Domain::TicketPrediction("p1", "Over", "LOSS"), Domain::TicketPrediction("p2", "Under", "Pending") });
    // Only id, time and prediction ids are filled in, which is what makes the record read as
    // legacy.
    Domain::TicketMatch legacy;
    legacy.Id = "m2";
    legacy.UniversalDateTime = Utc(2026, 3, 8, 7, 30);
    legacy.PredictionIds = { "p7", "p8" };
    Domain::Ticket stored("t1", "Combo", "lockedwithad", { full, legacy });
    stored.PeriodStartUtc = Utc(2020, 1, 1);

    // Going through a document and back tests the field mapping together with the conversion to
    // the admin record.
    auto ticket = TicketAdminDto::FromDb(Domain::FromDocument<Domain::Ticket>(Domain::ToDocument(stored)));
    EXPECT_EQ(ticket->Id(), "t1");
    EXPECT_EQ(ticket->LockingType(), LockingType::LockedWithAd);
    ASSERT_EQ(ticket->Matches().size(), 2u);
    const auto& first = *ticket->Matches()[0];
    EXPECT_FALSE(first.IsLegacy());
    EXPECT_EQ(first.SportType(), SportType::Tennis);
    // 06:30 UTC is 01:30 EST; the clocks go forward at 07:00 UTC that day, so 07:30 UTC is 03:30 EDT.
    EXPECT_EQ(first.LocalDateTime(), Local(2026, 3, 8, 1, 30));
    // The stored competition holds no sprite; reading fills it in from the controller's country
    // images.
    EXPECT_EQ(first.Competition()->FlagSprite(), controller.countryImages[0]);
    EXPECT_EQ(first.Predictions()->at(0)->Status(), WinStatus::Loss);
    EXPECT_EQ(first.Predictions()->at(1)->Status(), WinStatus::Undefined);

    const auto& old = *ticket->Matches()[1];
    EXPECT_TRUE(old.IsLegacy());
    EXPECT_EQ(old.LocalDateTime(), Local(2026, 3, 8, 3, 30));
    EXPECT_EQ(old.OldPredictionIds(), (std::vector<std::string> { "p7", "p8" }));
    // The list is absent rather than empty, and the outcome rule depends on that difference.
    EXPECT_FALSE(old.Predictions().has_value());
    EXPECT_EQ(old.Competition(), nullptr);
    // Football is what a match without a stored sport falls back to.
    EXPECT_EQ(old.SportType(), SportType::Football);
    EXPECT_FALSE(old.ToHierarchyMatch()->PredictionIds().has_value());

    // The stored period is not read: it follows from the matches.
    EXPECT_EQ(ticket->LocalPeriodStart(), Local(2026, 3, 8, 1, 30));
    EXPECT_EQ(ticket->LocalPeriodEnd(), Local(2026, 3, 8, 3, 30));

    // The legacy form survives a clone and writes without competition or sides.
    auto copy = old.Clone();
    EXPECT_TRUE(copy->IsLegacy());
    EXPECT_EQ(copy->OldPredictionIds(), old.OldPredictionIds());
    // The written PredictionIds come from the prediction list alone. A legacy match has none, so
    // "p7" and "p8" do not appear in the written record.
    auto written = old.ToDb();
    EXPECT_FALSE(written.Competition.has_value());
    EXPECT_TRUE(written.PredictionIds.empty());
}

TEST_F(TicketRecordsTest, WritesPeriodFromMatchesAndPredictionIdsFromPredictions)
{
    // In this POSIX zone notation the sign is reversed: "-2" means two hours ahead of UTC, so
    // 21:00 local is stored as 19:00 UTC.
    SetZone("<+02>-2");
    auto ticket = Ticket({ Leg("m1", Local(2026, 5, 10, 21), std::vector { Pick("a", WinStatus::Win), Pick("b") }),
                             Leg("m2", Local(2026, 5, 10, 18), std::vector { Pick("c", WinStatus::Loss) }) },
        LockingType::LockedWithVip);
    // The hand-set start must not reach the store: ToDb takes the period from the matches, giving
    // 18:00 local, which is 16:00 UTC.
    ticket->SetLocalPeriodStart(Local(2000, 1, 1));

    auto stored = ticket->ToDb();
    EXPECT_EQ(stored.LockingType, "LockedWithVip");
    EXPECT_EQ(stored.PeriodStartUtc, Utc(2026, 5, 10, 16));
    EXPECT_EQ(stored.PeriodEndUtc, Utc(2026, 5, 10, 19));
    // The flat ids follow the order of the matches in the ticket, not their start times: "m1" at
    // 21:00 stays ahead of "m2" at 18:00.
    EXPECT_EQ(stored.FlatMatchIds, (std::vector<Domain::OptionalText> { "m1", "m2" }));
    EXPECT_EQ(stored.Matches[0].UniversalDateTime, Utc(2026, 5, 10, 19));
    EXPECT_EQ(stored.Matches[0].PredictionIds, (std::vector<Domain::OptionalText> { "a", "b" }));
    EXPECT_EQ(stored.Matches[0].Predictions[0], Domain::TicketPrediction("a", "text a", "Win"));
    EXPECT_EQ(stored.Matches[0].TeamOne->ImageUrl, std::nullopt);

    // Read back through the stored document: same ids, times and statuses.
    auto back = TicketAdminDto::FromDb(Domain::FromDocument<Domain::Ticket>(Domain::ToDocument(stored)));
    EXPECT_EQ(back->Matches()[0]->LocalDateTime(), Local(2026, 5, 10, 21));
    EXPECT_EQ(PredictionIds(*back->Matches()[0]), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(back->Matches()[1]->Predictions()->at(0)->Status(), WinStatus::Loss);
}

TEST_F(TicketRecordsTest, CloneSharesNothingAndRecomputesThePeriod)
{
    auto ticket = Ticket({ Leg("m", Local(2026, 5, 10, 18), std::vector { Pick("a") }) }, LockingType::LockedWithAd);
    // This end does not belong to the matches, so the clone must drop it and return to 18:00.
    ticket->SetLocalPeriodEnd(Local(2030, 1, 1));
    auto copy = ticket->Clone();
    EXPECT_EQ(copy->Id(), "t1");
    EXPECT_EQ(copy->Name(), "Combo");
    EXPECT_EQ(copy->LockingType(), LockingType::LockedWithAd);
    EXPECT_EQ(copy->LocalPeriodEnd(), Local(2026, 5, 10, 18));
    // Pointers are compared at both levels, match and prediction, because copying only the list
    // would still share the objects in it.
    EXPECT_NE(copy->Matches()[0], ticket->Matches()[0]);
    EXPECT_NE(copy->Matches()[0]->Predictions()->at(0), ticket->Matches()[0]->Predictions()->at(0));
    copy->Matches()[0]->Predictions()->at(0)->SetStatus(WinStatus::Win);
    EXPECT_EQ(ticket->Matches()[0]->Predictions()->at(0)->Status(), WinStatus::Undefined);

    // A match built with no competition, teams or prediction list can still be cloned, and the
    // missing list becomes an empty one.
    auto bare = std::make_shared<TicketMatchAdminDto>(
        "m", Local(2026, 5, 10), nullptr, SportType::Box, nullptr, nullptr, std::nullopt);
    ASSERT_TRUE(bare->Clone()->Predictions().has_value());
    EXPECT_TRUE(bare->Clone()->Predictions()->empty());
}

TEST_F(TicketRecordsTest, EqualRecordsHashAlike)
{
    auto one = Ticket({ Leg("m", Local(2026, 5, 10, 18), std::vector { Pick("a") }) });
    // Name, tier and matches all differ from the first ticket, so only the shared id "t1" can make
    // the two equal and hash alike.
    auto other = std::make_shared<TicketAdminDto>("t1", "Another name", LockingType::LockedWithVip, std::nullopt);
    EXPECT_TRUE(*one == *other);
    EXPECT_EQ(std::hash<TicketAdminDto> {}(*one), std::hash<TicketAdminDto> {}(*other));
    EXPECT_FALSE(one->Equals(nullptr));
    // Ids are compared with letter case: "T1" is not "t1".
    EXPECT_FALSE(*one == *std::make_shared<TicketAdminDto>("T1", "Combo", LockingType::Free, std::nullopt));

    auto legA = Leg("m", Local(2026, 5, 10, 18), std::vector { Pick("a") });
    auto legB = Leg("m", Local(2027, 1, 1), std::vector { Pick("b") }, SportType::NFL);
    EXPECT_TRUE(*legA == *legB);
    EXPECT_EQ(std::hash<TicketMatchAdminDto> {}(*legA), std::hash<TicketMatchAdminDto> {}(*legB));

    auto pickA = Pick("p", WinStatus::Win, "one");
    auto pickB = Pick("p", WinStatus::Loss, "two");
    EXPECT_TRUE(*pickA == *pickB);
    EXPECT_EQ(std::hash<TicketPredictionAdminDto> {}(*pickA), std::hash<TicketPredictionAdminDto> {}(*pickB));

    // A ticket whose period changes after it went into a set is still found there.
    std::unordered_set<TicketAdminDto, std::hash<TicketAdminDto>> set;
    // The set stores a copy, so the record changed below acts as the lookup key. It is found
    // because neither the hash nor the equality uses the period.
    set.insert(*one);
    one->SetLocalPeriodStart(Local(1999, 1, 1));
    EXPECT_EQ(set.count(*one), 1u);
}

// Matches are ordered by sport, then by start, and grouped by competition. A group takes its place
// from its earliest match, and matches inside a group run by start.
TEST_F(TicketRecordsTest, DisplayGroupsBySportStartAndCompetition)
{
    auto& controller = Controller();
    auto flag = MakeSprite("gb");
    auto lateLeague = Leg("z", Local(2026, 5, 10, 21), std::vector { Pick("a", WinStatus::Win) }, SportType::Football,
        "1", "Alpha", flag);
    auto earlyOther = Leg("y", Local(2026, 5, 10, 18), std::vector { Pick("b") }, SportType::Football, "2", "Beta");
    auto earlyLeague = Leg("x", Local(2026, 5, 10, 19), std::vector { Pick("c", WinStatus::Loss) }, SportType::Football,
        "1", "Alpha", flag);
    auto tennis =
        Leg("w", Local(2026, 5, 10, 9), std::vector<TicketPredictionAdminDtoRef> {}, SportType::Tennis, "3", "Open");
    // This match has an empty competition name and the legacy one below has no competition.
    // Neither can form a group, so both stay out of the display.
    auto unnamed = Leg("v", Local(2026, 5, 10, 9), std::vector { Pick("d") }, SportType::Football, "4", "");
    auto legacy = std::make_shared<TicketMatchAdminDto>("u", Local(2026, 5, 10, 9), std::vector<std::string> { "p" });
    // The input order follows neither sport nor time, so the expected order can only come from
    // sorting.
    auto ticket = Ticket({ tennis, lateLeague, unnamed, earlyOther, legacy, earlyLeague });

    auto data = ticket->ToTicketDisplayData();
    EXPECT_EQ(data.Id(), "t1");
    EXPECT_EQ(data.Name(), "Combo");
    EXPECT_EQ(data.LocalPeriodStart(), Local(2026, 5, 10, 9));
    // Six matches give three groups: Beta with "y", Alpha with "x" and "z", Open with "w". The
    // matches "v" and "u" are left out.
    ASSERT_EQ(data.Competitions().size(), 3u);
    // Football first; Beta's 18:00 match comes before Alpha's earliest (19:00), so Beta's group is first.
    EXPECT_EQ(data.Competitions()[0].CompetitionName(), "Beta");
    EXPECT_EQ(data.Competitions()[1].CompetitionName(), "Alpha");
    EXPECT_EQ(data.Competitions()[1].FlagSprite(), flag);
    const auto& alpha = data.Competitions()[1].Matches();
    ASSERT_EQ(alpha.size(), 2u);
    EXPECT_EQ(alpha[0].LocalDateTime(), Local(2026, 5, 10, 19));
    EXPECT_EQ(alpha[0].TeamNameOne(), "Home 19");
    EXPECT_EQ(alpha[0].TeamNameTwo(), "Away");
    EXPECT_EQ(alpha[0].MatchSprite(), controller.SpriteBySportType(SportType::Football));
    ASSERT_EQ(alpha[0].Predictions().size(), 1u);
    EXPECT_EQ(alpha[0].Predictions()[0].PredictionText(), "text c");
    EXPECT_EQ(alpha[0].Predictions()[0].WinStatus(), WinStatus::Loss);
    EXPECT_EQ(alpha[1].LocalDateTime(), Local(2026, 5, 10, 21));
    // Open starts at 09:00, before all the displayed football matches, yet comes last because
    // sport outranks start time.
    EXPECT_EQ(data.Competitions()[2].CompetitionName(), "Open");
    // A match without predictions is still displayed, with an empty list.
    EXPECT_TRUE(data.Competitions()[2].Matches()[0].Predictions().empty());
    EXPECT_EQ(data.Competitions()[2].Matches()[0].MatchSprite()->name(), "Tennis");
}

TEST_F(TicketRecordsTest, NotificationConversions)
{
    SetZone("Europe/London");
    Domain::Notification stored("n1", Utc(2026, 10, 25, 0, 30), "Title", "Body",
        Common::Dtos::NotificationAudience::Vip, std::vector<Domain::OptionalText> { "https://b", "https://a" },
        std::nullopt);
    auto document = Domain::ToDocument(stored);
    // The audience is replaced by a lower-case name, so reading has to ignore letter case.
    document["Audience"] = Platform::Firebase::Firestore::FieldValue::String("vip");

    auto notification = NotificationAdminDto::FromDb(Domain::FromDocument<Domain::Notification>(document));
    EXPECT_EQ(notification->Id(), "n1");
    EXPECT_EQ(notification->Audience(), NotificationAudience::Vip);
    // 00:30 UTC on the night summer time ends is still 01:30 BST.
    EXPECT_EQ(notification->LocalDateTime(), Local(2026, 10, 25, 1, 30));
    // The addresses keep their stored order; sorting would put the second one first.
    EXPECT_EQ(notification->UrlPayloads(), (std::vector<std::string> { "https://b", "https://a" }));
    EXPECT_TRUE(notification->Metadata().empty());

    // An audience name that matches no known value falls back to General instead of failing.
    stored.Audience = "Everyone";
    EXPECT_EQ(NotificationAdminDto::FromDb(stored)->Audience(), NotificationAudience::General);

    notification->Metadata()["MatchesCount"] = "5";
    auto copy = notification->Clone();
    // The copy must own its metadata and address list: after these changes the source still has
    // "5" and two addresses.
    copy->Metadata()["MatchesCount"] = "6";
    copy->SetUrlPayloads({});
    EXPECT_EQ(notification->Metadata().at("MatchesCount"), "5");
    EXPECT_EQ(notification->UrlPayloads().size(), 2u);
    EXPECT_EQ(copy->Title(), "Title");

    auto written = notification->ToDb();
    // Local 01:30 occurs twice this night, at 00:30 UTC in summer time and at 01:30 UTC after the
    // change. Writing must choose the first to return to the stored instant.
    EXPECT_EQ(written.UniversalDateTime, Utc(2026, 10, 25, 0, 30));
    EXPECT_EQ(written.Audience, "Vip");
    ASSERT_EQ(written.Payloads.size(), 2u);
    EXPECT_EQ(written.Payloads[0].Payload, "https://b");
    EXPECT_EQ(written.Metadata, (Domain::Notification::MetadataMap { { "MatchesCount", "5" } }));

    // Absent addresses and metadata are accepted; the addresses then read as an empty list and
    // write no payloads.
    auto empty = std::make_shared<NotificationAdminDto>(
        "n2", NotificationAudience::General, "T", Local(2026, 1, 1), "M", std::nullopt, std::nullopt);
    EXPECT_TRUE(empty->UrlPayloads().empty());
    EXPECT_TRUE(empty->ToDb().Payloads.empty());
}
