/*
 * Cancels through one state that a source and its tokens share, while registrations, timers and
 * links hold it weakly. Cancel, an elapsed CancelAfter and a linked token all end in CancelState,
 * which takes the callback list and runs it once.
 */
#include "platform/tasks/Cancellation.h"

#include "platform/tasks/Scheduler.h"

#include <algorithm>

namespace Platform::Tasks {

bool CancellationToken::IsCancellationRequested() const { return state && state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
{
    if (!state || !callback) return {};
    // Too late to queue: the callback runs inside this call, and the empty registration has
    // nothing to remove.
    if (state->cancelled) {
        callback();
        return {};
    }
    int id = state->nextId++;
    state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state, id);
}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state(std::move(other.state))
    , id(std::exchange(other.id, 0))
{
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept
{
    if (this != &other) {
        // Removes the callback held so far; overwriting the id first would leave it registered
        // with no way to find it.
        Dispose();
        state = std::move(other.state);
        id = std::exchange(other.id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose()
{
    if (auto s = state.lock()) std::erase_if(s->callbacks, [this](auto& entry) { return entry.first == id; });
    state.reset();
    id = 0;
}

CancellationTokenSource::CancellationTokenSource()
    : state(std::make_shared<CancellationToken::State>())
{
}

void CancellationTokenSource::CancelState(const std::shared_ptr<CancellationToken::State>& s)
{
    if (!s || s->cancelled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a Register made from a
    // callback runs immediately.
    s->cancelled = true;
    auto callbacks = std::move(s->callbacks);
    s->callbacks.clear();
    // Keep the state alive while callbacks run: one of them may drop the source.
    auto keep = s;
    for (auto& [id, callback] : callbacks) callback();
}

void CancellationTokenSource::Cancel() { CancelState(state); }

void CancellationTokenSource::CancelAfter(double seconds)
{
    // A pending timer does not keep the state alive. After CancelAfter(5) and CancelAfter(2), the
    // second cancels and the first finds the flag set.
    std::weak_ptr<CancellationToken::State> weak = state;
    Scheduler::AfterRealtime(seconds, [weak] { CancelState(weak.lock()); });
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens)
{
    CancellationTokenSource linked;
    std::weak_ptr<CancellationToken::State> weak = linked.state;
    // If a token is already cancelled, Register runs the lambda here and the linked source is
    // returned cancelled.
    for (auto& token : tokens) linked.links.push_back(token.Register([weak] { CancelState(weak.lock()); }));
    return linked;
}

} // namespace Platform::Tasks
