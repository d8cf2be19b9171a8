/*
 * Checks the dependency check of FirebaseApp and the BackgroundQueue, whose answers reach the
 * caller only when the engine runs a frame. Tests start a task, drive frames with PumpUntil or
 * Engine::Step, and then read the result or the stored exception from the task. Scripted answers
 * and the check counter are shared static state that lasts until Engine::Reset.
 */
#include "platform/engine/Engine.h"
#include "platform/firebase/app/BackgroundQueue.h"
#include "platform/firebase/app/FirebaseApp.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempHome.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace Platform::Firebase;
using Platform::Tasks::Task;
using ZentorTests::PumpUntil;

namespace {

class FirebaseAppTest : public EngineFixture {
protected:
    // Takes the task by reference so that the caller keeps it alive while frames run. GetResult
    // throws the stored exception of a failed task, and the return also compiles for Task<void>.
    template <class T>
    static T Await(Task<T>& task)
    {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    ZentorTests::TempHome home;
};

// The line after the co_await runs wherever the coroutine is resumed, so it records whether that
// was the main thread inside a frame. Both pointers must stay valid until the task completes.
Task<void> CheckOnMainThread(bool* onMain, DependencyStatus* status)
{
    *status = co_await FirebaseApp::CheckAndFixDependenciesAsync();
    *onMain = Platform::Engine::Engine::IsMainThread() && Platform::Engine::Engine::InFrame();
}

} // namespace

TEST_F(FirebaseAppTest, TheCheckMakesTheCloudFolderAndAnswersOnTheMainThread)
{
    bool onMain = false;
    // Starts from a failing status, so the later check passes only if the coroutine wrote its
    // answer.
    DependencyStatus status = DependencyStatus::UnavailableOther;
    auto task = CheckOnMainThread(&onMain, &status);
    EXPECT_FALSE(task.IsCompleted());
    Await(task);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_TRUE(std::filesystem::is_directory(home.Cloud()));
    EXPECT_EQ(FirebaseApp::DependencyCheckCount(), 1);
}

TEST_F(FirebaseAppTest, AFolderThatCannotBeMadeIsNotAvailable)
{
    // A plain file at the folder's path makes creating the directory fail. The test accepts any
    // status but Available.
    home.Write(home.Cloud(), "a file where the folder should be");
    auto task = FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_NE(Await(task), DependencyStatus::Available);
}

TEST_F(FirebaseAppTest, ScriptedAnswersLastUntilTheEngineResets)
{
    FirebaseApp::ScriptDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
    auto scripted = FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_EQ(Await(scripted), DependencyStatus::UnavailableUpdateRequired);
    EXPECT_EQ(DependencyStatusName(DependencyStatus::UnavailableUpdateRequired), "UnavailableUpdateRequired");

    FirebaseApp::ScriptDependencyFailure("play services crashed");
    auto failing = FirebaseApp::CheckAndFixDependenciesAsync();
    // Pumped by hand, because Await would throw from GetResult before EXPECT_THROW could see it.
    EXPECT_TRUE(PumpUntil([&] { return failing.IsCompleted(); }));
    EXPECT_THROW(
        {
            try {
                failing.GetResult();
            } catch (const FirebaseException& e) {
                EXPECT_STREQ(e.what(), "play services crashed");
                throw;
            }
        },
        FirebaseException);

    Platform::Engine::Engine::Reset();
    auto fresh = FirebaseApp::CheckAndFixDependenciesAsync();
    EXPECT_EQ(Await(fresh), DependencyStatus::Available);
    // Two checks ran before the reset, so a count of 1 shows that the reset also clears the
    // counter.
    EXPECT_EQ(FirebaseApp::DependencyCheckCount(), 1);
}

TEST_F(FirebaseAppTest, BackgroundAnswersArriveInTheNextFrameHoweverLongTheJobTook)
{
    std::vector<int> order;
    auto slow = BackgroundQueue::RunAsync<int>([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 1;
    });
    auto fast = BackgroundQueue::RunAsync<int>([] { return 2; });
    EXPECT_FALSE(slow.IsCompleted());
    // The slow job sleeps 30 ms, longer than the 1/60 s (about 16.7 ms) of this step, yet both
    // answers must be there afterwards. Delivery therefore depends on the frame and not on how
    // quickly the job ran.
    Platform::Engine::Engine::Step(1.0 / 60);
    ASSERT_TRUE(slow.IsCompleted());
    ASSERT_TRUE(fast.IsCompleted());
    EXPECT_EQ(slow.GetResult(), 1);
    EXPECT_EQ(fast.GetResult(), 2);

    // The explicit return type is needed because a body that only throws would be deduced as void.
    // The exception has to travel from the job to GetResult.
    auto failing = BackgroundQueue::RunAsync<int>([]() -> int { throw std::runtime_error("disk full"); });
    Platform::Engine::Engine::Step(1.0 / 60);
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);

    // A reset drops answers that were not delivered yet.
    bool delivered = false;
    BackgroundQueue::Submit([] {}, [&] { delivered = true; });
    Platform::Engine::Engine::Reset();
    Platform::Engine::Engine::RunFor(0.1);
    EXPECT_FALSE(delivered);
}
