#include "platform/firebase/common/ResultSlot.h"

namespace Platform::Firebase::Common {

void ResultSlotBase::MarkReady()
{
    {
        std::lock_guard lock(mutex);
        filled = true;
    }
    ready.notify_all();
}

bool ResultSlotBase::IsReady()
{
    std::lock_guard lock(mutex);
    return filled;
}

void ResultSlotBase::Wait()
{
    std::unique_lock lock(mutex);
    ready.wait(lock, [this] { return filled; });
}

} // namespace Platform::Firebase::Common
