// Two processes on the same database files, as the admin and the client apps run: the test binary starts
// itself again as a writer while this process keeps reading the same database.

#include "FirestoreTestSupport.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

using namespace FirestoreTest;

namespace {

constexpr const char* kRootVariable = "ZENTOR_FIRESTORE_CHILD_ROOT";
constexpr int kChildBatches = 6;
constexpr int kChildBatchSize = 100;

pid_t spawnWriter(const std::string& root)
{
    setenv(kRootVariable, root.c_str(), 1);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=CrossProcessChild.DISABLED_Writer";
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    char* argv[] = { self.data(), filter.data(), alsoDisabled.data(), nullptr };
    pid_t pid = -1;
    int rc = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ);
    unsetenv(kRootVariable);
    return rc == 0 ? pid : -1;
}

class CrossProcessTest : public FirestoreFixture { };

} // namespace

// Runs only in the child started by the test below.
TEST(CrossProcessChild, DISABLED_Writer)
{
    const char* root = std::getenv(kRootVariable);
    ASSERT_NE(root, nullptr);
    Platform::Engine::Log::SetConsoleEnabled(false);
    Engine::Reset();
    Firestore::SetStorageRoot(root);
    Firestore::SetDefaultLatency(0);
    auto db = Firestore::GetInstance();
    // What the parent wrote before starting this process is visible here.
    ASSERT_TRUE(Await(db.Document("matches/parent").Get()).Exists());
    for (int b = 0; b < kChildBatches; ++b) {
        auto batch = db.Batch();
        for (int i = 0; i < kChildBatchSize; ++i)
            batch.Set(db.Document("matches/c" + std::to_string(b * kChildBatchSize + i)), { { "Batch", Int(b) } });
        Await(batch.Commit(), 60);
    }
}

TEST_F(CrossProcessTest, AWriterProcessAndThisReaderShareTheDatabase)
{
    Put("matches", "parent", { { "Batch", Int(-1) } });
    pid_t child = spawnWriter(root);
    ASSERT_GT(child, 0);
    // Read while the other process writes: every read succeeds and sees whole batches only.
    int status = 0;
    do {
        auto snapshot = Await(db.Collection("matches").WhereGreaterThanOrEqualTo("Batch", Int(0)).Get(), 60);
        EXPECT_EQ(snapshot.Size() % kChildBatchSize, 0u);
    } while (waitpid(child, &status, WNOHANG) == 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto all = Await(db.Collection("matches").Get());
    EXPECT_EQ(all.Size(), static_cast<std::size_t>(kChildBatches * kChildBatchSize + 1));
}
