// The admin match records: creation rules for the prediction list, deep copies, equality, the conversions to
// and from the stored records (also through a stored document), and the grouping by competition.

#include "../AdminTest.h"

#include "admin/controller/dtos/CompetitionAdminDto.h"
#include "admin/controller/dtos/HierarchyMatchAdminDto.h"
#include "admin/controller/dtos/MatchAdminDto.h"
#include "admin/controller/dtos/PredictionAdminDto.h"
#include "admin/controller/dtos/TeamAdminDto.h"
#include "admin/controller/dtos/TicketMatchAdminDto.h"
#include "admin/controller/dtos/TicketPredictionAdminDto.h"
#include "common/database/domain/StoredDocument.h"

#include <memory>
#include <vector>

using namespace AdminApp::Controller::Dtos;
namespace Domain = Common::Database::Domain;
using Platform::Firebase::Firestore::FieldValue;

namespace {

// The country, code and region are fixed, and the write test further down compares against exactly
// these values. Without a flag argument the competition has no sprite.
CompetitionAdminDtoRef League(std::string id, std::string name, AdminTest::SpriteRef flag = nullptr)
{
    return std::make_shared<CompetitionAdminDto>(
        std::move(id), std::move(name), "England", "GB", "Europe", std::move(flag));
}

// The text is built from the id, so Pick("a") reads "text a". The id is used twice in the call and
// is therefore copied, not moved.
PredictionAdminDtoRef Pick(
    std::string id, WinStatus status = WinStatus::Undefined, LockingType tier = LockingType::Free)
{
    return std::make_shared<PredictionAdminDto>(id, "text " + id, status, tier);
}

// The default competition is built anew on each call, so two fixtures hold equal but distinct
// competition objects. The scores are always 2 for Home and 1 for Away, which the clone and read
// checks can tell apart.
MatchAdminDtoRef Fixture(std::string id, std::string matchId, AdminTest::DateTime start,
    PredictionList predictions = {}, SportType sport = SportType::Football,
    CompetitionAdminDtoRef competition = League("39", "Premier League"))
{
    return std::make_shared<MatchAdminDto>(std::move(id), std::move(matchId), start, std::move(competition), sport,
        std::make_shared<TeamAdminDto>("1", "Home", 2), std::make_shared<TeamAdminDto>("2", "Away", 1),
        std::move(predictions));
}

} // namespace

class MatchRecordsTest : public AdminTest { };

// A match has three states here: no list, an empty list and a filled one. Construction turns an
// empty list into no list, so code that reads Predictions() has to test has_value() first.
TEST_F(MatchRecordsTest, PredictionsAreAbsentUnlessGivenSome)
{
    auto none = Fixture("m", "f", Local(2026, 5, 10, 20));
    auto empty = Fixture("m", "f", Local(2026, 5, 10, 20), std::vector<PredictionAdminDtoRef> {});
    EXPECT_FALSE(none->Predictions().has_value());
    EXPECT_FALSE(empty->Predictions().has_value());

    // Clearing is how a match comes to hold a present but empty list. That state does not survive
    // Clone(), which yields no list again.
    empty->ClearPredictions();
    ASSERT_TRUE(empty->Predictions().has_value());
    EXPECT_TRUE(empty->Predictions()->empty());
    EXPECT_FALSE(empty->Clone()->Predictions().has_value()) << "an empty list clones to an absent one";

    // The record keeps a list of its own holding the same prediction objects.
    std::vector<PredictionAdminDtoRef> given { Pick("a") };
    auto match = Fixture("m", "f", Local(2026, 5, 10, 20), given);
    // The caller's vector grows after construction while the match still counts one entry, so the
    // list was copied. The front pointers stay equal, so the predictions themselves are shared.
    given.push_back(Pick("b"));
    ASSERT_EQ(match->Predictions()->size(), 1u);
    EXPECT_EQ(match->Predictions()->front(), given.front());

    // No list on the match becomes no id list on the hierarchy record, rather than an empty one.
    EXPECT_FALSE(none->ToHierarchyMatch()->PredictionIds().has_value());
    EXPECT_EQ(match->ToHierarchyMatch()->PredictionIds(), (std::vector<std::string> { "a" }));
}

TEST_F(MatchRecordsTest, CloneIsDeepButSharesSprites)
{
    auto flag = MakeSprite("gb");
    auto match = Fixture("m", "f", Local(2026, 5, 10, 20), std::vector { Pick("a", WinStatus::Win), Pick("b") },
        SportType::Tennis, League("39", "Premier League", flag));
    // The icon is set after construction, since the helper passes none. The clone has to carry it
    // over as well as the constructor's values.
    match->TeamOne()->UpdateTeamIcon(MakeSprite("logo"));

    auto copy = match->Clone();
    // These are shared pointers, so EXPECT_NE and EXPECT_EQ compare addresses: unequal means a new
    // object was made, equal means the same one is shared. Competition, teams and predictions must
    // differ; flag and icon must match.
    EXPECT_NE(copy, match);
    EXPECT_EQ(copy->Id(), "m");
    EXPECT_EQ(copy->MatchId(), "f");
    EXPECT_EQ(copy->LocalDateTime(), match->LocalDateTime());
    EXPECT_EQ(copy->SportType(), SportType::Tennis);
    EXPECT_NE(copy->Competition(), match->Competition());
    EXPECT_EQ(copy->Competition()->FlagSprite(), flag);
    EXPECT_EQ(copy->Competition()->Region(), "Europe");
    EXPECT_NE(copy->TeamOne(), match->TeamOne());
    EXPECT_EQ(copy->TeamOne()->TeamIcon(), match->TeamOne()->TeamIcon());
    EXPECT_EQ(copy->TeamTwo()->Score(), 1);
    ASSERT_EQ(copy->Predictions()->size(), 2u);
    EXPECT_NE(copy->Predictions()->at(0), match->Predictions()->at(0));
    EXPECT_EQ(copy->Predictions()->at(0)->Status(), WinStatus::Win);
    EXPECT_EQ(copy->Predictions()->at(1)->Id(), "b");

    // Clearing the copy leaves both predictions on the source, so the two lists are separate.
    copy->ClearPredictions();
    EXPECT_EQ(match->Predictions()->size(), 2u);
}

// Two matches are equal when their ids agree, whatever else differs. Failing that, fixture id,
// sport and start must agree together; changing one of the three is enough to make them unequal.
TEST_F(MatchRecordsTest, EqualityByIdOrByFixtureSportAndStart)
{
    // The time zone is UTC from SetUp, which makes 20:00 local and 20:00 UTC the same instant. The
    // case written in UTC depends on that and would fail in another zone.
    auto base = Fixture("m", "f", Local(2026, 5, 10, 20));
    struct Case {
        const char* what;
        MatchAdminDtoRef other;
        bool equal;
    } cases[] = {
        { "same id, all else differs", Fixture("m", "g", Local(2026, 5, 11, 9), {}, SportType::NFL), true },
        { "other id, same fixture, sport, start", Fixture("n", "f", Local(2026, 5, 10, 20)), true },
        { "same instant written as UTC", Fixture("n", "f", Utc(2026, 5, 10, 20)), true },
        { "only the sport differs", Fixture("n", "f", Local(2026, 5, 10, 20), {}, SportType::Tennis), false },
        { "only the start differs", Fixture("n", "f", Local(2026, 5, 10, 20, 1)), false },
        { "only the fixture differs", Fixture("n", "F", Local(2026, 5, 10, 20)), false },
        { "id differs in case only", Fixture("M", "x", Local(2026, 5, 10, 20)), false },
    };
    // The pointer form and the operator must give the same answer for every row.
    for (const auto& test : cases) {
        EXPECT_EQ(base->Equals(test.other), test.equal) << test.what;
        EXPECT_EQ(*base == *test.other, test.equal) << test.what;
    }
    // An empty pointer is simply unequal; it must not be dereferenced.
    EXPECT_FALSE(base->Equals(std::shared_ptr<const MatchAdminDto> {}));
}

TEST_F(MatchRecordsTest, ReadsStoredMatchInLocalTimeWithLenientNames)
{
    // The zone has to be set before the read, because the stored UTC time is turned into local
    // time during the conversion.
    SetZone("Europe/Bucharest");
    // Must come before FromDb: this call fills the picture lists in which the flag is looked up.
    // With empty lists the flag check below would fail.
    auto& controller = Controller();
    // The stored names are deliberately uneven. "tableTENNIS", "lockedwithvip" and "WIN" differ
    // from the enum names in case alone, while "Gold" and "Maybe" match no name at all.
    Domain::Match stored("m1", "fixture-9", Utc(2026, 3, 29, 0, 30),
        Domain::Competition("39", "L", "England", "gb", "Europe"), "tableTENNIS",
        Domain::Team("1", "Home", 3, "https://x/logo.png"), Domain::Team("2", "Away", 0, std::nullopt), false,
        std::vector { Domain::Prediction("p1", "Over", "lockedwithvip", "WIN"),
            Domain::Prediction("p2", "Under", "Gold", "Maybe") });

    // Through the stored document, so the read is what the database hands back.
    auto match = MatchAdminDto::FromDb(Domain::FromDocument<Domain::Match>(Domain::ToDocument(stored)));
    EXPECT_EQ(match->Id(), "m1");
    EXPECT_EQ(match->MatchId(), "fixture-9");
    // 00:30 UTC on the night the clocks go forward (03:00 to 04:00 at 01:00 UTC) is 02:30 winter time.
    EXPECT_EQ(match->LocalDateTime(), Local(2026, 3, 29, 2, 30));
    EXPECT_EQ(match->LocalDateTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(match->SportType(), SportType::TableTennis);
    EXPECT_EQ(match->Competition()->FlagSprite(), controller.countryImages[0]);
    EXPECT_EQ(match->TeamOne()->Score(), 3);
    // The stored image address does not become a sprite, so the icon is null after a read.
    EXPECT_EQ(match->TeamOne()->TeamIcon(), nullptr);
    ASSERT_EQ(match->Predictions()->size(), 2u);
    EXPECT_EQ(match->Predictions()->at(0)->LockingType(), LockingType::LockedWithVip);
    EXPECT_EQ(match->Predictions()->at(0)->Status(), WinStatus::Win);
    // An unknown tier falls back to Free and an unknown status to Undefined. The prediction stays
    // in the list rather than being dropped or failing the read.
    EXPECT_EQ(match->Predictions()->at(1)->LockingType(), LockingType::Free);
    EXPECT_EQ(match->Predictions()->at(1)->Status(), WinStatus::Undefined);

    // An unknown sport reads as Football, so a misspelt sport cannot be told from a real football
    // match after the read. The emptied list comes back as no list.
    stored.SportType = "Curling";
    stored.Predictions.clear();
    auto unknown = MatchAdminDto::FromDb(stored);
    EXPECT_EQ(unknown->SportType(), SportType::Football);
    EXPECT_FALSE(unknown->Predictions().has_value());

    // A document written without its prediction list reads the same.
    auto document = Domain::ToDocument(stored);
    // Removes the key itself, which is a different input from a key that holds an empty list.
    document.erase("Predictions");
    EXPECT_FALSE(MatchAdminDto::FromDb(Domain::FromDocument<Domain::Match>(document))->Predictions().has_value());
}

TEST_F(MatchRecordsTest, FlagFallsBackToTheRegionPicture)
{
    auto& controller = Controller();
    // Null arguments become absent optionals, so one helper can try absent and empty values alike.
    auto flagOf = [](const char* code, const char* region) {
        Domain::Competition stored("1", "C", std::nullopt, code ? std::optional<std::string>(code) : std::nullopt,
            region ? std::optional<std::string>(region) : std::nullopt);
        return CompetitionAdminDto::FromDb(stored)->FlagSprite();
    };
    // The country code wins over the region: "RO" finds the "ro" flag although North America has a
    // picture as well.
    EXPECT_EQ(flagOf("RO", "North America"), controller.countryImages[1]);
    // No flag is called "zz", so the region decides, and "North America" finds the picture named
    // "NorthAmerica".
    EXPECT_EQ(flagOf("zz", "North America"), controller.regionImages[0]);
    EXPECT_EQ(flagOf(nullptr, "Europe"), controller.regionImages[1]);
    // With neither a usable code nor a region the flag is null, both for empty and for absent
    // values.
    EXPECT_EQ(flagOf("", ""), nullptr);
    EXPECT_EQ(flagOf(nullptr, nullptr), nullptr);
}

TEST_F(MatchRecordsTest, WritesUtcNamesVipFlagAndNoImageAddress)
{
    // In this POSIX zone form the sign is reversed: -2 means two hours ahead of UTC. 20:00 local
    // is therefore 18:00 UTC in the stored record.
    SetZone("<+02>-2");
    auto match = Fixture("m", "f", Local(2026, 5, 10, 20),
        std::vector { Pick("a", WinStatus::Win), Pick("b", WinStatus::Loss, LockingType::LockedWithVip) },
        SportType::NFL);
    auto stored = match->ToDb();
    EXPECT_EQ(stored.UniversalDateTime, Utc(2026, 5, 10, 18));
    EXPECT_EQ(stored.SportType, "NFL");
    // One VIP prediction among the two is enough to set the flag.
    EXPECT_TRUE(stored.HasVipPredictions);
    EXPECT_EQ(stored.TeamOne->ImageUrl, std::nullopt);
    EXPECT_EQ(stored.TeamOne->Name, "Home");
    EXPECT_EQ(stored.Competition, Domain::Competition("39", "Premier League", "England", "GB", "Europe"));
    ASSERT_EQ(stored.Predictions.size(), 2u);
    // Tier and status are written as the names of their enum values, which the read then matches
    // without regard to case.
    EXPECT_EQ(stored.Predictions[1], Domain::Prediction("b", "text b", "LockedWithVip", "Loss"));

    // Read back: 20:00 again.
    EXPECT_EQ(MatchAdminDto::FromDb(stored)->LocalDateTime(), Local(2026, 5, 10, 20));

    auto bare = Fixture("n", "g", Local(2026, 5, 10, 20), std::vector { Pick("a") })->ToDb();
    EXPECT_FALSE(bare.HasVipPredictions);
    // A match with no list is stored with an empty one and without the VIP flag.
    auto none = Fixture("n", "g", Local(2026, 5, 10, 20))->ToDb();
    EXPECT_FALSE(none.HasVipPredictions);
    EXPECT_TRUE(none.Predictions.empty());

    // The stored image address never survives a read and a write.
    Domain::Team withImage("7", "Team", 1, "https://x/logo.png");
    EXPECT_EQ(TeamAdminDto::FromDb(withImage)->ToDb().ImageUrl, std::nullopt);
}

TEST_F(MatchRecordsTest, ConvertsToTicketMatchWithoutSharing)
{
    auto match =
        Fixture("m", "f", Local(2026, 5, 10, 20), std::vector { Pick("a", WinStatus::Win, LockingType::LockedWithAd) });
    auto ticketMatch = match->ToTicketMatch();
    EXPECT_EQ(ticketMatch->Id(), "m");
    EXPECT_FALSE(ticketMatch->IsLegacy());
    // The ticket match gets a competition object of its own, so a later change to one record does
    // not reach the other.
    EXPECT_NE(ticketMatch->Competition(), match->Competition());
    EXPECT_EQ(ticketMatch->TeamTwo()->Name(), "Away");
    ASSERT_EQ(ticketMatch->Predictions()->size(), 1u);
    EXPECT_EQ(ticketMatch->Predictions()->front()->Text(), "text a");
    EXPECT_EQ(ticketMatch->Predictions()->front()->Status(), WinStatus::Win);

    // Here the rule differs from Clone(): a match with no list gives a ticket match whose list is
    // present and empty.
    auto empty = Fixture("m", "f", Local(2026, 5, 10, 20))->ToTicketMatch();
    ASSERT_TRUE(empty->Predictions().has_value());
    EXPECT_TRUE(empty->Predictions()->empty());
}

TEST_F(MatchRecordsTest, GroupsBySportThenCompetitionNameAndId)
{
    // The case of the names matters. In byte order 'B' (66) comes before 'a' (97) and "Beta" would
    // lead; the expected order puts "alpha" first.
    auto alpha = League("1", "alpha");
    auto beta = League("2", "Beta");
    auto alphaTwin = League("3", "alpha");
    auto early = Fixture("a1", "200", Local(2026, 5, 10, 18), {}, SportType::Football, alpha);
    auto late = Fixture("a2", "100", Local(2026, 5, 10, 21), {}, SportType::Football, alpha);
    // Starts at 18:00 like the early match, so the fixture id has to break the tie: "050" comes
    // before "200".
    auto sameTime = Fixture("a3", "050", Local(2026, 5, 10, 18), {}, SportType::Football, alpha);
    auto b = Fixture("b1", "1", Local(2026, 5, 10, 9), {}, SportType::Football, beta);
    auto twin = Fixture("t1", "1", Local(2026, 5, 10, 9), {}, SportType::Football, alphaTwin);
    // "Aardvark" would come first by name, so its place at the end proves that the sport is
    // compared before the name.
    auto basket = Fixture("k1", "1", Local(2026, 5, 10, 9), {}, SportType::Basketball, League("9", "Aardvark"));
    // A competition with an empty name forms no group, and its matches are left out of the result.
    auto unnamed = Fixture("u1", "1", Local(2026, 5, 10, 9), {}, SportType::Football, League("8", ""));

    // The input is out of order on purpose, so the expected order cannot come from the input by
    // accident.
    std::vector<MatchAdminDtoRef> matches { basket, b, early, unnamed, twin, late, sameTime };
    auto groups = MatchAdminDto::GroupByCompetition(matches);

    // Seven matches go in and six come out, in groups of three, one, one and one; the unnamed
    // competition's match is the one left out.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], (std::vector { late, sameTime, early })) << "latest first, then fixture id ascending";
    // Both competitions are called "alpha", so the id decides: "1" comes before "3".
    EXPECT_EQ(groups[1], (std::vector { twin })) << "a same-named competition with another id is its own group";
    EXPECT_EQ(groups[2], (std::vector { b })) << "names in the culture's order, not byte order";
    EXPECT_EQ(groups[3], (std::vector { basket })) << "basketball after every football competition";

    EXPECT_TRUE(MatchAdminDto::GroupByCompetition({}).empty());
    // When the unnamed match is the whole input, the result is empty, with no group for the blank
    // name.
    EXPECT_TRUE(MatchAdminDto::GroupByCompetition(std::vector { unnamed }).empty());
}
