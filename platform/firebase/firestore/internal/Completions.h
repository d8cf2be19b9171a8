#pragma once

// The main thread's side of work done on database threads. A job fills a Slot on its thread; the finish
// step registered here then runs on the main thread:
// - plain delivery: as soon as the slot is filled. The job reports its entry as ready (Ready), and the
//   first report since the last pump posts one Pump to the engine's queue, so nothing is polled: a frame
//   with no finished work costs nothing here;
// - frame-clock delivery (a latency): exactly in the first task phase once `latency` seconds of the frame
//   clock's real time have passed since Add; the main thread then waits for the slot if the job is still
//   running, so the moment of delivery depends only on the virtual clock.
// Finish steps run in registration order among those due in one pass. Engine::Reset drops the pending ones
// (a job that finishes later reports an entry that is no longer there, and nothing runs).

#include "platform/firebase/common/ResultSlot.h"

#include <cstddef>
#include <cstdint>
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
    // Registers the finish step of a job (main thread); the job passes the returned id to Ready.
    static std::uint64_t Add(std::shared_ptr<SlotBase> slot, std::function<void()> finish, std::optional<double> latency);
    // Called by the job's thread once its slot is filled. Safe from any thread.
    static void Ready(std::uint64_t id);
    // Runs the finish steps of the entries reported ready that use plain delivery (main thread).
    static void Pump();
    static std::size_t PendingCount();
};

} // namespace Platform::Firebase::Firestore::Internal
