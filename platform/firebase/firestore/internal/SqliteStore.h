#pragma once

// The embedded backend's storage: one SQLite file per database, used by one thread (the database's worker).
//
// Tables:
//   documents(rid, collection, id, path, fields)
//                                             one row per document, fields in the DocumentCodec form;
//   field_index(collection, field, element, kind, value, doc_id, doc_rid)
//                                             one row per indexed value: every scalar field at its path
//                                             (nested maps by dotted path, element = 0), and every scalar
//                                             element of an array (element = 1, for ArrayContains). `kind`
//                                             is the value's type in the cloud's type order and `value` its
//                                             ordering value (numbers as SQLite numbers, so integers and
//                                             doubles compare by value; timestamps as microseconds; text as
//                                             UTF-8 bytes), so one index range is one cloud range.
//                                             doc_rid is the document's row, for integer joins.
//
// A query runs from the best index: for an AND the most selective of its indexable parts (range filters on
// one field count as one part with both bounds; counting stops at the best count so far), for an OR the
// union of its branches. The AND's other equality-like parts (==, In, ArrayContains, id lookups) are then
// checked per candidate with a point lookup in the index, so only likely matches are read. The index only
// finds candidates: every candidate is then decided by the exact rules of QueryEvaluator. When the chosen index
// also gives the query's order (a range on the first ordered field, or the document id order), rows stream
// in order and the run stops at the limit; otherwise the matches are sorted in memory.
//
// The file uses WAL with a busy timeout so several processes can share it; writes take the write lock at
// the start of their transaction. SQLite failures become FirestoreExceptions: a busy or unreachable file
// Unavailable, a damaged one DataLoss, a full disk ResourceExhausted, anything else Internal.

#include "platform/firebase/firestore/internal/QueryShape.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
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

    // Opens lazily, on first use, so a store can be made on one thread and used on another.
    explicit SqliteStore(std::string filePath, int busyTimeoutMs = 10000);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    StoredDocument GetDocument(const std::string& collection, const std::string& id);
    std::vector<StoredDocument> RunQuery(const PreparedQuery& query, Plan plan = Plan::Index);
    // Applies the writes in one transaction, in order; on any failure none is applied.
    void Commit(const std::vector<Write>& writes);

    const QueryStats& LastQueryStats() const { return stats; }
    const std::string& FilePath() const { return path; }

    // Query planning pieces (defined in the source).
    struct Fragment;
    struct Candidate;

private:
    class Statement;

    void Open();
    void Exec(const char* sql);
    Statement& Prepare(const std::string& sql);

    // Writes.
    void ApplyWrite(const Write& write);
    std::shared_ptr<MapFieldValue> LoadFields(const std::string& collection, const std::string& id);
    void StoreDocument(const std::string& collection, const std::string& id, const MapFieldValue& fields);
    void DeleteDocument(const std::string& collection, const std::string& id);

    // Queries.
    std::vector<StoredDocument> RunPlanned(const PreparedQuery& query, Plan plan);
    bool PlanFilter(const FilterNode& filter, const std::string& collection, Candidate& out);
    bool PlanAnd(
        const std::vector<std::shared_ptr<const FilterNode>>& parts, const std::string& collection, Candidate& out);
    std::size_t ChooseOption(const std::vector<Candidate>& options);
    std::size_t CountCandidates(const Candidate& candidate, std::size_t bound);

    std::string path;
    int busyTimeoutMs;
    sqlite3* db { nullptr };
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
    QueryStats stats;
};

} // namespace Platform::Firebase::Firestore::Internal
