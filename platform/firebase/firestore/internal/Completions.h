#pragma once

// The main thread's side of work done on database threads. A job fills a Slot on its thread; the finish
// step registered here then runs on the main thread:
// - plain delivery: as soon as the slot is filled (the job posts Pump to the engine's queue, and the task
//   phase pumps once per frame as well);
// - frame-clock delivery (a latency): exactly in the first task phase once `latency` seconds of the frame
//   clock's real time have passed since Add; the main thread then waits for the slot if the job is still
//   running, so the moment of delivery depends only on the virtual clock.
// Finish steps run in registration order among those due in one pass. Engine::Reset drops the pending ones.

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace Platform::Firebase::Firestore::Internal {

class SlotBase {
public:
    virtual ~SlotBase() = default;
    // Called by the job's thread once the result or error is in place.
    void MarkReady();
    bool IsReady();
    void Wait();

    std::exception_ptr error;

private:
    std::mutex mutex;
    std::condition_variable ready;
    bool filled { false };
};

template <class T>
class Slot : public SlotBase {
public:
    std::optional<T> value;
};

class Completions {
public:
    static void Add(std::shared_ptr<SlotBase> slot, std::function<void()> finish, std::optional<double> latency);
    // Runs the finish steps of the filled slots that use plain delivery.
    static void Pump();
    static std::size_t PendingCount();
};

} // namespace Platform::Firebase::Firestore::Internal
