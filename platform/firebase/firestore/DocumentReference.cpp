#include "platform/firebase/firestore/DocumentReference.h"

#include "platform/firebase/firestore/CollectionReference.h"
#include "platform/firebase/firestore/DocumentSnapshot.h"
#include "platform/firebase/firestore/Firestore.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"

namespace Platform::Firebase::Firestore {

namespace {

using Internal::FirestoreCore;
using Platform::Tasks::Task;

// The most bytes the cloud accepts in one document id.
constexpr std::size_t kMaxIdBytes = 1500;

} // namespace

std::string ValidateId(const std::string& id, std::string_view kind)
{
    std::string name(kind);
    if (id.empty()) return "Firestore: a " + name + " must not be empty";
    if (id.find('/') != std::string::npos) return "Firestore: the " + name + " \"" + id + "\" must not contain '/'";
    if (id == "." || id == "..") return "Firestore: the " + name + " must not be \".\" or \"..\"";
    if (id.size() > kMaxIdBytes) return "Firestore: a " + name + " must not be longer than 1500 bytes";
    if (id.size() >= 4 && id.starts_with("__") && id.ends_with("__"))
        return "Firestore: the " + name + " \"" + id + "\" is reserved (the form __...__)";
    return {};
}

DocumentReference::DocumentReference(std::shared_ptr<FirestoreCore> c, std::string coll, std::string i)
    : core(std::move(c))
    , collection(std::move(coll))
    , id(std::move(i))
{
    problem = ValidateId(collection, "collection id");
    if (problem.empty()) problem = ValidateId(id, "document id");
}

DocumentReference::DocumentReference(
    std::shared_ptr<FirestoreCore> c, std::string coll, std::string i, ErrorCode code, std::string why)
    : core(std::move(c))
    , collection(std::move(coll))
    , id(std::move(i))
    , problem(std::move(why))
    , problemCode(code)
{
}

std::string DocumentReference::Path() const { return collection + "/" + id; }

CollectionReference DocumentReference::Parent() const
{
    if (!core) return {};
    return CollectionReference(core, collection);
}

Firestore DocumentReference::GetFirestore() const { return Firestore(core); }

bool DocumentReference::Unusable(ErrorCode& code, std::string& message) const
{
    if (!core) {
        code = ErrorCode::FailedPrecondition;
        message = "Firestore: an operation was called on an invalid document reference";
    } else if (!problem.empty()) {
        code = problemCode;
        message = problem;
    } else if (!core->Problem().empty()) {
        code = ErrorCode::InvalidArgument;
        message = core->Problem();
    } else {
        return false;
    }
    return true;
}

Task<DocumentSnapshot> DocumentReference::Get(Source source) const
{
    ErrorCode code {};
    std::string message;
    if (Unusable(code, message)) return FirestoreCore::Failed<DocumentSnapshot>(code, message);
    return core->GetDocument(*this, source);
}

Task<void> DocumentReference::Set(MapFieldValue data, SetOptions options) const
{
    ErrorCode code {};
    std::string message;
    if (Unusable(code, message)) return FirestoreCore::Failed<void>(code, message);
    Internal::Write write { options.IsMerge() ? Internal::Write::Kind::Merge : Internal::Write::Kind::Set, collection,
        id, std::move(data), {} };
    FirestoreOperation operation { FirestoreOperation::Kind::SetDocument, core->DatabaseId(), collection, id,
        Source::Default, 1 };
    std::vector<Internal::Write> writes;
    writes.push_back(std::move(write));
    return core->Commit(std::move(writes), std::move(operation));
}

Task<void> DocumentReference::Update(MapFieldValue data) const
{
    ErrorCode code {};
    std::string message;
    if (Unusable(code, message)) return FirestoreCore::Failed<void>(code, message);
    Internal::Write write { Internal::Write::Kind::Update, collection, id, {}, {} };
    if (auto failure = FirestoreCore::ParseUpdates(data, write))
        return FirestoreCore::Failed<void>(failure->code, failure->message);
    FirestoreOperation operation { FirestoreOperation::Kind::UpdateDocument, core->DatabaseId(), collection, id,
        Source::Default, 1 };
    std::vector<Internal::Write> writes;
    writes.push_back(std::move(write));
    return core->Commit(std::move(writes), std::move(operation));
}

Task<void> DocumentReference::Delete() const
{
    ErrorCode code {};
    std::string message;
    if (Unusable(code, message)) return FirestoreCore::Failed<void>(code, message);
    FirestoreOperation operation { FirestoreOperation::Kind::DeleteDocument, core->DatabaseId(), collection, id,
        Source::Default, 1 };
    std::vector<Internal::Write> writes;
    writes.push_back({ Internal::Write::Kind::Delete, collection, id, {}, {} });
    return core->Commit(std::move(writes), std::move(operation));
}

} // namespace Platform::Firebase::Firestore
