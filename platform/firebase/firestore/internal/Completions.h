#pragma once

// The main thread's side of work done on database threads. A job fills a Slot on its thread; the finish
// step registered here then runs on the main thread:
// - plain delivery: as soon as the slot is filled (the job posts Pump to the engine's queue, and the task
//   phase pumps once per frame as well);
// - frame-clock delivery (a latency): exactly in the first task phase once `latency` seconds of the frame
//   clock's real time have passed since Add; the main thread then waits for the slot if the job is still
//   running, so the moment of delivery depends only on the virtual clock.
// Finish steps run in registration order among those due in one pass. Engine::Reset drops the pending ones.

#include "platform/firebase/common/ResultSlot.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace Platform::Firebase::Firestore::Internal {

// A job's result slot: the value (or error) it leaves for its finish step, filled on the database thread.
using SlotBase = Common::ResultSlotBase;
template <class T>
using Slot = Common::ResultSlot<T>;

class Completions {
public:
    static void Add(std::shared_ptr<SlotBase> slot, std::function<void()> finish, std::optional<double> latency);
    // Runs the finish steps of the filled slots that use plain delivery.
    static void Pump();
    static std::size_t PendingCount();
};

} // namespace Platform::Firebase::Firestore::Internal
