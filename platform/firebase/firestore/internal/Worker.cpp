/*
 * A mutex-guarded queue feeds one thread, which sleeps on the condition variable until Submit or
 * the destructor wakes it.
 */
#include "platform/firebase/firestore/internal/Worker.h"

namespace Platform::Firebase::Firestore::Internal {

Worker::Worker()
    : thread([this] { Run(); })
{
}

Worker::~Worker()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void Worker::Submit(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void Worker::Run()
{
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            // Empty here means stopping is set; jobs still queued at shutdown run first.
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        // Run without the lock, so a job may itself call Submit.
        job();
    }
}

} // namespace Platform::Firebase::Firestore::Internal
