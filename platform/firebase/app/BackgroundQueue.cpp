/*
 * Pairs each job on the worker with a delivery on the main thread. Submit queues the delivery with
 * its due frame and hands the work over; deliverDue, run in the engine's task phase, takes due
 * deliveries from the front. The two threads meet only in the shared slot, which the worker marks
 * and the main thread waits on.
 */
#include "platform/firebase/app/BackgroundQueue.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/firebase/common/ResultSlot.h"
#include "platform/firebase/common/Worker.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Platform::Firebase {

namespace {

using Common::ResultSlotBase;
using Common::Worker;

struct Delivery {
    std::shared_ptr<ResultSlotBase> slot;
    std::int64_t dueFrame;
    std::function<void()> deliver;
};

struct MainSide {
    std::deque<Delivery> pending;
};

Worker& worker()
{
    // The engine's queue is made first, so it outlives the worker at exit. Jobs not started by then are
    // dropped: nothing is left to take their answers.
    (void)Platform::Engine::Engine::IsMainThread();
    static Worker instance(Worker::Shutdown::DropQueued);
    return instance;
}

MainSide& mainSide();

void deliverDue()
{
    auto& pending = mainSide().pending;
    while (!pending.empty() && pending.front().dueFrame <= Platform::Engine::Time::frameCount()) {
        // Taken off the queue before it runs, because deliver may submit again and change the
        // deque. Such a job is due a frame later, so this loop leaves it alone.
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
        // Deliveries go along with the queued jobs: a dropped job never marks its slot, so a
        // delivery left behind would wait forever.
        mainSide().pending.clear();
        worker().DropQueued();
    });
    (void)system;
    return instance;
}

} // namespace

void BackgroundQueue::Submit(std::function<void()> work, std::function<void()> deliver)
{
    auto slot = std::make_shared<ResultSlotBase>();
    // A job submitted in frame 10 is due in frame 11.
    mainSide().pending.push_back({ slot, Platform::Engine::Time::frameCount() + 1, std::move(deliver) });
    worker().Submit([slot, work = std::move(work)] {
        try {
            if (work) work();
        } catch (const std::exception& e) {
            Platform::Engine::Log::Error(std::string("Firebase background job threw: ") + e.what());
        } catch (...) {
            Platform::Engine::Log::Error("Firebase background job threw.");
        }
        // Sits after the catch blocks so that a job that threw still releases the waiting main
        // thread.
        slot->MarkReady();
    });
}

} // namespace Platform::Firebase
