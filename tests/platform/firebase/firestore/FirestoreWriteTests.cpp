// Writes of the embedded Firestore backend: overwrite and merge, updates, deletes, batches in one
// transaction, the cloud's rules for stored values and the index kept in step with the documents.

#include "FirestoreTestSupport.h"

#include <cmath>
#include <limits>

using namespace FirestoreTest;

namespace {

// The helpers wait for their task through Await, so a read that fails throws out of the test body
// instead of returning an empty result. Every test starts on its own storage root, which is why
// paths such as matches/new can recur between tests.
class WriteTest : public FirestoreFixture {
protected:
    // A missing document also yields an empty map, so an empty result does not prove that the
    // document is there; use Exists for that.
    MapFieldValue Read(const std::string& path) { return Await(db.Document(path).Get()).GetData(); }
    bool Exists(const std::string& path) { return Await(db.Document(path).Get()).Exists(); }
};

} // namespace

TEST_F(WriteTest, MergeKeepsOtherFieldsMergesMapsAndReplacesArrays)
{
    auto doc = db.Document("notifications/n1");
    Await(doc.Set({ { "Title", Str("Old") }, { "Metadata", FieldValue::Map({ { "A", Str("1") }, { "B", Str("2") } }) },
        { "Payloads", FieldValue::Array({ Str("x"), Str("y") }) }, { "Extra", Int(7) },
        { "Cleared", FieldValue::Map({ { "K", Int(1) } }) } }));
    // Each field takes a different merge path. Metadata is merged key by key, so A stays "1" while
    // B becomes "3"; Payloads shrinks from two elements to one because arrays are replaced whole.
    // Null is stored as a value and does not remove the field, and an empty map replaces the
    // stored one, so Cleared loses K.
    Await(doc.Set({ { "Title", Str("New") }, { "Metadata", FieldValue::Map({ { "B", Str("3") } }) },
                      { "Payloads", FieldValue::Array({ Str("z") }) }, { "Message", FieldValue::Null() },
                      { "Cleared", FieldValue::Map({}) } },
        SetOptions::Merge()));
    MapFieldValue expected { { "Title", Str("New") },
        { "Metadata", FieldValue::Map({ { "A", Str("1") }, { "B", Str("3") } }) },
        { "Payloads", FieldValue::Array({ Str("z") }) }, { "Extra", Int(7) }, { "Message", FieldValue::Null() },
        { "Cleared", FieldValue::Map({}) } };
    EXPECT_EQ(Read("notifications/n1"), expected);

    // Overwrite drops what it does not name; merge creates a missing document.
    Await(doc.Set({ { "Title", Str("Only") } }));
    EXPECT_EQ(Read("notifications/n1"), (MapFieldValue { { "Title", Str("Only") } }));
    Await(db.Document("notifications/n2").Set({ { "A", Int(1) } }, SetOptions::Merge()));
    EXPECT_EQ(Read("notifications/n2"), (MapFieldValue { { "A", Int(1) } }));
}

TEST_F(WriteTest, UpdateNeedsTheDocumentAndWritesFieldPaths)
{
    // Unlike a merging Set, Update must not create the document, hence the existence check after
    // the failure.
    EXPECT_EQ(FailureCode(db.Document("matches/none").Update({ { "A", Int(1) } })), ErrorCode::NotFound);
    EXPECT_FALSE(Exists("matches/none"));
    Await(db.Document("matches/m")
              .Set({ { "TeamOne", FieldValue::Map({ { "Name", Str("A") }, { "Score", Int(0) } }) } }));
    // The dot makes the key a path into the map: only Score changes from 0 to 2 and Name survives.
    // Status has no dot and is added at the top level.
    Await(db.Document("matches/m").Update({ { "TeamOne.Score", Int(2) }, { "Status", Str("Win") } }));
    EXPECT_EQ(Read("matches/m"),
        (MapFieldValue {
            { "TeamOne", FieldValue::Map({ { "Name", Str("A") }, { "Score", Int(2) } }) }, { "Status", Str("Win") } }));
}

TEST_F(WriteTest, DeleteOfAMissingDocumentSucceedsAndReadsSayMissing)
{
    EXPECT_NO_THROW(Await(db.Document("matches/ghost").Delete()));
    // A missing document is an answer, not a failure: the snapshot is valid and keeps the id, but
    // has no data.
    auto snapshot = Await(db.Document("matches/ghost").Get());
    EXPECT_TRUE(snapshot.IsValid());
    EXPECT_FALSE(snapshot.Exists());
    EXPECT_EQ(snapshot.Id(), "ghost");
    EXPECT_TRUE(snapshot.GetData().empty());
}

TEST_F(WriteTest, EveryValueTypeRoundTripsAndTimestampsKeepMicroseconds)
{
    // The text needs its explicit length of 11 bytes, since construction from a plain literal
    // would stop at the embedded zero after three. The NaN entry means the comparison below passes
    // only if field values treat NaN as equal to itself, which plain doubles do not.
    MapFieldValue fields { { "null", FieldValue::Null() }, { "yes", Bool(true) },
        { "min", Int(std::numeric_limits<std::int64_t>::min()) },
        { "max", Int(std::numeric_limits<std::int64_t>::max()) }, { "pi", Dbl(3.14159) },
        { "inf", Dbl(-std::numeric_limits<double>::infinity()) }, { "nan", Dbl(std::nan("")) },
        { "text", Str(std::string("nul\0byte \xc3\xa9", 11)) }, { "early", Ts(Timestamp::kMinSeconds) },
        { "list", FieldValue::Array({ Int(1), FieldValue::Map({ { "k", Str("v") } }), FieldValue::Null() }) },
        { "nested", FieldValue::Map({ { "deeper", FieldValue::Map({ { "x", Dbl(0.5) } }) } }) } };
    Await(db.Document("values/all").Set(fields));
    EXPECT_EQ(Read("values/all"), fields);

    // Nanoseconds are cut, not rounded: 123,456,789 becomes 123,456,000. The negative case shows
    // the difference, as rounding 999,999,999 up would carry into second 0.
    Await(db.Document("values/time").Set({ { "T", Ts(100, 123'456'789) }, { "Negative", Ts(-1, 999'999'999) } }));
    auto stored = Read("values/time");
    EXPECT_EQ(stored.at("T").TimestampValue(), Timestamp(100, 123'456'000));
    EXPECT_EQ(stored.at("Negative").TimestampValue(), Timestamp(-1, 999'999'000));
}

TEST_F(WriteTest, ValuesTheCloudRefusesFailTheWriteAndWriteNothing)
{
    struct Case {
        const char* name;
        MapFieldValue fields;
    };
    std::vector<Case> cases = {
        { "array in array", { { "A", FieldValue::Array({ FieldValue::Array({ Int(1) }) }) } } },
        { "invalid value", { { "A", FieldValue() } } },
        { "empty field name", { { "", Int(1) } } },
        { "timestamp past year 9999", { { "T", Ts(Timestamp::kMaxSeconds + 1) } } },
    };
    // All cases share one path, so a write that slipped through would also make the existence
    // checks of later cases fail.
    for (auto& c : cases) {
        EXPECT_EQ(FailureCode(db.Document("values/bad").Set(c.fields)), ErrorCode::InvalidArgument) << c.name;
        EXPECT_FALSE(Exists("values/bad")) << c.name;
    }
}

TEST_F(WriteTest, ABatchIsOneTransaction)
{
    Await(db.Document("matches/keep").Set({ { "A", Int(1) } }));
    auto failing = db.Batch();
    // The failing update comes last, so the set and the delete queued before it must both be
    // undone.
    failing.Set(db.Document("matches/new"), { { "A", Int(2) } })
        .Delete(db.Document("matches/keep"))
        .Update(db.Document("matches/none"), { { "A", Int(3) } });
    EXPECT_EQ(FailureCode(failing.Commit()), ErrorCode::NotFound);
    EXPECT_FALSE(Exists("matches/new"));
    EXPECT_TRUE(Exists("matches/keep"));

    auto badValue = db.Batch();
    badValue.Set(db.Document("matches/new"), { { "A", Int(2) } })
        .Set(db.Document("matches/bad"), { { "A", FieldValue() } });
    EXPECT_EQ(FailureCode(badValue.Commit()), ErrorCode::InvalidArgument);
    EXPECT_FALSE(Exists("matches/new"));

    auto good = db.Batch();
    // Copies of a batch share their state: writes added through the copy count in the original,
    // and committing the original also closes the copy.
    auto copy = good;
    copy.Set(db.Document("matches/new"), { { "A", Int(2) } }).Delete(db.Document("matches/keep"));
    EXPECT_EQ(good.Size(), 2);
    Await(good.Commit());
    EXPECT_TRUE(Exists("matches/new"));
    EXPECT_FALSE(Exists("matches/keep"));
    EXPECT_EQ(FailureCode(copy.Commit()), ErrorCode::FailedPrecondition);
}

TEST_F(WriteTest, BatchLimitAndForeignDocuments)
{
    auto full = db.Batch();
    for (int i = 0; i < WriteBatch::kMaxWritesPerBatch; ++i)
        full.Set(db.Document("matches/m" + std::to_string(i)), { { "I", Int(i) } });
    Await(full.Commit());
    EXPECT_EQ(Await(db.Collection("matches").Get()).Size(), 500u);

    auto over = db.Batch();
    // The inclusive bound queues 501 deletes. The last one names a document that does not exist,
    // which is no error for a delete, so only the count can cause the failure.
    for (int i = 0; i <= WriteBatch::kMaxWritesPerBatch; ++i) over.Delete(db.Document("matches/m" + std::to_string(i)));
    std::string message;
    EXPECT_EQ(FailureCode(over.Commit(), &message), ErrorCode::InvalidArgument);
    EXPECT_NE(message.find("at most 500 writes"), std::string::npos);
    EXPECT_EQ(Await(db.Collection("matches").Get()).Size(), 500u);

    auto foreign = db.Batch();
    // The reference belongs to another database than the batch, which is refused even though the
    // default database has a document at the same path.
    foreign.Delete(Firestore::GetInstance("africa").Document("matches/m1"));
    EXPECT_EQ(FailureCode(foreign.Commit()), ErrorCode::InvalidArgument);
}

TEST_F(WriteTest, DocumentIdsFollowTheCloudRules)
{
    for (std::string id : { std::string(), std::string("a/b"), std::string("."), std::string(".."),
             std::string("__x__"), std::string(1501, 'x') }) {
        // A bad id does not throw here; it gives an invalid reference, and the error arrives only
        // through the task of the write. The longest id tried is one byte over the limit of 1500
        // that is accepted below.
        auto reference = db.Collection("matches").Document(id);
        EXPECT_FALSE(reference.IsValid()) << id;
        EXPECT_EQ(FailureCode(reference.Set({ { "A", Int(1) } })), ErrorCode::InvalidArgument) << id;
    }
    // A single segment names a collection, so it cannot serve as a document path.
    EXPECT_EQ(FailureCode(db.Document("matches").Get()), ErrorCode::InvalidArgument);
    EXPECT_TRUE(db.Collection("matches").Document(std::string(1500, 'x')).IsValid());
    auto added = Await(db.Collection("matches").Add({ { "A", Int(1) } }));
    EXPECT_EQ(added.Id().size(), 20u);
    EXPECT_TRUE(Exists(added.Path()));
}

TEST_F(WriteTest, TheIndexFollowsOverwritesAndDeletes)
{
    // The queries are built once and run again after each write, so each result reflects the index
    // at that moment.
    auto byFlag = db.Collection("matches").WhereEqualTo("HasVipPredictions", Bool(true));
    auto byElement = db.Collection("matches").WhereArrayContains("Ids", Str("x"));
    Await(db.Document("matches/a")
              .Set({ { "HasVipPredictions", Bool(true) }, { "Ids", FieldValue::Array({ Str("x") }) } }));
    EXPECT_EQ(Run(byFlag), (std::vector<std::string> { "a" }));
    EXPECT_EQ(Run(byElement), (std::vector<std::string> { "a" }));
    // The overwrite changes the flag and drops Ids altogether, so the entries for the old value
    // and for the array element must both go.
    Await(db.Document("matches/a").Set({ { "HasVipPredictions", Bool(false) } }));
    EXPECT_TRUE(Run(byFlag).empty());
    EXPECT_TRUE(Run(byElement).empty());
    Await(db.Document("matches/a").Update({ { "HasVipPredictions", Bool(true) } }));
    EXPECT_EQ(Run(byFlag), (std::vector<std::string> { "a" }));
    Await(db.Document("matches/a").Delete());
    EXPECT_TRUE(Run(byFlag).empty());
}

TEST_F(WriteTest, DatabasesAreSeparateFiles)
{
    auto africa = Firestore::GetInstance("africa");
    // A document without fields still exists, so Exists can tell the two databases apart at the
    // same path.
    Await(africa.Document("latency/probe").Set({}));
    EXPECT_TRUE(Await(africa.Document("latency/probe").Get()).Exists());
    EXPECT_FALSE(Exists("latency/probe"));
    EXPECT_TRUE(std::filesystem::exists(root + "/firestore/africa.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(root + "/firestore/(default).sqlite"));
    EXPECT_EQ(Firestore::GetInstance("africa"), africa);
}
