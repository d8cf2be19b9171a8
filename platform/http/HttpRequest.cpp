#include "platform/http/HttpRequest.h"

#include <strings.h>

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
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType)
{
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    if (!contentType.empty()) request.WithHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest& HttpRequest::WithHeader(std::string name, std::string value)
{
    Headers.push_back({ std::move(name), std::move(value) });
    return *this;
}

HttpRequest& HttpRequest::WithTimeout(double seconds)
{
    TimeoutSeconds = seconds;
    return *this;
}

const std::string* HttpResponse::FindHeader(std::string_view name) const
{
    for (const auto& header : Headers)
        if (header.Name.size() == name.size() && strncasecmp(header.Name.data(), name.data(), name.size()) == 0)
            return &header.Value;
    return nullptr;
}

} // namespace Platform::Http
