// The stored document format: every record through a document and back, the exact stored fields and types,
// missing, extra, null and wrong-typed fields, enumeration text and the time rules under zones with
// daylight saving.

#include "DatabaseTest.h"

#include "common/database/domain/StatsDocumentId.h"
#include "common/database/domain/StoredDocument.h"
#include "platform/firebase/firestore/internal/DocumentData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Common::Database::Domain;
using Common::Dtos::LockingType;
using Common::Dtos::NotificationAudience;
using Common::Dtos::SportType;
using Common::Dtos::WinStatus;
using Platform::Firebase::Firestore::FieldValue;
using Platform::Firebase::Firestore::Timestamp;
using Type = FieldValue::Type;

namespace {

using DateTimeKind = BrimwoodFramework::Utility::TimeUtils::DateTimeKind;

// A UTC time with a fraction of a second, so the round trips show that microseconds survive.
DateTime At(int y, int mo, int d, int h, int mi, int microsecond = 0)
{
    // The seconds are always 0 and the last argument is microseconds, so At(2026, 3, 5, 9, 0, 5)
    // is 5 microseconds past nine. The result is dereferenced unchecked, so the date must be a
    // real one.
    return *DateTime::TryCreate(y, mo, d, h, mi, 0, microsecond, DateTimeKind::Utc);
}

// The country code is absent on purpose, so every sample that holds a competition also covers a
// null text inside a nested map.
Competition SampleCompetition() { return { "39", "Premier League", "England", std::nullopt, "Europe" }; }

// One team has no image and the other no id, and the second prediction has no text, so absent
// values occur at several depths.
TicketMatch SampleTicketMatch(std::string id, DateTime start)
{
    return TicketMatch(id, start, SampleCompetition(), "Tennis", Team("t1", "Home", 2, std::nullopt),
        Team(std::nullopt, "Away", 0, "https://x/logo.png"),
        { TicketPrediction("p1", "Over 2.5", "Win"), TicketPrediction("p2", std::nullopt, "Undefined") });
}

// Declared without a body, so a record type listed for the typed tests but given no sample fails
// to build instead of being tested with an empty one. A specialization has to stand before its
// first use, which is why LockingTypeStats comes before the samples that nest it.
template <class R>
R Sample();

template <>
Competition Sample()
{
    return SampleCompetition();
}
template <>
Team Sample()
{
    return Team("7", "Arsenal", 3, std::nullopt);
}
template <>
Prediction Sample()
{
    return Prediction("p", "Both teams score", "LockedWithAd", "Loss");
}
template <>
Match Sample()
{
    // 01:30 UTC on 29 March 2026 is half an hour after Berlin's change to summer time. The absent
    // second team and the default prediction in the list cover a null map and an element without
    // values.
    return Match("m1", "fixture-9", At(2026, 3, 29, 1, 30, 123456), SampleCompetition(), "NFL", Team("a", "A", 1, {}),
        std::nullopt, true, std::vector { Prediction("p", "x", "LockedWithVip", "Win"), Prediction() });
}
template <>
TicketPrediction Sample()
{
    return TicketPrediction("p1", "Over 2.5", "Win");
}
template <>
TicketMatch Sample()
{
    // 01:59 UTC on 25 October 2026 is 02:59 in Berlin, a local time that occurs twice that night.
    // A round trip through local time could come back an hour off. 999999 is the largest fraction
    // that microseconds allow.
    return SampleTicketMatch("m1", At(2026, 10, 25, 1, 59, 999999));
}
template <>
Ticket Sample()
{
    // The two matches lie on either side of the change to summer time, so the period derived from
    // them spans it.
    return Ticket("t", "Weekend", "Free",
        { SampleTicketMatch("m1", At(2026, 3, 28, 18, 0)), SampleTicketMatch("m2", At(2026, 3, 29, 3, 0)) });
}
template <>
NotificationPayload Sample()
{
    return NotificationPayload { "https://zentor.example/events/m1" };
}
template <>
Notification Sample()
{
    // Holds an absent payload, an absent message and a metadata key without a value, which must
    // come back as a present key with null and not vanish.
    return Notification("n", At(2026, 3, 5, 9, 0, 5), "Title", std::nullopt, NotificationAudience::Vip,
        std::vector<OptionalText> { "https://a", std::nullopt },
        Notification::MetadataMap { { "MatchesCount", "12" }, { "SportType", "Hockey" }, { "Gone", std::nullopt } });
}
template <>
LockingTypeStats Sample()
{
    return LockingTypeStats("LockedWithVip", 4, 2, 1);
}
template <>
SportTypeStats Sample()
{
    // A list of records inside a record; the daily statistics nest this one again, which gives
    // maps and arrays two levels deep.
    return SportTypeStats("Box", 3, 9, { LockingTypeStats("Free", 1, 1, 1), Sample<LockingTypeStats>() });
}
template <>
DailyStats Sample()
{
    // The default element has no list of its own, so an absent list is also covered inside a
    // filled one.
    return DailyStats(At(2026, 3, 5, 23, 59), 12, 40, { Sample<SportTypeStats>(), SportTypeStats() });
}
template <>
DailyTicketStats Sample()
{
    return DailyTicketStats(At(2026, 3, 5, 8, 0), 3, { Sample<LockingTypeStats>() });
}

std::set<std::string> Keys(const MapFieldValue& document)
{
    // A set compares by content, so the checks below do not depend on the order in which the
    // document yields its fields.
    std::set<std::string> keys;
    for (const auto& [key, value] : document) keys.insert(key);
    return keys;
}

// Gives each record type the DatabaseTest fixture, including its control over the clock and the
// time zone.
template <class R>
class StoredRecordTest : public DatabaseTest {
};

using Records = ::testing::Types<Competition, Team, Prediction, Match, TicketPrediction, TicketMatch, Ticket,
    NotificationPayload, Notification, LockingTypeStats, SportTypeStats, DailyStats, DailyTicketStats>;
// The typed tests below run once per listed type. A new record needs an entry in the list and a
// Sample specialization.
TYPED_TEST_SUITE(StoredRecordTest, Records);

} // namespace

// Every record, filled and default, comes back equal, from its fields and from a view of them; extra fields
// (sorting before, between and after the record's own) change nothing; an empty document gives the
// parameterless record.
TYPED_TEST(StoredRecordTest, RoundTripsThroughItsDocument)
{
    using Platform::Firebase::Firestore::Internal::DocumentData;
    // The filled record shows that values survive, and the default one that absent values do not
    // turn into something else.
    for (const auto& record : { Sample<TypeParam>(), TypeParam() }) {
        auto document = ToDocument(record);
        EXPECT_EQ(FromDocument<TypeParam>(document), record);
        // The same fields are read a second way, through a view, and both readers have to agree.
        // The data behind the view is a temporary that lasts until the end of this statement, so
        // the view must not be kept.
        EXPECT_EQ(FromDocumentView<TypeParam>(DocumentData::FromFields(document)->Root()), record);
        // Because "id" is among the extras, this also shows that field names are matched by exact
        // case. None of the five is a field of any record, so emplace adds them all and replaces
        // nothing.
        for (const char* extra : { "AAA", "Id0", "SomethingNew", "id", "zzz" })
            document.emplace(extra, FieldValue::String("ignored"));
        EXPECT_EQ(FromDocument<TypeParam>(document), record);
        EXPECT_EQ(FromDocumentView<TypeParam>(DocumentData::FromFields(document)->Root()), record);
    }
    // Compared with the parameterless record, so a reader that demanded some field, or left one
    // unset, would fail here.
    EXPECT_EQ(FromDocument<TypeParam>({}), TypeParam());
    EXPECT_EQ(FromDocumentView<TypeParam>(DocumentData::FromFields({})->Root()), TypeParam());
}

// The time zone of the device changes no stored UTC field, and the round trip holds in it.
TYPED_TEST(StoredRecordTest, RoundTripsUnderADaylightSavingZone)
{
    // The record and its first document are made before the zone changes, so the second document
    // differs from the first by the device zone alone.
    auto record = Sample<TypeParam>();
    auto inUtc = ToDocument(record);
    // The `this->` is required: the base class depends on the template parameter, so the plain
    // name would not be looked up in it.
    this->SetZone("Europe/Berlin");
    auto inBerlin = ToDocument(record);
    // The two daily statistics are left out because they store a local midnight, which is a
    // different instant in another zone. Their round trip below must still hold.
    if constexpr (!std::same_as<TypeParam, DailyStats> && !std::same_as<TypeParam, DailyTicketStats>)
        EXPECT_EQ(inBerlin, inUtc);
    EXPECT_EQ(FromDocument<TypeParam>(inBerlin), record);
}

// Each record is stored under exactly its property names.
TEST_F(DatabaseTest, EveryRecordStoresExactlyItsFields)
{
    using Names = std::set<std::string>;
    // Default records are enough, since an absent value is stored as a null field and not left
    // out. Comparing whole sets catches a missing field as well as an additional one, so a renamed
    // property fails here before it can orphan stored data.
    EXPECT_EQ(Keys(ToDocument(Competition())), (Names { "Id", "Name", "Country", "CountryCode", "Region" }));
    EXPECT_EQ(Keys(ToDocument(Team())), (Names { "Id", "Name", "Score", "ImageUrl" }));
    EXPECT_EQ(Keys(ToDocument(Prediction())), (Names { "Id", "Text", "LockingType", "Status" }));
    EXPECT_EQ(Keys(ToDocument(Match())),
        (Names { "Id", "MatchId", "UniversalDateTime", "Competition", "SportType", "TeamOne", "TeamTwo",
            "HasVipPredictions", "Predictions" }));
    EXPECT_EQ(Keys(ToDocument(TicketPrediction())), (Names { "Id", "Text", "Status" }));
    // PredictionIds repeats the ids of the nested predictions, and the ticket's FlatMatchIds those
    // of its matches. Both are stored as fields of their own beside the full lists.
    EXPECT_EQ(Keys(ToDocument(TicketMatch())),
        (Names { "Id", "Competition", "UniversalDateTime", "SportType", "TeamOne", "TeamTwo", "Predictions",
            "PredictionIds" }));
    EXPECT_EQ(Keys(ToDocument(Ticket())),
        (Names { "Id", "Name", "PeriodStartUtc", "PeriodEndUtc", "LockingType", "Matches", "FlatMatchIds" }));
    EXPECT_EQ(Keys(ToDocument(NotificationPayload())), (Names { "Payload" }));
    EXPECT_EQ(Keys(ToDocument(Notification())),
        (Names { "Id", "UniversalDateTime", "Title", "Message", "Audience", "Payloads", "Metadata" }));
    EXPECT_EQ(Keys(ToDocument(LockingTypeStats())), (Names { "LockingType", "Wins", "Losses", "Undefined" }));
    EXPECT_EQ(Keys(ToDocument(SportTypeStats())),
        (Names { "SportType", "TotalEvents", "TotalInsights", "StatsByLockingType" }));
    EXPECT_EQ(
        Keys(ToDocument(DailyStats())), (Names { "Id", "LocalDateTime", "TotalEvents", "TotalInsights", "Stats" }));
    EXPECT_EQ(
        Keys(ToDocument(DailyTicketStats())), (Names { "Id", "LocalDateTime", "TotalTickets", "StatsByLockingType" }));
}

// The stored types: texts, null for absent values, integers, booleans, timestamps, maps and arrays; the
// enumeration fields hold the exact names.
TEST_F(DatabaseTest, MatchDocumentHoldsTheStoredTypes)
{
    auto document = ToDocument(Sample<Match>());
    struct Case {
        const char* field;
        Type type;
    };
    // A field that is missing altogether makes `at` throw, so it cannot pass as null. TeamTwo is
    // absent in the sample and must still be present here, with the null type.
    for (auto [field, type] : std::vector<Case> { { "Id", Type::String }, { "UniversalDateTime", Type::Timestamp },
             { "Competition", Type::Map }, { "SportType", Type::String }, { "TeamOne", Type::Map },
             { "TeamTwo", Type::Null }, { "HasVipPredictions", Type::Boolean }, { "Predictions", Type::Array } })
        EXPECT_EQ(document.at(field).GetType(), type) << field;

    EXPECT_EQ(document.at("SportType"), FieldValue::String("NFL"));
    // 1774747800 is 29 March 2026, 01:30:00 UTC in seconds since 1970, and the 123456 microseconds
    // become 123456000 nanoseconds.
    EXPECT_EQ(document.at("UniversalDateTime"), FieldValue::Timestamp(Timestamp(1774747800, 123456000)));
    const auto& competition = document.at("Competition").MapValue();
    EXPECT_EQ(competition.at("CountryCode"), FieldValue::Null());
    EXPECT_EQ(document.at("TeamOne").MapValue().at("Score"), FieldValue::Integer(1));
    const auto& predictions = document.at("Predictions").ArrayValue();
    // Stops the test here if the count is wrong, because the next lines index both elements.
    ASSERT_EQ(predictions.size(), 2u);
    EXPECT_EQ(predictions[0].MapValue().at("LockingType"), FieldValue::String("LockedWithVip"));
    // The default prediction is stored as a full map with null fields and keeps its place in the
    // array.
    EXPECT_EQ(predictions[1].MapValue().at("Id"), FieldValue::Null());

    // Lists that are never absent are empty arrays; the others start absent and are stored as null.
    EXPECT_EQ(ToDocument(Match()).at("Predictions"), FieldValue::Array({}));
    EXPECT_EQ(ToDocument(Ticket()).at("FlatMatchIds"), FieldValue::Array({}));
    EXPECT_EQ(ToDocument(Notification()).at("Payloads"), FieldValue::Array({}));
    // Metadata can be absent, so null and an empty map are different states, whereas Payloads
    // above has no absent state.
    EXPECT_EQ(ToDocument(Notification()).at("Metadata"), FieldValue::Null());
    EXPECT_EQ(ToDocument(DailyStats()).at("Stats"), FieldValue::Null());
    EXPECT_EQ(ToDocument(SportTypeStats()).at("StatsByLockingType"), FieldValue::Null());
    // A match time that was never set is stored as the smallest second a timestamp accepts, not as
    // null.
    EXPECT_EQ(ToDocument(Match()).at("UniversalDateTime"), FieldValue::Timestamp(Timestamp(Timestamp::kMinSeconds, 0)));
}

// Missing, null and wrong-typed fields keep the parameterless values; wrong-typed list elements keep their
// places as default elements; whole doubles count as counts.
TEST_F(DatabaseTest, ReadingToleratesMissingNullAndWrongTypedFields)
{
    // Every given field is null or of the wrong type, and TeamTwo is missing. Nothing is
    // converted: the text "true" does not become a true flag, and a date written as text does not
    // become a time. The result therefore equals a parameterless match.
    auto wrong = FromDocument<Match>({ { "Id", FieldValue::Integer(7) }, { "MatchId", FieldValue::Null() },
        { "UniversalDateTime", FieldValue::String("2026-03-05") }, { "Competition", FieldValue::String("x") },
        { "SportType", FieldValue::Boolean(true) }, { "HasVipPredictions", FieldValue::String("true") },
        { "Predictions", FieldValue::Map({}) }, { "TeamOne", FieldValue::Null() } });
    EXPECT_EQ(wrong, Match());

    // The same null reads differently by field: an empty list for Payloads, which cannot be
    // absent, and no value for Metadata, which can.
    auto nulls = FromDocument<Notification>({ { "Payloads", FieldValue::Null() }, { "Metadata", FieldValue::Null() } });
    EXPECT_TRUE(nulls.Payloads.empty());
    EXPECT_FALSE(nulls.Metadata.has_value());
    EXPECT_FALSE(FromDocument<DailyStats>({ { "Stats", FieldValue::Null() } }).Stats.has_value());
    // A wrong type where the list should be counts as absent, not as an empty list.
    EXPECT_FALSE(FromDocument<DailyStats>({ { "Stats", FieldValue::Integer(1) } }).Stats.has_value());

    // The key of a wrong-typed value survives: the integer 3 under "n" reads as null and is not
    // turned into the text "3".
    auto metadata = FromDocument<Notification>({ { "Metadata",
        FieldValue::Map(
            { { "k", FieldValue::Null() }, { "n", FieldValue::Integer(3) }, { "v", FieldValue::String("x") } }) } });
    EXPECT_EQ(
        metadata.Metadata, (Notification::MetadataMap { { "k", std::nullopt }, { "n", std::nullopt }, { "v", "x" } }));

    // Bad elements are replaced and not dropped, so the positions stay meaningful: the null and
    // the 3 both read as null texts and the list keeps its length of three.
    auto ticket = FromDocument<Ticket>({ { "FlatMatchIds",
                                             FieldValue::Array({ FieldValue::String("a"), FieldValue::Null(),
                                                 FieldValue::Integer(3) }) },
        { "Matches",
            FieldValue::Array({ FieldValue::Integer(1), FieldValue::Map({ { "Id", FieldValue::String("m") } }) }) } });
    EXPECT_EQ(ticket.FlatMatchIds, (std::vector<OptionalText> { "a", std::nullopt, std::nullopt }));
    ASSERT_EQ(ticket.Matches.size(), 2u);
    // The integer 1 in place of a map gives a default match, and the valid map after it is still
    // read.
    EXPECT_EQ(ticket.Matches[0], TicketMatch());
    EXPECT_EQ(ticket.Matches[1].Id, "m");

    struct ScoreCase {
        FieldValue stored;
        int score;
    };
    // 2.0 is whole and reads as 2, while 2.5 is refused and not rounded. 2 to the power 40 does
    // not fit a 32-bit int and gives the default 0, as do the text "3" and null.
    for (const auto& [stored, score] : std::vector<ScoreCase> { { FieldValue::Integer(-4), -4 },
             { FieldValue::Double(2.0), 2 }, { FieldValue::Double(2.5), 0 }, { FieldValue::Integer(1LL << 40), 0 },
             { FieldValue::String("3"), 0 }, { FieldValue::Null(), 0 } })
        EXPECT_EQ(FromDocument<Team>({ { "Score", stored } }).Score, score) << stored.ToString();
}

// Stored names read ignoring case; unknown or absent text reads as the first value; writing gives the name.
TEST_F(DatabaseTest, EnumerationTextReadsByNameIgnoringCase)
{
    using Common::Dtos::ParseStoredName;
    EXPECT_EQ(ParseStoredName<SportType>("football"), SportType::Football);
    EXPECT_EQ(ParseStoredName<SportType>("nfl"), SportType::NFL);
    EXPECT_EQ(ParseStoredName<SportType>("TABLETENNIS"), SportType::TableTennis);
    // Cricket is no known sport, so it reads as Football, the first value.
    EXPECT_EQ(ParseStoredName<SportType>("Cricket"), SportType::Football);
    // Digits are treated as an unknown name and not as the number of an enumerator.
    EXPECT_EQ(ParseStoredName<SportType>("9"), SportType::Football);
    EXPECT_EQ(ParseStoredName<SportType>(std::nullopt), SportType::Football);
    EXPECT_EQ(ParseStoredName<LockingType>("lockedwithvip"), LockingType::LockedWithVip);
    EXPECT_EQ(ParseStoredName<LockingType>(""), LockingType::Free);
    EXPECT_EQ(ParseStoredName<WinStatus>("LOSS"), WinStatus::Loss);
    // The whole name has to match, so "Won" is not taken for Win and gives the first value,
    // Undefined.
    EXPECT_EQ(ParseStoredName<WinStatus>("Won"), WinStatus::Undefined);
    EXPECT_EQ(ParseStoredName<NotificationAudience>("vip"), NotificationAudience::Vip);

    EXPECT_EQ(Common::Dtos::EnumName(LockingType::LockedWithAd), "LockedWithAd");
    // Reading a document does not normalize the text; parsing happens later, so an unknown name
    // written by someone else survives a read and a write unchanged.
    auto stored = FromDocument<Match>({ { "SportType", FieldValue::String("hOcKeY") } });
    EXPECT_EQ(ParseStoredName<SportType>(stored.SportType), SportType::Hockey);
    EXPECT_EQ(stored.SportType, "hOcKeY") << "the record keeps the stored text; converters parse it";
}

// The record constructors' derived values.
TEST_F(DatabaseTest, TicketTakesItsPeriodAndMatchIdsFromItsMatches)
{
    auto at = [](int h, int mi) { return At(2026, 3, 5, h, mi); };
    // The matches are out of time order and the id "a" occurs twice, so the checks can tell
    // earliest from first and a plain list from one without duplicates.
    auto ticket = Ticket("t", "n", "Free",
        { SampleTicketMatch("a", at(18, 0)), SampleTicketMatch("b", at(12, 0)), SampleTicketMatch("a", at(21, 30)) });
    // The earliest start is that of the second match and the latest that of the third. The end of
    // the period is the start time of the last match, not the time at which that match is over.
    EXPECT_EQ(ticket.PeriodStartUtc, at(12, 0));
    EXPECT_EQ(ticket.PeriodEndUtc, at(21, 30));
    // The ids follow the order of the matches and keep the duplicate.
    EXPECT_EQ(ticket.FlatMatchIds, (std::vector<OptionalText> { "a", "b", "a" }));

    // With one match the period has no length: it starts and ends at that match's time.
    auto single = Ticket("t", "n", "Free", { SampleTicketMatch("a", at(18, 0)) });
    EXPECT_EQ(single.PeriodStartUtc, at(18, 0));
    EXPECT_EQ(single.PeriodEndUtc, at(18, 0));

    // Without matches there is no time to derive, so both ends of the period take the current UTC
    // time. The 250 microseconds show that the clock's value is kept in full.
    SetUtcNow(At(2026, 3, 5, 10, 15, 250));
    auto empty = Ticket("t", "n", "Free", {});
    EXPECT_EQ(empty.PeriodStartUtc, At(2026, 3, 5, 10, 15, 250));
    EXPECT_EQ(empty.PeriodEndUtc, At(2026, 3, 5, 10, 15, 250));
    EXPECT_TRUE(empty.FlatMatchIds.empty());

    EXPECT_EQ(SampleTicketMatch("m", at(1, 0)).PredictionIds, (std::vector<OptionalText> { "p1", "p2" }));
    // An absent list passed to the constructor becomes an empty one, so readers of Predictions
    // need no check for absence.
    EXPECT_TRUE(Match("m", "f", at(1, 0), std::nullopt, "Box", std::nullopt, std::nullopt, false, std::nullopt)
                    .Predictions.empty());
}

TEST_F(DatabaseTest, NotificationMakesOnePayloadPerUrl)
{
    // The URLs are not in sorted order and one is absent. The payloads keep that order, and the
    // absent URL still gets a payload of its own, with a null text.
    auto notification = Notification("n", At(2026, 3, 5, 9, 0), "t", "m", NotificationAudience::Vip,
        std::vector<OptionalText> { "https://b", std::nullopt, "https://a" }, std::nullopt);
    EXPECT_EQ(notification.Audience, "Vip");
    EXPECT_EQ(notification.Payloads,
        (std::vector<NotificationPayload> { { "https://b" }, { std::nullopt }, { "https://a" } }));
    EXPECT_FALSE(notification.Metadata.has_value());
    // No list of URLs at all gives an empty list of payloads, the same as a list without entries
    // would.
    auto general = Notification("n", At(2026, 3, 5, 9, 0), "t", "m", NotificationAudience::General, std::nullopt, {});
    EXPECT_EQ(general.Audience, "General");
    EXPECT_TRUE(general.Payloads.empty());
}

// The statistics' day: its id and local midnight come from the device-local time, and the stored instant is
// that midnight in the zone, across daylight-saving changes. Reading gives the instant back in UTC.
TEST_F(DatabaseTest, StatisticsDayIsStoredAsTheLocalMidnightInstant)
{
    // `local` is the device time handed to the record, and `storedUtc` the instant of that day's
    // midnight in the zone.
    struct Case {
        const char* zone;
        DateTime local;
        const char* id;
        DateTime storedUtc;
    };
    // The offset must be the one in force at midnight, not at the given time. On 29 March, 23:59
    // is already summer time, but midnight was still one hour ahead of UTC, so 23:00 of the day
    // before is stored. On 25 October noon is winter time, but midnight was two hours ahead, which
    // gives 22:00. Etc/GMT-2 has its sign reversed and means two hours ahead of UTC. The year 999
    // shows that the id pads the year to four digits.
    const std::vector<Case> cases {
        { "Etc/GMT-2", Local(2026, 3, 5, 23, 59), "05-03-2026", Utc(2026, 3, 4, 22) },
        { "UTC", Local(2026, 3, 5, 23, 59), "05-03-2026", Utc(2026, 3, 5) },
        { "America/New_York", Local(2026, 3, 5, 0, 0), "05-03-2026", Utc(2026, 3, 5, 5) },
        // Berlin changes to summer time at 02:00 on 29 March and back at 03:00 on 25 October 2026.
        { "Europe/Berlin", Local(2026, 3, 29, 23, 59), "29-03-2026", Utc(2026, 3, 28, 23) },
        { "Europe/Berlin", Local(2026, 3, 30, 0, 30), "30-03-2026", Utc(2026, 3, 29, 22) },
        { "Europe/Berlin", Local(2026, 10, 25, 12, 0), "25-10-2026", Utc(2026, 10, 24, 22) },
        { "Europe/Berlin", Local(2026, 10, 26, 1, 0), "26-10-2026", Utc(2026, 10, 25, 23) },
        { "UTC", Local(999, 1, 2, 3, 0), "02-01-0999", Utc(999, 1, 2) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.id);
        // The zone is set before the records are built and stored, since the midnight is converted
        // with the zone of the device.
        SetZone(c.zone);
        auto stats = DailyStats(c.local, 1, 2, {});
        auto ticketStats = DailyTicketStats(c.local, 3, {});
        EXPECT_EQ(stats.Id, c.id);
        EXPECT_EQ(ticketStats.Id, c.id);
        // The free function and both record constructors must give the same id, or statistics
        // would be looked up under a different document than the one written.
        EXPECT_EQ(StatsDocumentId(c.local), c.id);
        // The time of day is dropped when the record is built, so any two times on one local day
        // give the same value.
        EXPECT_EQ(stats.LocalDateTime, c.local.Date());
        EXPECT_EQ(stats.LocalDateTime.Kind(), DateTimeKind::Local);

        auto stored = FieldValue::Timestamp(ToStoredTimestamp(c.storedUtc));
        EXPECT_EQ(ToDocument(stats).at("LocalDateTime"), stored);
        EXPECT_EQ(ToDocument(ticketStats).at("LocalDateTime"), stored);
        auto read = FromDocument<DailyStats>(ToDocument(stats));
        // The stored instant carries no zone, so the reader returns UTC. The conversion below
        // regains the original midnight only while the device is still in the same zone.
        EXPECT_EQ(read.LocalDateTime, c.storedUtc);
        EXPECT_EQ(read.LocalDateTime.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(read.LocalDateTime.ToLocalTime(), c.local.Date());
    }
}

// UTC fields are stored as they are, whatever the zone; only a time of Local kind is converted.
TEST_F(DatabaseTest, UtcFieldsIgnoreTheDeviceZone)
{
    SetZone("Europe/Berlin");
    auto stored = FieldValue::Timestamp(ToStoredTimestamp(Utc(2026, 3, 29, 1, 30)));
    // Three spellings of one instant. The unspecified kind is taken as UTC, and 03:30 local time
    // in Berlin, two hours ahead after that night's change, is again 01:30 UTC.
    for (auto time : { Utc(2026, 3, 29, 1, 30), Utc(2026, 3, 29, 1, 30).SpecifyKind(DateTimeKind::Unspecified),
             Local(2026, 3, 29, 3, 30) }) {
        // A new match for each time, so the checked field is the only one that was set.
        Match match;
        match.UniversalDateTime = time;
        EXPECT_EQ(ToDocument(match).at("UniversalDateTime"), stored) << time.ToString("yyyy-MM-dd HH:mm");
    }
    // Reading, too, is independent of the zone, which is still Berlin here: the time comes back in
    // UTC with its microseconds.
    auto read = FromDocument<Match>(ToDocument(Sample<Match>()));
    EXPECT_EQ(read.UniversalDateTime, At(2026, 3, 29, 1, 30, 123456));
    EXPECT_EQ(read.UniversalDateTime.Kind(), DateTimeKind::Utc);
}

// The documents keep their shape through the store itself: written, read back and turned into the same
// records, with the day's statistics under their dd-MM-yyyy id.
TEST_F(StoreTest, RecordsComeBackFromTheStore)
{
    auto db = Platform::Firebase::Firestore::Firestore::GetInstance();
    // Works for any record whose Id is set, since the id is dereferenced to name the document. The
    // write is awaited before the read starts, so the read must find it.
    auto roundTrip = [&](const auto& record, const std::string& collection) {
        using Record = std::decay_t<decltype(record)>;
        auto document = db.Collection(collection).Document(*record.Id);
        Await(document.Set(ToDocument(record)));
        auto snapshot = Await(document.Get());
        EXPECT_TRUE(snapshot.Exists());
        EXPECT_EQ(FromDocument<Record>(snapshot.GetData()), record) << collection;
    };
    roundTrip(Sample<Match>(), "matches");
    roundTrip(Sample<Ticket>(), "tickets");
    roundTrip(Sample<Notification>(), "notifications");
    // For these two records the document name is the day id that the constructor derives, not an
    // id chosen by the test.
    roundTrip(Sample<DailyStats>(), "daily-stats");
    roundTrip(Sample<DailyTicketStats>(), "daily-ticket-stats");
    // The sample's time is 5 March 2026, 23:59, so its id is "05-03-2026". Fetching by a literal
    // path shows that the store really holds the document under that name, independently of the
    // record's Id.
    EXPECT_TRUE(Await(db.Document("daily-stats/05-03-2026").Get()).Exists());
}
