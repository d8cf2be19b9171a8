/*
 * Joins coroutines on the main thread to transfers on curl's thread. SendAsync starts a transfer
 * and waits on a completion source; the transfer's end and a cancellation both post to the
 * engine's queue to settle it. Since both may be posted, they use the Try forms.
 */
#include "platform/http/HttpClient.h"

#include "platform/engine/Engine.h"
#include "platform/http/internal/CurlTransport.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Platform::Http {

using Platform::Engine::Engine;
using Tasks::CancellationRegistration;
using Tasks::CancellationToken;
using Tasks::Task;
using Tasks::TaskCompletionSource;

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token)
{
    token.ThrowIfCancellationRequested();

    // The completion source is only touched on the main thread: the transfer thread posts its result.
    TaskCompletionSource<HttpResponse> completion;
    Task<HttpResponse> finished = completion.GetTask();
    auto& transport = Internal::CurlTransport::Instance();
    std::uint64_t id = transport.Start(std::move(request), [completion](HttpResponse response) {
        Engine::Post(
            [completion, response = std::move(response)]() mutable { completion.TrySetResult(std::move(response)); });
    });
    // Registered after Start because the callback needs the id. It posts the cancellation instead
    // of settling the task inside the caller's cancel call.
    CancellationRegistration registration = token.Register([completion, id] {
        Internal::CurlTransport::Instance().Abort(id);
        Engine::Post([completion]() mutable { completion.TrySetCanceled(); });
    });

    HttpResponse response = co_await finished;
    co_return response;
}

std::size_t HttpClient::ActiveTransferCount() { return Internal::CurlTransport::Instance().ActiveCount(); }

} // namespace Platform::Http
