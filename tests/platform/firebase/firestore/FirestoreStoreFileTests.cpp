// The store's file and stored bytes: a file of the older layout is migrated, one of a newer layout or of
// another program is refused and left alone, damaged or out-of-range stored values are DataLoss, every
// database error names its database and file, and views of a snapshot read what its map holds.

#include "FirestoreTestSupport.h"

#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include <limits>
#include <sqlite3.h>

namespace FirestoreTest {
namespace {

// A plain SQLite connection for laying out files by hand and reading them back.
class RawFile {
public:
    explicit RawFile(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    }
    ~RawFile() { sqlite3_close(db); }
    void Exec(const std::string& sql) { EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    void InsertBlob(const std::string& sql, const std::string& bytes)
    {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        sqlite3_bind_blob(statement, 1, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    std::int64_t Number(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

private:
    sqlite3* db { nullptr };
};

ErrorCode DecodeCode(std::string_view bytes)
{
    try {
        Internal::DecodeFields(bytes);
    } catch (const FirestoreException& e) {
        return e.Code();
    }
    return ErrorCode::Ok;
}

using StoreFileTest = FirestoreFixture;

TEST_F(StoreFileTest, AVersionOneStoreIsMigratedAndItsIndexRebuiltFromTheDocuments)
{
    const std::string file = Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId);
    {
        RawFile raw(file);
        raw.Exec("CREATE TABLE documents(rid INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL,"
                 " path TEXT NOT NULL, fields BLOB NOT NULL, UNIQUE(collection, id))");
        raw.Exec("CREATE TABLE field_index(collection TEXT NOT NULL, field TEXT NOT NULL, element INTEGER NOT NULL,"
                 " kind INTEGER NOT NULL, value NOT NULL, doc_id TEXT NOT NULL, doc_rid INTEGER NOT NULL,"
                 " PRIMARY KEY(collection, field, element, kind, value, doc_id)) WITHOUT ROWID");
        raw.Exec("CREATE INDEX field_index_by_document ON field_index(doc_rid)");
        const std::vector<std::pair<std::string, MapFieldValue>> documents {
            { "a", { { "Day", Ts(100) }, { "Sport", Str("Tennis") }, { "Ids", FieldValue::Array({ Str("x") }) } } },
            { "b", { { "Day", Ts(200) }, { "Sport", Str("Football") } } },
            { "c", { { "Day", Ts(300) }, { "Sport", Str("Tennis") } } },
        };
        for (auto& [id, fields] : documents)
            raw.InsertBlob("INSERT INTO documents(collection, id, path, fields) VALUES('matches', '" + id +
                    "', 'matches/" + id + "', ?)",
                Internal::EncodeFields(fields));
        // A stale row of the old index: the migration must not carry it over.
        raw.Exec("INSERT INTO field_index VALUES('matches', 'Sport', 0, 4, 'Hockey', 'b', 2)");
        raw.Exec("PRAGMA user_version=1");
    }

    auto matches = db.Collection("matches");
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a", "c" }));
    EXPECT_TRUE(Run(matches.WhereEqualTo("Sport", Str("Hockey"))).empty());
    EXPECT_EQ(Run(matches.WhereGreaterThan("Day", Ts(150))), (std::vector<std::string> { "b", "c" }));
    EXPECT_EQ(Run(matches.WhereArrayContains("Ids", Str("x"))), (std::vector<std::string> { "a" }));
    EXPECT_EQ(Await(db.Document("matches/b").Get()).Get("Sport"), Str("Football"));
    Put("matches", "d", { { "Day", Ts(400) }, { "Sport", Str("Tennis") } });
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a", "c", "d" }));

    RawFile after(file);
    EXPECT_EQ(after.Number("PRAGMA user_version"), Internal::SqliteStore::kSchemaVersion);
}

TEST_F(StoreFileTest, NewerAndForeignFilesAreRefusedWithTheirNameAndLeftAsTheyAre)
{
    struct Case {
        std::string databaseId;
        std::string layout;
        std::string says;
        std::int64_t version;
    };
    const std::vector<Case> cases {
        { "newer", "CREATE TABLE documents(x); PRAGMA user_version=3", "schema version 3", 3 },
        { "foreign", "CREATE TABLE notes(text)", "no schema version", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.databaseId);
        const std::string file = Firestore::DatabaseFilePath(c.databaseId);
        RawFile(file).Exec(c.layout);
        std::string message;
        auto other = Firestore::GetInstance(c.databaseId);
        EXPECT_EQ(FailureCode(other.Collection("matches").Get(), &message), ErrorCode::FailedPrecondition);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find("database " + c.databaseId + " (" + file + ")"), std::string::npos) << message;
        EXPECT_EQ(FailureCode(other.Document("matches/a").Set({ { "A", Int(1) } })), ErrorCode::FailedPrecondition);
        RawFile after(file);
        EXPECT_EQ(after.Number("PRAGMA user_version"), c.version);
        EXPECT_EQ(after.Number("SELECT count(*) FROM sqlite_master WHERE name = 'field_index'"), 0);
    }
}

TEST_F(StoreFileTest, ErrorsNameTheDatabaseAndItsFile)
{
    Put("matches", "good", { { "Sport", Str("Tennis") } });
    const std::string file = Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId);
    const std::string named = "database (default) (" + file + ")";
    {
        RawFile raw(file);
        raw.InsertBlob("INSERT INTO documents(collection, id, fields) VALUES('matches', 'bad', ?)",
            std::string("\x01\x01\x01" "a\x06\x7f", 6));
    }
    std::string message;
    EXPECT_EQ(FailureCode(db.Document("matches/bad").Get(), &message), ErrorCode::DataLoss);
    EXPECT_NE(message.find(named), std::string::npos) << message;
    EXPECT_NE(message.find("matches/bad"), std::string::npos) << message;
    EXPECT_EQ(FailureCode(db.Collection("matches").Get(), &message), ErrorCode::DataLoss);
    EXPECT_NE(message.find(named), std::string::npos) << message;
    // A damaged document can still be replaced, and then deleted.
    Put("matches", "bad", { { "Sport", Str("Hockey") } });
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Sport", Str("Hockey"))), (std::vector<std::string> { "bad" }));
    Await(db.Document("matches/bad").Delete());
    EXPECT_EQ(Run(db.Collection("matches")), (std::vector<std::string> { "good" }));

    // A file that cannot be opened (a folder stands in its place).
    const std::string blocked = Firestore::DatabaseFilePath("blocked");
    std::filesystem::create_directories(blocked);
    EXPECT_EQ(FailureCode(Firestore::GetInstance("blocked").Collection("matches").Get(), &message),
        ErrorCode::Unavailable);
    EXPECT_NE(message.find("database blocked (" + blocked + ")"), std::string::npos) << message;
}

TEST(StoredBytesTest, ValuesOutsideWhatWasEverWrittenAreDataLoss)
{
    const std::vector<std::pair<const char*, std::string>> cases {
        // A timestamp whose microseconds overflow any conversion.
        { "timestamp at the 64-bit limit", std::string("\x01\x01\x01\x61\x05\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 15) },
        { "timestamp past year 9999", "\x01\x01\x01\x61\x05" + std::string("\x80\x80\x9b\xc7\x99\x83\xa2\x84\x07", 9) },
        { "integer of more than 64 bits", std::string("\x01\x01\x01\x61\x03\xff\xff\xff\xff\xff\xff\xff\xff\xff\x02", 15) },
        { "string length past the end", std::string("\x01\x01\x01\x61\x06\x05" "ab", 8) },
        { "key length past the end", std::string("\x01\x01\x09" "a\x00", 5) },
        { "keys out of order", std::string("\x01\x02\x01" "b\x00\x01" "a\x00", 9) },
        { "a key twice", std::string("\x01\x02\x01" "a\x00\x01" "a\x00", 9) },
        { "an empty key", std::string("\x01\x01\x00\x00", 4) },
        { "an array inside an array", std::string("\x01\x01\x01" "a\x07\x01\x07\x00", 8) },
        { "an unknown tag", std::string("\x01\x01\x01" "a\x09", 5) },
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(DecodeCode(bytes), ErrorCode::DataLoss) << name;
    // The edges of what is written still decode.
    MapFieldValue edges { { "Early", FieldValue::Timestamp(Timestamp(Timestamp::kMinSeconds, 0)) },
        { "Late", FieldValue::Timestamp(Timestamp(Timestamp::kMaxSeconds, 999'999'000)) },
        { "Low", Int(std::numeric_limits<std::int64_t>::min()) },
        { "High", Int(std::numeric_limits<std::int64_t>::max()) } };
    EXPECT_EQ(Internal::DecodeFields(Internal::EncodeFields(edges)), edges);
}

TEST_F(StoreFileTest, ViewsReadWhatTheSnapshotsMapHolds)
{
    MapFieldValue fields { { "Name", Str("A name longer than fifteen bytes") }, { "Score", Int(-3) },
        { "Rate", Dbl(1.5) }, { "Vip", Bool(true) }, { "Gone", FieldValue::Null() }, { "At", Ts(1714521600, 123000) },
        { "Team", FieldValue::Map({ { "Id", Str("7") }, { "Tags", FieldValue::Array({ Str("x"), Int(2) }) } }) },
        { "Empty", FieldValue::Map({}) } };
    Put("matches", "m", fields);
    auto snapshot = Await(db.Document("matches/m").Get());
    auto view = snapshot.View();
    ASSERT_TRUE(view.IsMap());
    EXPECT_EQ(view.ToFieldValue(), FieldValue::Map(fields));
    std::vector<std::string> keys;
    for (const auto& [key, value] : view.MapValue()) {
        keys.emplace_back(key);
        EXPECT_EQ(value.ToFieldValue(), snapshot.GetData().at(std::string(key))) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string> { "At", "Empty", "Gone", "Name", "Rate", "Score", "Team", "Vip" }));
    EXPECT_EQ(view.Get("Name").StringValue(), "A name longer than fifteen bytes");
    EXPECT_EQ(view.Get("Score").IntegerValue(), -3);
    EXPECT_EQ(view.Get("Score").DoubleValue(), -3.0);
    EXPECT_EQ(view.Get("At").TimestampValue(), Timestamp(1714521600, 123000));
    EXPECT_TRUE(view.Get("Gone").IsNull());
    EXPECT_FALSE(view.Get("Missing").IsValid());
    EXPECT_FALSE(view.Get("Name").Get("Inner").IsValid());
    EXPECT_EQ(view.Get(FieldPath({ "Team", "Id" })).StringValue(), "7");
    auto tags = view.Get("Team").Get("Tags").ArrayValue();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ((*tags.begin()).StringValue(), "x");
    EXPECT_EQ((*++tags.begin()).IntegerValue(), 2);
    EXPECT_TRUE(view.Get("Empty").MapValue().empty());
    EXPECT_EQ(snapshot.Get("Team.Tags"), FieldValue::Array({ Str("x"), Int(2) }));
    EXPECT_FALSE(Await(db.Document("matches/none").Get()).View().IsValid());
}

} // namespace
} // namespace FirestoreTest
