/*
 * Pins down the engine rules that other code builds on: the order of lifecycle steps, deferred
 * freeing, copying of object trees, routines, events, resets, stored settings and work posted from
 * other threads. Most tests build a few objects, step the clock by hand and compare what was
 * logged with the exact expected order. The lifecycle tests share one static trace, which SetUp
 * clears. Those on stored settings write real files in a temporary folder and reopen them.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace Platform::Engine;

namespace {

class EngineTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The trace is static and outlives a test, so steps recorded by an earlier one would
        // otherwise show up here.
        trace().clear();
    }

public:
    // Public and static because Recorder, which is not a test class, writes to it. The vector is
    // created at the first call.
    static std::vector<std::string>& trace()
    {
        static std::vector<std::string> t;
        return t;
    }
};

// Records every lifecycle step as "<object>.<step>".
class Recorder : public Clonable<Recorder> {
public:
    Ref<GameObject> partner;
    Ref<Recorder> sibling;
    int updates { 0 };
    // Hands both references to whoever copies the object, which is how Instantiate can point them
    // at the copies. A reference left out here would not be seen by that visit.
    void VisitReferences(ReferenceVisitor& visit) override
    {
        visit(partner);
        visit(sibling);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted and not traced, so that frames run by a test don't add entries to the expected step
    // lists.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* step) { EngineTest::trace().push_back(gameObject()->name() + "." + step); }
};

// An interface with no tie to Component, so that a search for it has to find components by what
// they implement.
struct Marker {
    virtual ~Marker() = default;
};
class Marked : public Component, public Marker { };

} // namespace

// Enabling runs from parent to child, disabling and destroying from child to parent, so a child
// can still rely on its parent while it shuts down.
TEST_F(EngineTest, LifecycleStepsRunInOrderOverTheTree)
{
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    parent->AddComponent<Recorder>();
    auto* childRecorder = child->AddComponent<Recorder>();
    EXPECT_EQ(
        trace(), (std::vector<std::string> { "parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable" }));

    trace().clear();
    // Start does not belong to AddComponent: it waits for the first frame, and Update already runs
    // in that same frame.
    Engine::Step(0.016);
    EXPECT_EQ(trace(), (std::vector<std::string> { "parent.Start", "child.Start" }));
    EXPECT_EQ(childRecorder->updates, 1);

    trace().clear();
    parent->SetActive(false);
    EXPECT_EQ(trace(), (std::vector<std::string> { "child.OnDisable", "parent.OnDisable" }));
    // The child keeps its own flag and is off only through its parent, which is why activating the
    // parent alone brings it back below.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    Engine::Step(0.016);
    EXPECT_EQ(childRecorder->updates, 1);

    trace().clear();
    parent->SetActive(true);
    Engine::Step(0.016);
    EXPECT_EQ(trace(), (std::vector<std::string> { "parent.OnEnable", "child.OnEnable" })); // Start only once

    trace().clear();
    Object::Destroy(parent);
    EXPECT_EQ(trace(),
        (std::vector<std::string> { "child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy" }));
    // The raw pointer can still be read: Destroy has run the callbacks, but the memory stays until
    // the end of a frame and none has run since.
    EXPECT_TRUE(child->IsDestroyed());
}

TEST_F(EngineTest, AwakeWaitsForTheFirstActivation)
{
    auto* object = GameObject::Create("later");
    // Switched off before the component is added, since on an active object Awake would run inside
    // AddComponent.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    EXPECT_TRUE(trace().empty());
    object->SetActive(true);
    EXPECT_EQ(trace(), (std::vector<std::string> { "later.Awake", "later.OnEnable" }));
}

TEST_F(EngineTest, DestroyDetachesAtOnceAndFreesAtFrameEnd)
{
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    Ref<GameObject> weak(child);
    Object::Destroy(child);
    EXPECT_EQ(parent->childCount(), 0u);
    // A Ref reads as empty as soon as its target is destroyed, while the object's memory still
    // waits for the frame to end.
    EXPECT_FALSE(weak);
    Engine::Step(0.016);
    EXPECT_FALSE(weak);

    auto* component = parent->AddComponent<Recorder>();
    // No frame is stepped after this, so the component has to be gone when the call returns.
    Object::DestroyImmediate(component);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, FindsComponentsByInterfaceIncludingInactiveObjects)
{
    auto* active = GameObject::Create("active");
    active->AddComponent<Marked>();
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Marked>();
    // The argument says whether inactive objects count: without them just the component on
    // "active" is found, with them both are.
    EXPECT_EQ(FindObjectsOfType<Marker>(false).size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST_F(EngineTest, InstantiateCopiesTheTreeAndRepointsInnerReferences)
{
    auto* outside = GameObject::Create("outside");
    auto* templateRoot = GameObject::Create("row");
    auto* label = GameObject::Create("label", templateRoot);
    auto* rootRecorder = templateRoot->AddComponent<Recorder>();
    auto* labelRecorder = label->AddComponent<Recorder>();
    // Sets up the three kinds of reference: to an object inside the tree, to a component inside
    // it, and to an object outside it. The first two must lead to the copies afterwards, while the
    // third keeps its target.
    rootRecorder->partner = label;
    rootRecorder->sibling = labelRecorder;
    labelRecorder->partner = outside;

    auto* list = GameObject::Create("list");
    auto* copy = GameObject::Instantiate(*templateRoot, list);
    ASSERT_EQ(copy->parent(), list);
    auto* copiedRoot = copy->GetComponent<Recorder>();
    auto* copiedLabel = copy->Find("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(copiedRoot->partner.Get(), copiedLabel);
    EXPECT_EQ(copiedRoot->sibling.Get(), copiedLabel->GetComponent<Recorder>());
    EXPECT_EQ(copiedLabel->GetComponent<Recorder>()->partner.Get(), outside); // outside references stay
    // The copy keeps the template's name with nothing added, so it can be found by the same path
    // under its new parent.
    EXPECT_EQ(copy->Path(), "list/row");
}

TEST_F(EngineTest, DontDestroyOnLoadObjectsSurviveSceneChanges)
{
    SceneManager::LoadScene("first", [](Scene&) {
        GameObject::Create("temporary");
        DontDestroyOnLoad(GameObject::Create("kept"));
    });
    // Loading the second scene removes "temporary" with the first one. The new scene is empty, so
    // the single name collected below has to come from the object that was kept.
    SceneManager::LoadScene("second", [](Scene&) {});
    std::vector<std::string> names;
    for (auto* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->roots()) names.push_back(root->name());
    EXPECT_EQ(names, (std::vector<std::string> { "kept" }));
}

namespace {
// A coroutine with one log entry after each wait, so the last entry tells which wait it is in. The
// log is held by reference and has to outlive the routine.
Routine Steps(std::vector<std::string>& log)
{
    log.push_back("first");
    co_yield Wait::NextFrame {};
    log.push_back("next frame");
    co_yield Wait::Seconds { 0.5 };
    log.push_back("after 0.5 s");
    co_yield Wait::SecondsRealtime { 0.5 };
    log.push_back("after 0.5 s real");
}
} // namespace

TEST_F(EngineTest, RoutinesRunTheirFirstStepAtOnceAndWaitOnTheClock)
{
    auto* object = GameObject::Create("runner");
    auto* component = object->AddComponent<Recorder>();
    std::vector<std::string> log;
    auto handle = component->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string> { "first" }));
    Engine::Step(0.1);
    EXPECT_EQ(log.back(), "next frame");
    // At half speed 0.9 s of frames give 0.45 s of scaled time, short of the 0.5 s wait, and the
    // next 0.2 s bring it to 0.55 s.
    Time::SetTimeScale(0.5f);
    Engine::RunFor(0.9, 0.1); // 0.45 scaled seconds
    EXPECT_EQ(log.back(), "next frame");
    Engine::RunFor(0.2, 0.1);
    EXPECT_EQ(log.back(), "after 0.5 s");
    // The last wait ignores the time scale: 0.5 s of frames are enough for it, though they add
    // just 0.25 s of scaled time.
    Engine::RunFor(0.5, 0.1);
    EXPECT_EQ(log.back(), "after 0.5 s real");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(EngineTest, RoutinesStopByHandleAndWithTheirObject)
{
    auto* object = GameObject::Create("runner");
    auto* component = object->AddComponent<Recorder>();
    std::vector<std::string> a, b;
    auto first = component->StartRoutine(Steps(a));
    auto second = component->StartRoutine(Steps(b));
    component->StopRoutine(first);
    Engine::Step(0.1);
    // The stopped routine keeps the entry from its first step, which ran inside StartRoutine; the
    // other one has gone on to its second.
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(b.size(), 2u);
    object->SetActive(false);
    EXPECT_FALSE(second.IsRunning());

    LogCapture capture;
    // A routine can't be started on an inactive object: the handle that comes back is empty, and
    // one warning is logged.
    EXPECT_FALSE(component->StartRoutine(Steps(a)));
    EXPECT_EQ(capture.Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(EngineTest, ExceptionsInStepsAreLoggedAndTheFrameGoesOn)
{
    // Throws in every frame. The exception may end this component's own Update but not the frame:
    // the recorder on the other object is still updated, and the message reaches the log once.
    struct Throwing : Component {
        void Update() override { throw std::runtime_error("bad update"); }
    };
    GameObject::Create("a")->AddComponent<Throwing>();
    auto* recorder = GameObject::Create("b")->AddComponent<Recorder>();
    LogCapture capture;
    Engine::Step(0.016);
    EXPECT_EQ(recorder->updates, 1);
    ASSERT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.Messages(LogLevel::Error)[0].find("bad update"), std::string::npos);
}

TEST_F(EngineTest, EventDeliversInOrderAndChangesDuringDeliveryApplyNextTime)
{
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures it by reference and fills it
    // in during a delivery.
    Connection late;
    Connection second;
    Connection first = event.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // The check keeps the listener from being added again on each Invoke. The one added while
        // 1 is delivered hears nothing of it and gets 2 as its first value.
        if (!late.IsConnected()) late = event.Connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = event.Connect([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string> { "first 1", "second 1" }));
    second.Disconnect();
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string> { "first 2", "late 2" }));
    {
        // The connection ends with this block and takes its listener along, so the Invoke below
        // reaches two listeners: first and late.
        Connection scoped = event.Connect([&](int) { calls.push_back("scoped"); });
    }
    calls.clear();
    event.Invoke(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EngineTest, ResetHooksRunWithTheSystemResetsInRegistrationOrderAndNeverPerFrame)
{
    std::vector<std::string> calls;
    // The first function runs in each frame, the second on a reset. The hook registered next has
    // no part in the frame at all, so one Step gives a single "tick".
    int system = Engine::AddSystem(
        FramePhase::Tasks, [&] { calls.push_back("tick"); }, [&] { calls.push_back("system reset"); });
    int hook = Engine::OnReset([&] { calls.push_back("hook"); });
    int later = Engine::AddSystem(FramePhase::Input, {}, [&] { calls.push_back("later system reset"); });
    Engine::Step(0.01);
    EXPECT_EQ(calls, (std::vector<std::string> { "tick" }));

    calls.clear();
    Engine::Reset();
    EXPECT_EQ(calls, (std::vector<std::string> { "system reset", "hook", "later system reset" }));

    calls.clear();
    // The three registrations survive a reset and hold the local list by reference, so they have
    // to be removed before the test ends; a later reset would otherwise write to a vector that is
    // gone.
    Engine::RemoveResetHook(hook);
    Engine::RemoveSystem(system);
    Engine::RemoveSystem(later);
    Engine::Reset();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EngineTest, PlayerPrefsPersistWholeAndSurviveADamagedFile)
{
    // The process id keeps test runs that go on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("zentor-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    auto file = (folder / "prefs.json").string();
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("count", 3);
    PlayerPrefs::SetFloat("ratio", 0.5f);
    PlayerPrefs::SetString("region", "Africa");
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("count", 4); // not saved
    // Reopening reads the file again and drops what was not saved, so the count is back to 3.
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("region"), "Africa");
    EXPECT_EQ(PlayerPrefs::GetInt("region", 9), 9); // another kind reads as the default
    PlayerPrefs::DeleteKey("count");
    EXPECT_FALSE(PlayerPrefs::HasKey("count"));

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // Open reads it.
    std::ofstream(file) << "{ not json";
    LogCapture capture;
    PlayerPrefs::Open(file);
    // A damaged file loads as no settings at all: even a key that was in memory before is gone,
    // and one error is logged.
    EXPECT_FALSE(PlayerPrefs::HasKey("region"));
    EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
    PlayerPrefs::Open("");
    std::filesystem::remove_all(folder);
}

// Found by fuzzing: a number outside the kind's range used to load wrapped around (an int) or as infinity (a
// float), a value nobody set; such an entry is skipped now and the others still load.
TEST_F(EngineTest, PlayerPrefsSkipStoredNumbersTheirKindCannotHold)
{
    auto folder = std::filesystem::temp_directory_path() / ("zentor-prefs-range-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto file = (folder / "prefs.json").string();
    // An int holds -2147483648 to 2147483647, so "big" and "small" fall outside while "min" and
    // "max" sit exactly on the limits. A float reaches about 3.4e38: 1e300 is too large and
    // -3.25e38 still fits.
    std::ofstream(file) << R"({ "big": { "int": 9999999999 }, "small": { "int": -2147483649 },
        "huge": { "float": 1e300 }, "max": { "int": 2147483647 }, "min": { "int": -2147483648 },
        "ratio": { "float": -3.25e38 }, "count": { "int": 3 } })";
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("big"));
    EXPECT_FALSE(PlayerPrefs::HasKey("small"));
    EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
    EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 alone does not fit an int, so the plain literal
    // would have a wider type.
    EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ratio"), -3.25e38f);
    EXPECT_EQ(PlayerPrefs::GetInt("count"), 3);
    PlayerPrefs::Open("");
    std::filesystem::remove_all(folder);
}

TEST_F(EngineTest, PlayerPrefsKeepADamagedFileAsideBeforeTheNextSave)
{
    auto folder = std::filesystem::temp_directory_path() / ("zentor-prefs-damaged-" + std::to_string(::getpid()));
    auto file = (folder / "prefs.json").string();
    // Returns the file's whole text, or an empty string if it can't be opened, so a missing copy
    // fails the comparison.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Not JSON, and JSON whose top level is not an object (an array would otherwise load as keys "0", "1").
    for (std::string damaged : { "{ not json", R"([{ "int": 1 }])", "42" }) {
        SCOPED_TRACE(damaged);
        // Each pass starts with an empty folder, so that the ".damaged" copy from the pass before
        // can't satisfy the checks.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(file) << damaged;
        LogCapture capture;
        PlayerPrefs::Open(file);
        EXPECT_FALSE(PlayerPrefs::HasKey("0"));
        EXPECT_EQ(capture.Messages(LogLevel::Error).size(), 1u);
        EXPECT_EQ(read(file), damaged); // opening alone changes nothing on disk

        PlayerPrefs::SetString("region", "Asia");
        // The old file is put aside by the save and not by the open, just before new content takes
        // its place.
        PlayerPrefs::Save();
        EXPECT_TRUE(capture.Contains("PlayerPrefs: the damaged settings file was kept as " + file + ".damaged"));
        EXPECT_EQ(read(file + ".damaged"), damaged);
        PlayerPrefs::Save(); // the new file is sound: a second save keeps the damaged copy as it is
        EXPECT_EQ(read(file + ".damaged"), damaged);
        PlayerPrefs::Open(file);
        EXPECT_EQ(PlayerPrefs::GetString("region"), "Asia");
    }
    PlayerPrefs::Open("");
    std::filesystem::remove_all(folder);
}

TEST_F(EngineTest, ResourcesLoadProvidedAssetsAndRefuseEscapingPaths)
{
    Resources::Provide("UpdatedSo/Sample", nlohmann::json { { "value", 3 } });
    auto asset = Resources::LoadJson("UpdatedSo/Sample");
    ASSERT_TRUE(asset);
    EXPECT_EQ((*asset)["value"], 3);
    // A path that climbs out with ".." is refused in the same way as an unknown name, with an
    // empty result and no exception.
    EXPECT_FALSE(Resources::LoadJson("../etc/passwd"));
    EXPECT_FALSE(Resources::LoadJson("UpdatedSo/Missing"));
    // Provided assets are shared through static calls, so they are cleared for the tests that
    // follow.
    Resources::ClearProvided();
}

// Needs no engine, so it is a plain test without the fixture. The names lose "Platform::Engine::"
// in front and "<int>" behind.
TEST(TypeNames, DropNamespacesAndTemplateArguments)
{
    EXPECT_EQ(TypeName<Platform::Engine::GameObject>(), "GameObject");
    EXPECT_EQ(TypeName<std::vector<int>>(), "vector");
}

TEST_F(EngineTest, WaitForPostedSleepsUntilAnotherThreadPostsWork)
{
    // With nothing posted the call waits out its 0.01 s and returns false.
    EXPECT_FALSE(Engine::WaitForPosted(0.01));
    bool ran = false;
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Engine::Post([&] { ran = true; });
    });
    auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(Engine::WaitForPosted(5.0));
    // The work is posted after about 20 ms and the limit is 5 s, so finishing within 4 s shows
    // that the post woke the wait and not the timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    poster.join();
    // Waiting only reports that work is there. The posted function runs in DrainPosted, on the
    // thread that calls it, so the flag is still false after the join.
    EXPECT_FALSE(ran);
    Engine::DrainPosted();
    EXPECT_TRUE(ran);
    // Work already queued returns at once.
    Engine::Post([] { });
    EXPECT_TRUE(Engine::WaitForPosted(5.0));
    Engine::DrainPosted();
}
