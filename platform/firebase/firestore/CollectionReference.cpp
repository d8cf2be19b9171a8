#include "platform/firebase/firestore/CollectionReference.h"

#include "platform/firebase/firestore/DocumentReference.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/QueryShape.h"

#include <random>

namespace Platform::Firebase::Firestore {

namespace {

std::string randomId()
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator { std::random_device {}() };
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string id(20, 'A');
    for (auto& c : id) c = alphabet[pick(generator)];
    return id;
}

std::shared_ptr<Internal::QueryShape> shapeFor(const std::string& id)
{
    auto shape = std::make_shared<Internal::QueryShape>();
    shape->collection = id;
    if (auto problem = ValidateId(id, "collection id"); !problem.empty())
        shape->problem = Internal::Failure { ErrorCode::InvalidArgument, problem };
    return shape;
}

Platform::Tasks::Task<DocumentReference> addDocument(DocumentReference reference, MapFieldValue data)
{
    co_await reference.Set(std::move(data));
    co_return reference;
}

} // namespace

CollectionReference::CollectionReference(std::shared_ptr<Internal::FirestoreCore> c, std::string i)
    : Query(c, shapeFor(i))
    , id(std::move(i))
{
}

CollectionReference::CollectionReference(
    std::shared_ptr<Internal::FirestoreCore> c, std::string i, ErrorCode code, std::string problem)
    : Query(c, shapeFor(i))
    , id(std::move(i))
{
    auto changed = std::make_shared<Internal::QueryShape>(*shape);
    changed->problem = Internal::Failure { code, std::move(problem) };
    shape = std::move(changed);
}

DocumentReference CollectionReference::Document(const std::string& documentId) const
{
    if (!IsValid()) return {};
    if (shape->problem) return DocumentReference(core, id, documentId, shape->problem->code, shape->problem->message);
    return DocumentReference(core, id, documentId);
}

DocumentReference CollectionReference::Document() const { return Document(randomId()); }

Platform::Tasks::Task<DocumentReference> CollectionReference::Add(MapFieldValue data) const
{
    return addDocument(Document(), std::move(data));
}

} // namespace Platform::Firebase::Firestore
