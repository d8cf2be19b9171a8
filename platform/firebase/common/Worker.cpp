#include "platform/firebase/common/Worker.h"

namespace Platform::Firebase::Common {

Worker::Worker(Shutdown shutdown)
    : shutdown(shutdown)
    , thread([this] { Run(); })
{
}

Worker::~Worker()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        if (shutdown == Shutdown::DropQueued) jobs.clear();
    }
    wake.notify_all();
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

void Worker::DropQueued()
{
    std::lock_guard lock(mutex);
    jobs.clear();
}

void Worker::Run()
{
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping && (shutdown == Shutdown::DropQueued || jobs.empty())) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

} // namespace Platform::Firebase::Common
