/*
 * Builds query descriptions step by step and hands the finished one to the database core. A
 * builder copies the current shape, changes the copy and wraps it in a new Query, so handles
 * sharing the old shape see no change. The field-specific Where methods go through Where, which
 * also checks the combined size of the filters. A misuse is stored in the copied shape instead of
 * being thrown, and the chain carries on from there. Get tests the handle and the database, then
 * passes the whole query to the core.
 */
#include "platform/firebase/firestore/Query.h"

#include "platform/firebase/firestore/DocumentSnapshot.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/QuerySnapshot.h"
#include "platform/firebase/firestore/internal/DocumentCodec.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryEvaluator.h"

namespace Platform::Firebase::Firestore {

namespace {

// The first problem wins. Later ones in the chain are dropped, because they may only follow from
// the first, and copied shapes carry it along.
void noteProblem(Internal::QueryShape& shape, ErrorCode code, std::string message)
{
    if (!shape.problem) shape.problem = Internal::Failure { code, std::move(message) };
}

// The filters are ANDed, so their alternatives multiply: counts of 6 and 6 make 36, over the limit
// of 30. A shape without filters gives 1.
long long disjunctions(const Internal::QueryShape& shape)
{
    long long product = 1;
    // Capping at every step keeps the running product at a million or less, so a long chain of
    // filters cannot make it grow without bound. Any capped value is still far over the limit, so
    // the verdict is the same.
    for (auto& filter : shape.filters) product = std::min(1'000'000LL, product * Internal::DisjunctionCount(*filter));
    return product;
}

} // namespace

Query::Query(std::shared_ptr<Internal::FirestoreCore> c, std::shared_ptr<const Internal::QueryShape> s)
    : core(std::move(c))
    , shape(std::move(s))
{
}

// An invalid query passes on its null core, which gives the invalid Firestore the header mentions.
Firestore Query::GetFirestore() const { return Firestore(core); }

// Dereferences the shape, so callers must have checked IsValid first. The copy is mutable until
// With stores it behind a pointer to const.
std::shared_ptr<Internal::QueryShape> Query::CopyShape() const { return std::make_shared<Internal::QueryShape>(*shape); }

// The result has its own shape object. Since operator== compares shape pointers, two queries built
// by the same calls are not equal, while copies of one handle are.
Query Query::With(std::shared_ptr<Internal::QueryShape> changed) const { return Query(core, std::move(changed)); }

Query Query::Where(const Filter& filter) const
{
    // An empty filter adds no condition, so the same handle comes back with its shape pointer
    // unchanged and still compares equal.
    if (!IsValid() || filter.IsEmpty()) return *this;
    auto changed = CopyShape();
    changed->filters.push_back(filter.node);
    // The filter's own problem is noted before the disjunction check, so its more specific message
    // is the one kept when both apply.
    if (!filter.node->problem.empty()) noteProblem(*changed, ErrorCode::InvalidArgument, filter.node->problem);
    if (long long count = disjunctions(*changed); count > Filter::kMaxDisjunctions)
        noteProblem(*changed, ErrorCode::InvalidArgument,
            "Firestore: the query's filters make " + std::to_string(count) + " disjunctions; at most 30 are allowed");
    return With(std::move(changed));
}

// The string and FieldPath forms differ only in the Filter factory they reach. A problem found
// there travels in the filter's node, and Where moves it into the shape.
Query Query::WhereEqualTo(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::EqualTo(field, value));
}
Query Query::WhereEqualTo(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::EqualTo(field, value));
}
// The values are taken by value and moved on, so a caller that passes a temporary list pays for no
// extra copy here.
Query Query::WhereIn(const std::string& field, std::vector<FieldValue> values) const
{
    return Where(Filter::In(field, std::move(values)));
}
Query Query::WhereIn(const FieldPath& field, std::vector<FieldValue> values) const
{
    return Where(Filter::In(field, std::move(values)));
}
Query Query::WhereLessThan(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::LessThan(field, value));
}
Query Query::WhereLessThan(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::LessThan(field, value));
}
Query Query::WhereLessThanOrEqualTo(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::LessThanOrEqualTo(field, value));
}
Query Query::WhereLessThanOrEqualTo(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::LessThanOrEqualTo(field, value));
}
Query Query::WhereGreaterThan(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::GreaterThan(field, value));
}
Query Query::WhereGreaterThan(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::GreaterThan(field, value));
}
Query Query::WhereGreaterThanOrEqualTo(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::GreaterThanOrEqualTo(field, value));
}
Query Query::WhereGreaterThanOrEqualTo(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::GreaterThanOrEqualTo(field, value));
}
Query Query::WhereArrayContains(const std::string& field, const FieldValue& value) const
{
    return Where(Filter::ArrayContains(field, value));
}
Query Query::WhereArrayContains(const FieldPath& field, const FieldValue& value) const
{
    return Where(Filter::ArrayContains(field, value));
}

Query Query::OrderBy(const std::string& field, Direction direction) const
{
    // The path is checked here as well as in the FieldPath overload so that the message can quote
    // the text the caller typed. An invalid query skips this branch and is returned unchanged by
    // the overload.
    auto path = FieldPath::FromDotSeparated(field);
    if (IsValid() && !path.IsValid()) {
        auto changed = CopyShape();
        noteProblem(*changed, ErrorCode::InvalidArgument, "Firestore: '" + field + "' is not a valid field path");
        return With(std::move(changed));
    }
    return OrderBy(path, direction);
}

Query Query::OrderBy(const FieldPath& field, Direction direction) const
{
    if (!IsValid()) return *this;
    // Only a valid field on a query without a cursor is appended. In the other two cases the copy
    // keeps its old order and gains a problem.
    auto changed = CopyShape();
    if (!field.IsValid())
        noteProblem(*changed, ErrorCode::InvalidArgument, "Firestore: OrderBy needs a valid field path");
    else if (changed->startAfter)
        noteProblem(*changed, ErrorCode::InvalidArgument, "Firestore: OrderBy must come before StartAfter");
    else
        changed->orderBy.push_back({ field, direction });
    return With(std::move(changed));
}

Query Query::Limit(std::int32_t limit) const
{
    if (!IsValid()) return *this;
    // A later valid limit replaces an earlier one, so Limit(10) then Limit(5) leaves 5. A rejected
    // limit leaves the earlier value in place beside the problem.
    auto changed = CopyShape();
    if (limit <= 0)
        noteProblem(*changed, ErrorCode::InvalidArgument,
            "Firestore: a query limit must be positive, not " + std::to_string(limit));
    else
        changed->limit = limit;
    return With(std::move(changed));
}

Query Query::StartAfter(const DocumentSnapshot& snapshot) const
{
    if (!IsValid()) return *this;
    auto changed = CopyShape();
    // Returns before the snapshot's id and fields are read, leaving any earlier cursor as it was.
    if (!snapshot.IsValid()) {
        noteProblem(*changed, ErrorCode::InvalidArgument, "Firestore: StartAfter was given an invalid snapshot");
        return With(std::move(changed));
    }
    // The cursor copies what it needs from the snapshot. Whether the document exists is recorded,
    // not judged here; ordered fields are not checked here either.
    Internal::StartAfterPosition cursor;
    cursor.fromDocument = true;
    cursor.documentExists = snapshot.Exists();
    cursor.documentId = snapshot.Id();
    cursor.documentFields = snapshot.fields;
    changed->startAfter = std::move(cursor);
    return With(std::move(changed));
}

Query Query::StartAfter(std::vector<FieldValue> values) const
{
    if (!IsValid()) return *this;
    auto changed = CopyShape();
    Internal::StartAfterPosition cursor;
    // Normalizing can throw, and builders must not, so the exception becomes the query's problem.
    // The cursor then holds just the values before the bad one, but the problem is stored with it.
    try {
        for (auto& value : values) cursor.values.push_back(Internal::NormalizeValue(value, "StartAfter"));
    } catch (const FirestoreException& e) {
        noteProblem(*changed, e.Code(), e.what());
    }
    changed->startAfter = std::move(cursor);
    return With(std::move(changed));
}

Platform::Tasks::Task<QuerySnapshot> Query::Get(Source source) const
{
    // This test comes first because the next one dereferences the core. A problem noted by a
    // builder is not tested in this method; it goes to RunQuery inside the shape.
    if (!IsValid())
        return Internal::FirestoreCore::Failed<QuerySnapshot>(
            ErrorCode::FailedPrecondition, "Firestore: Get was called on an invalid query");
    if (!core->Problem().empty())
        return Internal::FirestoreCore::Failed<QuerySnapshot>(ErrorCode::InvalidArgument, core->Problem());
    return core->RunQuery(*this, source);
}

} // namespace Platform::Firebase::Firestore
