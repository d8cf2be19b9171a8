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
#include <variant>

// Sections: SQLite plumbing; index keys; writes; query planning; query runs.

namespace Platform::Firebase::Firestore::Internal {

namespace {

using SqlValue = std::variant<std::int64_t, double, std::string>;

constexpr int kSchemaVersion = 1;
// Candidate counts stop here: past it, an index is "big" and the planner prefers the one that streams.
constexpr std::size_t kEstimateCap = 4096;
// Prepared statements kept per store; query shapes vary, so the cache is emptied when it grows past this.
constexpr std::size_t kStatementCacheSize = 128;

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

[[noreturn]] void fail(sqlite3* db, int rc, const std::string& what)
{
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw FirestoreException(codeFor(rc), "Firestore: " + what + ": " + detail);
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

struct IndexEntry {
    std::string field;
    int element;
    int kind;
    SqlValue value;
};

void collectEntries(const MapFieldValue& map, const std::string& prefix, std::vector<IndexEntry>& out)
{
    for (auto& [key, value] : map) {
        std::string path = FieldPath({ key }).CanonicalString();
        if (!prefix.empty()) path = prefix + "." + path;
        if (value.IsMap()) {
            collectEntries(value.MapValue(), path, out);
        } else if (value.IsArray()) {
            for (auto& element : value.ArrayValue())
                if (auto key = indexKey(element)) out.push_back({ path, 1, key->first, std::move(key->second) });
        } else if (auto key = indexKey(value)) {
            out.push_back({ path, 0, key->first, std::move(key->second) });
        }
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
    Statement(sqlite3* db, const std::string& sql)
        : db(db)
    {
        int rc = sqlite3_prepare_v3(
            db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, "preparing a statement failed");
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const SqlValue& value)
    {
        int rc = SQLITE_OK;
        if (auto* i = std::get_if<std::int64_t>(&value))
            rc = sqlite3_bind_int64(statement, index, *i);
        else if (auto* d = std::get_if<double>(&value))
            rc = sqlite3_bind_double(statement, index, *d);
        else {
            auto& text = std::get<std::string>(value);
            rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) fail(db, rc, "binding a value failed");
    }
    void BindBlob(int index, const std::string& bytes)
    {
        int rc = sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) fail(db, rc, "binding a value failed");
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
        fail(db, rc, "a database statement failed");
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
    sqlite3* db;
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

// One transaction; rolled back unless committed. A write takes the file's write lock at the start, so two
// writers wait for each other (busy timeout) instead of failing halfway.
class Transaction {
public:
    enum class Access { Read, Write };

    Transaction(sqlite3* db, Access access)
        : db(db)
    {
        bool write = access == Access::Write;
        int rc = sqlite3_exec(db, write ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, write ? "starting a write failed" : "starting a read failed");
    }
    ~Transaction()
    {
        if (!done) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit()
    {
        int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, "committing failed");
        done = true;
    }

private:
    sqlite3* db;
    bool done { false };
};

} // namespace

SqliteStore::SqliteStore(std::string filePath, int timeoutMs)
    : path(std::move(filePath))
    , busyTimeoutMs(timeoutMs)
{
}

SqliteStore::~SqliteStore()
{
    statements.clear();
    if (db) sqlite3_close_v2(db);
}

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
        throw FirestoreException(
            ErrorCode::Unavailable, "Firestore: cannot open the database file " + path + ": " + detail);
    }
    db = handle;
    try {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        // Reads map the file instead of copying pages through a small private cache; the operating system's
        // page cache is then shared by every database and process.
        Exec("PRAGMA mmap_size=268435456");
        Transaction schema(db, Transaction::Access::Write);
        Statement version(db, "PRAGMA user_version");
        int stored = version.Step() ? static_cast<int>(version.Int(0)) : 0;
        version.Reset();
        if (stored > kSchemaVersion)
            throw FirestoreException(
                ErrorCode::FailedPrecondition, "Firestore: " + path + " was written by a newer version");
        // `rid` names the row for the index rows, so joins and per-document lookups compare integers.
        Exec("CREATE TABLE IF NOT EXISTS documents("
             " rid INTEGER PRIMARY KEY, collection TEXT NOT NULL, id TEXT NOT NULL, path TEXT NOT NULL, fields BLOB "
             "NOT NULL,"
             " UNIQUE(collection, id))");
        Exec("CREATE TABLE IF NOT EXISTS field_index("
             " collection TEXT NOT NULL, field TEXT NOT NULL, element INTEGER NOT NULL, kind INTEGER NOT NULL,"
             " value NOT NULL, doc_id TEXT NOT NULL, doc_rid INTEGER NOT NULL,"
             " PRIMARY KEY(collection, field, element, kind, value, doc_id)) WITHOUT ROWID");
        Exec("CREATE INDEX IF NOT EXISTS field_index_by_document ON field_index(doc_rid)");
        Exec("PRAGMA user_version=1");
        schema.Commit();
    } catch (...) {
        statements.clear();
        sqlite3_close_v2(db);
        db = nullptr;
        throw;
    }
}

void SqliteStore::Exec(const char* sql)
{
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, std::string("running \"") + sql + "\" failed");
}

SqliteStore::Statement& SqliteStore::Prepare(const std::string& sql)
{
    auto it = statements.find(sql);
    if (it != statements.end()) return *it->second;
    if (statements.size() >= kStatementCacheSize) statements.clear();
    auto inserted = statements.emplace(sql, std::make_unique<Statement>(db, sql));
    return *inserted.first->second;
}

// Writes ---------------------------------------------------------------------------------------------------

void SqliteStore::Commit(const std::vector<Write>& writes)
{
    Open();
    Transaction transaction(db, Transaction::Access::Write);
    for (auto& write : writes) ApplyWrite(write);
    transaction.Commit();
}

void SqliteStore::ApplyWrite(const Write& write)
{
    switch (write.kind) {
    case Write::Kind::Delete:
        DeleteDocument(write.collection, write.id);
        return;
    case Write::Kind::Set:
        StoreDocument(write.collection, write.id, write.data);
        return;
    case Write::Kind::Merge: {
        auto existing = LoadFields(write.collection, write.id);
        StoreDocument(
            write.collection, write.id, mergeInto(existing ? std::move(*existing) : MapFieldValue {}, write.data));
        return;
    }
    case Write::Kind::Update: {
        auto existing = LoadFields(write.collection, write.id);
        if (!existing)
            throw FirestoreException(
                ErrorCode::NotFound, "Firestore: no document to update: " + write.collection + "/" + write.id);
        for (auto& [field, value] : write.updates) setPath(*existing, field.Segments(), 0, value);
        StoreDocument(write.collection, write.id, *existing);
        return;
    }
    }
}

std::shared_ptr<MapFieldValue> SqliteStore::LoadFields(const std::string& collection, const std::string& id)
{
    auto& select = Prepare("SELECT fields FROM documents WHERE collection = ? AND id = ?");
    StatementUse use(select);
    select.Bind(1, collection);
    select.Bind(2, id);
    if (!select.Step()) return nullptr;
    return std::make_shared<MapFieldValue>(DecodeFields(select.Blob(0)));
}

void SqliteStore::StoreDocument(const std::string& collection, const std::string& id, const MapFieldValue& fields)
{
    // Encoding checks the cloud's rules first, so a bad value stops the write before anything changes.
    std::string bytes = EncodeFields(fields);
    std::int64_t rid = 0;
    {
        // An update keeps the row (and its rid); a new document gets a new one.
        auto& upsert = Prepare("INSERT INTO documents(collection, id, path, fields) VALUES(?, ?, ?, ?)"
                               " ON CONFLICT(collection, id) DO UPDATE SET fields = excluded.fields RETURNING rid");
        StatementUse use(upsert);
        upsert.Bind(1, collection);
        upsert.Bind(2, id);
        upsert.Bind(3, collection + "/" + id);
        upsert.BindBlob(4, bytes);
        if (!upsert.Step())
            throw FirestoreException(
                ErrorCode::Internal, "Firestore: storing " + collection + "/" + id + " gave no row");
        rid = upsert.Int(0);
        upsert.Run();
    }
    {
        auto& clear = Prepare("DELETE FROM field_index WHERE doc_rid = ?");
        StatementUse use(clear);
        clear.Bind(1, rid);
        clear.Run();
    }
    std::vector<IndexEntry> entries;
    collectEntries(fields, "", entries);
    // Equal values (a repeated array element, or 1 beside 1.0) share one index row.
    auto& insert = Prepare("INSERT OR IGNORE INTO field_index(collection, field, element, kind, value, doc_id, doc_rid)"
                           " VALUES(?, ?, ?, ?, ?, ?, ?)");
    for (auto& entry : entries) {
        StatementUse use(insert);
        insert.Bind(1, collection);
        insert.Bind(2, entry.field);
        insert.Bind(3, std::int64_t { entry.element });
        insert.Bind(4, std::int64_t { entry.kind });
        insert.Bind(5, entry.value);
        insert.Bind(6, id);
        insert.Bind(7, rid);
        insert.Run();
    }
}

void SqliteStore::DeleteDocument(const std::string& collection, const std::string& id)
{
    std::optional<std::int64_t> rid;
    {
        auto& remove = Prepare("DELETE FROM documents WHERE collection = ? AND id = ? RETURNING rid");
        StatementUse use(remove);
        remove.Bind(1, collection);
        remove.Bind(2, id);
        if (remove.Step()) rid = remove.Int(0);
        remove.Run();
    }
    if (!rid) return;
    auto& clear = Prepare("DELETE FROM field_index WHERE doc_rid = ?");
    StatementUse use(clear);
    clear.Bind(1, *rid);
    clear.Run();
}

// Reads ----------------------------------------------------------------------------------------------------

StoredDocument SqliteStore::GetDocument(const std::string& collection, const std::string& id)
{
    Open();
    auto fields = LoadFields(collection, id);
    return { id, std::move(fields) };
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

// Equality, In or ArrayContains on a field, when every value is a scalar the index holds.
std::optional<Candidate> fieldOption(const FilterNode& node, const std::string& collection)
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
    std::string where = "f.collection = ? AND f.field = ? AND f.element = " + std::to_string(element) + " AND (";
    candidate.conditions.binds = { collection, candidate.field };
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
    candidate.check.where = "EXISTS (SELECT 1 FROM field_index g WHERE " + lookup + " AND g.doc_rid = {RID})";
    candidate.check.binds = candidate.conditions.binds;
    return candidate;
}

// The range filters on one field (an empty field: the document id) and one kind, with all their bounds.
Candidate rangeOption(
    const std::string& field, int kind, const std::vector<const FilterNode*>& nodes, const std::string& collection)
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
    candidate.conditions.where =
        "f.collection = ? AND f.field = ? AND f.element = 0 AND f.kind = " + std::to_string(kind);
    candidate.conditions.binds = { collection, field };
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
        } else if (auto option = fieldOption(node, collection)) {
            options.push_back(std::move(*option));
        }
    }
    for (auto& [key, nodes] : ranges) options.push_back(rangeOption(key.first, key.second, nodes, collection));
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
    // size of the winner.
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
    Transaction snapshot(db, Transaction::Access::Read);
    auto documents = RunPlanned(query, plan);
    snapshot.Commit();
    return documents;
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

    // Every row is decided by the exact rules; a streamed read stops once the limit is reached.
    std::vector<std::pair<std::vector<FieldValue>, StoredDocument>> matches;
    auto& statement = Prepare(read.sql);
    StatementUse use(statement);
    statement.BindAll(read.binds);
    while ((!read.streams || matches.size() < limit) && statement.Step()) {
        ++stats.rowsRead;
        std::string id = statement.Text(0);
        auto fields = std::make_shared<const MapFieldValue>(DecodeFields(statement.Blob(1)));
        if (!MatchesAll(shape, id, *fields)) continue;
        auto key = OrderKey(order, id, *fields);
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
