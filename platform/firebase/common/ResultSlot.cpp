/*
 * Hands a filled slot from one thread to another: MarkReady sets the flag under the mutex before
 * waking waiters, and Wait re-checks it after each wake.
 */
#include "platform/firebase/common/ResultSlot.h"

namespace Platform::Firebase::Common {

void ResultSlotBase::MarkReady()
{
    {
        std::lock_guard lock(mutex);
        filled.store(true, std::memory_order_release);
    }
    ready.notify_all();
}

void ResultSlotBase::Wait()
{
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return filled.load(std::memory_order_relaxed); });
}

} // namespace Platform::Firebase::Common
