#pragma once

// Where a background job leaves its answer for the main thread. The job fills the value or the error, then
// calls MarkReady; the main thread reads them only once the slot is ready (after Wait, after IsReady
// returned true, or from a step the job posted after MarkReady), so the mutex inside orders the hand-over.
//
// ResultSlotBase carries only the error and the ready flag: it serves jobs that return nothing and lets
// code that only waits hold slots of any value type. Slots are shared (std::shared_ptr) between the job
// and the main thread's finish step.

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>

namespace Platform::Firebase::Common {

class ResultSlotBase {
public:
    virtual ~ResultSlotBase() = default;

    // Called by the job's thread once the value or error is in place.
    void MarkReady();
    // A lock-free test; once it is true, the value and error are in place.
    bool IsReady() const { return filled.load(std::memory_order_acquire); }
    // Blocks until MarkReady has been called.
    void Wait();

    std::exception_ptr error;

private:
    std::mutex mutex;
    std::condition_variable ready;
    // Set under the mutex (so Wait cannot miss it) and read without it by IsReady.
    std::atomic<bool> filled { false };
};

template <class T>
class ResultSlot : public ResultSlotBase {
public:
    // Stores the outcome and marks the slot ready, in one step for the job's thread.
    void Fill(std::optional<T> result, std::exception_ptr failure)
    {
        value = std::move(result);
        error = std::move(failure);
        MarkReady();
    }

    std::optional<T> value;
};

} // namespace Platform::Firebase::Common
