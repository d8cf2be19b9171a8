/*
 * Plays tweens frame by frame and checks the values they set, their hooks and how they end. A
 * tween reads its start through the getter when it first moves, passes eased values to the setter
 * on each step, and on completion runs OnComplete and then OnKill; Probe sits at both ends of that
 * path and records it. Kills, lost targets, exceptions, resets and cancelled tokens cut the path
 * short, and the tests tell these endings apart by which hooks ran. Callbacks hold test locals by
 * reference, so those must outlive the steps that use them.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Tweening;
using Platform::Engine::Color;
using Platform::Engine::Engine;
using Platform::Engine::GameObject;
using Platform::Engine::LogCapture;
using Platform::Engine::LogLevel;
using Platform::Engine::Object;
using Platform::Engine::Time;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tasks::CancellationTokenSource;
using Platform::Tasks::OperationCanceledException;
using Platform::Tasks::Task;

namespace {

// Six of these frames make 0.1 s, which is why so many tests below use a 0.1f duration and count
// to six.
constexpr double frame = 1.0 / 60.0;

// A float the tweens drive, with a record of every value the setter received and of the hooks' order.
struct Probe {
    float value { 0 };
    std::vector<float> sets;
    std::vector<std::string> trace;
    int getterCalls { 0 };

    // The lambdas keep `this`, so a probe must stay at its address for as long as its tween can
    // still step or be completed.
    TweenHandle To(float end, float duration)
    {
        return Tween::To(
            [this] {
                ++getterCalls;
                return value;
            },
            [this](float v) {
                value = v;
                sets.push_back(v);
            },
            end, duration);
    }
    // The same with hooks that record themselves.
    TweenHandle Traced(float end, float duration)
    {
        // Setting a hook replaces the earlier one, so a test that calls OnComplete on a traced
        // tween loses this record and must write "complete" itself.
        return To(end, duration)->OnComplete([this] { trace.push_back("complete"); })->OnKill([this] {
            trace.push_back("kill");
        });
    }
};

class TweenTest : public EngineFixture {
protected:
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Engine::Step(frame);
    }

    Probe probe;
};

// Timing ------------------------------------------------------------------------------------------------------

TEST_F(TweenTest, ReachesExactlyTheEndValueOnItsLastFrameAndCompletesOnce)
{
    // 0.7 has no exact float blend; the last frame must still deliver it exactly. Default ease: OutQuad.
    auto tween = probe.Traced(0.7f, 0.1f);
    EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
    Frames(3);
    // Three of six frames is progress 0.5, where OutQuad gives 0.75.
    EXPECT_NEAR(probe.value, 0.7f * 0.75f, 1e-5f);
    Frames(2);
    // At 5/6 the curve stands at 1 - 1/36, about 0.972, so the value is near 0.681 and the end has
    // not been sent early.
    EXPECT_LT(probe.value, 0.7f);
    EXPECT_TRUE(probe.trace.empty());
    Frames(1);
    EXPECT_EQ(probe.value, 0.7f);
    // One set per frame: the exact end value takes the place of the sixth blended one and is not
    // sent in addition to it.
    EXPECT_EQ(probe.sets.size(), 6u);
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "kill" }));
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    Frames(5);
    EXPECT_EQ(probe.sets.size(), 6u);
    EXPECT_EQ(probe.trace.size(), 2u);
    EXPECT_EQ(probe.getterCalls, 1);
}

TEST_F(TweenTest, EndsOnTheFrameThatReachesItsDurationWhateverTheRounding)
{
    struct Case {
        double frameSeconds;
        float duration;
        int frames;
    };
    // Three frames of 0.1 s add up to a hair under 0.3f in float steps; they must still end the tween.
    for (const Case& c : { Case { 1.0 / 60, 0.1f, 6 }, Case { 0.1, 0.3f, 3 }, Case { 1.0 / 30, 0.3f, 9 },
             Case { 1.0 / 144, 0.25f, 36 } }) {
        SCOPED_TRACE(std::to_string(c.frameSeconds) + " s frames, " + std::to_string(c.duration) + " s tween");
        Engine::Reset();
        Probe local;
        auto tween = local.To(1, c.duration);
        // Stops one frame short, so each case fails both when the tween ends too early and when it
        // ends too late. For 1/144 s frames and 0.25 s that means active after 35 and ended after
        // 36.
        for (int i = 1; i < c.frames; ++i) Engine::Step(c.frameSeconds);
        EXPECT_TRUE(tween->IsActive());
        Engine::Step(c.frameSeconds);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(local.value, 1.0f);
    }
}

TEST_F(TweenTest, EaseShapesTheValuesAtKnownPoints)
{
    probe.value = 10;
    probe.To(20, 1)->SetEase(Ease::InOutCubic);
    Engine::Step(0.25);
    // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and over the range 10 to 20 that gives 10.625.
    EXPECT_NEAR(probe.value, 10.625f, 1e-4f);
    Engine::Step(0.25);
    EXPECT_NEAR(probe.value, 15.0f, 1e-4f);
    Engine::Step(0.25);
    EXPECT_NEAR(probe.value, 19.375f, 1e-4f);
    Engine::Step(0.25);
    EXPECT_EQ(probe.value, 20.0f);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextAndReadsItsStartThen)
{
    TweenHandle tween;
    // Posted work runs inside the next step, which places the creation of the tween in the middle
    // of a frame.
    Engine::Post([&] { tween = probe.To(1, 0.1f)->SetEase(Ease::Linear); });
    Engine::Step(frame); // made inside this frame: no step yet
    ASSERT_TRUE(tween);
    EXPECT_TRUE(probe.sets.empty());
    EXPECT_EQ(probe.getterCalls, 0);
    probe.value = 0.4f; // moved by someone else before the tween starts
    Frames(3);
    // The start is the 0.4 read on the first move, so half of the way to 1 adds 0.3 and gives 0.7.
    // A start read at creation would give 0.5.
    EXPECT_NEAR(probe.value, 0.4f + 0.6f * 0.5f, 1e-5f);
    Frames(3);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEndsAndHandsOnTheRestOfThatFrame)
{
    auto tween = probe.To(20, 1)->SetEase(Ease::Linear)->SetDelay(0.5f);
    Engine::Step(0.4);
    EXPECT_EQ(probe.getterCalls, 0);
    EXPECT_TRUE(probe.sets.empty());
    // Waiting out the delay counts as playing, although the setter has not been called yet.
    EXPECT_TRUE(tween->IsPlaying());
    // Changed during the delay, so it becomes the start of the tween: 10 plus 0.3 of the way to 20
    // is 13.
    probe.value = 10;
    // 0.1 s of this frame finish the delay; the other 0.3 s already move the value.
    Engine::Step(0.4);
    EXPECT_EQ(probe.getterCalls, 1);
    EXPECT_NEAR(probe.value, 13.0f, 1e-4f);
    // Elapsed leaves out the delay: 0.8 s have passed, of which 0.5 s were spent waiting.
    EXPECT_NEAR(tween->Elapsed(), 0.3, 1e-6);
    Engine::Step(0.7);
    EXPECT_EQ(probe.value, 20.0f);
}

TEST_F(TweenTest, RealtimeTweensIgnoreTheTimeScale)
{
    Probe scaled;
    auto realtime = probe.To(1, 0.1f)->SetUpdate(true);
    auto game = scaled.To(1, 0.1f);
    EXPECT_EQ(realtime->GetTimeMode(), TimeMode::Realtime);
    Time::SetTimeScale(0);
    Frames(6);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_FALSE(realtime->IsActive());
    EXPECT_EQ(scaled.value, 0.0f);
    EXPECT_TRUE(game->IsActive());
    Time::SetTimeScale(0.5f);
    // At half speed the six frames of play take twelve. After eleven the scaled tween has had 5.5
    // frames' worth, so it must still be active.
    Frames(11);
    EXPECT_TRUE(game->IsActive());
    Frames(1);
    EXPECT_EQ(scaled.value, 1.0f);
}

TEST_F(TweenTest, ZeroDurationEndsAtTheFirstStep)
{
    auto tween = probe.Traced(5, 0);
    // Creating the tween sets nothing even when it has no duration; the value arrives with the
    // first step.
    EXPECT_TRUE(probe.sets.empty());
    Engine::Step(frame);
    EXPECT_EQ(probe.sets, std::vector<float> { 5.0f });
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "kill" }));
}

TEST_F(TweenTest, VectorsAndColoursBlendPerComponentAndEndExactly)
{
    Vector2 position { 0, -50 };
    Vector3 scale = Vector3::one;
    Color colour = Color::white;
    Tween::To([&] { return position; }, [&](Vector2 v) { position = v; }, Vector2 { 0, 500 }, 1)->SetEase(Ease::Linear);
    Tween::To([&] { return scale; }, [&](Vector3 v) { scale = v; }, Vector3 { 1.2f, 1.2f, 1.2f }, 1)
        ->SetEase(Ease::Linear);
    Tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::FromBytes(120, 111, 111), 1)
        ->SetEase(Ease::Linear);
    Engine::Step(0.5);
    // Halfway from -50 to 500 is 225.
    EXPECT_NEAR(position.y, 225.0f, 1e-3f);
    EXPECT_NEAR(scale.z, 1.1f, 1e-5f);
    EXPECT_NEAR(colour.r, (1.0f + 120 / 255.0f) / 2, 1e-5f);
    // Alpha is 1 at both ends, so the blend must keep it at exactly 1 and not merely close to it.
    EXPECT_EQ(colour.a, 1.0f);
    Engine::Step(0.5);
    // Exact comparison on purpose: the last step has to hand over the given end value, not a blend
    // that rounds near it.
    EXPECT_EQ(position, (Vector2 { 0, 500 }));
    EXPECT_EQ(scale, (Vector3 { 1.2f, 1.2f, 1.2f }));
    EXPECT_EQ(colour, Color::FromBytes(120, 111, 111));
}

// Kill and complete -------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillStopsWhereItStandsAndIsANoOpOnceDead)
{
    auto tween = probe.Traced(1, 0.1f)->SetEase(Ease::Linear);
    Frames(3);
    float standing = probe.value;
    tween->Kill();
    EXPECT_EQ(probe.trace, std::vector<std::string> { "kill" });
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(tween->IsComplete());
    Frames(10);
    // From here on each call goes to a dead tween. The handle can still be used and chained, but
    // nothing may move the value, run a hook or bring the tween back.
    tween->Kill(true);
    tween->Complete();
    tween->Restart();
    tween->SetDelay(1)->SetEase(Ease::InCubic)->OnComplete([&] { probe.trace.push_back("late"); });
    EXPECT_EQ(probe.value, standing);
    EXPECT_EQ(probe.trace, std::vector<std::string> { "kill" });
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndOnceEvenBeforeTheDelayEnds)
{
    auto tween = probe.Traced(3, 1)->SetDelay(5);
    Frames(2);
    // Two frames in, the 5 s delay is still running. The end value is sent all the same, as the
    // only set, and both hooks follow.
    tween->Kill(true);
    EXPECT_EQ(probe.sets, std::vector<float> { 3.0f });
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "kill" }));
    tween->Kill(true);
    EXPECT_EQ(probe.trace.size(), 2u);

    Probe second;
    auto other = second.Traced(3, 1);
    // Auto-kill is on by default, so completing by hand also kills the tween and OnKill runs.
    other->Complete();
    EXPECT_EQ(second.value, 3.0f);
    EXPECT_EQ(second.trace, (std::vector<std::string> { "complete", "kill" }));
}

TEST_F(TweenTest, KillByIdOrTargetFindsOnlyItsOwnAndCanComplete)
{
    Probe rect;
    Probe offset;
    Probe content;
    Probe numbered;
    auto* rectObject = GameObject::Create("rect");
    auto* contentObject = GameObject::Create("content");
    rect.Traced(-460, 0.1f)->SetTarget(rectObject);
    offset.Traced(0, 0.1f)->SetId("scrollId");
    content.Traced(0, 0.1f)->SetTarget(contentObject)->SetId(std::string("other"));
    numbered.Traced(9, 0.1f)->SetId(1);
    Frames(2);

    EXPECT_TRUE(Tween::IsTweening(rectObject));
    EXPECT_TRUE(Tween::IsTweening("scrollId"));
    // The number 1 and the text "1" are different ids, so neither finds the other's tween.
    EXPECT_FALSE(Tween::IsTweening("1"));
    EXPECT_TRUE(Tween::IsTweening(1));
    // An unset id and a null target match nothing. Otherwise they would hit the tweens here that
    // have no id, such as `rect`, or no target, such as `offset`.
    EXPECT_EQ(Tween::Kill(TweenId {}), 0);
    EXPECT_EQ(Tween::Kill(static_cast<Object*>(nullptr)), 0);
    EXPECT_EQ(Tween::Kill("1"), 0);

    EXPECT_EQ(Tween::Kill(rectObject), 1);
    EXPECT_EQ(Tween::Kill("scrollId"), 1);
    // With the second argument the tween is completed first, so the value jumps to 9 and both
    // hooks run.
    EXPECT_EQ(Tween::Kill(1, true), 1);
    EXPECT_FALSE(Tween::IsTweening(rectObject));
    EXPECT_FALSE(Tween::IsTweening("scrollId"));
    EXPECT_EQ(rect.trace, std::vector<std::string> { "kill" });
    EXPECT_EQ(offset.trace, std::vector<std::string> { "kill" });
    EXPECT_EQ(numbered.value, 9.0f);
    EXPECT_EQ(numbered.trace, (std::vector<std::string> { "complete", "kill" }));

    // The content tween is untouched and still ends on time.
    Frames(4);
    // This tween runs from 0 to 0, so the value says little; the trace is what shows that it
    // completed, on its sixth frame.
    EXPECT_EQ(content.value, 0.0f);
    EXPECT_EQ(content.trace, (std::vector<std::string> { "complete", "kill" }));
    EXPECT_EQ(Tween::Kill("scrollId"), 0);
}

TEST_F(TweenTest, KillAllStopsEveryTweenAndCountsThem)
{
    Probe a;
    Probe b;
    a.To(1, 1);
    // A tween without auto-kill is counted and killed like the other.
    b.To(1, 1)->SetAutoKill(false);
    EXPECT_EQ(Tween::TotalActiveTweens(), 2);
    EXPECT_EQ(Tween::KillAll(), 2);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    EXPECT_EQ(Tween::KillAll(), 0);
}

// Targets ----------------------------------------------------------------------------------------------------

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenWithoutTouchingIt)
{
    Object* object = GameObject::Create("panel");
    auto tween = probe.Traced(1, 0.5f)->SetTarget(object);
    Frames(2);
    std::size_t setsBefore = probe.sets.size();
    Object::Destroy(object);
    EXPECT_FALSE(Tween::IsTweening(object)); // compared by address only
    Frames(1);
    // The lost target is noticed before the setter is called, so the step adds no value. Neither
    // hook runs, not even OnKill.
    EXPECT_EQ(probe.sets.size(), setsBefore);
    EXPECT_TRUE(probe.trace.empty());
    EXPECT_FALSE(tween->IsActive());

    // Killing tweens whose target is gone, before their next step, is just as silent.
    Object* other = GameObject::Create("other");
    Probe second;
    Probe third;
    auto completing = second.Traced(1, 0.5f)->SetTarget(other);
    auto stopping = third.Traced(1, 0.5f)->SetTarget(other);
    Object::Destroy(other);
    // Asking for completion makes no difference once the target is gone: no end value is sent and
    // no hook runs.
    completing->Kill(true);
    stopping->Kill();
    EXPECT_TRUE(second.sets.empty());
    EXPECT_TRUE(second.trace.empty());
    EXPECT_TRUE(third.trace.empty());
    EXPECT_FALSE(stopping->IsActive());
}

TEST_F(TweenTest, ASharedTargetEndsTheTweenWhenItsLastOwnerLetsGo)
{
    auto owner = std::make_shared<int>(7);
    // The tween must not keep the target alive. If it shared ownership, the reset below would not
    // release the object and the tween would play on.
    auto tween = probe.Traced(1, 0.5f)->SetTarget(owner);
    EXPECT_TRUE(Tween::IsTweening(owner));
    Frames(1);
    owner.reset();
    Frames(1);
    // The one set comes from the frame before the owner let go.
    EXPECT_EQ(probe.sets.size(), 1u);
    EXPECT_TRUE(probe.trace.empty());
    EXPECT_FALSE(tween->IsActive());
}

// Callbacks ---------------------------------------------------------------------------------------------------

TEST_F(TweenTest, KillsFromInsideCallbacksAreSafeAndHooksStillRunOnce)
{
    Probe self;
    Probe later;
    Probe spawned;
    TweenHandle selfTween = self.Traced(1, 0.1f);
    // Ends in the same frame as `selfTween` but comes after it in the walk.
    TweenHandle laterTween = later.Traced(1, 0.1f);
    selfTween->OnComplete([&] {
        selfTween->OnComplete({}); // drops this very callback while it runs
        self.trace.push_back("complete");
        // Both kills arrive while the tween is already completing. They must neither run
        // OnComplete again nor make OnKill run twice, so the trace holds each hook once.
        selfTween->Kill(true);
        selfTween->Kill();
        Tween::Kill(laterTween->Id()); // unset id: nothing
        // Reached in the sixth frame before `laterTween` has had its step, so that one stops at
        // its fifth value, about 0.972, and gets only its OnKill.
        laterTween->Kill();
        // Made during the walk: waits for the next frame.
        spawned.To(2, 0.1f);
    });
    Frames(6);
    EXPECT_EQ(self.trace, (std::vector<std::string> { "complete", "kill" }));
    EXPECT_EQ(later.trace, std::vector<std::string> { "kill" });
    EXPECT_LT(later.value, 1.0f);
    EXPECT_TRUE(spawned.sets.empty());
    // The spawned tween was made in frame six and took no step there, so it needs six full frames
    // from here.
    Frames(6);
    EXPECT_EQ(spawned.value, 2.0f);
}

TEST_F(TweenTest, KillAllFromAnOnKillDuringTheWalkEndsTheRest)
{
    Probe first;
    Probe second;
    // Runs in frame six, while `first` is still ending and the walk has `second` ahead of it.
    // `second` is 0.1 s into its 1 s and jumps to 4, and `first` must not enter its own OnKill
    // again.
    first.To(1, 0.1f)->OnKill([] { Tween::KillAll(true); });
    second.Traced(4, 1);
    Frames(6);
    EXPECT_EQ(second.value, 4.0f);
    EXPECT_EQ(second.trace, (std::vector<std::string> { "complete", "kill" }));
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, ThrowingCallbacksAreLoggedAndEndOnlyTheirTween)
{
    LogCapture capture;
    Probe healthy;
    int kills = 0;
    // The setter throws on the first frame, which ends this tween at once, yet its OnKill still
    // runs.
    Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 0.1f)->OnKill([&] {
        ++kills;
    });
    // Here the end value is already set when OnComplete throws, so the probe stands at 1 and
    // OnKill still follows.
    probe.To(1, 0.1f)->OnComplete([] { throw std::runtime_error("callback broke"); })->OnKill([&] { ++kills; });
    // Made last, after the two that throw, so reaching its end shows that the walk goes on past an
    // exception.
    healthy.To(1, 0.1f);
    Frames(6);
    EXPECT_TRUE(capture.Contains("Tween: the setter threw: setter broke"));
    EXPECT_TRUE(capture.Contains("Tween: OnComplete threw: callback broke"));
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(probe.value, 1.0f);
    EXPECT_EQ(healthy.value, 1.0f);
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, AMissingGetterOrSetterGivesADeadTweenAndAnError)
{
    LogCapture capture;
    auto tween = Tween::To(
        std::function<float()> {}, [](float) {}, 1.0f, 0.1f);
    // A failed To still returns a handle that is not null, so callers can chain on it without a
    // check.
    ASSERT_TRUE(tween);
    EXPECT_FALSE(tween->IsActive());
    tween->SetEase(Ease::Linear)->SetId("x")->Kill(true);
    // The full list is compared, so the chained calls on the dead tween must not log an error of
    // their own.
    EXPECT_EQ(
        capture.Messages(LogLevel::Error), std::vector<std::string> { "Tween: To needs both a getter and a setter" });
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
}

// Pause, auto-kill and restart --------------------------------------------------------------------------------

TEST_F(TweenTest, PauseKeepsThePlaceUntilPlay)
{
    auto tween = probe.To(1, 0.1f)->SetEase(Ease::Linear);
    Frames(3);
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    float standing = probe.value;
    Frames(10);
    EXPECT_EQ(probe.value, standing);
    tween->Play();
    // Three frames before the pause and three after make the six of the duration; the ten in
    // between do not count.
    Frames(3);
    EXPECT_EQ(probe.value, 1.0f);
}

TEST_F(TweenTest, WithoutAutoKillATweenStaysCompleteAndCanRestart)
{
    probe.value = 2;
    auto tween = probe.Traced(4, 0.1f)->SetAutoKill(false);
    Frames(6);
    EXPECT_EQ(probe.value, 4.0f);
    // Completion and death are separate here: the tween has ended and is not playing, but it stays
    // active and OnKill has not run.
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_EQ(probe.trace, std::vector<std::string> { "complete" });

    tween->Restart();
    EXPECT_EQ(probe.value, 2.0f); // back to its start at once
    Frames(6);
    EXPECT_EQ(probe.value, 4.0f);
    EXPECT_EQ(probe.getterCalls, 1); // the start value is kept from the first play
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "complete" }));
    tween->Kill(true); // completed already: no third OnComplete
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "complete", "kill" }));
}

TEST_F(TweenTest, ARestartFromOnCompletePlaysAgainInsteadOfDying)
{
    int plays = 0;
    TweenHandle tween = probe.To(1, 0.1f);
    tween->OnComplete([&] {
        // The first completion makes `plays` 1 and restarts; the second makes it 2 and lets
        // auto-kill go ahead. The decision to kill must therefore come after the hook returns, or
        // the restart would be lost.
        if (++plays < 2) tween->Restart();
    });
    Frames(6);
    EXPECT_TRUE(tween->IsActive());
    Frames(6);
    EXPECT_EQ(plays, 2);
    EXPECT_FALSE(tween->IsActive());
}

// Facility ----------------------------------------------------------------------------------------------------

TEST_F(TweenTest, InitIsIdempotentSilentAndResetClearsEverything)
{
    LogCapture capture;
    // Holds only because nothing has touched the tweens yet in this test.
    EXPECT_FALSE(Tween::IsInitialized());
    Tween::Init();
    Tween::Init();
    EXPECT_TRUE(Tween::IsInitialized());
    EXPECT_TRUE(capture.Entries().empty());

    Tween::SetDefaultEase(Ease::Linear);
    EXPECT_EQ(probe.To(1, 1)->GetEase(), Ease::Linear);
    probe.Traced(1, 1);
    // Drops both tweens without running a hook and puts the default ease back to OutQuad.
    Engine::Reset();
    EXPECT_EQ(Tween::TotalActiveTweens(), 0);
    EXPECT_TRUE(probe.trace.empty());
    EXPECT_FALSE(Tween::IsInitialized());
    EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
    // Sixty frames are the full 1 s of the dropped tweens, so one that survived the reset would
    // have set values by now.
    Frames(60);
    EXPECT_TRUE(probe.sets.empty());
}

// Awaiting ----------------------------------------------------------------------------------------------------

Task<void> AwaitTween(TweenHandle tween, Platform::Tasks::CancellationToken token, std::vector<std::string>& trace)
{
    try {
        // Cancelling the token kills the tween and throws here. Other endings, whether completion,
        // an outside kill or a lost target, resume normally, so "resumed" does not mean that the
        // end value was reached.
        co_await tween->AsTask(token);
        trace.push_back("resumed");
    } catch (const OperationCanceledException&) {
        trace.push_back("canceled");
    }
}

TEST_F(TweenTest, AnAwaiterResumesOnTheEndFrameAfterTheHooks)
{
    auto tween = probe.Traced(1, 0.1f);
    // Writes to the same trace as the hooks, which puts hooks and resumption into one order.
    auto task = AwaitTween(tween, {}, probe.trace);
    Frames(5);
    EXPECT_FALSE(task.IsCompleted());
    Frames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "complete", "kill", "resumed" }));

    // An ended tween gives a finished task.
    std::vector<std::string> again;
    // Finishes without a step, since the tween has already ended.
    auto late = AwaitTween(tween, {}, again);
    EXPECT_TRUE(late.IsCompleted());
    EXPECT_EQ(again, std::vector<std::string> { "resumed" });
}

TEST_F(TweenTest, CancellingTheTokenKillsTheTweenWhereItStands)
{
    CancellationTokenSource source;
    auto tween = probe.Traced(1, 0.1f)->SetEase(Ease::Linear);
    auto task = AwaitTween(tween, source.Token(), probe.trace);
    Frames(3);
    float standing = probe.value;
    // Cancel kills the tween and runs OnKill within the call, but the awaiter is resumed only by
    // the next step.
    source.Cancel();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(probe.trace, std::vector<std::string> { "kill" });
    EXPECT_FALSE(task.IsCompleted()); // ends in the task phase, as a cancelled delay does
    Engine::Step(frame);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(probe.trace, (std::vector<std::string> { "kill", "canceled" }));
    Frames(5);
    EXPECT_EQ(probe.value, standing);

    // A token cancelled before the await kills the tween and throws at once.
    Probe second;
    auto other = second.Traced(1, 0.1f);
    // The source is still cancelled from above, so the kill and the throw both happen inside this
    // call.
    auto early = AwaitTween(other, source.Token(), second.trace);
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_EQ(second.trace, (std::vector<std::string> { "kill", "canceled" }));
}

TEST_F(TweenTest, AnOutsideKillOrALostTargetEndsTheAwaitNormally)
{
    CancellationTokenSource source;
    auto killed = probe.To(1, 1);
    auto* object = GameObject::Create("panel");
    Probe second;
    auto orphaned = second.To(1, 1)->SetTarget(object);
    std::vector<std::string> trace;
    auto first = AwaitTween(killed, source.Token(), trace);
    auto other = AwaitTween(orphaned, source.Token(), trace);
    Frames(2);
    killed->Kill();
    // An outside kill resumes the awaiter within the Kill call, with no step in between, unlike
    // cancellation.
    EXPECT_TRUE(first.IsCompleted());
    Object::Destroy(object);
    // Destroying the target does not end the tween by itself; the next step finds it gone and
    // finishes the await.
    Frames(1);
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_EQ(trace, (std::vector<std::string> { "resumed", "resumed" }));
    source.Cancel(); // too late to matter
    Frames(1);
    EXPECT_EQ(trace.size(), 2u);
}

} // namespace
