#include "platform/firebase/app/BackgroundQueue.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Firebase {

namespace {

// Filled on the worker, read on the main thread.
struct Slot {
    std::mutex mutex;
    std::condition_variable finished;
    bool done { false };

    void MarkDone()
    {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_all();
    }
    void Wait()
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
    }
};

class Worker {
public:
    Worker()
        : thread([this] { Loop(); })
    {
    }
    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        thread.join();
    }

    void Push(std::function<void()> job)
    {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }

    void DropQueued()
    {
        std::lock_guard lock(mutex);
        jobs.clear();
    }

private:
    void Loop()
    {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping { false };
    std::thread thread;
};

struct Delivery {
    std::shared_ptr<Slot> slot;
    std::int64_t dueFrame;
    std::function<void()> deliver;
};

struct MainSide {
    std::deque<Delivery> pending;
};

Worker& worker()
{
    // The engine's queue is made first, so it outlives the worker at exit.
    (void)Platform::Engine::Engine::IsMainThread();
    static Worker instance;
    return instance;
}

MainSide& mainSide();

void deliverDue()
{
    auto& pending = mainSide().pending;
    while (!pending.empty() && pending.front().dueFrame <= Platform::Engine::Time::frameCount()) {
        Delivery delivery = std::move(pending.front());
        pending.pop_front();
        delivery.slot->Wait();
        if (delivery.deliver) delivery.deliver();
    }
}

MainSide& mainSide()
{
    static MainSide instance;
    static const int system = Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::Tasks, deliverDue, [] {
        mainSide().pending.clear();
        worker().DropQueued();
    });
    (void)system;
    return instance;
}

} // namespace

void BackgroundQueue::Submit(std::function<void()> work, std::function<void()> deliver)
{
    auto slot = std::make_shared<Slot>();
    mainSide().pending.push_back({ slot, Platform::Engine::Time::frameCount() + 1, std::move(deliver) });
    worker().Push([slot, work = std::move(work)] {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Platform::Engine::Log::Error(std::string("Firebase background job threw: ") + e.what());
        } catch (...) {
            Platform::Engine::Log::Error("Firebase background job threw.");
        }
        slot->MarkDone();
    });
}

} // namespace Platform::Firebase
