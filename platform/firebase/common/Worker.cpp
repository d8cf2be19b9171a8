/*
 * Runs jobs one at a time on the worker's own thread, with idle work filling the gaps. The mutex
 * guards the queue, the flags and the idle step, while jobs and steps run unlocked, so Submit does
 * not wait for one to end. A job taken from the queue makes idle work pending again; a step that
 * returns false ends it until the next job.
 */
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

void Worker::SetIdleWork(std::function<bool()> step, std::chrono::milliseconds quiet)
{
    {
        std::lock_guard lock(mutex);
        idleStep = std::move(step);
        idleQuiet = quiet;
        idlePending = true;
    }
    wake.notify_one();
}

void Worker::Run()
{
    // Right after a step that said more is left, the next one needs no quiet wait.
    bool streak = false;
    while (true) {
        std::function<void()> job;
        std::function<bool()> idle;
        {
            std::unique_lock lock(mutex);
            auto ready = [this] { return stopping || !jobs.empty(); };
            if (idleStep && idlePending) {
                // wait_for gives false only when the time ran out with no job and no stop; after a
                // step that returned true the time is 0, a mere check.
                if (!wake.wait_for(lock, streak ? std::chrono::milliseconds(0) : idleQuiet, ready)) idle = idleStep;
            } else {
                wake.wait(lock, ready);
            }
            if (!idle) {
                streak = false;
                // With FinishQueued and two jobs left, the loop runs both and returns on the pass
                // after them.
                if (stopping && (shutdown == Shutdown::DropQueued || jobs.empty())) return;
                job = std::move(jobs.front());
                jobs.pop_front();
                idlePending = true;
            }
        }
        if (idle) {
            streak = idle();
            if (!streak) {
                std::lock_guard lock(mutex);
                idlePending = false;
            }
            continue;
        }
        job();
    }
}

} // namespace Platform::Firebase::Common
