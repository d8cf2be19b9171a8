#pragma once

// The app's HTTP client. Transfers run on the HTTP layer's transfer thread (libcurl); the task returned by
// SendAsync ends on the main thread, in the main-thread queue's drain of a frame. Failures of the exchange
// are values in the response (ErrorKind, Error), never exceptions; only cancellation throws.
//
//   HttpResponse response = co_await HttpClient::SendAsync(HttpRequest::Head(url).WithTimeout(3), token);
//   if (!response.IsSuccess()) Log::Warning("... " + response.Error);
//
// Log lines about a request go through Redaction.h: the client itself logs nothing, because only the
// caller knows which failures are worth a line.

#include "platform/http/HttpRequest.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <cstddef>

namespace Platform::Http {

class HttpClient {
public:
    // Sends `request` and ends with the response once the exchange is over or its time-out has passed.
    // Cancelling `token` aborts the transfer and ends the task with OperationCanceledException at the next
    // drain of the main-thread queue (the current frame's, when cancelled during Update); a token that is
    // already cancelled throws before anything is sent. The request is copied, so the caller's may go.
    static Tasks::Task<HttpResponse> SendAsync(HttpRequest request, Tasks::CancellationToken token = {});

    // Transfers sent and not yet ended (tests).
    static std::size_t ActiveTransferCount();
};

} // namespace Platform::Http
