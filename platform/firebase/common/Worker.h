#pragma once

// One background thread that runs jobs one at a time, in the order they were submitted. The Firebase
// stand-ins answer off the main thread as the real SDKs do; this is the thread they answer from.
//
// The worker owns its thread: destroying it stops the thread and joins it. Whether jobs still queued then
// run first is chosen when the worker is made (Shutdown). Destroy a worker on the main thread, never from
// one of its own jobs.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform::Firebase::Common {

class Worker {
public:
    // What destruction does with jobs that have not started yet.
    enum class Shutdown {
        FinishQueued, // they run, then the thread ends
        DropQueued, // they are dropped; a job already running still finishes
    };

    explicit Worker(Shutdown shutdown = Shutdown::FinishQueued);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues a job. Safe from any thread. A job must not throw: callers catch inside the job and hand
    // the failure back through their result slot.
    void Submit(std::function<void()> job);
    // Drops the jobs that have not started yet (a job already running finishes). Safe from any thread.
    void DropQueued();
    // Work for idle time: once no job has come for `quiet`, `step` runs again and again while it returns
    // true (more to do) and no job is waiting; a job submitted meanwhile waits for one step at most. After
    // the next job the quiet wait starts anew. `step` must not throw. Set it once, before submitting jobs.
    void SetIdleWork(std::function<bool()> step, std::chrono::milliseconds quiet);

private:
    void Run();

    const Shutdown shutdown;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping { false };
    std::function<bool()> idleStep;
    std::chrono::milliseconds idleQuiet { 0 };
    // Whether idle work may be left: true at the start and after every job, false once a step said done.
    bool idlePending { true };
    // Last: the thread starts once everything it reads is in place.
    std::thread thread;
};

} // namespace Platform::Firebase::Common
