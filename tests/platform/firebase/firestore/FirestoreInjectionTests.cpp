// Test hooks and handle misuse: latency and faults per database on the virtual clock, invalid handles.

#include "FirestoreTestSupport.h"

#include "platform/engine/Time.h"

using namespace FirestoreTest;
using Platform::Engine::Time;

namespace {

class InjectionTest : public FirestoreFixture { };

// Waits for one query and appends its name with the virtual time of completion; a
// FirestoreException appends "name:Code" instead, so the order of the entries is the order of
// delivery for successes and failures alike. The name is taken by value because the coroutine
// outlives the call that started it, while the vector behind the pointer has to outlive the task.
Task<void> Record(Task<QuerySnapshot> task, std::string name, std::vector<std::pair<std::string, double>>* finished)
{
    try {
        co_await task;
        finished->emplace_back(name, Time::realtimeSinceStartup());
    } catch (const FirestoreException& e) {
        finished->emplace_back(name + ":" + std::string(ErrorCodeName(e.Code())), Time::realtimeSinceStartup());
    }
}

} // namespace

TEST_F(InjectionTest, LatencyDecidesTheOrderAndMomentOfDelivery)
{
    Firestore::SetLatency("africa", 0.30);
    Firestore::SetLatency("australia", 0.10);
    Firestore::SetLatency("southasia", 0.10);
    Firestore::InjectFault("southasia", ErrorCode::Unavailable, 1);
    std::vector<std::pair<std::string, double>> finished;
    // Declared after the result vector and so destroyed before it, which keeps the pointer held by
    // each probe valid.
    std::vector<Task<void>> probes;
    for (std::string id : { "africa", "australia", "southasia" })
        probes.push_back(
            Record(Firestore::GetInstance(id).Collection("latency").Limit(1).Get(Source::Server), id, &finished));
    // Stops at 0.25, past the two latencies of 0.10 and short of africa's 0.30, so exactly two
    // entries may exist.
    Engine::RunFor(0.25, 0.05);
    // Equal latencies finish in call order; a fault still takes its database's latency.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].first, "australia");
    EXPECT_EQ(finished[1].first, "southasia:Unavailable");
    // The expected moment is the latency itself, which holds only if the clock stands at 0 when
    // the probes start. 0.10 is two steps of 0.05; the tolerance covers floating-point addition.
    EXPECT_NEAR(finished[0].second, 0.10, 1e-9);
    Engine::RunFor(0.10, 0.05);
    ASSERT_EQ(finished.size(), 3u);
    EXPECT_EQ(finished[2].first, "africa");
    EXPECT_NEAR(finished[2].second, 0.30, 1e-9);
}

TEST_F(InjectionTest, CountedFaultsFailWithoutTouchingTheStore)
{
    std::string message;
    Firestore::InjectFault(Firestore::kDefaultDatabaseId, ErrorCode::DeadlineExceeded, 2, "Firestore: too slow");
    EXPECT_EQ(FailureCode(db.Document("matches/a").Set({ { "A", Int(1) } }), &message), ErrorCode::DeadlineExceeded);
    EXPECT_EQ(message, "Firestore: too slow");
    // Cache reads do not reach the server, so they neither fail nor use up the fault.
    EXPECT_FALSE(Await(db.Document("matches/a").Get(Source::Cache)).Exists());
    EXPECT_EQ(FailureCode(db.Document("matches/a").Get()), ErrorCode::DeadlineExceeded);
    // The Set and the server read have used up the count of two, so this read succeeds. Finding
    // nothing shows that the failed Set stored nothing.
    EXPECT_FALSE(Await(db.Document("matches/a").Get()).Exists());
}

TEST_F(InjectionTest, PredicateFaultsPickOperationsUntilCleared)
{
    Put("matches", "a", { { "A", Int(1) } });
    // This fault has no count and applies as long as its predicate returns true, hence the two
    // refused deletes below. Deleting "b" and reading "a" pass because each fails one half of the
    // condition.
    Firestore::InjectFault(
        Firestore::kDefaultDatabaseId, ErrorCode::PermissionDenied, [](const FirestoreOperation& op) {
            return op.kind == FirestoreOperation::Kind::DeleteDocument && op.documentId == "a";
        });
    EXPECT_EQ(FailureCode(db.Document("matches/a").Delete()), ErrorCode::PermissionDenied);
    EXPECT_EQ(FailureCode(db.Document("matches/a").Delete()), ErrorCode::PermissionDenied);
    EXPECT_NO_THROW(Await(db.Document("matches/b").Delete()));
    EXPECT_TRUE(Await(db.Document("matches/a").Get()).Exists());
    Firestore::ClearFaults(Firestore::kDefaultDatabaseId);
    EXPECT_NO_THROW(Await(db.Document("matches/a").Delete()));
}

TEST_F(InjectionTest, EngineResetClearsTheHooks)
{
    Firestore::SetLatency(Firestore::kDefaultDatabaseId, 100);
    Firestore::InjectFault(Firestore::kDefaultDatabaseId, ErrorCode::Unavailable, 5);
    Engine::Reset();
    // A latency of 0 differs from none: the answer is due on the next step, whereas without one it
    // arrives when the database thread is done and the single step below could come too early.
    Firestore::SetDefaultLatency(0);
    auto task = db.Collection("matches").Get();
    Engine::Step(1.0 / 60);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult().Empty());
}

TEST_F(InjectionTest, InvalidHandlesFailClearly)
{
    EXPECT_FALSE(Firestore().IsValid());
    EXPECT_FALSE(Firestore().Collection("matches").IsValid());
    EXPECT_EQ(FailureCode(Query().Get()), ErrorCode::FailedPrecondition);
    // Chaining on an invalid query neither throws nor makes it valid; the error surfaces once, in
    // the task returned by Get.
    EXPECT_EQ(FailureCode(Query().WhereEqualTo("A", Int(1)).Limit(3).Get()), ErrorCode::FailedPrecondition);
    EXPECT_EQ(FailureCode(DocumentReference().Get()), ErrorCode::FailedPrecondition);
    EXPECT_EQ(FailureCode(DocumentReference().Delete()), ErrorCode::FailedPrecondition);
    WriteBatch none;
    // A batch without a database ignores the write, so its size stays 0 and the misuse is reported
    // by Commit.
    none.Delete(db.Document("matches/a"));
    EXPECT_EQ(none.Size(), 0);
    EXPECT_EQ(FailureCode(none.Commit()), ErrorCode::FailedPrecondition);

    Platform::Engine::LogCapture log;
    auto escaping = Firestore::GetInstance("../escape");
    // A malformed id is logged at once and gives an invalid handle. Its operations report
    // InvalidArgument, unlike the FailedPrecondition of default-constructed handles.
    EXPECT_FALSE(escaping.IsValid());
    EXPECT_TRUE(log.Contains("Firestore: \"../escape\" is not a valid database id"));
    EXPECT_EQ(FailureCode(escaping.Document("matches/a").Set({})), ErrorCode::InvalidArgument);
    EXPECT_FALSE(std::filesystem::exists(root + "/escape.sqlite"));
}

TEST_F(InjectionTest, PlainDeliveryPostsCompletionsBackToTheMainThread)
{
    Firestore::ClearInjections();
    auto task = db.Document("matches/a").Set({ { "A", Int(1) } });
    // Without a latency the completion arrives whenever the database thread is done: wait for it on the
    // frame loop (bounded by the thread, not by a timer in the test).
    for (long frame = 0; frame < 100'000'000 && !task.IsCompleted(); ++frame) Engine::Step(1.0 / 60);
    EXPECT_NO_THROW(task.GetResult());
}
