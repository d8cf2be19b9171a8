#pragma once

// The embedded backend's storage: one SQLite file per database, used by one thread (the database's worker).
//
// Tables (schema version 3, kept in the file's user_version):
//   documents(rid, collection, id, fields)    one row per document, fields in the DocumentCodec form; row
//                                             ids are never given twice (AUTOINCREMENT);
//   indexed_fields(fid, collection, field, element)
//                                             one row per indexed field path of a collection: the path's
//                                             text (nested maps by dotted path) and whether it indexes the
//                                             field itself (element = 0) or the scalar elements of an array
//                                             held there (element = 1, for ArrayContains);
//   field_index(fid, kind, value, doc_id, doc_rid)
//                                             one row per indexed value, keyed by the small integer of its
//                                             field path. `kind` is the value's type in the cloud's type
//                                             order and `value` its ordering value (numbers as SQLite
//                                             numbers, so integers and doubles compare by value; timestamps
//                                             as microseconds; text as UTF-8 bytes), so one index range is
//                                             one cloud range; doc_id orders equal values as the cloud does
//                                             and doc_rid joins to the document's row (and is part of
//                                             the key, so rows of a removed document wait beside those
//                                             of a new one with the same id);
//   removed_documents(rid, collection, id, fields)
//                                             deleted documents whose index rows are still to clear.
// A write knows the index rows of the document it replaces (from its stored fields), so it deletes and
// inserts only the rows that change; a new document only inserts. A delete only moves the document's row to removed_documents (a run of
// deletes by a few statements); its index rows stay behind until TidyRemoved clears them, in the database
// thread's idle time. Every read reaches documents through doc_rid, and a removed row id names no document,
// so rows left behind are never seen; every step is one transaction, so a crash leaves either the document
// or its entry in removed_documents.
//
// A store of schema version 1 (the same documents, an index keyed by text) is migrated when opened: the
// index is rebuilt from the documents. Version 2 (row ids could be reused, deletes removed index rows at
// once) is migrated by moving the documents and index rows, with their row ids, to the current tables. A file of a newer
// version, or one that holds tables but no version, is refused with FailedPrecondition and left as it is.
//
// A query runs from the best index: for an AND the most selective of its indexable parts (range filters on
// one field count as one part with both bounds; counting stops at the best count so far, and a single part
// is not counted), for an OR the union of its branches. The AND's other equality-like parts (==, In,
// ArrayContains, id lookups) are then checked per candidate with a point lookup in the index, so only
// likely matches are read. The index only finds candidates: every candidate is then decided by the exact
// rules of QueryEvaluator on its decoded fields. When the chosen index also gives the query's order (a range
// on the first ordered field, or the document id order), rows stream in order and the run stops at the
// limit; otherwise the matches are sorted in memory. A read is one statement (no transaction) unless the
// plan needs more.
//
// The file uses WAL with a busy timeout so several processes can share it; writes take the write lock at
// the start of their transaction. SQLite failures become FirestoreExceptions: a busy or unreachable file
// Unavailable, a damaged one DataLoss, a full disk ResourceExhausted, anything else Internal. Every such
// message names the database id and its file.

#include "platform/firebase/firestore/internal/QueryShape.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform::Firebase::Firestore::Internal {

class SqliteStore {
public:
    enum class Plan { Index, FullScan };

    // How the last query ran (tests and benchmarks look at it).
    struct QueryStats {
        enum class Strategy { FullScan, IndexSorted, IndexStreamed, ScanStreamed };
        Strategy strategy { Strategy::FullScan };
        std::size_t rowsRead { 0 };
    };

    // The schema version this code writes and reads.
    static constexpr int kSchemaVersion = 3;
    // Removed documents one TidyRemoved call clears by default.
    static constexpr std::size_t kTidyBatch = 100;

    // Opens lazily, on first use, so a store can be made on one thread and used on another. `databaseId`
    // names the database in error messages (empty: the file name alone).
    explicit SqliteStore(std::string filePath, std::string databaseId = {}, int busyTimeoutMs = 10000);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoredDocument GetDocument(const std::string& collection, const std::string& id);
    std::vector<StoredDocument> RunQuery(const PreparedQuery& query, Plan plan = Plan::Index);
    // Applies the writes in one transaction, in order; on any failure none is applied.
    void Commit(const std::vector<Write>& writes);
    // Clears the index rows of up to `maxDocuments` removed documents in one transaction; true when more
    // are left; does nothing before the store's first use. The database thread calls it when idle.
    bool TidyRemoved(std::size_t maxDocuments = kTidyBatch);

    const QueryStats& LastQueryStats() const { return stats; }
    const std::string& FilePath() const { return path; }
    // "database <id> (<file>)": what error messages name.
    const std::string& Describe() const { return description; }

    // One index row of a document, its text pointing into the document's bytes.
    struct IndexEntry {
        std::int64_t fid;
        int kind;
        std::variant<std::int64_t, double, std::string_view> value;
    };
    // Query planning and write pieces (defined in the source).
    struct Fragment;
    struct Candidate;
    struct Existing;

private:
    class Statement;
    class Transaction;

    void Open();
    void CreateSchema();
    void MigrateFromVersion1();
    void MigrateFromVersion2();
    void Exec(const char* sql);
    Statement& Prepare(const std::string& sql);
    [[noreturn]] void Fail(int rc, const std::string& what) const;

    // Index field ids: the id of (collection, path, element), made when `create` (writes), else -1 when
    // no document has that field (reads).
    std::int64_t FieldId(const std::string& collection, const std::string& field, int element, bool create);
    void CollectEntries(const std::string& collection, FieldView fields, bool create, std::vector<IndexEntry>& out);

    // Writes.
    void ApplyWrite(const Write& write);
    std::optional<Existing> LoadExisting(const std::string& collection, const std::string& id);
    std::shared_ptr<const DocumentData> DecodeStored(std::string bytes, const std::string& collection, const std::string& id) const;
    void StoreDocument(const std::string& collection, const std::string& id, const std::optional<Existing>& existing,
        std::shared_ptr<const DocumentData> data);
    void DeleteDocuments(const std::vector<Write>& writes, std::size_t first, std::size_t end);
    static void BindIndexKey(Statement& statement, int first, const IndexEntry& entry, std::string_view id);
    // Queues the index rows one document loses and gains; `kept` are the decoded documents the rows' text
    // points into. FlushIndex writes what is queued.
    void ChangeIndex(std::string_view id, std::int64_t rid, const std::vector<IndexEntry>& removed,
        const std::vector<IndexEntry>& added, std::initializer_list<std::shared_ptr<const DocumentData>> kept);
    void FlushIndex();

    // Queries.
    std::vector<StoredDocument> RunPlanned(const PreparedQuery& query, Plan plan);
    bool PlanFilter(const FilterNode& filter, const std::string& collection, Candidate& out);
    bool PlanAnd(
        const std::vector<std::shared_ptr<const FilterNode>>& parts, const std::string& collection, Candidate& out);
    std::size_t ChooseOption(const std::vector<Candidate>& options);
    std::size_t CountCandidates(const Candidate& candidate, std::size_t bound);

    std::string path;
    std::string description;
    int busyTimeoutMs;
    sqlite3* db { nullptr };
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
    // Field ids by collection, then by path: [element 0, element 1], 0 where not known yet. Ids are never
    // changed or removed, so a known one stays right; the cache is dropped when a write transaction fails,
    // since the ids it made are gone then.
    std::unordered_map<std::string, std::unordered_map<std::string, std::array<std::int64_t, 2>>> fieldIds;
    QueryStats stats;

    // Index rows a write transaction has yet to write. They are gathered over its writes and written at its
    // end, sorted by key, so SQLite walks the index once in order instead of jumping about it for each
    // document. Rows of different documents never share a key (the row id is part of it), so their order
    // does not matter; a write to a document that has rows queued writes the queue first, since what it
    // removes may be among them. The ids point into the writes being applied and the values into `kept`.
    struct PendingRow {
        IndexEntry entry;
        std::string_view id;
        std::int64_t rid;
        // Orders rows cheaply before the full comparison of their values.
        std::uint64_t prefix;
    };
    struct PendingIndex {
        std::vector<PendingRow> removed;
        std::vector<PendingRow> added;
        std::vector<std::shared_ptr<const DocumentData>> kept;
        std::unordered_set<std::int64_t> rids;
    };
    PendingIndex pendingIndex;
};

} // namespace Platform::Firebase::Firestore::Internal
