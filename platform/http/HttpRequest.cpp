/*
 * Builds request values and turns methods, error kinds and status codes into text. The factories
 * fill in a default request and the With methods change it in place and return it, so calls can be
 * chained; nothing is validated or sent here.
 */
#include "platform/http/HttpRequest.h"

#include <strings.h>

#include <string>
#include <utility>

namespace Platform::Http {

std::string_view HttpMethodName(HttpMethod method)
{
    switch (method) {
    case HttpMethod::Head:
        return "HEAD";
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new method is not handled.
    return "GET";
}

std::string_view HttpErrorKindName(HttpErrorKind kind)
{
    switch (kind) {
    case HttpErrorKind::None:
        return "None";
    case HttpErrorKind::ConnectionError:
        return "ConnectionError";
    case HttpErrorKind::ProtocolError:
        return "ProtocolError";
    case HttpErrorKind::DataProcessingError:
        return "DataProcessingError";
    case HttpErrorKind::Timeout:
        return "Timeout";
    }
    return "None";
}

HttpRequest HttpRequest::Head(std::string url)
{
    HttpRequest request;
    request.Method = HttpMethod::Head;
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Get(std::string url)
{
    HttpRequest request;
    // Method is left alone because a new request already defaults to Get.
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType)
{
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    // An empty content type adds no header; libcurl then supplies its own form type for a posted
    // body.
    if (!contentType.empty()) request.WithHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest& HttpRequest::WithHeader(std::string name, std::string value)
{
    // Appends without looking for the name, so adding the same header twice keeps both entries.
    Headers.push_back({ std::move(name), std::move(value) });
    return *this;
}

HttpRequest& HttpRequest::WithTimeout(double seconds)
{
    // Stored as given. The transport raises anything under a millisecond to 1 ms, so 0 means an
    // almost immediate time-out, not an unlimited wait.
    TimeoutSeconds = seconds;
    return *this;
}

// Returns a pointer into Headers, valid only while the response lives and its headers stay
// unchanged. Lengths are compared first because strncasecmp over the shorter length alone would
// let "Content" match "Content-Type".
const std::string* HttpResponse::FindHeader(std::string_view name) const
{
    for (const auto& header : Headers)
        if (header.Name.size() == name.size() && strncasecmp(header.Name.data(), name.data(), name.size()) == 0)
            return &header.Value;
    return nullptr;
}

std::string HttpStatusCodeName(long statusCode)
{
    static const std::pair<long, std::string_view> names[] = { { 100, "Continue" }, { 101, "SwitchingProtocols" },
        { 200, "OK" }, { 201, "Created" }, { 202, "Accepted" }, { 203, "NonAuthoritativeInformation" },
        { 204, "NoContent" }, { 205, "ResetContent" }, { 206, "PartialContent" }, { 300, "MultipleChoices" },
        { 301, "MovedPermanently" }, { 302, "Found" }, { 303, "SeeOther" }, { 304, "NotModified" },
        { 307, "TemporaryRedirect" }, { 308, "PermanentRedirect" }, { 400, "BadRequest" }, { 401, "Unauthorized" },
        { 402, "PaymentRequired" }, { 403, "Forbidden" }, { 404, "NotFound" }, { 405, "MethodNotAllowed" },
        { 406, "NotAcceptable" }, { 407, "ProxyAuthenticationRequired" }, { 408, "RequestTimeout" },
        { 409, "Conflict" }, { 410, "Gone" }, { 411, "LengthRequired" }, { 412, "PreconditionFailed" },
        { 413, "RequestEntityTooLarge" }, { 414, "RequestUriTooLong" }, { 415, "UnsupportedMediaType" },
        { 416, "RequestedRangeNotSatisfiable" }, { 417, "ExpectationFailed" }, { 421, "MisdirectedRequest" },
        { 422, "UnprocessableEntity" }, { 423, "Locked" }, { 424, "FailedDependency" }, { 426, "UpgradeRequired" },
        { 428, "PreconditionRequired" }, { 429, "TooManyRequests" }, { 431, "RequestHeaderFieldsTooLarge" },
        { 451, "UnavailableForLegalReasons" }, { 500, "InternalServerError" }, { 501, "NotImplemented" },
        { 502, "BadGateway" }, { 503, "ServiceUnavailable" }, { 504, "GatewayTimeout" },
        { 505, "HttpVersionNotSupported" }, { 507, "InsufficientStorage" }, { 508, "LoopDetected" },
        { 511, "NetworkAuthenticationRequired" } };
    for (const auto& [code, name] : names)
        if (code == statusCode) return std::string(name);
    // Codes outside the table, such as 299 or the 0 of a missing answer, come back as "299" and
    // "0".
    return std::to_string(statusCode);
}

} // namespace Platform::Http
