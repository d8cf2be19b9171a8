// The store's file and stored bytes: a file of the older layout is migrated, one of a newer layout or of
// another program is refused and left alone, damaged or out-of-range stored values are DataLoss, every
// database error names its database and file, and views of a snapshot read what its map holds.

#include "FirestoreTestSupport.h"

#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include <chrono>
#include <thread>

#include <limits>
#include <sqlite3.h>

namespace FirestoreTest {
namespace {

// A plain SQLite connection for laying out files by hand and reading them back.
class RawFile {
public:
    // Creates the parent folder first, because tests lay out a file before the store has opened
    // anything there and SQLite does not create folders.
    explicit RawFile(const std::string& path)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    }
    ~RawFile() { sqlite3_close(db); }
    void Exec(const std::string& sql) { EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // Expects a statement with one parameter, which receives the bytes. A failed prepare ends only
    // this function, not the test that called it. The length is passed explicitly, so zero bytes
    // inside the value are kept.
    void InsertBlob(const std::string& sql, const std::string& bytes)
    {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        sqlite3_bind_blob(statement, 1, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
    }
    // Gives the first column of the first row, or -1 when the step yields no row. No count can be
    // -1, so a failed read is not mistaken for "none left".
    std::int64_t Number(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    }

    // Every row of a query, its columns as text joined by '|'.
    std::vector<std::string> Rows(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<std::string> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // SQL NULL comes back as a null pointer and is written as the word NULL. Blobs
                // need quote() or hex() in the query, because text built from this pointer ends at
                // the first zero byte.
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row += (i ? "|" : "") + std::string(text ? text : "NULL");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db { nullptr };
};

// Turns the outcome of decoding into a code, Ok meaning that the bytes were accepted. Only
// FirestoreException is caught; an exception of another type escapes and fails the test.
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
        // The inner block closes this connection before the first query, so the store finds a
        // finished file with no other connection holding it.
        RawFile raw(file);
        // In this layout each document row also stores its path, and each index row spells out the
        // collection and the field. Version 2, in the next test, drops the path and replaces the
        // two names with a number.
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
        // The version is what makes the file recognizable: tables at version 0 are refused as
        // having no schema version, as the "foreign" case further down shows.
        raw.Exec("PRAGMA user_version=1");
    }

    auto matches = db.Collection("matches");
    // No index row for these documents was laid out apart from the stale one, so the matches can
    // come only from an index rebuilt from the stored fields.
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a", "c" }));
    EXPECT_TRUE(Run(matches.WhereEqualTo("Sport", Str("Hockey"))).empty());
    EXPECT_EQ(Run(matches.WhereGreaterThan("Day", Ts(150))), (std::vector<std::string> { "b", "c" }));
    EXPECT_EQ(Run(matches.WhereArrayContains("Ids", Str("x"))), (std::vector<std::string> { "a" }));
    EXPECT_EQ(Await(db.Document("matches/b").Get()).Get("Sport"), Str("Football"));
    // Writes after the migration have to land in the same index as the rebuilt rows, so the next
    // query expects old and new documents together.
    Put("matches", "d", { { "Day", Ts(400) }, { "Sport", Str("Tennis") } });
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a", "c", "d" }));

    RawFile after(file);
    EXPECT_EQ(after.Number("PRAGMA user_version"), Internal::SqliteStore::kSchemaVersion);
}

TEST_F(StoreFileTest, AVersionTwoStoreKeepsItsDocumentsAndIndexAndNeverReusesARowId)
{
    const std::string file = Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId);
    {
        RawFile raw(file);
        // A plain INTEGER PRIMARY KEY without AUTOINCREMENT lets SQLite hand out the highest row
        // id plus one, so deleting the last row frees its number for the next insert.
        raw.Exec("CREATE TABLE documents(rid INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL,"
                 " fields BLOB NOT NULL, UNIQUE(collection, id))");
        raw.Exec("CREATE TABLE indexed_fields(fid INTEGER PRIMARY KEY, collection TEXT NOT NULL, field TEXT NOT NULL,"
                 " element INTEGER NOT NULL, UNIQUE(collection, field, element))");
        raw.Exec("CREATE TABLE field_index(fid INTEGER NOT NULL, kind INTEGER NOT NULL, value NOT NULL,"
                 " doc_id TEXT NOT NULL, doc_rid INTEGER NOT NULL, PRIMARY KEY(fid, kind, value, doc_id)) WITHOUT ROWID");
        raw.InsertBlob("INSERT INTO documents VALUES(1, 'matches', 'a', ?)", Internal::EncodeFields({ { "Sport", Str("Tennis") } }));
        raw.InsertBlob("INSERT INTO documents VALUES(2, 'matches', 'b', ?)", Internal::EncodeFields({ { "Sport", Str("Hockey") } }));
        raw.Exec("INSERT INTO indexed_fields VALUES(1, 'matches', 'Sport', 0)");
        // The last column must repeat the row ids 1 and 2 given to the documents above, since it
        // ties an index row to its document.
        raw.Exec("INSERT INTO field_index VALUES(1, 4, 'Tennis', 'a', 1), (1, 4, 'Hockey', 'b', 2)");
        raw.Exec("PRAGMA user_version=2");
    }
    auto matches = db.Collection("matches");
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a" }));
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Hockey"))), (std::vector<std::string> { "b" }));
    // The last row goes; the next document must not get its row id (version 2 would have given it 2).
    Await(db.Document("matches/b").Delete());
    // If c received row id 2, the Hockey row that b may have left in the index would point at c,
    // and the next query could return a document whose sport is Tennis.
    Put("matches", "c", { { "Sport", Str("Tennis") } });
    EXPECT_TRUE(Run(matches.WhereEqualTo("Sport", Str("Hockey"))).empty());
    EXPECT_EQ(Run(matches.WhereEqualTo("Sport", Str("Tennis"))), (std::vector<std::string> { "a", "c" }));

    RawFile after(file);
    EXPECT_EQ(after.Number("PRAGMA user_version"), Internal::SqliteStore::kSchemaVersion);
    // The migration keeps the row ids that were there. The new document's id must be above 2, the
    // highest ever used, and not merely above the highest still present.
    EXPECT_EQ(after.Number("SELECT rid FROM documents WHERE id = 'a'"), 1);
    EXPECT_GT(after.Number("SELECT rid FROM documents WHERE id = 'c'"), 2);
}

// Deletes leave their index rows behind until the store tidies; every query plan must still see only the
// live documents, a document made again under a removed id must be found by its new values alone, and
// tidying must clear the rows left behind and nothing else.
TEST_F(StoreFileTest, RemovedDocumentsAreNeverFoundBeforeOrAfterTidyingAndTheirIdsCanBeUsedAgain)
{
    using Internal::Write;
    // The store is driven directly, so the index rows of removed documents stay until this test
    // calls TidyRemoved.
    Internal::SqliteStore store(Firestore::DatabaseFilePath("removed"));
    // The score is derived from the day, so each document also has a value in a nested map: day
    // 101 gives 101 % 3 = 2.
    auto doc = [](int day, const std::string& sport, const std::string& tag) {
        return MapFieldValue { { "Day", Ts(day) }, { "Sport", Str(sport) }, { "Tags", FieldValue::Array({ Str(tag) }) },
            { "Team", FieldValue::Map({ { "Score", Int(day % 3) } }) } };
    };
    std::vector<Write> writes;
    for (int i = 0; i < 12; ++i)
        writes.push_back({ Write::Kind::Set, "matches", "m" + std::to_string(i), doc(100 + i, i % 2 ? "Tennis" : "Hockey", "t" + std::to_string(i % 3)), {} });
    store.Commit(writes);
    // A run of deletes, one delete between other writes, the last document, and a missing one.
    store.Commit({ { Write::Kind::Delete, "matches", "m0", {}, {} }, { Write::Kind::Delete, "matches", "m1", {}, {} },
        { Write::Kind::Delete, "matches", "m2", {}, {} }, { Write::Kind::Delete, "matches", "none", {}, {} },
        { Write::Kind::Set, "matches", "m3", doc(103, "Tennis", "t0"), {} },
        { Write::Kind::Delete, "matches", "m4", {}, {} }, { Write::Kind::Set, "matches", "m5", doc(105, "Tennis", "t2"), {} },
        { Write::Kind::Delete, "matches", "m11", {}, {} } });
    // Made again: m0 with other values, m1 with the same ones, and a new last document.
    store.Commit({ { Write::Kind::Set, "matches", "m0", doc(200, "Tennis", "t9"), {} },
        { Write::Kind::Set, "matches", "m1", doc(101, "Tennis", "t1"), {} },
        { Write::Kind::Set, "matches", "m12", doc(150, "Volleyball", "t2"), {} } });

    // db only serves to build the queries. They are reduced to their shape and run on the two
    // stores opened here, not on the default database.
    auto matches = db.Collection("matches");
    const std::vector<std::pair<std::string, Query>> queries {
        { "equality", matches.WhereEqualTo("Sport", Str("Hockey")) },
        { "in", matches.WhereIn("Sport", { Str("Tennis"), Str("Volleyball") }) },
        { "range streamed", matches.WhereGreaterThan("Day", Ts(100)).OrderBy("Day") },
        { "range descending with a limit", matches.WhereLessThan("Day", Ts(300)).OrderBy("Day", Query::Direction::Descending).Limit(4) },
        { "nested field", matches.WhereEqualTo("Team.Score", Int(2)) },
        { "array contains", matches.WhereArrayContains("Tags", Str("t0")) },
        { "and with checks", matches.WhereEqualTo("Sport", Str("Tennis")).WhereArrayContains("Tags", Str("t1")).WhereGreaterThan("Day", Ts(0)) },
        { "or", matches.Where(Filter::Or({ Filter::EqualTo("Sport", Str("Hockey")), Filter::LessThan("Day", Ts(103)) })) },
        { "ids", matches.WhereIn(FieldPath::DocumentId(), { Str("m0"), Str("m2"), Str("m4") }) },
    };
    // What the queries must give: the same live documents written once into a store of their own.
    Internal::SqliteStore fresh(Firestore::DatabaseFilePath("fresh"));
    // Ten documents are left: m6 to m10 as first written, m0, m1, m3 and m5 as last written, and
    // the new m12. Any change to the commits above has to be repeated here.
    std::vector<Write> live;
    for (int i : { 6, 7, 8, 9, 10 })
        live.push_back({ Write::Kind::Set, "matches", "m" + std::to_string(i), doc(100 + i, i % 2 ? "Tennis" : "Hockey", "t" + std::to_string(i % 3)), {} });
    live.push_back({ Write::Kind::Set, "matches", "m0", doc(200, "Tennis", "t9"), {} });
    live.push_back({ Write::Kind::Set, "matches", "m1", doc(101, "Tennis", "t1"), {} });
    live.push_back({ Write::Kind::Set, "matches", "m3", doc(103, "Tennis", "t0"), {} });
    live.push_back({ Write::Kind::Set, "matches", "m5", doc(105, "Tennis", "t2"), {} });
    live.push_back({ Write::Kind::Set, "matches", "m12", doc(150, "Volleyball", "t2"), {} });
    fresh.Commit(live);
    auto idsOf = [](const std::vector<Internal::StoredDocument>& documents) {
        std::vector<std::string> ids;
        for (auto& document : documents) ids.push_back(document.id);
        return ids;
    };
    // Computed by a full scan of a store that never saw a delete, so neither the index nor
    // leftover rows can influence the expected lists.
    std::map<std::string, std::vector<std::string>> expected;
    for (auto& [name, query] : queries)
        expected[name] = idsOf(fresh.RunQuery(
            std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::ShapeOf(query))),
            Internal::SqliteStore::Plan::FullScan));
    // The removed m0's old value and the removed m2, m4 are not among them; m0 once, at its new day.
    EXPECT_EQ(expected.at("equality"), (std::vector<std::string> { "m10", "m6", "m8" }));
    // The days are 101, 103, 105 to 110, 150 and 200. Writing this list out by hand, like the one
    // above it, guards against a mistake that both stores would share.
    EXPECT_EQ(expected.at("range streamed"),
        (std::vector<std::string> { "m1", "m3", "m5", "m6", "m7", "m8", "m9", "m10", "m12", "m0" }));
    // Runs each query with both plans and compares the ids with the expected lists; the label
    // tells in a failure message whether it happened before or after tidying.
    auto runAll = [&](const char* when) {
        for (auto& [name, query] : queries) {
            SCOPED_TRACE(std::string(when) + ": " + name);
            auto prepared = std::get<Internal::PreparedQuery>(Internal::Prepare(Internal::FirestoreCore::ShapeOf(query)));
            for (auto plan : { Internal::SqliteStore::Plan::Index, Internal::SqliteStore::Plan::FullScan })
                EXPECT_EQ(idsOf(store.RunQuery(prepared, plan)), expected.at(name));
        }
        for (const char* id : { "m2", "m4", "m11" }) EXPECT_EQ(store.GetDocument("matches", id).fields, nullptr) << id;
        // Guards the dereference on the next line. A failed ASSERT leaves only this lambda, so the
        // test itself goes on.
        ASSERT_NE(store.GetDocument("matches", "m0").fields, nullptr);
        EXPECT_EQ(store.GetDocument("matches", "m0").fields->Root().Get("Sport").StringValue(), "Tennis");
    };

    RawFile raw(Firestore::DatabaseFilePath("removed"));
    // Counts index rows whose document row no longer exists.
    const std::string leftBehind = "SELECT count(*) FROM field_index WHERE doc_rid NOT IN (SELECT rid FROM documents)";
    runAll("before tidying");
    // Makes sure there really were leftover rows during the first run; without them it would prove
    // nothing about ignoring them.
    EXPECT_GT(raw.Number(leftBehind), 0);
    // The five are m0, m1, m2, m4 and m11. Deleting "none" adds no entry because it never existed,
    // and making m0 and m1 again does not take back the entries of their old rows.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM removed_documents"), 5);
    // Small steps, so tidying spans several transactions.
    while (store.TidyRemoved(2)) { }
    EXPECT_EQ(raw.Number(leftBehind), 0);
    EXPECT_EQ(raw.Number("SELECT count(*) FROM removed_documents"), 0);
    // The loop above ended on false, which means nothing is left to tidy; a further call has to
    // say the same.
    EXPECT_FALSE(store.TidyRemoved());
    runAll("after tidying");
}

// A transaction writes its index rows at its end; a document written several times in it, over values it
// had before or gained earlier in the same transaction, must be left with the rows of its last fields
// only, just as if those fields had been written once.
TEST_F(StoreFileTest, ABatchThatWritesADocumentSeveralTimesLeavesTheIndexRowsOfItsLastFields)
{
    using Internal::Write;
    auto doc = [](int day, const std::string& sport, std::vector<FieldValue> tags) {
        return MapFieldValue { { "Day", Ts(day) }, { "Sport", Str(sport) }, { "Tags", FieldValue::Array(std::move(tags)) },
            { "Team", FieldValue::Map({ { "Score", Int(day % 3) }, { "Name", Str("Team " + sport) } }) } };
    };
    Internal::SqliteStore store(Firestore::DatabaseFilePath("rewritten"));
    // Committed on its own, so that "old" and "twice" already have index rows when the batch below
    // rewrites them.
    store.Commit({ { Write::Kind::Set, "matches", "old", doc(100, "Tennis", { Str("a") }), {} },
        { Write::Kind::Set, "matches", "twice", doc(101, "Hockey", { Str("b") }), {} } });
    // "new" must end with Hockey, the tag y and a score of 7 with its name kept. Values it held
    // only on the way, such as Box, the tag x and the score 200 % 3 = 2, must leave no index row.
    // "old" ends with Tennis and the tags a and b, and "other" has only the values of its second
    // creation.
    store.Commit({
        // A new document, changed and changed back, then merged.
        { Write::Kind::Set, "matches", "new", doc(200, "Hockey", { Str("x"), Str("y") }), {} },
        { Write::Kind::Set, "matches", "other", doc(201, "Box", {}), {} },
        { Write::Kind::Update, "matches", "new", {}, { { FieldPath({ "Sport" }), Str("Box") } } },
        { Write::Kind::Set, "matches", "new", doc(200, "Hockey", { Str("y") }), {} },
        { Write::Kind::Merge, "matches", "new", { { "Team", FieldValue::Map({ { "Score", Int(7) } }) } }, {} },
        // A stored document whose values swap back and forth.
        { Write::Kind::Set, "matches", "old", doc(101, "Hockey", { Str("b") }), {} },
        { Write::Kind::Set, "matches", "old", doc(100, "Tennis", { Str("a"), Str("b") }), {} },
        // One set again with the fields it has, one deleted and made again.
        { Write::Kind::Set, "matches", "twice", doc(101, "Hockey", { Str("b") }), {} },
        { Write::Kind::Delete, "matches", "other", {}, {} },
        { Write::Kind::Set, "matches", "other", doc(202, "Volleyball", { Str("z") }), {} },
    });
    // Clears whatever the deletion of "other" left behind, since the store compared against has
    // never deleted anything.
    store.TidyRemoved();

    auto newFields = doc(200, "Hockey", { Str("y") });
    // A merge replaces the keys it names inside the nested map and keeps the others: Score becomes
    // 7 while Name stays.
    newFields["Team"] = FieldValue::Map({ { "Score", Int(7) }, { "Name", Str("Team Hockey") } });
    Internal::SqliteStore once(Firestore::DatabaseFilePath("once"));
    once.Commit({ { Write::Kind::Set, "matches", "old", doc(100, "Tennis", { Str("a"), Str("b") }), {} },
        { Write::Kind::Set, "matches", "twice", doc(101, "Hockey", { Str("b") }), {} },
        { Write::Kind::Set, "matches", "new", newFields, {} },
        { Write::Kind::Set, "matches", "other", doc(202, "Volleyball", { Str("z") }), {} } });

    // Compares by field name and document id, because the numbers behind them depend on the order
    // of writing, which differs between the two stores. quote() keeps the text '1' distinct from
    // the number 1, and the ordering makes the lists comparable row by row.
    const std::string rows = "SELECT i.field, i.element, f.kind, quote(f.value), f.doc_id FROM field_index f"
                             " JOIN indexed_fields i USING(fid) ORDER BY 1, 2, 3, 4, 5";
    const std::string stray = "SELECT count(*) FROM field_index WHERE doc_rid NOT IN (SELECT rid FROM documents)";
    RawFile rewritten(Firestore::DatabaseFilePath("rewritten"));
    RawFile written(Firestore::DatabaseFilePath("once"));
    EXPECT_EQ(rewritten.Rows(rows), written.Rows(rows));
    EXPECT_EQ(rewritten.Number(stray), 0);
    // The encoded fields must match byte for byte as well, so the path by which a document reached
    // its contents leaves no trace in them.
    EXPECT_EQ(rewritten.Rows("SELECT id, hex(fields) FROM documents ORDER BY id"), written.Rows("SELECT id, hex(fields) FROM documents ORDER BY id"));
}

TEST_F(StoreFileTest, TheDatabaseThreadTidiesRemovedDocumentsWhenIdle)
{
    for (int i = 0; i < 30; ++i) Put("matches", "m" + std::to_string(i), { { "Sport", Str("Tennis") }, { "Day", Ts(i) } });
    auto batch = db.Batch();
    // Removes the even numbers, 15 of the 30 documents. The count of 15 is checked both right
    // after the commit and after tidying.
    for (int i = 0; i < 30; i += 2) batch.Delete(db.Document("matches/m" + std::to_string(i)));
    Await(batch.Commit());
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Sport", Str("Tennis"))).size(), 15u);
    RawFile raw(Firestore::DatabaseFilePath(Firestore::kDefaultDatabaseId));
    // Uses the real clock, because tidying happens on the database thread and does not depend on
    // engine steps. The deadline only keeps a failing test from hanging; the loop ends as soon as
    // the table is empty.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (raw.Number("SELECT count(*) FROM removed_documents") != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop may also have ended at the deadline, so the count is checked once more.
    EXPECT_EQ(raw.Number("SELECT count(*) FROM removed_documents"), 0);
    EXPECT_EQ(raw.Number("SELECT count(*) FROM field_index WHERE doc_rid NOT IN (SELECT rid FROM documents)"), 0);
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Sport", Str("Tennis"))).size(), 15u);
}

TEST_F(StoreFileTest, NewerAndForeignFilesAreRefusedWithTheirNameAndLeftAsTheyAre)
{
    struct Case {
        std::string databaseId;
        std::string layout;
        std::string says;
        std::int64_t version;
    };
    // The number 9 has to stay above the store's own schema version, or the first case would no
    // longer be a newer file. The second file never sets a version, which SQLite reports as 0.
    const std::vector<Case> cases {
        { "newer", "CREATE TABLE documents(x); PRAGMA user_version=9", "schema version 9", 9 },
        { "foreign", "CREATE TABLE notes(text)", "no schema version", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.databaseId);
        const std::string file = Firestore::DatabaseFilePath(c.databaseId);
        // The temporary connection closes at the end of this statement, before the store opens the
        // file.
        RawFile(file).Exec(c.layout);
        std::string message;
        // Getting the instance does not report the unusable file; the first operation does. The
        // write below is refused in the same way, so a failed read does not open the way for
        // changes.
        auto other = Firestore::GetInstance(c.databaseId);
        EXPECT_EQ(FailureCode(other.Collection("matches").Get(), &message), ErrorCode::FailedPrecondition);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find("database " + c.databaseId + " (" + file + ")"), std::string::npos) << message;
        EXPECT_EQ(FailureCode(other.Document("matches/a").Set({ { "A", Int(1) } })), ErrorCode::FailedPrecondition);
        RawFile after(file);
        EXPECT_EQ(after.Number("PRAGMA user_version"), c.version);
        // Together with the unchanged version this shows that the store refused the file before
        // creating any index table of its own in it.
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
        // Only the document row is written, with no index rows, so the damaged bytes are reached
        // by a direct read or by reading the whole collection. The literal is split before the
        // letter a because "\x01a" would be read as one hex escape.
        raw.InsertBlob("INSERT INTO documents(collection, id, fields) VALUES('matches', 'bad', ?)",
            std::string("\x01\x01\x01" "a\x06\x7f", 6));
    }
    std::string message;
    EXPECT_EQ(FailureCode(db.Document("matches/bad").Get(), &message), ErrorCode::DataLoss);
    EXPECT_NE(message.find(named), std::string::npos) << message;
    EXPECT_NE(message.find("matches/bad"), std::string::npos) << message;
    // One damaged document fails the whole query; it is not silently left out while "good" is
    // returned.
    EXPECT_EQ(FailureCode(db.Collection("matches").Get(), &message), ErrorCode::DataLoss);
    EXPECT_NE(message.find(named), std::string::npos) << message;
    // A damaged document can still be replaced, and then deleted.
    Put("matches", "bad", { { "Sport", Str("Hockey") } });
    // The replacement is found through a filter on its field, so replacing the damaged document
    // has also given it index entries.
    EXPECT_EQ(Run(db.Collection("matches").WhereEqualTo("Sport", Str("Hockey"))), (std::vector<std::string> { "bad" }));
    Await(db.Document("matches/bad").Delete());
    EXPECT_EQ(Run(db.Collection("matches")), (std::vector<std::string> { "good" }));

    // A file that cannot be opened (a folder stands in its place).
    const std::string blocked = Firestore::DatabaseFilePath("blocked");
    // SQLite cannot open a folder as a database file. This is reported as Unavailable, whereas a
    // file that opens but has the wrong layout gives FailedPrecondition.
    std::filesystem::create_directories(blocked);
    EXPECT_EQ(FailureCode(Firestore::GetInstance("blocked").Collection("matches").Get(), &message),
        ErrorCode::Unavailable);
    EXPECT_NE(message.find("database blocked (" + blocked + ")"), std::string::npos) << message;
}

TEST(StoredBytesTest, ValuesOutsideWhatWasEverWrittenAreDataLoss)
{
    // The lengths are passed explicitly because a string built from a bare literal would end at
    // its first zero byte. Some literals are split so that a letter that is also a hex digit does
    // not become part of the escape before it.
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
    // A round trip at both ends of the integer and timestamp ranges, so the checks that reject the
    // cases above must not cut off the first or last permitted value.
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
    // Converting the view back must give the complete map, including the null field and the empty
    // map, neither of which may be dropped.
    EXPECT_EQ(view.ToFieldValue(), FieldValue::Map(fields));
    std::vector<std::string> keys;
    for (const auto& [key, value] : view.MapValue()) {
        keys.emplace_back(key);
        EXPECT_EQ(value.ToFieldValue(), snapshot.GetData().at(std::string(key))) << key;
    }
    // Iteration follows the sorted keys, not the order in which the fields are listed above.
    EXPECT_EQ(keys, (std::vector<std::string> { "At", "Empty", "Gone", "Name", "Rate", "Score", "Team", "Vip" }));
    EXPECT_EQ(view.Get("Name").StringValue(), "A name longer than fifteen bytes");
    EXPECT_EQ(view.Get("Score").IntegerValue(), -3);
    // An integer can also be read as a double; the stored value remains the integer that the line
    // above reads.
    EXPECT_EQ(view.Get("Score").DoubleValue(), -3.0);
    EXPECT_EQ(view.Get("At").TimestampValue(), Timestamp(1714521600, 123000));
    EXPECT_TRUE(view.Get("Gone").IsNull());
    EXPECT_FALSE(view.Get("Missing").IsValid());
    // Looking inside a value that is not a map gives an invalid view, the same as a missing key,
    // so lookups can be chained and tested once at the end.
    EXPECT_FALSE(view.Get("Name").Get("Inner").IsValid());
    EXPECT_EQ(view.Get(FieldPath({ "Team", "Id" })).StringValue(), "7");
    auto tags = view.Get("Team").Get("Tags").ArrayValue();
    // Stops the test before the iterators below are dereferenced on a list shorter than two.
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ((*tags.begin()).StringValue(), "x");
    EXPECT_EQ((*++tags.begin()).IntegerValue(), 2);
    EXPECT_TRUE(view.Get("Empty").MapValue().empty());
    EXPECT_EQ(snapshot.Get("Team.Tags"), FieldValue::Array({ Str("x"), Int(2) }));
    // A missing document gives an invalid view rather than an empty map. The temporary snapshot
    // lives until the end of the full expression, so the view is still backed when IsValid is
    // called.
    EXPECT_FALSE(Await(db.Document("matches/none").Get()).View().IsValid());
}

} // namespace
} // namespace FirestoreTest
