#pragma once

// Cooperative cancellation. A source cancels; its tokens observe. Tokens share the source's state, so a
// token stays valid (and keeps its cancelled flag) after the source is gone. A default token can never be
// cancelled. Main thread only, like everything the tokens guard.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Tasks {

// The one exception type of cancellation; awaiting a cancelled wait throws it.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException()
        : std::runtime_error("The operation was canceled.")
    {
    }
};

class CancellationRegistration;

class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return bool(state); }
    void ThrowIfCancellationRequested() const;

    // Runs `callback` when the source is cancelled (at once when it already is). The registration removes
    // the callback when it is destroyed or disposed.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    friend class CancellationRegistration;
    struct State {
        bool cancelled { false };
        int nextId { 1 };
        std::vector<std::pair<int, std::function<void()>>> callbacks;
    };
    explicit CancellationToken(std::shared_ptr<State> s)
        : state(std::move(s))
    {
    }
    std::shared_ptr<State> state;
};

class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<CancellationToken::State> s, int i)
        : state(std::move(s))
        , id(i)
    {
    }
    std::weak_ptr<CancellationToken::State> state;
    int id { 0 };
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state); }
    bool IsCancellationRequested() const { return state->cancelled; }
    // Marks the tokens cancelled and runs the registered callbacks in registration order, once.
    void Cancel();
    // Cancels after `seconds` of real time (the frame loop's clock).
    void CancelAfter(double seconds);
    // A source that is cancelled when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    static void CancelState(const std::shared_ptr<CancellationToken::State>& state);

    std::shared_ptr<CancellationToken::State> state;
    std::vector<CancellationRegistration> links;
};

} // namespace Platform::Tasks
