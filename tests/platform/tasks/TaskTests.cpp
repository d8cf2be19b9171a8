/*
 * Runs coroutine tasks on an engine that the tests move forward by hand with Step and RunFor, so
 * frame counts and times can be checked exactly. A task body starts inside the call and runs to
 * its first wait; later steps resume it, and its result or exception stays in the task for whoever
 * reads or awaits it. Tests therefore step first, check IsCompleted, and only then read, because
 * reading an unfinished task or reading one twice ends the process.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace Platform::Tasks;
using Platform::Engine::Engine;
using Platform::Engine::Log;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::Time;

namespace {

using TaskTest = EngineFixture;

// With no co_await in the body, the whole of it runs inside the call and the task comes back
// finished. The trace is held by reference, which is enough here because nothing runs later.
Task<int> Immediate(int value, std::vector<std::string>& trace)
{
    trace.push_back("body");
    co_return value;
}

// The parameters are copied into the coroutine frame, so a caller may pass temporaries although
// the body goes on frames later. A cancelled token makes the co_await throw, which skips the
// co_return and leaves the exception in the task.
Task<int> AfterDelay(double seconds, int value, CancellationToken token = {}, DelayType type = DelayType::Scaled)
{
    co_await Delay(seconds, token, type);
    co_return value;
}

Task<void> Throws()
{
    // Moves the throw to the next frame, so the caller already holds the task when it fails and
    // needs one step to see the failure.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

} // namespace

TEST_F(TaskTest, StartsAtTheCallAndFinishedTaskContinuesAtOnce)
{
    std::vector<std::string> trace;
    auto task = Immediate(7, trace);
    trace.push_back("returned");
    ASSERT_EQ(trace, (std::vector<std::string> { "body", "returned" }));
    ASSERT_TRUE(task.IsCompleted());

    // No step follows in this test, so the flag can only turn true if awaiting the finished task
    // carries on inside the call.
    bool resumedInline = false;
    // Coroutine lambdas keep their captures in the closure, so the closure must outlive the task.
    auto doubled = [&]() -> Task<int> {
        // Awaiting takes the result out of the task, so `task` must not be read or awaited again
        // after this line.
        int v = co_await task;
        resumedInline = true;
        co_return v * 2;
    };
    auto outer = doubled();
    EXPECT_TRUE(resumedInline);
    EXPECT_EQ(outer.GetResult(), 14);
}

TEST_F(TaskTest, DelaysFollowScaledOrRealTime)
{
    Time::SetTimeScale(0);
    auto scaled = AfterDelay(0.2, 1);
    auto real = AfterDelay(0.2, 2, {}, DelayType::Realtime);
    // Five frames of 0.05 s give 0.25 s of real time, past the 0.2 s delay, while a scale of 0
    // adds nothing to the scaled one.
    Engine::RunFor(0.25, 0.05);
    EXPECT_FALSE(scaled.IsCompleted());
    ASSERT_TRUE(real.IsCompleted());
    EXPECT_EQ(real.GetResult(), 2);
    Time::SetTimeScale(1);
    Engine::RunFor(0.25, 0.05);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, DelayEndsInTheFirstFrameThatReachesIt)
{
    auto task = AfterDelay(0.1, 1);
    int frames = 0;
    // The cap turns a delay that does not end into a failed count instead of a hanging test.
    while (!task.IsCompleted() && frames < 100) {
        Engine::Step(0.03);
        ++frames;
    }
    EXPECT_EQ(frames, 4); // 0.03, 0.06, 0.09, 0.12
}

TEST_F(TaskTest, CancellationEndsTheWaitInTheSameFrameAndTokensOutliveTheirSource)
{
    // Both are declared outside the block so that they are still there after the source is
    // destroyed.
    CancellationToken token;
    Task<int> task;
    {
        CancellationTokenSource source;
        token = source.Token();
        task = AfterDelay(10, 1, token);
        Engine::Step(0.1);
        source.Cancel();
        // Cancel alone does not resume the waiter; the following step does, at 0.2 s of a 10 s
        // delay.
        Engine::Step(0.1);
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledException);
    EXPECT_TRUE(token.IsCancellationRequested());

    // A token already cancelled throws at the await without waiting a frame.
    auto again = AfterDelay(10, 1, token);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_THROW(again.GetResult(), OperationCanceledException);

    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(TaskTest, LinkedAndTimedCancellation)
{
    CancellationTokenSource outer;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({ outer.Token() });
    // The linked source sees this within the call; no step is needed in between.
    outer.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());

    CancellationTokenSource timed;
    timed.CancelAfter(0.5);
    // The timer runs on engine time: 0.4 s is short of 0.5 s and the next 0.2 s passes it.
    // Checking 0.1 s to either side keeps rounding from deciding the outcome.
    Engine::RunFor(0.4, 0.1);
    EXPECT_FALSE(timed.IsCancellationRequested());
    Engine::RunFor(0.2, 0.1);
    EXPECT_TRUE(timed.IsCancellationRequested());
}

TEST_F(TaskTest, ExceptionsTravelToTheAwaiterAndEscapesOfForgottenTasksAreLogged)
{
    auto catcher = []() -> Task<std::string> {
        try {
            co_await Throws();
        } catch (const std::exception& e) {
            co_return std::string(e.what());
        }
        // Reached only if the exception got lost on its way to the awaiter, which the comparison
        // with "boom" would then show.
        co_return std::string("none");
    };
    auto awaited = catcher();
    // One step covers the whole chain: the wait ends, the body throws, and the catcher resumes and
    // finishes in the same frame.
    Engine::Step(0.016);
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.GetResult(), "boom");

    // Has to exist before the step, since the message is logged when the forgotten task throws and
    // not when Forget is called.
    LogCapture capture;
    Forget(Throws());
    Engine::Step(0.016);
    EXPECT_TRUE(capture.Contains("Unobserved task exception: boom"));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndRethrowsTheFirstFailureInOrder)
{
    std::vector<Task<int>> tasks;
    // The delays end in the order 2, 3, 1, so the expected { 1, 2, 3 } shows that results follow
    // the vector and not the time of completion.
    tasks.push_back(AfterDelay(0.3, 1));
    tasks.push_back(AfterDelay(0.1, 2));
    tasks.push_back(AfterDelay(0.2, 3));
    auto all = WhenAll(std::move(tasks));
    Engine::RunFor(0.25, 0.05);
    EXPECT_FALSE(all.IsCompleted());
    Engine::RunFor(0.1, 0.05);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), (std::vector<int> { 1, 2, 3 }));

    bool slowFinished = false;
    std::vector<Task<void>> mixed;
    mixed.push_back(Throws());
    auto slow = [&]() -> Task<void> {
        co_await Delay(0.5);
        slowFinished = true;
    };
    mixed.push_back(slow());
    auto failing = WhenAll(std::move(mixed));
    // The first task has failed by now, yet the combined task stays open until the 0.5 s one ends,
    // somewhere between 0.2 s and 0.6 s.
    Engine::RunFor(0.2, 0.05);
    EXPECT_FALSE(failing.IsCompleted());
    Engine::RunFor(0.4, 0.05);
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_TRUE(slowFinished);
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(TaskTest, WaitUntilAndNextFrame)
{
    bool flag = false;
    std::int64_t resumedFrame = -1;
    auto waiter = [&]() -> Task<void> {
        co_await WaitUntil([&] { return flag; });
        resumedFrame = Time::frameCount();
    };
    auto task = waiter();
    Engine::Step(0.016);
    Engine::Step(0.016);
    EXPECT_FALSE(task.IsCompleted());
    // Set between two steps, so the condition is first found true in the third step. The expected
    // frame 3 relies on the count being 0 when the test starts.
    flag = true;
    Engine::Step(0.016);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedFrame, 3);

    std::int64_t start = Time::frameCount();
    auto nextFrame = []() -> Task<std::int64_t> {
        co_await NextFrame();
        co_return Time::frameCount();
    };
    auto next = nextFrame();
    Engine::Step(0.016);
    EXPECT_EQ(next.GetResult(), start + 1);
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThread)
{
    TaskCompletionSource<int> source;
    bool onMain = false;
    auto consumer = [&]() -> Task<int> {
        int v = co_await source.GetTask();
        onMain = Engine::IsMainThread();
        co_return v;
    };
    auto task = consumer();
    // The worker only queues the call; SetResult itself runs inside the next step. Joining first
    // makes sure the call is queued before that step, so both checks of IsCompleted are free of
    // races.
    std::thread worker([&source] { Engine::Post([&source] { source.SetResult(42); }); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted());
    Engine::Step(0.016);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
    EXPECT_TRUE(onMain);
    // A second result is refused with false, and the 42 already delivered stands.
    EXPECT_FALSE(source.TrySetResult(1));
}

TEST_F(TaskTest, ResetFreesTasksThatNeverFinish)
{
    // Under the sanitizer build a leak here fails the run.
    TaskCompletionSource<int> never;
    // The closure and `never` are both used by a suspended coroutine, so they have to live until
    // Reset has dropped it.
    auto waitForever = [&]() -> Task<void> { co_await never.GetTask(); };
    Forget(waitForever());
    Forget(AfterDelay(100, 1));
    EXPECT_GT(Scheduler::PendingCount(), 0u);
    Engine::Reset();
    EXPECT_EQ(Scheduler::PendingCount(), 0u);
}

// Misuse that used to read a moved-from or missing value (or lose the first awaiter) now stops the program
// with a message saying what was done wrong.
TEST(TaskMisuseDeathTest, ReadingAnEmptyUnfinishedOrAlreadyReadTaskStopsWithAMessage)
{
    // In this style the child process runs the test binary afresh instead of continuing from a
    // fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Task<int>().GetResult(), "Task: GetResult on an empty task");
    EXPECT_DEATH(
        {
            auto task = AfterDelay(1, 7);
            task.GetResult();
        },
        "Task: GetResult on a task that has not finished");
    EXPECT_DEATH(
        {
            std::vector<std::string> trace;
            auto task = Immediate(3, trace);
            (void)task.GetResult();
            (void)task.GetResult();
        },
        "Task: the result of a task was read twice");
    auto awaitEmpty = []() -> Task<void> { co_await Task<void>(); };
    // The body runs at the call, so the process stops there, before Detach is reached.
    EXPECT_DEATH(awaitEmpty().Detach(), "Task: an empty task is awaited");
    // The shared task is unfinished, so the first awaiter is left waiting on it and the second
    // await is what stops the program.
    EXPECT_DEATH(
        {
            auto shared = AfterDelay(1, 7);
            auto awaiter = [](Task<int>& task) -> Task<int> { co_return co_await task; };
            auto first = awaiter(shared);
            auto second = awaiter(shared);
        },
        "Task: a task is awaited twice");
    // Here the task is finished: the first awaiter takes the result at once and leaves no waiter
    // behind, so the second one fails as a repeated read, with a different message.
    EXPECT_DEATH(
        {
            std::vector<std::string> trace;
            auto done = Immediate(3, trace);
            auto awaiter = [](Task<int>& task) -> Task<int> { co_return co_await task; };
            auto first = awaiter(done);
            auto second = awaiter(done);
        },
        "Task: the result of a task was read twice");
}
