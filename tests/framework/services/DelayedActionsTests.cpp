/*
 * Checks when delayed actions run, what cancels them and how long their runner lives. Actions are
 * scheduled through the static DelayedActions calls or as routines made by the RoutineManager
 * instance, and the tests then advance the engine by fixed steps and look at flags set by the
 * callbacks.
 */
#include "framework/utility/actions/DelayedActions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/framework/FrameworkTest.h"

using BrimwoodFramework::Utility::ActionUtils::DelayedActions;
using namespace Platform::Engine;

using DelayedActionsTest = FrameworkTest;

TEST_F(DelayedActionsTest, RealtimeDelaysIgnoreTheTimeScaleAndGameDelaysFollowIt)
{
    // With a scale of 0 game time stands still while real time goes on, which separates the two
    // kinds of delay.
    Time::SetTimeScale(0);
    bool real = false;
    bool scaled = false;
    DelayedActions::DelayRealtimeAction([&] { real = true; }, 0.2f);
    auto* runner = DelayedActions::RoutineManager::Instance();
    DelayedActions::RunSpecificRoutine(runner->DelayAction([&] { scaled = true; }, 0.2f, nullptr));
    // Two runs of 0.15 s bracket the 0.2 s delay: still waiting at 0.15 s, done by 0.3 s.
    Engine::RunFor(0.15, 0.05);
    EXPECT_FALSE(real);
    Engine::RunFor(0.15, 0.05);
    EXPECT_TRUE(real);
    Engine::RunFor(1.0, 0.05);
    EXPECT_FALSE(scaled);
}

TEST_F(DelayedActionsTest, ZeroDelaysAndSatisfiedConditionsRunInsideTheCall)
{
    // No engine step follows in this test, so each count can only rise inside the scheduling call
    // itself.
    int runs = 0;
    DelayedActions::DelayRealtimeAction([&] { ++runs; }, 0);
    EXPECT_EQ(runs, 1);
    DelayedActions::DelayUntilFalseRealtime([&] { ++runs; }, [] { return false; });
    EXPECT_EQ(runs, 2);
    auto* runner = DelayedActions::RoutineManager::Instance();
    DelayedActions::RunSpecificRoutine(runner->DelayUntilTrue([&] { ++runs; }, [] { return true; }, nullptr));
    EXPECT_EQ(runs, 3);
}

TEST_F(DelayedActionsTest, RealtimeConditionsPollEvery20Milliseconds)
{
    int checks = 0;
    bool done = false;
    DelayedActions::DelayUntilFalseRealtime([&] { done = true; },
        [&] {
            ++checks;
            // True on the first two checks and false on the third, which releases the action. The
            // count staying at 3 afterwards shows that polling ends there.
            return checks < 3;
        });
    Engine::RunFor(0.1, 0.005); // 20 frames
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

TEST_F(DelayedActionsTest, ADestroyedCancelObjectStopsTheActionAndANullOneNeverCancels)
{
    auto* owner = GameObject::Create("owner");
    bool cancelledRan = false;
    bool plainRan = false;
    DelayedActions::DelayRealtimeAction([&] { cancelledRan = true; }, 0.1f, owner);
    DelayedActions::DelayRealtimeAction([&] { plainRan = true; }, 0.1f, nullptr);
    Engine::Step(0.05);
    // Destroyed after 0.05 s, while the 0.1 s delay is still running; a later destroy would prove
    // nothing.
    Object::Destroy(owner);
    Engine::RunFor(0.2, 0.05);
    EXPECT_FALSE(cancelledRan);
    EXPECT_TRUE(plainRan);
}

TEST_F(DelayedActionsTest, HandlesStopRoutinesAndANullHandleDoesNothing)
{
    bool ran = false;
    RoutineHandle handle;
    auto* runner = DelayedActions::RoutineManager::Instance();
    // The handle arrives through the second callback, and it must be set before the stop call
    // below takes its address.
    DelayedActions::RunSpecificRoutine(runner->DelayActionRealtime([&] { ran = true; }, 0.1f, nullptr),
        [&](RoutineHandle started) { handle = started; });
    DelayedActions::StopSpecificRoutine(&handle);
    Engine::RunFor(0.2, 0.05);
    EXPECT_FALSE(ran);
    LogCapture capture;
    DelayedActions::StopSpecificRoutine(nullptr);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(DelayedActionsTest, TheRunnerIsCreatedOnceAndSurvivesSceneChanges)
{
    // The capture has to exist before the first use of the runner, or the creation message would
    // be missed.
    LogCapture capture;
    DelayedActions::DelayRealtimeAction({}, 0);
    EXPECT_EQ(capture.Count("RoutineManager instance created!"), 1);
    bool ran = false;
    DelayedActions::DelayRealtimeAction([&] { ran = true; }, 0.1f);
    // The scene changes while the 0.1 s delay is pending, so the action runs only if the runner
    // outlives the old scene.
    SceneManager::LoadScene("next", [](Scene&) {});
    Engine::RunFor(0.2, 0.05);
    EXPECT_TRUE(ran);
    EXPECT_EQ(capture.Count("RoutineManager instance created!"), 1);
}
