#pragma once

// One background thread that runs jobs in the order they were submitted. Destroying the worker lets the
// queued jobs finish, then joins the thread; destroy it on the main thread, never from one of its jobs.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Platform::Firebase::Firestore::Internal {

class Worker {
public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Safe from any thread. A job must not throw (the caller catches inside the job).
    void Submit(std::function<void()> job);

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping { false };
    std::thread thread;
};

} // namespace Platform::Firebase::Firestore::Internal
