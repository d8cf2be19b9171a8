#pragma once

// What one HTTP exchange asks for and what it got back. Both are plain values: a request is copied into
// the transfer when it is sent, and the response is handed to the main thread whole.

#include "platform/http/forward.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Http {

enum class HttpMethod { Head, Get, Post, Put, Delete };

std::string_view HttpMethodName(HttpMethod method);

struct HttpHeader {
    std::string Name;
    std::string Value;
};

struct HttpRequest {
    // Every request has a time-out: the whole exchange (connect, send, receive) must end within it.
    static constexpr double DefaultTimeoutSeconds = 30.0;
    // Bodies larger than this end the transfer with DataProcessingError instead of filling memory.
    static constexpr std::size_t DefaultMaxResponseBytes = 64 * 1024 * 1024;

    HttpMethod Method { HttpMethod::Get };
    std::string Url;
    std::vector<HttpHeader> Headers;
    // Sent for Post and Put; ignored otherwise.
    std::string Body;
    double TimeoutSeconds { DefaultTimeoutSeconds };
    std::size_t MaxResponseBytes { DefaultMaxResponseBytes };
    // Redirects are followed (http and https only) up to this many hops; 0 keeps the first answer.
    int MaxRedirects { 10 };

    static HttpRequest Head(std::string url);
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType = "application/json");

    // Adds a header (chainable).
    HttpRequest& WithHeader(std::string name, std::string value);
    HttpRequest& WithTimeout(double seconds);
};

// How a transfer ended. ProtocolError is an answer with an HTTP error status (400 and above); the others
// mean no usable answer arrived.
enum class HttpErrorKind { None, ConnectionError, ProtocolError, DataProcessingError, Timeout };

std::string_view HttpErrorKindName(HttpErrorKind kind);

// The name of a status code as HTTP libraries spell their status enumerations ("OK", "NotFound",
// "TooManyRequests", "InternalServerError"); a code without a name gives its digits.
std::string HttpStatusCodeName(long statusCode);

struct HttpResponse {
    // 0 when no answer arrived.
    long StatusCode { 0 };
    std::string Body;
    // In the order received, names as the server wrote them (the final response's headers after redirects).
    std::vector<HttpHeader> Headers;
    HttpErrorKind ErrorKind { HttpErrorKind::None };
    // Empty on success; otherwise what went wrong, never containing the request's headers or query.
    std::string Error;

    // The exchange finished and the status is below 400.
    bool IsSuccess() const { return ErrorKind == HttpErrorKind::None; }
    // The first header of that name (ignoring case), or nothing.
    const std::string* FindHeader(std::string_view name) const;
};

} // namespace Platform::Http
