#pragma once

// The worker thread of the local Firebase stand-ins (dependency check, remote-config file reads and
// writes): the real SDKs answer off the main thread, so ours do too.
//
// Answers are delivered on the frame clock: a job's answer reaches the main thread in the task phase of
// the frame after the one it was submitted in, and if the job has not finished by then the main thread
// waits for it there. So when an answer arrives depends only on the frames run, never on how fast the
// worker was, and a headless run or a test that steps frames sees the same order every time. The jobs
// are local file work that takes far less than a frame, so the wait is short.
//
// Jobs run one at a time in the order submitted; answers are delivered in the same order. The engine's
// reset drops answers not yet delivered and jobs not yet started.

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Platform::Firebase {

class BackgroundQueue {
public:
    // Runs `work` on the worker, then `deliver` on the main thread as described above. `work` must not
    // touch main-thread state; exceptions escaping it are logged.
    static void Submit(std::function<void()> work, std::function<void()> deliver);

    // The task form: the job's value (or its exception) ends the task on the main thread.
    template <class T>
    static Tasks::Task<T> RunAsync(std::function<T()> job)
    {
        struct Outcome {
            std::optional<T> value;
            std::exception_ptr error;
        };
        auto outcome = std::make_shared<Outcome>();
        Tasks::TaskCompletionSource<T> completion;
        Tasks::Task<T> done = completion.GetTask();
        Submit(
            [outcome, job = std::move(job)] {
                try {
                    outcome->value.emplace(job());
                } catch (...) {
                    outcome->error = std::current_exception();
                }
            },
            [outcome, completion]() mutable {
                if (outcome->error)
                    completion.TrySetException(outcome->error);
                else
                    completion.TrySetResult(std::move(*outcome->value));
            });
        T value = co_await done;
        co_return value;
    }
};

} // namespace Platform::Firebase
