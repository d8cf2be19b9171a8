// Query semantics of the embedded Firestore backend: every query shape the repositories use, the cloud's
// implicit order, type-strict comparisons, missing fields, limits and start-after paging.

#include "FirestoreTestSupport.h"

#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include <cmath>
#include <limits>

using namespace FirestoreTest;
using Internal::SqliteStore;

namespace {

// 2024-05-01T00:00:00Z and the day window [S, E] the day queries use (E is 100 nanoseconds before midnight).
constexpr std::int64_t D = 1714521600;
const FieldValue S = Ts(D);
const FieldValue E = Ts(D + 86399, 999'999'900);

// Builds one match document. Without a time the field is left out altogether, which is not the
// same as storing null. The flag is a FieldValue rather than a bool so that a test can store the
// wrong type, as m09 does with the string "true".
MapFieldValue match(std::optional<FieldValue> time, std::string sport, FieldValue vip)
{
    MapFieldValue fields { { "SportType", Str(std::move(sport)) }, { "HasVipPredictions", std::move(vip) } };
    if (time) fields.emplace("UniversalDateTime", *time);
    return fields;
}

// Fixture with three data sets, each in a collection of its own, so a test can load them together
// without one changing the results of another.
class QueryTest : public FirestoreFixture {
protected:
    void PutMatches()
    {
        // The times surround the window: m01 lies one second before S, m02 exactly on it, and m08
        // on the following midnight. m03 and m04 share a time, as do m05 and m06, so the order
        // within each pair must come from the id.
        Put("matches", "m01", match(Ts(D - 1), "Football", Bool(true)));
        Put("matches", "m02", match(Ts(D), "Football", Bool(true)));
        Put("matches", "m03", match(Ts(D + 3600), "Tennis", Bool(true)));
        Put("matches", "m04", match(Ts(D + 3600), "Football", Bool(true)));
        Put("matches", "m05", match(Ts(D + 7200), "Basketball", Bool(true)));
        Put("matches", "m06", match(Ts(D + 7200), "Football", Bool(false)));
        // The last whole microsecond of the day, 900 nanoseconds before E and therefore still
        // inside the window.
        Put("matches", "m07", match(Ts(D + 86399, 999'999'000), "Football", Bool(true)));
        Put("matches", "m08", match(Ts(D + 86400), "Football", Bool(true)));
        Put("matches", "m09", match(Ts(D + 100), "Football", Str("true")));
        Put("matches", "m10", match(std::nullopt, "Football", Bool(true)));
        // Written last and with the smallest id, yet its time puts it between m04 and m05; sorting
        // by id or by insertion would misplace it.
        Put("matches", "m00", match(Ts(D + 5000), "Tennis", Bool(true)));
    }

    // Both bounds are on the same field and are combined with AND. The range also sets the
    // implicit order, time first and then document id, which the tests using this query rely on.
    Query DayQuery() const
    {
        return db.Collection("matches")
            .WhereGreaterThanOrEqualTo("UniversalDateTime", S)
            .WhereLessThanOrEqualTo("UniversalDateTime", E);
    }

    void PutTickets()
    {
        auto ticket = [](std::int64_t start, std::int64_t end) {
            return MapFieldValue { { "PeriodStartUtc", Ts(start) }, { "PeriodEndUtc", Ts(end) } };
        };
        // Relative to the day [S, E]: t1 lies inside, t2 starts inside and ends after, t3 starts
        // before and ends inside, t4 spans it, t5 is over before it, t6 begins after it, and t7
        // ends exactly on S.
        Put("tickets", "t1", ticket(D + 100, D + 200));
        Put("tickets", "t2", ticket(D + 100, D + 90000));
        Put("tickets", "t3", ticket(D - 1000, D + 50));
        Put("tickets", "t4", ticket(D - 1000, D + 90000));
        Put("tickets", "t5", ticket(D - 2000, D - 1000));
        Put("tickets", "t6", ticket(D + 90000, D + 95000));
        Put("tickets", "t7", ticket(D - 500, D));
    }

    // One value of every kind under "Value", for the type rules.
    void PutValues()
    {
        auto value = [&](const std::string& id, FieldValue v) { Put("values", id, { { "Value", std::move(v) } }); };
        value("int1", Int(1));
        value("dbl1", Dbl(1.0));
        value("dbl25", Dbl(2.5));
        value("str1", Str("1"));
        value("boolT", Bool(true));
        value("null", FieldValue::Null());
        value("ts", Ts(1));
        value("nan", Dbl(std::nan("")));
        // This is 2^53 + 1, which a double cannot hold: converted, it would round to the value of
        // bigDbl below. The pair shows whether integers and doubles are compared exactly or
        // through a lossy conversion.
        value("bigInt", Int(9007199254740993));
        value("bigDbl", Dbl(9007199254740992.0));
        value("arr", FieldValue::Array({ Int(1), Str("1") }));
        value("map", FieldValue::Map({ { "a", Int(1) } }));
        // Has no "Value" at all, so it must be absent from each query on that field, including a
        // plain OrderBy.
        Put("values", "missing", { { "Other", Int(1) } });
    }
};

using Ids_ = std::vector<std::string>;

} // namespace

TEST_F(QueryTest, DayQueryTakesTheWindowWithBoundsAndOrdersByTimeThenId)
{
    PutMatches();
    // Range on the time (both bounds included), then the document id for equal times; a missing time, a
    // time just past the window and a string flag never match.
    EXPECT_EQ(Run(DayQuery()), (Ids_ { "m02", "m09", "m03", "m04", "m00", "m05", "m06", "m07" }));
    // Of the eight matches in the window, m05 drops out by its sport, m06 by its false flag and
    // m09 because the string "true" is not the boolean true.
    auto filtered = DayQuery()
                        .WhereIn("SportType", { Str("Football"), Str("Tennis") })
                        .WhereEqualTo("HasVipPredictions", Bool(true));
    EXPECT_EQ(Run(filtered), (Ids_ { "m02", "m03", "m04", "m00", "m07" }));
}

TEST_F(QueryTest, ExplicitOrderDescendingWithLimitAndInFilter)
{
    auto note = [](std::int64_t t, std::string audience) {
        return MapFieldValue { { "UniversalDateTime", Ts(t) }, { "Audience", Str(std::move(audience)) } };
    };
    Put("notifications", "n1", note(10, "General"));
    Put("notifications", "n2", note(30, "Vip"));
    Put("notifications", "n3", note(30, "General"));
    Put("notifications", "n4", note(40, "vip"));
    Put("notifications", "n5", note(20, "Vip"));
    auto newest = db.Collection("notifications").OrderBy("UniversalDateTime", Query::Direction::Descending);
    // Equal times fall back to the document id in the same direction.
    EXPECT_EQ(Run(newest.Limit(3)), (Ids_ { "n4", "n3", "n2" }));
    // The filter applies before the limit. n4 holds "vip" in lower case and does not match, so the
    // three places go to n3 and n2 at time 30 and n5 at time 20; n1 at time 10 is cut off.
    EXPECT_EQ(Run(newest.WhereIn("Audience", { Str("Vip"), Str("General") }).Limit(3)), (Ids_ { "n3", "n2", "n5" }));
}

TEST_F(QueryTest, FieldInWithDuplicatesAndEmptyTextComesBackByDocumentId)
{
    // Written out of order, so a result in insertion order would not pass as one in id order.
    for (std::string id : { "c", "a", "b" }) Put("matches", id, { { "Id", Str(id) } });
    // Naming "a" twice must not return it twice, and values that match no document add nothing.
    // The result follows the document ids, not the order of this list.
    auto query = db.Collection("matches").WhereIn("Id", { Str("c"), Str("a"), Str("zz"), Str("a"), Str("") });
    EXPECT_EQ(Run(query), (Ids_ { "a", "c" }));
}

TEST_F(QueryTest, OrOfRangeConjunctionsSelectsEveryOverlappingPeriod)
{
    // Expected order by end: t7 at D, t3 at D + 50, t1 at D + 200, then t4 and t2, which both end
    // at D + 90000. The start breaks that tie, since t4 starts at D - 1000 and t2 at D + 100.
    PutTickets();
    // Takes the comparison as an argument, so that start(ge, S) reads as "the start is at or after
    // S".
    auto start = [](auto op, const FieldValue& v) { return op("PeriodStartUtc", v); };
    auto end = [](auto op, const FieldValue& v) { return op("PeriodEndUtc", v); };
    auto ge = [](const std::string& f, const FieldValue& v) { return Filter::GreaterThanOrEqualTo(f, v); };
    auto le = [](const std::string& f, const FieldValue& v) { return Filter::LessThanOrEqualTo(f, v); };
    // The branches cover a period inside the day, one that starts in it and runs on, one that
    // started earlier and ends in it, and one that spans it. They select t1, then t2, then t3 and
    // t7, then t4. Nothing matches t5 or t6. The branches can overlap on the bounds, so a document
    // satisfying two of them still has to be listed once.
    auto overlap = Filter::Or({
        Filter::And({ start(ge, S), end(le, E) }),
        Filter::And({ start(ge, S), start(le, E), end(ge, E) }),
        Filter::And({ start(le, S), end(ge, S), end(le, E) }),
        Filter::And({ start(le, S), end(ge, E) }),
    });
    // Implicit order: the range fields by path (PeriodEndUtc, then PeriodStartUtc), then the id.
    EXPECT_EQ(Run(db.Collection("tickets").Where(overlap)), (Ids_ { "t7", "t3", "t1", "t4", "t2" }));
}

TEST_F(QueryTest, ArrayContainsMatchesElementsOnceAndNeverAPlainValue)
{
    Put("tickets", "t1", { { "FlatMatchIds", FieldValue::Array({ Str("m1"), Str("m2") }) } });
    // Two equal elements are two possible hits for one document, which must still appear once. t4
    // below holds the searched text as a plain string and must not appear.
    Put("tickets", "t2", { { "FlatMatchIds", FieldValue::Array({ Str("m2"), Str("m2") }) } });
    Put("tickets", "t3", { { "FlatMatchIds", FieldValue::Array({ Str("m3") }) } });
    Put("tickets", "t4", { { "FlatMatchIds", Str("m2") } });
    EXPECT_EQ(Run(db.Collection("tickets").WhereArrayContains("FlatMatchIds", Str("m2"))), (Ids_ { "t1", "t2" }));
}

TEST_F(QueryTest, DocumentIdInAndLatencyProbe)
{
    Put("daily-stats", "01-05-2024", { { "TotalEvents", Int(3) } });
    Put("daily-stats", "02-05-2024", { { "TotalEvents", Int(4) } });
    Put("daily-stats", "01-06-2024", { { "TotalEvents", Int(5) } });
    // The ids are compared as text, not as dates. "03-05-2024" does not exist and is left out
    // without an error, and "01-06-2024" exists but was not asked for.
    auto ids = db.Collection("daily-stats")
                   .WhereIn(FieldPath::DocumentId(), { Str("02-05-2024"), Str("01-05-2024"), Str("03-05-2024") });
    EXPECT_EQ(Run(ids), (Ids_ { "01-05-2024", "02-05-2024" }));

    // A collection that was never written answers with an empty result rather than an error, so
    // the probe works on a new database.
    EXPECT_TRUE(Await(db.Collection("latency").Limit(1).Get(Source::Server)).Empty());
    // A document without any fields still exists and counts towards the result.
    Put("latency", "probe", {});
    auto probe = Await(db.Collection("latency").Limit(1).Get(Source::Server));
    ASSERT_EQ(probe.Size(), 1u);
    EXPECT_FALSE(probe.Metadata().IsFromCache());
}

TEST_F(QueryTest, TypeStrictEqualityRangesAndMissingFields)
{
    PutValues();
    auto values = db.Collection("values");
    // The name appears only in the failure message, to tell which row of the table went wrong.
    struct Case {
        const char* name;
        Query query;
        Ids_ expected;
    };
    const double nan = std::nan("");
    // Equality results come back by document id, so dbl1 precedes int1. Range results are sorted
    // by value first, which puts dbl25 after both. A range stays within the kind of its bound:
    // Value < 100 leaves out null, NaN, the timestamp and the strings. Int(2^53) equals bigDbl but
    // not bigInt. In the last row the kinds sort as null, boolean, NaN, numbers, timestamp,
    // string, array, map.
    std::vector<Case> cases = {
        { "integer equals double", values.WhereEqualTo("Value", Int(1)), { "dbl1", "int1" } },
        { "double equals integer", values.WhereEqualTo("Value", Dbl(1.0)), { "dbl1", "int1" } },
        { "string never equals number", values.WhereEqualTo("Value", Str("1")), { "str1" } },
        { "boolean", values.WhereEqualTo("Value", Bool(true)), { "boolT" } },
        { "null", values.WhereEqualTo("Value", FieldValue::Null()), { "null" } },
        { "NaN equals NaN", values.WhereEqualTo("Value", Dbl(nan)), { "nan" } },
        { "exact beyond 2^53", values.WhereEqualTo("Value", Int(9007199254740992)), { "bigDbl" } },
        { "numeric range, NaN outside", values.WhereGreaterThan("Value", Int(0)),
            { "dbl1", "int1", "dbl25", "bigDbl", "bigInt" } },
        { "string range", values.WhereLessThan("Value", Str("z")), { "str1" } },
        { "timestamp range", values.WhereGreaterThanOrEqualTo("Value", Ts(0)), { "ts" } },
        { "array contains number", values.WhereArrayContains("Value", Dbl(1.0)), { "arr" } },
        { "array contains string", values.WhereArrayContains("Value", Str("1")), { "arr" } },
        { "in across types", values.WhereIn("Value", { Str("1"), Int(1) }), { "dbl1", "int1", "str1" } },
        { "map equality", values.WhereEqualTo("Value", FieldValue::Map({ { "a", Dbl(1) } })), { "map" } },
        { "missing field never matches", values.WhereLessThan("Value", Int(100)), { "dbl1", "int1", "dbl25" } },
        { "other field", values.WhereLessThan("Other", Int(100)), { "missing" } },
        { "order by type", values.OrderBy("Value"),
            { "null", "boolT", "nan", "dbl1", "int1", "dbl25", "bigDbl", "bigInt", "ts", "str1", "arr", "map" } },
    };
    for (auto& c : cases) EXPECT_EQ(Run(c.query), c.expected) << c.name;
}

TEST_F(QueryTest, NestedFieldPathsAndQuotedSegments)
{
    Put("matches", "a", { { "Competition", FieldValue::Map({ { "Name", Str("Cup") }, { "x.y", Int(1) } }) } });
    Put("matches", "b", { { "Competition", FieldValue::Map({ { "Name", Str("League") } }) } });
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Competition.Name", Str("Cup"))), (Ids_ { "a" }));
    // A key that contains a dot is reachable only by giving the segments separately. The dotted
    // text on the next line splits into Competition, x and y, and finds nothing.
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo(FieldPath({ "Competition", "x.y" }), Int(1))), (Ids_ { "a" }));
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Competition.x.y", Int(1))), Ids_ {});
    auto snapshot = Await(db.Document("matches/a").Get());
    EXPECT_EQ(snapshot.Get("Competition.Name"), Str("Cup"));
    // A missing nested field gives an invalid value instead of throwing, so callers have to test
    // IsValid.
    EXPECT_FALSE(snapshot.Get("Competition.Missing").IsValid());
}

TEST_F(QueryTest, StartAfterSnapshotPagesWithoutRepeatsOrGaps)
{
    // Equal times force the cursor to use the document id too.
    for (auto [id, t] : std::vector<std::pair<std::string, std::int64_t>> {
             { "a", 5 }, { "b", 3 }, { "c", 3 }, { "d", 3 }, { "e", 1 }, { "f", 9 } })
        Put("matches", id, { { "UniversalDateTime", Ts(t) } });
    // The strict bound leaves out f at time 9. The rest sort as e (1), b, c, d (3) and a (5), so
    // with a limit of two both the first and the second page end within the group of equal times.
    auto base = db.Collection("matches").WhereLessThan("UniversalDateTime", Ts(9)).Limit(2);
    std::vector<Ids_> pages;
    Query query = base;
    while (true) {
        auto page = Await(query.Get());
        // Only an empty page ends the loop, so one more query runs after the last page that has
        // documents.
        if (page.Empty()) break;
        pages.push_back(Ids(page));
        // Starts from base each time, so the query carries only the newest cursor. After page one
        // the cursor is time 3 with id b, and the next page resumes at c.
        query = base.StartAfter(page.Documents().back());
    }
    EXPECT_EQ(pages, (std::vector<Ids_> { { "e", "b" }, { "c", "d" }, { "a" } }));

    // Values name a position on the first ordered fields; equal documents are skipped too.
    auto byTime = db.Collection("matches").OrderBy("UniversalDateTime");
    // With the time alone, the cursor skips all three documents at time 3.
    EXPECT_EQ(Run(byTime.StartAfter({ Ts(3) })), (Ids_ { "a", "f" }));
    // A second value continues into the implicit id order although only one OrderBy was given: b
    // and c are skipped and d remains.
    EXPECT_EQ(Run(byTime.StartAfter({ Ts(3), Str("c") })), (Ids_ { "d", "a", "f" }));
    // Descending order reverses the ids as well, so time 3 reads d, c, b. After c come b and then
    // e.
    EXPECT_EQ(Run(db.Collection("matches")
                      .OrderBy("UniversalDateTime", Query::Direction::Descending)
                      .StartAfter({ Ts(3), Str("c") })),
        (Ids_ { "b", "e" }));
}

TEST_F(QueryTest, BulkDeletePagingDrainsEveryOldDocument)
{
    // i % 3 gives three distinct times, shared by three, two and two documents, so the pages of
    // three are m0, m3, m6, then m1, m4, m2, then m5.
    for (int i = 0; i < 7; ++i)
        Put("matches", "m" + std::to_string(i), { { "UniversalDateTime", Ts(D - 100 + (i % 3)) } });
    // Lies exactly on S, which the strict bound of the query leaves out; it must survive the
    // deletion.
    Put("matches", "keep", { { "UniversalDateTime", Ts(D) } });
    auto base = db.Collection("matches").WhereLessThan("UniversalDateTime", S).Limit(3);
    Query query = base;
    std::vector<std::size_t> pageSizes;
    while (true) {
        auto page = Await(query.Get());
        if (page.Empty()) break;
        pageSizes.push_back(page.Size());
        auto batch = db.Batch();
        for (auto& document : page.Documents()) batch.Delete(document.Reference());
        // The deletion is finished before the next page is read, so each page sees the collection
        // without the earlier ones.
        Await(batch.Commit());
        // The cursor document has just been deleted. Its snapshot still holds the time and the id
        // that mark the position, so paging continues from there.
        query = base.StartAfter(page.Documents().back());
    }
    EXPECT_EQ(pageSizes, (std::vector<std::size_t> { 3, 3, 1 }));
    EXPECT_EQ(Run(db.Collection("matches")), (Ids_ { "keep" }));
}

TEST_F(QueryTest, IndexPlansAgreeWithFullScans)
{
    PutMatches();
    PutTickets();
    PutValues();
    // A second store on the file that db uses, which gives access to the choice of plan and to the
    // statistics that the public interface hides.
    SqliteStore store(Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId));
    // Runs one prepared query through the index and through a full scan, and then through the
    // public interface; all three must give the same ids in the same order. The strategy is
    // checked as well, because equal results alone would not reveal that an index was no longer
    // used.
    auto check = [&](const Query& query, SqliteStore::QueryStats::Strategy expected, const char* name) {
        // Prepare returns a variant; std::get throws if the query was rejected, so a malformed
        // case fails here rather than passing unnoticed.
        auto prepared = std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::ShapeOf(query)));
        auto ids = [](const std::vector<Internal::StoredDocument>& docs) {
            Ids_ out;
            for (auto& d : docs) out.push_back(d.id);
            return out;
        };
        auto viaIndex = ids(store.RunQuery(prepared, SqliteStore::Plan::Index));
        // Read before the full scan below, since the statistics describe the last query run on
        // this store.
        EXPECT_EQ(store.LastQueryStats().strategy, expected) << name;
        EXPECT_EQ(viaIndex, ids(store.RunQuery(prepared, SqliteStore::Plan::FullScan))) << name;
        EXPECT_EQ(viaIndex, Run(query)) << name;
    };
    using Strategy = SqliteStore::QueryStats::Strategy;
    auto vip = DayQuery()
                   .WhereIn("SportType", { Str("Football"), Str("Tennis") })
                   .WhereEqualTo("HasVipPredictions", Bool(true));
    check(DayQuery(), Strategy::IndexStreamed, "day window streams from the time index");
    check(vip, Strategy::IndexStreamed, "day window with sport and flag");
    check(vip.Limit(2), Strategy::IndexStreamed, "day window with a limit");
    check(db.Collection("values").WhereEqualTo("Value", Int(1)), Strategy::IndexStreamed, "equality streams by id");
    // Each value yields its matches in id order, but the two runs together are not in that order,
    // so the result has to be sorted.
    check(db.Collection("values").WhereIn("Value", { Str("1"), Int(1) }), Strategy::IndexSorted, "in across kinds");
    // Plan::Index allows the index but does not force it: without a filter the strategy is still a
    // full scan.
    check(db.Collection("values").OrderBy("Value"), Strategy::FullScan, "order by without a filter");
    check(db.Collection("values").WhereEqualTo("Value", FieldValue::Map({ { "a", Int(1) } })), Strategy::ScanStreamed,
        "map equality");
    // The two branches range over different fields, so no single index order covers the result and
    // it is sorted afterwards.
    check(db.Collection("tickets").Where(
              Filter::Or({ Filter::LessThan("PeriodEndUtc", S), Filter::GreaterThan("PeriodStartUtc", E) })),
        Strategy::IndexSorted, "or of ranges");
    check(db.Collection("matches").WhereLessThan(FieldPath::DocumentId(), Str("m05")), Strategy::IndexStreamed,
        "id range");
}

TEST_F(QueryTest, LimitsAndMisuseFailWithInvalidArgument)
{
    Put("matches", "a", { { "UniversalDateTime", Ts(1) } });
    auto matches = db.Collection("matches");
    std::vector<FieldValue> thirty;
    // Thirty values are the most that an "in" filter accepts; the list with one more is the first
    // to be refused.
    for (int i = 0; i < 30; ++i) thirty.push_back(Int(i));
    auto thirtyOne = thirty;
    thirtyOne.push_back(Int(30));
    // A snapshot of a document that does not exist. It can be read without an error but has no
    // position to serve as a cursor.
    auto missing = Await(matches.Document("nope").Get());
    struct Case {
        const char* name;
        Query query;
        const char* message;
    };
    // The disjunction count is the product of the "in" lists: 30 values times 2 gives 60, although
    // each list is within its own limit. The cursor case fails because ordering by x gives two
    // positions, x and the implicit id, and three values are passed. Each message is only a
    // fragment that the full text must contain.
    std::vector<Case> cases = {
        { "in of 31 values", matches.WhereIn("x", thirtyOne), "at most 30 values" },
        { "empty in", matches.WhereIn("x", {}), "at least one value" },
        { "disjunctions", matches.WhereIn("x", thirty).WhereIn("y", { Int(1), Int(2) }), "60 disjunctions" },
        { "zero limit", matches.Limit(0), "must be positive" },
        { "range with null", matches.WhereLessThan("x", FieldValue::Null()), "null" },
        { "range with NaN", matches.WhereGreaterThan("x", Dbl(std::nan(""))), "NaN" },
        { "bad field path", matches.WhereEqualTo("a..b", Int(1)), "'a..b' is not a valid field path" },
        { "invalid value", matches.WhereEqualTo("x", FieldValue()), "invalid value" },
        { "array contains on the id", matches.WhereArrayContains(FieldPath::DocumentId(), Str("a")), "document id" },
        { "order after cursor", matches.StartAfter({ Int(1) }).OrderBy("x"), "before StartAfter" },
        { "too many cursor values", matches.OrderBy("x").StartAfter({ Int(1), Str("a"), Int(2) }), "3 values" },
        { "cursor on a missing document", matches.OrderBy("x").StartAfter(missing), "does not exist" },
        { "bad collection id", db.Collection("__x__"), "reserved" },
    };
    for (auto& c : cases) {
        std::string message;
        // None of the queries fail while they are being built; the error arrives with the task, so
        // code that only builds a query learns nothing of the mistake.
        EXPECT_EQ(FailureCode(c.query.Get(), &message), ErrorCode::InvalidArgument) << c.name;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    }
    // The boundaries themselves are allowed.
    EXPECT_NO_THROW(Await(matches.WhereIn("x", thirty).Get()));
    // An equality does not multiply the disjunctions: 30 times 1 is still 30.
    EXPECT_NO_THROW(Await(matches.WhereIn("x", thirty).WhereEqualTo("y", Int(1)).Get()));
    // Three segments form a proper path to a subcollection, which is reported as unimplemented.
    // The two segments on the next line name a document, which is a wrong argument for Collection.
    EXPECT_EQ(FailureCode(db.Collection("matches/a/sub").Get()), ErrorCode::Unimplemented);
    EXPECT_EQ(FailureCode(db.Collection("matches/a").Get()), ErrorCode::InvalidArgument);
}
