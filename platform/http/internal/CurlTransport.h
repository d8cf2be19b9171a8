#pragma once

// The one transfer thread of the HTTP layer. Every request runs on a single worker over a curl multi
// handle: a fixed thread however many requests are in flight, connections reused between requests to the
// same host, and a wake-up call (curl_multi_wakeup) so a new request or an abort is picked up at once
// instead of at the next poll. Completions are handed to the caller's callback on the worker thread; the
// public client posts them to the main thread.

#include "platform/http/HttpRequest.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

typedef void CURLM;
typedef void CURL;

namespace Platform::Http::Internal {

class CurlTransport {
public:
    // Runs on the transfer thread, once per transfer that was not aborted.
    using Completion = std::function<void(HttpResponse)>;

    static CurlTransport& Instance();

    // Queues a transfer and returns its id. Thread-safe.
    std::uint64_t Start(HttpRequest request, Completion done);
    // Stops a transfer; its completion is never called. Unknown or finished ids are ignored. Thread-safe.
    void Abort(std::uint64_t id);
    // Stops every transfer (the engine's reset between tests).
    void AbortAll();
    // Transfers queued or running.
    std::size_t ActiveCount() const { return activeCount.load(); }

    // One transfer's state, owned by the worker (defined in the source file).
    struct Transfer;

    ~CurlTransport();
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

private:
    CurlTransport();
    void Run();
    void TakeQueued();
    void Finish(CURL* easy, int code);
    void Remove(CURL* easy);

    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> queued;
    std::vector<std::uint64_t> aborts;
    // Every transfer with an id below this was aborted by AbortAll (later ones were started after it).
    std::uint64_t abortBelow { 0 };
    bool stopping { false };
    std::uint64_t nextId { 1 };
    std::atomic<std::size_t> activeCount { 0 };

    CURLM* multi { nullptr };
    // Worker thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    std::thread worker;
};

} // namespace Platform::Http::Internal
