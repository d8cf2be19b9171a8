/*
 * Signs users in and out and remembers the session, keeping slow work off the main thread. A
 * sign-in checks the account and saves the session in one worker job, which fills a slot; a finish
 * step then sets the current user and ends the task. Restoring, signing out and creating accounts
 * go through the same worker but block the caller until the job is done. The worker runs jobs in
 * submission order, so a sign-out's job comes after that of an earlier sign-in. The epoch counter
 * tells a finish step that a sign-out, reset or storage change came in between.
 */
#include "platform/firebase/auth/Auth.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/firebase/auth/internal/AccountStore.h"
#include "platform/firebase/common/ResultSlot.h"
#include "platform/firebase/common/Worker.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <functional>
#include <future>
#include <mutex>
#include <sodium.h>

namespace Platform::Firebase::Auth {

namespace {

using Platform::Tasks::Task;
using Platform::Tasks::TaskCompletionSource;

using Common::Worker;
// A result filled on the background thread and read on the main thread.
using Slot = Common::ResultSlot<User>;

// Pairs the accounts file with the one thread that uses it: the store is touched only inside
// worker jobs, which is why it has no lock.
struct Backend {
    explicit Backend(std::string path)
        : store(std::move(path))
    {
    }
    // Declared before the worker: the worker finishes the queued jobs and joins first, then the file closes.
    Internal::AccountStore store;
    Worker worker { Worker::Shutdown::FinishQueued };
};

std::string sessionName()
{
    auto name = Platform::Engine::Application::appName();
    return name.empty() ? std::string("default") : std::string(name);
}

void wipe(std::string& secret)
{
    // Overwrites the bytes first, since clear() alone sets the length to 0 and leaves the
    // characters in the buffer.
    if (!secret.empty()) sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace

struct Auth::State {
    std::string root;
    std::unique_ptr<Backend> backend;
    bool restored { false };
    // Grows on every sign-out and reset: a sign-in that finishes after one of them leaves the user signed
    // out, as the session file already says.
    std::uint64_t epoch { 0 };
    std::optional<User> current;
    std::optional<double> latency;
    AuthError fault { AuthError::None };
    int faultCount { 0 };

    // CreateAccount may run on another thread than the main one: making the backend is guarded.
    Backend& Get()
    {
        std::lock_guard guard(backendMutex);
        if (!backend) backend = std::make_unique<Backend>(AccountsFilePath());
        return *backend;
    }
    std::mutex backendMutex;

    // Runs a job on the background thread and waits for it (restoring the session, making accounts).
    template <class F>
    auto RunSync(F job) -> decltype(job(std::declval<Internal::AccountStore&>()))
    {
        using R = decltype(job(std::declval<Internal::AccountStore&>()));
        // Waits behind the jobs already queued, so calling this from a worker job would block
        // forever. An exception in the job is kept by the packaged_task and thrown again by get()
        // on the calling thread.
        auto& b = Get();
        std::packaged_task<R()> work([&b, &job] { return job(b.store); });
        auto future = work.get_future();
        b.worker.Submit([&work] { work(); });
        return future.get();
    }
};

Auth& Auth::DefaultInstance()
{
    static Auth instance;
    return instance;
}

Auth::Auth()
    : state(std::make_unique<State>())
{
    // A reset is a fresh process for the tests: hooks go, and the session is restored again on next use.
    Platform::Engine::Engine::OnReset([this] {
        // The backend and the storage root stay, so the next CurrentUser reads the same file.
        state->latency.reset();
        state->fault = AuthError::None;
        state->faultCount = 0;
        state->restored = false;
        state->current.reset();
        ++state->epoch;
    });
}

Auth::~Auth() = default;

std::optional<User> Auth::CurrentUser()
{
    if (!state->restored) {
        // Set before the attempt, so a failed restore is not tried again on each call.
        state->restored = true;
        try {
            state->current =
                state->RunSync([app = sessionName()](Internal::AccountStore& store) -> std::optional<User> {
                    auto uid = store.LoadSession(app);
                    return uid ? store.FindByUid(*uid) : std::nullopt;
                });
        } catch (const AuthException&) {
            // An unreadable accounts file means nobody is signed in; the next sign-in reports the problem.
            state->current.reset();
        }
    }
    return state->current;
}

Task<User> Auth::SignInAnonymouslyAsync()
{
    if (auto user = CurrentUser(); user && user->IsAnonymous()) return Platform::Tasks::FromResult(*user);
    return SignIn({}, {}, true);
}

Task<User> Auth::SignInWithEmailAndPasswordAsync(std::string email, std::string password)
{
    // Restores first: otherwise a CurrentUser call made before the task ends would find the
    // session the job has just saved and show the new user too early.
    CurrentUser();
    return SignIn(std::move(email), std::move(password), false);
}

Task<User> Auth::SignIn(std::string email, std::string password, bool anonymous)
{
    auto slot = std::make_shared<Slot>();
    TaskCompletionSource<User> completion;
    auto task = completion.GetTask();
    auto finish = [slot, completion, s = state.get(), epoch = state->epoch]() mutable {
        if (slot->error) {
            completion.TrySetException(slot->error);
            return;
        }
        // With epoch 4 captured and a SignOut raising it to 5, the task still ends with the user
        // but current stays empty.
        if (s->epoch == epoch) s->current = slot->value;
        completion.TrySetResult(*slot->value);
    };
    auto latency = state->latency;
    // Here the timer alone delivers the result, so the job below gets post = false and finish runs
    // once.
    if (latency)
        Platform::Tasks::Scheduler::AfterRealtime(*latency, [slot, finish]() mutable {
            slot->Wait();
            finish();
        });

    if (state->faultCount > 0) {
        // A count of 2 fails the next two sign-ins without touching the store; the third reaches
        // it.
        --state->faultCount;
        slot->Fill(std::nullopt, std::make_exception_ptr(AuthException(state->fault, AuthErrorMessage(state->fault))));
        if (!latency) Platform::Engine::Engine::Post(finish);
        return task;
    }
    auto& backend = state->Get();
    backend.worker.Submit([slot, store = &backend.store, email = std::move(email), password = std::move(password),
                              anonymous, app = sessionName(), post = !latency, finish]() mutable {
        try {
            User user = anonymous ? store->CreateAnonymous() : store->SignIn(email, password);
            wipe(password);
            // Saved before the slot is filled: a session that cannot be written makes the sign-in
            // fail.
            store->SaveSession(app, user.Uid());
            slot->Fill(user, nullptr);
        } catch (const AuthException&) {
            wipe(password);
            slot->Fill(std::nullopt, std::current_exception());
        } catch (const std::exception& e) {
            wipe(password);
            slot->Fill(std::nullopt,
                std::make_exception_ptr(AuthException(AuthError::Failure, std::string("Auth: ") + e.what())));
        }
        if (post) Platform::Engine::Engine::Post(std::move(finish));
    });
    return task;
}

void Auth::SignOut()
{
    state->restored = true;
    state->current.reset();
    ++state->epoch;
    try {
        // Runs after the job of any sign-in already submitted, so the session that job saved is
        // removed too.
        state->RunSync([app = sessionName()](Internal::AccountStore& store) {
            store.ClearSession(app);
            return 0;
        });
    } catch (const AuthException&) {
        // Nothing was remembered if the file cannot be used.
    }
}

AccountResult Auth::CreateAccount(std::string_view email, std::string_view password)
{
    try {
        User user = state->RunSync(
            [email, password](Internal::AccountStore& store) { return store.CreateWithPassword(email, password); });
        return { AuthError::None, {}, std::move(user) };
    } catch (const AuthException& e) {
        return { e.Code(), e.what(), std::nullopt };
    }
}

void Auth::SetStorageRoot(std::string cloudFolder)
{
    auto& s = *DefaultInstance().state;
    {
        std::lock_guard guard(s.backendMutex);
        // Runs the queued jobs against the old file and joins the thread; the next Get() makes a
        // backend with the new path.
        s.backend.reset();
        s.root = std::move(cloudFolder);
    }
    s.restored = false;
    s.current.reset();
    ++s.epoch;
}

// The backend takes this path only when it is made, so changing root alone would not move it to
// another file.
std::string Auth::AccountsFilePath()
{
    auto& root = DefaultInstance().state->root;
    return (root.empty() ? Platform::Engine::Application::cloudDataPath() : root) + "/auth/accounts.sqlite";
}

void Auth::SetLatency(double seconds) { DefaultInstance().state->latency = seconds < 0 ? 0 : seconds; }
void Auth::ClearLatency() { DefaultInstance().state->latency.reset(); }

void Auth::InjectFault(AuthError code, int count)
{
    auto& s = *DefaultInstance().state;
    s.fault = code;
    s.faultCount = count;
}

void Auth::ClearInjections()
{
    auto& s = *DefaultInstance().state;
    s.latency.reset();
    s.faultCount = 0;
}

} // namespace Platform::Firebase::Auth
