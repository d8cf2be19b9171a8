#pragma once

// The producer side of a task, for platform completions: the SDK stand-in posts its result to the main
// thread and sets it here, which resumes the awaiting coroutine there. Setting twice is ignored (the
// Try... forms say whether it took).

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace Platform::Tasks {

template <class T>
class TaskCompletionSource {
    struct State {
        bool done { false };
        std::optional<T> value;
        std::exception_ptr exception;
        std::coroutine_handle<> waiter;
    };

public:
    TaskCompletionSource()
        : state(std::make_shared<State>())
    {
    }

    // The task that ends when a result is set. Call once.
    Task<T> GetTask() { return Await(state); }

    bool TrySetResult(T value)
    {
        if (state->done) return false;
        state->value.emplace(std::move(value));
        Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr exception)
    {
        if (state->done) return false;
        state->exception = std::move(exception);
        Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    void SetResult(T value) { TrySetResult(std::move(value)); }
    bool IsCompleted() const { return state->done; }

private:
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiter = handle; }
        T await_resume()
        {
            state->waiter = {};
            if (state->exception) std::rethrow_exception(state->exception);
            return std::move(*state->value);
        }
        ~Awaiter()
        {
            if (state) state->waiter = {};
        }
    };

    static Task<T> Await(std::shared_ptr<State> s)
    {
        // A named awaiter: g++ 12 releases a braced temporary's members twice in "co_return co_await".
        Awaiter awaiter { std::move(s) };
        T value = co_await awaiter;
        co_return std::move(value);
    }

    void Finish()
    {
        state->done = true;
        if (auto waiter = std::exchange(state->waiter, {})) waiter.resume();
    }

    std::shared_ptr<State> state;
};

// For operations without a value.
struct Unit { };

} // namespace Platform::Tasks
