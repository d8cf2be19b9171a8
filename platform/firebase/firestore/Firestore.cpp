#include "platform/firebase/firestore/Firestore.h"

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/firestore/internal/Backend.h"
#include "platform/firebase/firestore/internal/FirestoreCore.h"
#include "platform/firebase/firestore/internal/Injection.h"

#include <algorithm>
#include <map>

namespace Platform::Firebase::Firestore {

namespace {

struct Registry {
    std::string root;
    // By database file, so a new storage root (or a new $ZENTOR_HOME) gets new instances.
    std::map<std::string, std::shared_ptr<Internal::FirestoreCore>> instances;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

bool isIdCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// The cloud's rule for database ids. It also keeps the id safe as a file name (no "/", no "..").
bool isValidDatabaseId(std::string_view id)
{
    if (id == Firestore::kDefaultDatabaseId) return true;
    if (id.size() < 4 || id.size() > 63) return false;
    if (!(id.front() >= 'a' && id.front() <= 'z') || id.back() == '-') return false;
    return std::all_of(id.begin(), id.end(), isIdCharacter);
}

} // namespace

Firestore::Firestore(std::shared_ptr<Internal::FirestoreCore> c)
    : core(std::move(c))
{
}

Firestore Firestore::GetInstance(std::string_view databaseId)
{
    std::string id(databaseId);
    if (!isValidDatabaseId(id)) {
        std::string problem = "Firestore: \"" + id + "\" is not a valid database id";
        Platform::Engine::Log::Error(problem);
        return Firestore(std::make_shared<Internal::FirestoreCore>(id, nullptr, problem));
    }
    std::string file = DatabaseFilePath(id);
    auto& instances = registry().instances;
    auto it = instances.find(file);
    if (it == instances.end())
        it = instances.emplace(file, std::make_shared<Internal::FirestoreCore>(id, Internal::MakeLocalBackend(id, file)))
                 .first;
    return Firestore(it->second);
}

bool Firestore::IsValid() const { return core && core->Problem().empty(); }

const std::string& Firestore::DatabaseId() const
{
    static const std::string none;
    return core ? core->DatabaseId() : none;
}

CollectionReference Firestore::Collection(const std::string& collectionPath) const
{
    if (!core) return {};
    // "coll/doc/sub" names a sub-collection, which the cloud has and this backend does not; any other path
    // with a "/" is simply not a collection id.
    auto slashes = std::count(collectionPath.begin(), collectionPath.end(), '/');
    bool wellFormed = !collectionPath.starts_with('/') && !collectionPath.ends_with('/') &&
        collectionPath.find("//") == std::string::npos;
    if (slashes >= 2 && slashes % 2 == 0 && wellFormed)
        return CollectionReference(core, collectionPath, ErrorCode::Unimplemented,
            "Firestore: the embedded backend has no sub-collections (" + collectionPath + ")");
    return CollectionReference(core, collectionPath);
}

DocumentReference Firestore::Document(const std::string& documentPath) const
{
    if (!core) return {};
    auto slash = documentPath.find('/');
    if (slash == std::string::npos || documentPath.find('/', slash + 1) != std::string::npos)
        return DocumentReference(core, documentPath, {}, ErrorCode::InvalidArgument,
            "Firestore: \"" + documentPath + "\" is not a document path of the form <collection>/<id>");
    return DocumentReference(core, documentPath.substr(0, slash), documentPath.substr(slash + 1));
}

WriteBatch Firestore::Batch() const
{
    if (!core) return {};
    return WriteBatch(core);
}

void Firestore::SetStorageRoot(std::string cloudFolder)
{
    registry().root = std::move(cloudFolder);
    registry().instances.clear();
}

std::string Firestore::StorageRoot()
{
    return registry().root.empty() ? Platform::Engine::Application::cloudDataPath() : registry().root;
}

std::string Firestore::DatabaseFilePath(std::string_view databaseId)
{
    return StorageRoot() + "/firestore/" + std::string(databaseId) + ".sqlite";
}

void Firestore::SetLatency(std::string_view databaseId, double seconds)
{
    Internal::Injection::SetLatency(std::string(databaseId), seconds);
}
void Firestore::SetDefaultLatency(double seconds) { Internal::Injection::SetDefaultLatency(seconds); }
void Firestore::ClearLatency(std::string_view databaseId)
{
    Internal::Injection::SetLatency(std::string(databaseId), std::nullopt);
}

void Firestore::InjectFault(std::string_view databaseId, ErrorCode code, int count, std::string message)
{
    Internal::Injection::AddFault(std::string(databaseId), code, count, {}, std::move(message));
}

void Firestore::InjectFault(std::string_view databaseId, ErrorCode code,
    std::function<bool(const FirestoreOperation&)> predicate, std::string message)
{
    if (!predicate) return;
    Internal::Injection::AddFault(std::string(databaseId), code, 0, std::move(predicate), std::move(message));
}

void Firestore::ClearFaults(std::string_view databaseId) { Internal::Injection::ClearFaults(std::string(databaseId)); }
void Firestore::ClearInjections() { Internal::Injection::ClearAll(); }

} // namespace Platform::Firebase::Firestore
