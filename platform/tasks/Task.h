#pragma once

// Task<T>: an awaitable operation on the main thread, written as a C++20 coroutine.
//
// A task starts running at the call, like the awaitable tasks of the app's code: the body runs up to its
// first real wait before the caller gets the Task back. Awaiting a finished task continues at once;
// awaiting an unfinished one parks the awaiter until the task ends, and the task's end resumes it on the
// main thread. A task holds empty, a value, or an exception; co_await returns the value or rethrows.
//
// The Task object owns the coroutine and is move-only. Dropping an unfinished task does not stop it: the
// coroutine runs on and frees itself at its end (fire-and-forget; Forget says so explicitly). An exception
// nobody awaited is logged when the coroutine ends. Engine::Reset frees coroutines that are still waiting.
// A task is awaited (or its result read) at most once. Misuse stops the program with a message on stderr in
// every build, since what it would otherwise read is undefined: reading the result of an empty or unfinished
// task, reading it twice, or a second awaiter of the same task. One thread, so no atomics.

#include <coroutine>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Tasks {

template <class T = void>
class Task;

namespace Detail {

// Registry of coroutines that run unowned, so Reset can free the ones that never finish.
void RegisterDetached(std::coroutine_handle<> handle);
void UnregisterDetached(std::coroutine_handle<> handle);
bool TearingDown();
void ReportUnobserved(std::exception_ptr exception);

[[noreturn]] inline void Misused(const char* what)
{
    std::fprintf(stderr, "Task: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool detached { false };
    bool observed { false };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept
        {
            auto& promise = self.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                if (promise.exception && !promise.observed) ReportUnobserved(promise.exception);
                UnregisterDetached(self);
                self.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() const noexcept { }
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    // Marks the outcome as read; a second read finds the value already moved away.
    void Observe()
    {
        if (observed) Misused("the result of a task was read twice (a task is awaited at most once)");
        observed = true;
    }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v)
    {
        value.emplace(std::forward<U>(v));
    }
    T Take()
    {
        Observe();
        if (exception) std::rethrow_exception(exception);
        if (!value) Misused("a task ended without a value");
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept { }
    void Take()
    {
        Observe();
        if (exception) std::rethrow_exception(exception);
    }
};

} // namespace Detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return bool(handle); }
    bool IsCompleted() const { return handle && handle.done(); }
    bool IsFaulted() const { return IsCompleted() && handle.promise().exception; }
    // The value of a completed task (rethrows its exception). Tests and synchronous callers only.
    decltype(auto) GetResult()
    {
        if (!handle) Detail::Misused("GetResult on an empty task");
        if (!handle.done()) Detail::Misused("GetResult on a task that has not finished (await it instead)");
        return handle.promise().Take();
    }

    // Lets the coroutine run on unowned; its escaping exception is logged.
    void Detach()
    {
        if (!handle) return;
        if (handle.done()) {
            if (handle.promise().exception && !handle.promise().observed)
                Detail::ReportUnobserved(handle.promise().exception);
            handle.destroy();
        } else {
            handle.promise().detached = true;
            Detail::RegisterDetached(handle);
        }
        handle = {};
    }

    auto operator co_await() && noexcept { return Awaiter { handle }; }
    auto operator co_await() & noexcept { return Awaiter { handle }; }

private:
    friend struct Detail::Promise<T>;
    explicit Task(Handle h)
        : handle(h)
    {
    }

    struct Awaiter {
        Handle task;
        bool await_ready() const noexcept { return !task || task.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) const noexcept
        {
            if (task.promise().continuation)
                Detail::Misused("a task is awaited twice (a task is awaited at most once)");
            task.promise().continuation = awaiting;
        }
        decltype(auto) await_resume() const
        {
            if (!task) Detail::Misused("an empty task is awaited");
            return task.promise().Take();
        }
    };

    void Release()
    {
        if (!handle) return;
        if (handle.done() || Detail::TearingDown()) {
            if (handle.done() && handle.promise().exception && !handle.promise().observed)
                Detail::ReportUnobserved(handle.promise().exception);
            handle.destroy();
            handle = {};
            return;
        }
        Detach();
    }

    Handle handle;
};

namespace Detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace Detail

// Fire-and-forget: the task runs on by itself; what escapes it is logged, never rethrown.
template <class T>
void Forget(Task<T>&& task)
{
    Task<T> owned = std::move(task);
    owned.Detach();
}

template <class T>
Task<T> FromResult(T value)
{
    co_return value;
}

inline Task<void> CompletedTask() { co_return; }

// Awaits every task (they already run) and returns their values in order. When some failed, the first
// failure in list order is rethrown once all have ended.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    std::vector<std::optional<T>> values(tasks.size());
    std::exception_ptr first;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        try {
            values[i].emplace(co_await tasks[i]);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> out;
    out.reserve(values.size());
    for (auto& value : values) out.push_back(std::move(*value));
    co_return out;
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks)
{
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Platform::Tasks
