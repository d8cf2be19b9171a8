#include "platform/firebase/firestore/internal/SqliteStore.h"

#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"
#include "platform/firebase/firestore/internal/ValueOrder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <variant>

// Sections: SQLite plumbing; opening and the schema; index keys; writes; query planning; query runs.

namespace Platform::Firebase::Firestore::Internal {

namespace {

using SqlValue = std::variant<std::int64_t, double, std::string>;

// Candidate counts stop here: past it, an index is "big" and the planner prefers the one that streams.
constexpr std::size_t kEstimateCap = 4096;
// Prepared statements kept per store; query shapes vary, so the cache is emptied when it grows past this.
constexpr std::size_t kStatementCacheSize = 128;

// The tables of the current layout. `rid` names a document's row for its index rows, so joins compare
// integers; AUTOINCREMENT keeps a row id from ever naming a second document, so index rows left behind by a
// removed document can never join to a later one.
constexpr const char* kDocumentsTable =
    "CREATE TABLE documents(rid INTEGER PRIMARY KEY AUTOINCREMENT, collection TEXT NOT NULL, id TEXT NOT NULL,"
    " fields BLOB NOT NULL, UNIQUE(collection, id))";
constexpr const char* kIndexedFieldsTable =
    "CREATE TABLE indexed_fields(fid INTEGER PRIMARY KEY, collection TEXT NOT NULL, field TEXT NOT NULL,"
    " element INTEGER NOT NULL, UNIQUE(collection, field, element))";
constexpr const char* kFieldIndexTable =
    "CREATE TABLE field_index(fid INTEGER NOT NULL, kind INTEGER NOT NULL, value NOT NULL,"
    " doc_id TEXT NOT NULL, doc_rid INTEGER NOT NULL, PRIMARY KEY(fid, kind, value, doc_id, doc_rid)) WITHOUT ROWID";
constexpr const char* kRemovedDocumentsTable =
    "CREATE TABLE removed_documents(rid INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL,"
    " fields BLOB NOT NULL)";

ErrorCode codeFor(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PROTOCOL:
        return ErrorCode::Unavailable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ErrorCode::DataLoss;
    case SQLITE_FULL:
        return ErrorCode::ResourceExhausted;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ErrorCode::PermissionDenied;
    default:
        return ErrorCode::Internal;
    }
}

// The index key of a scalar value: its kind (the cloud's type order) and its ordering value. NaN sorts
// before every number in the cloud, so it is kept at minus infinity (the filters then decide exactly).
std::optional<std::pair<int, SqlValue>> indexKey(const FieldValue& value)
{
    switch (value.GetType()) {
    case FieldValue::Type::Null:
        return std::pair<int, SqlValue> { 0, std::int64_t { 0 } };
    case FieldValue::Type::Boolean:
        return std::pair<int, SqlValue> { 1, std::int64_t { value.BooleanValue() ? 1 : 0 } };
    case FieldValue::Type::Integer:
        return std::pair<int, SqlValue> { 2, value.IntegerValue() };
    case FieldValue::Type::Double: {
        double d = value.DoubleValue();
        return std::pair<int, SqlValue> { 2, std::isnan(d) ? -std::numeric_limits<double>::infinity() : d };
    }
    case FieldValue::Type::Timestamp:
        return std::pair<int, SqlValue> { 3, value.TimestampValue().ToMicroseconds() };
    case FieldValue::Type::String:
        return std::pair<int, SqlValue> { 4, value.StringValue() };
    default:
        return std::nullopt;
    }
}

MapFieldValue mergeInto(MapFieldValue base, const MapFieldValue& data)
{
    for (auto& [key, value] : data) {
        auto it = base.find(key);
        // A non-empty map merges key by key; anything else (an empty map included) replaces the value.
        if (value.IsMap() && !value.MapValue().empty() && it != base.end() && it->second.IsMap())
            it->second = FieldValue::Map(mergeInto(it->second.MapValue(), value.MapValue()));
        else
            base.insert_or_assign(key, value);
    }
    return base;
}

void setPath(MapFieldValue& map, const std::vector<std::string>& segments, std::size_t index, const FieldValue& value)
{
    const std::string& segment = segments[index];
    if (index + 1 == segments.size()) {
        map.insert_or_assign(segment, value);
        return;
    }
    MapFieldValue child;
    if (auto it = map.find(segment); it != map.end() && it->second.IsMap()) child = it->second.MapValue();
    setPath(child, segments, index + 1, value);
    map.insert_or_assign(segment, FieldValue::Map(std::move(child)));
}

bool isRange(Filter::Operator op)
{
    return op == Filter::Operator::LessThan || op == Filter::Operator::LessThanOrEqual ||
        op == Filter::Operator::GreaterThan || op == Filter::Operator::GreaterThanOrEqual;
}

const char* sqlOperator(Filter::Operator op)
{
    switch (op) {
    case Filter::Operator::LessThan:
        return " < ?";
    case Filter::Operator::LessThanOrEqual:
        return " <= ?";
    case Filter::Operator::GreaterThan:
        return " > ?";
    case Filter::Operator::GreaterThanOrEqual:
        return " >= ?";
    default:
        return " = ?";
    }
}

std::string placeholders(std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += i ? ",?" : "?";
    return out;
}

} // namespace

// SQLite plumbing ------------------------------------------------------------------------------------------

class SqliteStore::Statement {
public:
    Statement(const SqliteStore& store, const std::string& sql)
        : store(store)
    {
        int rc = sqlite3_prepare_v3(
            store.db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK) store.Fail(rc, "preparing a statement failed");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const SqlValue& value)
    {
        if (auto* i = std::get_if<std::int64_t>(&value))
            Bind(index, *i);
        else if (auto* d = std::get_if<double>(&value))
            Check(sqlite3_bind_double(statement, index, *d));
        else
            Bind(index, std::string_view(std::get<std::string>(value)));
    }
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement, index, value)); }
    void Bind(int index, std::string_view text)
    {
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    // Text that stays in place until the statement is reset: SQLite reads it there instead of copying it.
    void BindInPlace(int index, std::string_view text)
    {
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    void BindBlob(int index, std::string_view bytes)
    {
        Check(sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
    }
    void BindAll(const std::vector<SqlValue>& values, int first = 1)
    {
        for (std::size_t i = 0; i < values.size(); ++i) Bind(first + static_cast<int>(i), values[i]);
    }
    // True when a row is ready, false when done.
    bool Step()
    {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        store.Fail(rc, "a database statement failed");
    }
    void Run()
    {
        while (Step()) { }
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(statement, column); }
    std::string Text(int column)
    {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string();
    }
    std::string_view Blob(int column)
    {
        auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return data ? std::string_view(data, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                    : std::string_view();
    }
    void Reset()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    void Check(int rc)
    {
        if (rc != SQLITE_OK) store.Fail(rc, "binding a value failed");
    }

    const SqliteStore& store;
    sqlite3_stmt* statement { nullptr };
};

namespace {

// Resets a cached statement when its use ends, so it never holds a read snapshot open.
template <class S>
class StatementUse {
public:
    explicit StatementUse(S& s)
        : statement(s)
    {
    }
    ~StatementUse() { statement.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    S& statement;
};

} // namespace

// One write transaction, from prepared statements; rolled back unless committed. It takes the file's write
// lock at the start, so two writers wait for each other (busy timeout) instead of failing halfway. A
// rollback also drops the field ids the transaction made.
class SqliteStore::Transaction {
public:
    explicit Transaction(SqliteStore& store)
        : store(store)
    {
        auto& begin = store.Prepare("BEGIN IMMEDIATE");
        StatementUse use(begin);
        begin.Run();
    }
    ~Transaction()
    {
        if (done) return;
        store.fieldIds.clear();
        store.pendingIndex = {};
        sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit()
    {
        auto& commit = store.Prepare("COMMIT");
        StatementUse use(commit);
        commit.Run();
        done = true;
    }

private:
    SqliteStore& store;
    bool done { false };
};

SqliteStore::SqliteStore(std::string filePath, std::string databaseId, int timeoutMs)
    : path(std::move(filePath))
    , description(databaseId.empty() ? "database file " + path : "database " + databaseId + " (" + path + ")")
    , busyTimeoutMs(timeoutMs)
{
}

SqliteStore::~SqliteStore()
{
    statements.clear();
    if (db) sqlite3_close_v2(db);
}

void SqliteStore::Fail(int rc, const std::string& what) const
{
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw FirestoreException(codeFor(rc), "Firestore: " + description + ": " + what + ": " + detail);
}

void SqliteStore::Exec(const char* sql)
{
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, std::string("running \"") + sql + "\" failed");
}

SqliteStore::Statement& SqliteStore::Prepare(const std::string& sql)
{
    auto it = statements.find(sql);
    if (it != statements.end()) return *it->second;
    if (statements.size() >= kStatementCacheSize) statements.clear();
    auto inserted = statements.emplace(sql, std::make_unique<Statement>(*this, sql));
    return *inserted.first->second;
}

// Opening and the schema -----------------------------------------------------------------------------------

void SqliteStore::Open()
{
    if (db) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(
        path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string detail = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close_v2(handle);
        throw FirestoreException(ErrorCode::Unavailable, "Firestore: cannot open " + description + ": " + detail);
    }
    db = handle;
    try {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // Reads map the file instead of copying pages through a small private cache; the operating system's
        // page cache is then shared by every database and process.
        Exec("PRAGMA mmap_size=268435456");
        // A batch dirties pages all over the index; a cache that holds them all keeps them out of the log
        // until the commit, and a larger log between checkpoints saves most of the checkpoints' flushes.
        Exec("PRAGMA cache_size=-16384");
        Exec("PRAGMA wal_autocheckpoint=8192");
        CreateSchema();
    } catch (...) {
        statements.clear();
        fieldIds.clear();
        sqlite3_close_v2(db);
        db = nullptr;
        throw;
    }
}

void SqliteStore::CreateSchema()
{
    Transaction schema(*this);
    int stored = 0;
    bool hasTables = false;
    {
        auto& version = Prepare("PRAGMA user_version");
        StatementUse use(version);
        stored = version.Step() ? static_cast<int>(version.Int(0)) : 0;
        auto& tables = Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
        StatementUse tablesUse(tables);
        hasTables = tables.Step() && tables.Int(0) > 0;
    }
    if (stored > kSchemaVersion)
        throw FirestoreException(ErrorCode::FailedPrecondition,
            "Firestore: " + description + " has schema version " + std::to_string(stored) +
                ", written by a newer version of the app (this one reads up to version " +
                std::to_string(kSchemaVersion) + "); the file is left as it is");
    if (stored == 0 && hasTables)
        throw FirestoreException(ErrorCode::FailedPrecondition,
            "Firestore: " + description + " holds tables but no schema version, so it is not a store this app "
                                          "wrote; the file is left as it is");
    if (stored == kSchemaVersion) {
        schema.Commit();
        return;
    }
    if (stored == 1) {
        MigrateFromVersion1();
        MigrateFromVersion2();
    } else if (stored == 2) {
        MigrateFromVersion2();
    } else {
        Exec(kDocumentsTable);
        Exec(kIndexedFieldsTable);
        Exec(kFieldIndexTable);
        Exec(kRemovedDocumentsTable);
    }
    Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    schema.Commit();
}

// Version 1 kept the same documents (with a redundant path column) and an index keyed by collection and
// field text. The documents stay; the index is built anew from them, so nothing of the old one is trusted.
void SqliteStore::MigrateFromVersion1()
{
    Exec("DROP INDEX IF EXISTS field_index_by_document");
    Exec("DROP TABLE IF EXISTS field_index");
    Exec("ALTER TABLE documents DROP COLUMN path");
    Exec(kIndexedFieldsTable);
    Exec(kFieldIndexTable);
    struct Row {
        std::int64_t rid;
        std::string collection;
        std::string id;
        std::string bytes;
    };
    std::vector<Row> rows;
    {
        auto& all = Prepare("SELECT rid, collection, id, fields FROM documents");
        StatementUse use(all);
        while (all.Step()) rows.push_back({ all.Int(0), all.Text(1), all.Text(2), std::string(all.Blob(3)) });
    }
    for (auto& row : rows) {
        auto data = DecodeStored(std::move(row.bytes), row.collection, row.id);
        std::vector<IndexEntry> entries;
        CollectEntries(row.collection, data->Root(), true, entries);
        ChangeIndex(row.id, row.rid, {}, entries, { data });
    }
    FlushIndex();
}

// Version 2 reused the row id of a removed last document and keyed index rows without their row id, since
// deletes removed them at once. The documents move to a table that never reuses a row id and the index rows
// to the current key (same row ids, so every row stays valid); the table of removed documents is added.
void SqliteStore::MigrateFromVersion2()
{
    Exec("ALTER TABLE documents RENAME TO documents_version2");
    Exec(kDocumentsTable);
    Exec("INSERT INTO documents(rid, collection, id, fields) SELECT rid, collection, id, fields FROM documents_version2");
    Exec("DROP TABLE documents_version2");
    Exec("ALTER TABLE field_index RENAME TO field_index_version2");
    Exec(kFieldIndexTable);
    Exec("INSERT INTO field_index(fid, kind, value, doc_id, doc_rid) SELECT fid, kind, value, doc_id, doc_rid"
         " FROM field_index_version2");
    Exec("DROP TABLE field_index_version2");
    Exec(kRemovedDocumentsTable);
}

// Index keys -----------------------------------------------------------------------------------------------

namespace {

using IndexValue = std::variant<std::int64_t, double, std::string_view>;

std::optional<std::pair<int, IndexValue>> indexKey(FieldView value)
{
    switch (value.GetType()) {
    case FieldValue::Type::Null:
        return std::pair<int, IndexValue> { 0, std::int64_t { 0 } };
    case FieldValue::Type::Boolean:
        return std::pair<int, IndexValue> { 1, std::int64_t { value.BooleanValue() ? 1 : 0 } };
    case FieldValue::Type::Integer:
        return std::pair<int, IndexValue> { 2, value.IntegerValue() };
    case FieldValue::Type::Double: {
        double d = value.DoubleValue();
        return std::pair<int, IndexValue> { 2, std::isnan(d) ? -std::numeric_limits<double>::infinity() : d };
    }
    case FieldValue::Type::Timestamp:
        return std::pair<int, IndexValue> { 3, value.TimestampValue().ToMicroseconds() };
    case FieldValue::Type::String:
        return std::pair<int, IndexValue> { 4, value.StringValue() };
    default:
        return std::nullopt;
    }
}

// SQLite's order of index values: numbers by value (an integer and a double can be equal), text by bytes.
int compareValues(const IndexValue& a, const IndexValue& b)
{
    auto number = [](const IndexValue& v) -> std::optional<long double> {
        if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<long double>(*i);
        if (auto* d = std::get_if<double>(&v)) return static_cast<long double>(*d);
        return std::nullopt;
    };
    auto x = number(a);
    auto y = number(b);
    if (x && y) {
        if (auto* i = std::get_if<std::int64_t>(&a))
            if (auto* j = std::get_if<std::int64_t>(&b)) return *i < *j ? -1 : (*i > *j ? 1 : 0);
        return *x < *y ? -1 : (*x > *y ? 1 : 0);
    }
    if (x) return -1;
    if (y) return 1;
    int c = std::get<std::string_view>(a).compare(std::get<std::string_view>(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compareEntries(const SqliteStore::IndexEntry& a, const SqliteStore::IndexEntry& b)
{
    if (a.fid != b.fid) return a.fid < b.fid ? -1 : 1;
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    return compareValues(a.value, b.value);
}

// Sorted, each row once (a repeated array element, or 1 beside 1.0, makes one row).
void sortUnique(std::vector<SqliteStore::IndexEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return compareEntries(a, b) < 0; });
    entries.erase(std::unique(entries.begin(), entries.end(), [](auto& a, auto& b) { return compareEntries(a, b) == 0; }),
        entries.end());
}

// The entries of `from` that `other` lacks (both sorted and unique).
std::vector<SqliteStore::IndexEntry> without(
    const std::vector<SqliteStore::IndexEntry>& from, const std::vector<SqliteStore::IndexEntry>& other)
{
    std::vector<SqliteStore::IndexEntry> out;
    std::size_t j = 0;
    for (auto& entry : from) {
        while (j < other.size() && compareEntries(other[j], entry) < 0) ++j;
        if (j < other.size() && compareEntries(other[j], entry) == 0) continue;
        out.push_back(entry);
    }
    return out;
}

// A number that orders index values of one field and kind as the index does, as far as it tells them
// apart: an integer with its sign bit flipped, the first eight bytes of a text (big-endian, so byte order).
// Equal prefixes leave the order to the full comparison; numbers of kind 2 may be doubles, which an
// integer's prefix would misplace, so they all share prefix 0.
std::uint64_t sortPrefix(const SqliteStore::IndexEntry& entry)
{
    if (auto* text = std::get_if<std::string_view>(&entry.value)) {
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < 8; ++i)
            prefix = (prefix << 8) | (i < text->size() ? static_cast<unsigned char>((*text)[i]) : 0u);
        return prefix;
    }
    if (entry.kind == 2) return 0;
    if (auto* integer = std::get_if<std::int64_t>(&entry.value))
        return static_cast<std::uint64_t>(*integer) ^ (std::uint64_t { 1 } << 63);
    return 0;
}

} // namespace

std::int64_t SqliteStore::FieldId(const std::string& collection, const std::string& field, int element, bool create)
{
    auto& known = fieldIds[collection][field][static_cast<std::size_t>(element)];
    if (known != 0) return known;
    {
        auto& select = Prepare("SELECT fid FROM indexed_fields WHERE collection = ? AND field = ? AND element = ?");
        StatementUse use(select);
        select.Bind(1, std::string_view(collection));
        select.Bind(2, std::string_view(field));
        select.Bind(3, std::int64_t { element });
        if (select.Step()) return known = select.Int(0);
    }
    // Reads do not remember a missing id: another process may add the field later.
    if (!create) return -1;
    auto& insert = Prepare("INSERT INTO indexed_fields(collection, field, element) VALUES(?, ?, ?) RETURNING fid");
    StatementUse use(insert);
    insert.Bind(1, std::string_view(collection));
    insert.Bind(2, std::string_view(field));
    insert.Bind(3, std::int64_t { element });
    if (!insert.Step()) Fail(SQLITE_INTERNAL, "making a field id gave no row");
    known = insert.Int(0);
    insert.Run();
    return known;
}

void SqliteStore::CollectEntries(
    const std::string& collection, FieldView fields, bool create, std::vector<IndexEntry>& out)
{
    std::string field;
    auto walk = [&](auto& self, FieldView map) -> void {
        for (const auto& [key, value] : map.MapValue()) {
            std::size_t mark = field.size();
            if (mark > 0) field += '.';
            FieldPath::AppendCanonicalSegment(field, key);
            if (value.IsMap()) {
                self(self, value);
            } else if (value.IsArray()) {
                std::int64_t fid = 0;
                for (const auto& element : value.ArrayValue()) {
                    auto indexed = indexKey(element);
                    if (!indexed) continue;
                    if (fid == 0) fid = FieldId(collection, field, 1, create);
                    if (fid > 0) out.push_back({ fid, indexed->first, indexed->second });
                }
            } else if (auto indexed = indexKey(value)) {
                std::int64_t fid = FieldId(collection, field, 0, create);
                if (fid > 0) out.push_back({ fid, indexed->first, indexed->second });
            }
            field.resize(mark);
        }
    };
    walk(walk, fields);
}

// Writes ---------------------------------------------------------------------------------------------------

// A stored document: its row, its bytes, and its decoded fields (null when its bytes are damaged).
struct SqliteStore::Existing {
    std::int64_t rid;
    std::shared_ptr<const DocumentData> data;
};

void SqliteStore::Commit(const std::vector<Write>& writes)
{
    Open();
    Transaction transaction(*this);
    for (std::size_t i = 0; i < writes.size();) {
        // A run of deletes in one collection goes by a few statements; nothing between them depends on
        // their order.
        if (writes[i].kind == Write::Kind::Delete) {
            std::size_t end = i + 1;
            while (end < writes.size() && writes[end].kind == Write::Kind::Delete &&
                writes[end].collection == writes[i].collection)
                ++end;
            DeleteDocuments(writes, i, end);
            i = end;
        } else {
            ApplyWrite(writes[i]);
            ++i;
        }
    }
    FlushIndex();
    transaction.Commit();
}

bool SqliteStore::TidyRemoved(std::size_t maxDocuments)
{
    // A store nobody has used yet makes no file for its tidying; what an earlier run left waits for then.
    if (!db) return false;
    Transaction transaction(*this);
    struct Removed {
        std::int64_t rid;
        std::string collection;
        std::string id;
        std::string bytes;
    };
    std::vector<Removed> removed;
    {
        auto& select = Prepare("SELECT rid, collection, id, fields FROM removed_documents ORDER BY rid LIMIT ?");
        StatementUse use(select);
        select.Bind(1, static_cast<std::int64_t>(maxDocuments));
        while (select.Step())
            removed.push_back({ select.Int(0), select.Text(1), select.Text(2), std::string(select.Blob(3)) });
    }
    if (removed.empty()) {
        transaction.Commit();
        return false;
    }
    auto& remove =
        Prepare("DELETE FROM field_index WHERE fid = ? AND kind = ? AND value = ? AND doc_id = ? AND doc_rid = ?");
    std::vector<IndexEntry> entries;
    for (auto& document : removed) {
        std::shared_ptr<const DocumentData> data;
        try {
            data = DocumentData::Decode(std::move(document.bytes));
        } catch (const FirestoreException& e) {
            if (e.Code() != ErrorCode::DataLoss) throw;
        }
        if (!data) {
            // Damaged bytes do not say which rows the document had; its row id does.
            auto& clear = Prepare("DELETE FROM field_index WHERE doc_rid = ?");
            StatementUse use(clear);
            clear.Bind(1, document.rid);
            clear.Run();
            continue;
        }
        entries.clear();
        CollectEntries(document.collection, data->Root(), false, entries);
        for (auto& entry : entries) {
            StatementUse use(remove);
            BindIndexKey(remove, 1, entry, document.id);
            remove.Bind(5, document.rid);
            remove.Run();
        }
    }
    {
        auto& done = Prepare("DELETE FROM removed_documents WHERE rid <= ?");
        StatementUse use(done);
        done.Bind(1, removed.back().rid);
        done.Run();
    }
    transaction.Commit();
    return removed.size() == maxDocuments;
}

std::shared_ptr<const DocumentData> SqliteStore::DecodeStored(
    std::string bytes, const std::string& collection, const std::string& id) const
{
    try {
        return DocumentData::Decode(std::move(bytes));
    } catch (const FirestoreException& e) {
        throw FirestoreException(e.Code(), std::string(e.what()) + " in " + description + " at " + collection + "/" + id);
    }
}

void SqliteStore::ApplyWrite(const Write& write)
{
    switch (write.kind) {
    case Write::Kind::Delete:
        DeleteDocuments({ write }, 0, 1);
        return;
    case Write::Kind::Set: {
        // Most sets make a document: its row goes in at once, and only when the id is taken is the stored
        // document read. Encoding checks the cloud's rules first, so a bad value stops the write before
        // anything changes.
        auto data = DocumentData::Decode(EncodeFields(write.data));
        {
            auto& insert = Prepare("INSERT INTO documents(collection, id, fields) VALUES(?, ?, ?)"
                                   " ON CONFLICT(collection, id) DO NOTHING");
            StatementUse use(insert);
            insert.Bind(1, std::string_view(write.collection));
            insert.Bind(2, std::string_view(write.id));
            insert.BindBlob(3, data->Bytes());
            // Without RETURNING: SQLite would gather its rows in a temporary table on every run.
            insert.Run();
            if (sqlite3_changes(db) == 1) {
                std::int64_t rid = sqlite3_last_insert_rowid(db);
                std::vector<IndexEntry> added;
                CollectEntries(write.collection, data->Root(), true, added);
                sortUnique(added);
                ChangeIndex(write.id, rid, {}, added, { data });
                return;
            }
        }
        auto existing = LoadExisting(write.collection, write.id);
        StoreDocument(write.collection, write.id, existing, std::move(data));
        return;
    }
    case Write::Kind::Merge: {
        auto existing = LoadExisting(write.collection, write.id);
        if (existing && !existing->data)
            throw FirestoreException(ErrorCode::DataLoss,
                "Firestore: cannot merge into the damaged document " + write.collection + "/" + write.id + " in " +
                    description);
        StoreDocument(write.collection, write.id, existing,
            DocumentData::Decode(
                EncodeFields(mergeInto(existing ? existing->data->CopyFields() : MapFieldValue {}, write.data))));
        return;
    }
    case Write::Kind::Update: {
        auto existing = LoadExisting(write.collection, write.id);
        if (!existing)
            throw FirestoreException(
                ErrorCode::NotFound, "Firestore: no document to update: " + write.collection + "/" + write.id);
        if (!existing->data)
            throw FirestoreException(ErrorCode::DataLoss,
                "Firestore: cannot update the damaged document " + write.collection + "/" + write.id + " in " +
                    description);
        auto fields = existing->data->CopyFields();
        for (auto& [field, value] : write.updates) setPath(fields, field.Segments(), 0, value);
        StoreDocument(write.collection, write.id, existing, DocumentData::Decode(EncodeFields(fields)));
        return;
    }
    }
}

std::optional<SqliteStore::Existing> SqliteStore::LoadExisting(const std::string& collection, const std::string& id)
{
    auto& select = Prepare("SELECT rid, fields FROM documents WHERE collection = ? AND id = ?");
    StatementUse use(select);
    select.Bind(1, std::string_view(collection));
    select.Bind(2, std::string_view(id));
    if (!select.Step()) return std::nullopt;
    Existing existing { select.Int(0), nullptr };
    try {
        existing.data = DocumentData::Decode(std::string(select.Blob(1)));
    } catch (const FirestoreException& e) {
        // A damaged document can still be replaced or deleted; its index rows are then found by its row.
        if (e.Code() != ErrorCode::DataLoss) throw;
    }
    return existing;
}

void SqliteStore::StoreDocument(const std::string& collection, const std::string& id,
    const std::optional<Existing>& existing, std::shared_ptr<const DocumentData> data)
{
    std::vector<IndexEntry> before;
    std::int64_t rid = 0;
    if (existing) {
        // Writing the same fields again changes nothing, so nothing is written.
        if (existing->data && existing->data->Bytes() == data->Bytes()) return;
        rid = existing->rid;
        // What this document loses may still be queued (it was written earlier in this transaction).
        if (pendingIndex.rids.count(rid) != 0) FlushIndex();
        auto& update = Prepare("UPDATE documents SET fields = ? WHERE rid = ?");
        StatementUse use(update);
        update.BindBlob(1, data->Bytes());
        update.Bind(2, rid);
        update.Run();
        if (existing->data) {
            CollectEntries(collection, existing->data->Root(), false, before);
        } else {
            auto& clear = Prepare("DELETE FROM field_index WHERE doc_rid = ?");
            StatementUse clearUse(clear);
            clear.Bind(1, rid);
            clear.Run();
        }
    } else {
        auto& insert = Prepare("INSERT INTO documents(collection, id, fields) VALUES(?, ?, ?) RETURNING rid");
        StatementUse use(insert);
        insert.Bind(1, std::string_view(collection));
        insert.Bind(2, std::string_view(id));
        insert.BindBlob(3, data->Bytes());
        if (!insert.Step()) Fail(SQLITE_INTERNAL, "storing " + collection + "/" + id + " gave no row");
        rid = insert.Int(0);
        insert.Run();
    }
    std::vector<IndexEntry> after;
    CollectEntries(collection, data->Root(), true, after);
    sortUnique(before);
    sortUnique(after);
    ChangeIndex(id, rid, without(before, after), without(after, before), { existing ? existing->data : nullptr, data });
}

// The documents leave their table at once; their index rows stay until TidyRemoved clears them. Queries
// reach documents only through their row ids, which are never given again, so those rows find nothing.
void SqliteStore::DeleteDocuments(const std::vector<Write>& writes, std::size_t first, std::size_t end)
{
    const std::string& collection = writes[first].collection;
    // Statements for a few fixed numbers of ids, so each is prepared once.
    constexpr std::size_t kSizes[] = { 256, 64, 16, 4, 1 };
    std::size_t at = first;
    for (std::size_t size : kSizes) {
        while (end - at >= size) {
            std::string ids = placeholders(size);
            auto& keep = Prepare("INSERT INTO removed_documents(rid, collection, id, fields) SELECT rid, collection,"
                                 " id, fields FROM documents WHERE collection = ? AND id IN (" +
                ids + ")");
            auto& remove = Prepare("DELETE FROM documents WHERE collection = ? AND id IN (" + ids + ")");
            for (Statement* statement : { &keep, &remove }) {
                StatementUse use(*statement);
                statement->Bind(1, std::string_view(collection));
                for (std::size_t i = 0; i < size; ++i)
                    statement->Bind(static_cast<int>(i) + 2, std::string_view(writes[at + i].id));
                statement->Run();
            }
            at += size;
        }
    }
}

void SqliteStore::BindIndexKey(Statement& statement, int first, const IndexEntry& entry, std::string_view id)
{
    statement.Bind(first, entry.fid);
    statement.Bind(first + 1, std::int64_t { entry.kind });
    std::visit(
        [&](auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, double>)
                statement.Bind(first + 2, SqlValue { value });
            else if constexpr (std::is_same_v<V, std::string_view>)
                statement.BindInPlace(first + 2, value);
            else
                statement.Bind(first + 2, value);
        },
        entry.value);
    statement.BindInPlace(first + 3, id);
}

void SqliteStore::ChangeIndex(std::string_view id, std::int64_t rid, const std::vector<IndexEntry>& removed,
    const std::vector<IndexEntry>& added, std::initializer_list<std::shared_ptr<const DocumentData>> kept)
{
    if (removed.empty() && added.empty()) return;
    for (auto& entry : removed) pendingIndex.removed.push_back({ entry, id, rid, sortPrefix(entry) });
    for (auto& entry : added) pendingIndex.added.push_back({ entry, id, rid, sortPrefix(entry) });
    for (auto& data : kept)
        if (data) pendingIndex.kept.push_back(data);
    pendingIndex.rids.insert(rid);
}

void SqliteStore::FlushIndex()
{
    auto& queued = pendingIndex;
    // The index's order, the leading bytes of most values first (see sortPrefix).
    auto byKey = [](const PendingRow& a, const PendingRow& b) {
        if (a.entry.fid != b.entry.fid) return a.entry.fid < b.entry.fid;
        if (a.entry.kind != b.entry.kind) return a.entry.kind < b.entry.kind;
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (int c = compareValues(a.entry.value, b.entry.value); c != 0) return c < 0;
        if (int c = a.id.compare(b.id); c != 0) return c < 0;
        return a.rid < b.rid;
    };
    if (!queued.removed.empty()) {
        std::sort(queued.removed.begin(), queued.removed.end(), byKey);
        auto& remove =
            Prepare("DELETE FROM field_index WHERE fid = ? AND kind = ? AND value = ? AND doc_id = ? AND doc_rid = ?");
        for (auto& row : queued.removed) {
            StatementUse use(remove);
            BindIndexKey(remove, 1, row.entry, row.id);
            remove.Bind(5, row.rid);
            remove.Run();
        }
    }
    if (!queued.added.empty()) {
        std::sort(queued.added.begin(), queued.added.end(), byKey);
        // Statements for a few fixed numbers of rows, so each is prepared once.
        constexpr std::size_t kSizes[] = { 256, 64, 16, 4, 1 };
        std::size_t at = 0;
        for (std::size_t size : kSizes) {
            if (queued.added.size() - at < size) continue;
            std::string sql = "INSERT OR IGNORE INTO field_index(fid, kind, value, doc_id, doc_rid) VALUES";
            for (std::size_t i = 0; i < size; ++i) sql += i ? ",(?,?,?,?,?)" : "(?,?,?,?,?)";
            // The row id is part of the key, so rows a removed document left under the same id stand beside
            // these. OR IGNORE: a row of a damaged document's earlier life (same row) must not stop the write.
            auto& insert = Prepare(sql);
            while (queued.added.size() - at >= size) {
                StatementUse use(insert);
                for (std::size_t i = 0; i < size; ++i) {
                    auto& row = queued.added[at + i];
                    int first = static_cast<int>(i * 5) + 1;
                    BindIndexKey(insert, first, row.entry, row.id);
                    insert.Bind(first + 4, row.rid);
                }
                insert.Run();
                at += size;
            }
        }
    }
    queued = {};
}

// Reads ----------------------------------------------------------------------------------------------------

StoredDocument SqliteStore::GetDocument(const std::string& collection, const std::string& id)
{
    Open();
    auto& select = Prepare("SELECT fields FROM documents WHERE collection = ? AND id = ?");
    StatementUse use(select);
    select.Bind(1, std::string_view(collection));
    select.Bind(2, std::string_view(id));
    if (!select.Step()) return { id, nullptr };
    return { id, DecodeStored(std::string(select.Blob(0)), collection, id) };
}

// Query planning -------------------------------------------------------------------------------------------

struct SqliteStore::Fragment {
    std::string where;
    std::vector<SqlValue> binds;
};

// A set of candidate documents: `select` yields their row ids in a column rid. The shape says what else the
// index can do for the query (stream in order).
struct SqliteStore::Candidate {
    enum class Shape { Union, FieldRange, FieldEqual, FieldOther, DocumentId };
    Shape shape { Shape::FieldOther };
    std::string select;
    std::vector<SqlValue> binds;
    // The conditions alone (for the shapes that stream), on the field index as "f" or the documents as "d".
    Fragment conditions;
    std::string field;
    int kind { 0 };
    // Array elements can repeat a value, so their rows are made distinct.
    bool distinct { false };
    // A range with both a lower and an upper bound (usually a small slice of the index).
    bool twoSided { false };
    // The same condition as a point lookup for one document, with "{ID}" or "{RID}" standing for the
    // document's id or row id; empty when the condition is not cheap to test that way. The option that
    // drives the query adds the checks of the others, so the documents it reads are already filtered.
    Fragment check;
};

namespace {

using Candidate = SqliteStore::Candidate;
using Shape = Candidate::Shape;

void buildSelect(Candidate& candidate)
{
    if (candidate.shape == Shape::Union) return;
    bool fromDocuments = candidate.shape == Shape::DocumentId;
    candidate.select = std::string("SELECT ") + (candidate.distinct ? "DISTINCT " : "") +
        (fromDocuments ? "d.rid AS rid FROM documents d WHERE " : "f.doc_rid AS rid FROM field_index f WHERE ") +
        candidate.conditions.where;
    candidate.binds = candidate.conditions.binds;
}

// Equality or In on the document id.
Candidate documentIdOption(const FilterNode& node, const std::string& collection)
{
    Candidate candidate;
    candidate.shape = Shape::DocumentId;
    const auto& values = node.op == Filter::Operator::In ? node.values : std::vector<FieldValue> { node.value };
    candidate.check.where = "{ID} IN (" + placeholders(values.size()) + ")";
    for (auto& v : values) candidate.check.binds.push_back(v.StringValue());
    candidate.conditions.where = "d.collection = ? AND d.id IN (" + placeholders(values.size()) + ")";
    candidate.conditions.binds.push_back(collection);
    candidate.conditions.binds.insert(
        candidate.conditions.binds.end(), candidate.check.binds.begin(), candidate.check.binds.end());
    return candidate;
}

// Equality, In or ArrayContains on a field, when every value is a scalar the index holds; `fid` is the
// field's index id (for its element rows with ArrayContains).
std::optional<Candidate> fieldOption(const FilterNode& node, std::int64_t fid)
{
    std::map<int, std::vector<SqlValue>> byKind;
    const auto& values = node.op == Filter::Operator::In ? node.values : std::vector<FieldValue> { node.value };
    for (auto& v : values) {
        auto key = indexKey(v);
        if (!key) return std::nullopt;
        byKind[key->first].push_back(std::move(key->second));
    }
    Candidate candidate;
    int element = node.op == Filter::Operator::ArrayContains ? 1 : 0;
    candidate.distinct = element == 1;
    candidate.field = node.field.CanonicalString();
    candidate.kind = byKind.begin()->first;
    candidate.shape = node.op == Filter::Operator::Equal ? Shape::FieldEqual : Shape::FieldOther;
    std::string where = "f.fid = ? AND (";
    candidate.conditions.binds = { fid };
    const char* separator = "";
    for (auto& [kind, kindValues] : byKind) {
        where += std::string(separator) + "(f.kind = " + std::to_string(kind) + " AND f.value IN (" +
            placeholders(kindValues.size()) + "))";
        candidate.conditions.binds.insert(candidate.conditions.binds.end(), kindValues.begin(), kindValues.end());
        separator = " OR ";
    }
    candidate.conditions.where = where + ")";
    std::string lookup = candidate.conditions.where;
    for (std::size_t at = 0; (at = lookup.find("f.", at)) != std::string::npos; at += 2) lookup[at] = 'g';
    // The row id too: a removed document's rows under the same id (until tidied) must not count.
    candidate.check.where =
        "EXISTS (SELECT 1 FROM field_index g WHERE " + lookup + " AND g.doc_id = {ID} AND g.doc_rid = {RID})";
    candidate.check.binds = candidate.conditions.binds;
    return candidate;
}

// The range filters on one field (an empty field: the document id) and one kind, with all their bounds.
Candidate rangeOption(const std::string& field, int kind, const std::vector<const FilterNode*>& nodes,
    const std::string& collection, std::int64_t fid)
{
    Candidate candidate;
    auto lower = [](const FilterNode* n) {
        return n->op == Filter::Operator::GreaterThan || n->op == Filter::Operator::GreaterThanOrEqual;
    };
    candidate.twoSided =
        std::any_of(nodes.begin(), nodes.end(), lower) && !std::all_of(nodes.begin(), nodes.end(), lower);
    if (field.empty()) {
        candidate.shape = Shape::DocumentId;
        candidate.conditions.where = "d.collection = ?";
        candidate.conditions.binds.push_back(collection);
        for (auto* node : nodes) {
            candidate.conditions.where += std::string(" AND d.id") + sqlOperator(node->op);
            candidate.conditions.binds.push_back(node->value.StringValue());
        }
        return candidate;
    }
    candidate.shape = Shape::FieldRange;
    candidate.field = field;
    candidate.kind = kind;
    candidate.conditions.where = "f.fid = ? AND f.kind = " + std::to_string(kind);
    candidate.conditions.binds = { fid };
    for (auto* node : nodes) {
        // NaN never reaches a range (the builders refuse it), so every bound is a plain value.
        candidate.conditions.where += std::string(" AND f.value") + sqlOperator(node->op);
        candidate.conditions.binds.push_back(indexKey(node->value)->second);
    }
    return candidate;
}

// Likely small options first (a two-sided range, an id lookup, an equality), so counting tightens its bound
// early and the big ones are cut short.
int rank(const Candidate& c)
{
    switch (c.shape) {
    case Shape::DocumentId:
        return 0;
    case Shape::FieldRange:
        return c.twoSided ? 0 : 3;
    case Shape::FieldEqual:
        return 1;
    case Shape::FieldOther:
        return 2;
    case Shape::Union:
        return 4;
    }
    return 4;
}

void addChecks(Candidate& driver, const std::vector<Candidate>& options, std::size_t chosen)
{
    if (driver.shape == Shape::Union) return;
    bool fromDocuments = driver.shape == Shape::DocumentId;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i == chosen || options[i].check.where.empty()) continue;
        std::string check = options[i].check.where;
        if (auto at = check.find("{ID}"); at != std::string::npos)
            check.replace(at, 4, fromDocuments ? "d.id" : "f.doc_id");
        if (auto at = check.find("{RID}"); at != std::string::npos)
            check.replace(at, 5, fromDocuments ? "d.rid" : "f.doc_rid");
        driver.conditions.where += " AND " + check;
        driver.conditions.binds.insert(
            driver.conditions.binds.end(), options[i].check.binds.begin(), options[i].check.binds.end());
    }
    buildSelect(driver);
}

} // namespace

bool SqliteStore::PlanFilter(const FilterNode& filter, const std::string& collection, Candidate& out)
{
    if (filter.kind == FilterNode::Kind::And) return PlanAnd(filter.children, collection, out);
    if (filter.kind == FilterNode::Kind::Or) {
        std::vector<Candidate> branches(filter.children.size());
        for (std::size_t i = 0; i < branches.size(); ++i)
            if (!PlanFilter(*filter.children[i], collection, branches[i])) return false;
        out = {};
        out.shape = Shape::Union;
        for (auto& branch : branches) {
            if (!out.select.empty()) out.select += " UNION ";
            out.select += "SELECT rid FROM (" + branch.select + ")";
            out.binds.insert(out.binds.end(), branch.binds.begin(), branch.binds.end());
        }
        return true;
    }
    return PlanAnd(
        { std::shared_ptr<const FilterNode>(std::shared_ptr<const FilterNode> {}, &filter) }, collection, out);
}

bool SqliteStore::PlanAnd(
    const std::vector<std::shared_ptr<const FilterNode>>& parts, const std::string& collection, Candidate& out)
{
    std::vector<Candidate> options;
    // Range filters on one field and one type make one index range with all their bounds.
    std::map<std::pair<std::string, int>, std::vector<const FilterNode*>> ranges;
    for (auto& part : parts) {
        const FilterNode& node = *part;
        Candidate nested;
        if (node.kind != FilterNode::Kind::Field) {
            if (PlanFilter(node, collection, nested)) options.push_back(std::move(nested));
        } else if (isRange(node.op)) {
            if (node.field.IsDocumentId())
                ranges[{ "", 4 }].push_back(&node);
            else if (auto key = indexKey(node.value))
                ranges[{ node.field.CanonicalString(), key->first }].push_back(&node);
        } else if (node.field.IsDocumentId()) {
            options.push_back(documentIdOption(node, collection));
        } else {
            int element = node.op == Filter::Operator::ArrayContains ? 1 : 0;
            if (auto option = fieldOption(node, FieldId(collection, node.field.CanonicalString(), element, false)))
                options.push_back(std::move(*option));
        }
    }
    for (auto& [key, nodes] : ranges)
        options.push_back(rangeOption(
            key.first, key.second, nodes, collection, key.first.empty() ? 0 : FieldId(collection, key.first, 0, false)));
    if (options.empty()) return false;
    for (auto& option : options) buildSelect(option);
    std::stable_sort(options.begin(), options.end(), [](auto& a, auto& b) { return rank(a) < rank(b); });
    std::size_t best = ChooseOption(options);
    out = options[best];
    addChecks(out, options, best);
    return true;
}

std::size_t SqliteStore::ChooseOption(const std::vector<Candidate>& options)
{
    // The most selective option wins; counting stops at the best count so far, so the cost stays near the
    // size of the winner. A single option needs no count.
    if (options.size() == 1) return 0;
    std::size_t best = options.size();
    std::size_t bound = kEstimateCap;
    for (std::size_t i = 0; i < options.size(); ++i) {
        std::size_t count = CountCandidates(options[i], bound);
        if (count < bound) {
            bound = count;
            best = i;
        }
    }
    if (best < options.size()) return best;
    // Every option is big: prefer a range (it can stream in the query's order), else the first.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].shape == Shape::FieldRange) return i;
    return 0;
}

std::size_t SqliteStore::CountCandidates(const Candidate& candidate, std::size_t bound)
{
    auto& count = Prepare("SELECT count(*) FROM (" + candidate.select + " LIMIT ?)");
    StatementUse use(count);
    count.BindAll(candidate.binds);
    count.Bind(static_cast<int>(candidate.binds.size()) + 1, static_cast<std::int64_t>(bound));
    return count.Step() ? static_cast<std::size_t>(count.Int(0)) : 0;
}

// Query runs -----------------------------------------------------------------------------------------------

namespace {

// The statement that reads the documents of a query, and whether its rows come in the query's order.
struct ReadStatement {
    std::string sql;
    std::vector<SqlValue> binds;
    bool streams { false };
};

struct Direction {
    const char* sql;
    const char* after;
    explicit Direction(Query::Direction d)
        : sql(d == Query::Direction::Descending ? " DESC" : " ASC")
        , after(d == Query::Direction::Descending ? " < " : " > ")
    {
    }
};

// A range on the first ordered field: index order is the query's order (value, then id).
ReadStatement streamRange(
    const Candidate& candidate, const std::optional<std::vector<FieldValue>>& cursor, Direction dir)
{
    ReadStatement read { "SELECT d.id, d.fields FROM field_index f JOIN documents d ON d.rid = f.doc_rid WHERE " +
            candidate.conditions.where,
        candidate.conditions.binds, true };
    // A cursor of the range's kind becomes an index bound; any other cursor is left to the exact check.
    auto key = cursor && !cursor->empty() ? indexKey((*cursor)[0]) : std::nullopt;
    if (key && key->first == candidate.kind) {
        if (cursor->size() >= 2) {
            read.sql += std::string(" AND (f.value, f.doc_id)") + dir.after + "(?, ?)";
            read.binds.push_back(key->second);
            read.binds.push_back((*cursor)[1].StringValue());
        } else {
            read.sql += std::string(" AND f.value") + dir.after + "?";
            read.binds.push_back(key->second);
        }
    }
    read.sql += std::string(" ORDER BY f.value") + dir.sql + ", f.doc_id" + dir.sql;
    return read;
}

// Rows by document id: from an equality's index rows, from an id filter, or from the whole collection.
ReadStatement streamById(const Candidate* candidate, const std::string& collection,
    const std::optional<std::vector<FieldValue>>& cursor, Direction dir)
{
    bool fromIndex = candidate && candidate->shape == Shape::FieldEqual;
    const char* id = fromIndex ? "f.doc_id" : "d.id";
    ReadStatement read;
    read.streams = true;
    if (fromIndex)
        read.sql = "SELECT d.id, d.fields FROM field_index f JOIN documents d ON d.rid = f.doc_rid WHERE ";
    else
        read.sql = "SELECT d.id, d.fields FROM documents d WHERE ";
    if (candidate) {
        read.sql += candidate->conditions.where;
        read.binds = candidate->conditions.binds;
    } else {
        read.sql += "d.collection = ?";
        read.binds = { collection };
    }
    if (cursor && !cursor->empty()) {
        read.sql += std::string(" AND ") + id + dir.after + "?";
        read.binds.push_back((*cursor)[0].StringValue());
    }
    read.sql += std::string(" ORDER BY ") + id + dir.sql;
    return read;
}

ReadStatement readStatement(const PreparedQuery& query, const Candidate* candidate, SqliteStore::Plan plan)
{
    const auto& order = query.order;
    Direction dir(order.back().direction);
    bool oneDirection =
        std::all_of(order.begin(), order.end(), [&](auto& o) { return o.direction == order.back().direction; });
    if (plan == SqliteStore::Plan::Index) {
        if (candidate && candidate->shape == Shape::FieldRange && order.size() == 2 && oneDirection &&
            order[0].field.CanonicalString() == candidate->field)
            return streamRange(*candidate, query.cursor, dir);
        if (order.size() == 1 &&
            (!candidate || candidate->shape == Shape::FieldEqual || candidate->shape == Shape::DocumentId))
            return streamById(candidate, query.shape->collection, query.cursor, dir);
        if (candidate)
            return { "SELECT d.id, d.fields FROM documents d WHERE d.rid IN (" + candidate->select + ")",
                candidate->binds, false };
    }
    return { "SELECT d.id, d.fields FROM documents d WHERE d.collection = ?", { query.shape->collection }, false };
}

} // namespace

std::vector<StoredDocument> SqliteStore::RunQuery(const PreparedQuery& query, Plan plan)
{
    Open();
    return RunPlanned(query, plan);
}

std::vector<StoredDocument> SqliteStore::RunPlanned(const PreparedQuery& query, Plan plan)
{
    const QueryShape& shape = *query.shape;
    const auto& order = query.order;
    std::size_t limit = shape.limit ? static_cast<std::size_t>(*shape.limit) : std::numeric_limits<std::size_t>::max();
    Candidate candidate;
    bool planned = plan == Plan::Index && PlanAnd(shape.filters, shape.collection, candidate);
    ReadStatement read = readStatement(query, planned ? &candidate : nullptr, plan);
    stats = {};
    stats.strategy = read.streams ? (planned ? QueryStats::Strategy::IndexStreamed : QueryStats::Strategy::ScanStreamed)
                                  : (planned ? QueryStats::Strategy::IndexSorted : QueryStats::Strategy::FullScan);

    // Every row is decoded and decided by the exact rules; a streamed read stops once the limit is reached.
    std::vector<std::pair<std::vector<FieldValue>, StoredDocument>> matches;
    auto& statement = Prepare(read.sql);
    StatementUse use(statement);
    statement.BindAll(read.binds);
    while ((!read.streams || matches.size() < limit) && statement.Step()) {
        ++stats.rowsRead;
        std::string id = statement.Text(0);
        auto fields = DecodeStored(std::string(statement.Blob(1)), shape.collection, id);
        if (!MatchesAll(shape, id, fields->Root())) continue;
        auto key = OrderKey(order, id, fields->Root());
        if (!key || (query.cursor && !IsAfterCursor(order, *key, *query.cursor))) continue;
        matches.emplace_back(std::move(*key), StoredDocument { std::move(id), std::move(fields) });
    }
    if (!read.streams) {
        auto less = [&](auto& a, auto& b) { return CompareKeys(order, a.first, b.first) < 0; };
        if (limit < matches.size()) {
            std::partial_sort(
                matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(limit), matches.end(), less);
            matches.resize(limit);
        } else {
            std::sort(matches.begin(), matches.end(), less);
        }
    }
    std::vector<StoredDocument> out;
    out.reserve(matches.size());
    for (auto& match : matches) out.push_back(std::move(match.second));
    return out;
}

} // namespace Platform::Firebase::Firestore::Internal
