#include "platform/firebase/firestore/FirestoreException.h"
#include "platform/firebase/firestore/internal/Backend.h"
#include "platform/firebase/firestore/internal/Completions.h"
#include "platform/firebase/firestore/internal/SqliteStore.h"

#include "platform/engine/Engine.h"
#include "platform/firebase/common/Worker.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <chrono>

namespace Platform::Firebase::Firestore::Internal {

namespace {

using Common::Worker;
using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;
using Platform::Tasks::Unit;

// How long the database thread must have had nothing to do before it tidies.
constexpr std::chrono::milliseconds kTidyQuiet { 200 };

// The store lives on the database thread: jobs reach it there and nowhere else. Jobs hold only plain data
// (the slot and their inputs), so nothing of the main thread is ever released on the database thread.
class LocalBackend final : public Backend {
public:
    LocalBackend(std::string databaseId, std::string filePath)
        : store(std::make_unique<SqliteStore>(std::move(filePath), std::move(databaseId)))
    {
        // Deleted documents' index rows are cleared once the database has been left alone for a moment, a
        // few hundred documents per transaction, so a burst of work never waits behind the tidying.
        SqliteStore* target = store.get();
        worker.SetIdleWork(
            [target] {
                try {
                    return target->TidyRemoved();
                } catch (const std::exception&) {
                    // A busy or unreadable file: the rows wait for the next idle time, which follows the
                    // next job.
                    return false;
                }
            },
            kTidyQuiet);
    }

    Task<StoredDocument> GetDocument(std::string collection, std::string id, Source, Delivery delivery) override
    {
        return Dispatch<StoredDocument>([collection = std::move(collection), id = std::move(id)](
                                            SqliteStore& s) { return s.GetDocument(collection, id); },
            delivery);
    }

    Task<std::vector<StoredDocument>> RunQuery(PreparedQuery query, Source, Delivery delivery) override
    {
        return Dispatch<std::vector<StoredDocument>>(
            [query = std::move(query)](SqliteStore& s) { return s.RunQuery(query); }, delivery);
    }

    Task<void> Commit(std::vector<Write> writes, Delivery delivery) override
    {
        return Await(Dispatch<Unit>(
            [writes = std::move(writes)](SqliteStore& s) {
                s.Commit(writes);
                return Unit {};
            },
            delivery));
    }

private:
    static Task<void> Await(Task<Unit> task) { co_await task; }

    template <class R>
    Task<R> Dispatch(std::function<R(SqliteStore&)> work, Delivery delivery)
    {
        auto slot = std::make_shared<Slot<R>>();
        TaskCompletionSource<R> completion;
        auto task = completion.GetTask();
        auto id = Completions::Add(
            slot,
            [slot, completion]() mutable {
                if (slot->error)
                    completion.TrySetException(slot->error);
                else
                    completion.TrySetResult(std::move(*slot->value));
            },
            delivery.latency);
        SqliteStore* target = store.get();
        worker.Submit([slot, target, id, work = std::move(work)] {
            try {
                slot->value.emplace(work(*target));
            } catch (const FirestoreException&) {
                slot->error = std::current_exception();
            } catch (const std::exception& e) {
                slot->error = std::make_exception_ptr(
                    FirestoreException(ErrorCode::Internal, std::string("Firestore: ") + e.what()));
            } catch (...) {
                slot->error =
                    std::make_exception_ptr(FirestoreException(ErrorCode::Internal, "Firestore: an unknown failure"));
            }
            slot->MarkReady();
            Completions::Ready(id);
        });
        return task;
    }

    // Declared before the worker: the worker finishes the queued jobs and joins first, then the store closes.
    std::unique_ptr<SqliteStore> store;
    Worker worker { Worker::Shutdown::FinishQueued };
};

} // namespace

std::unique_ptr<Backend> MakeLocalBackend(std::string databaseId, std::string filePath)
{
    return std::make_unique<LocalBackend>(std::move(databaseId), std::move(filePath));
}

} // namespace Platform::Firebase::Firestore::Internal
