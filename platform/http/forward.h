#pragma once

// Names of the HTTP layer's types, for headers that only pass them around.

namespace Platform::Http {
enum class HttpMethod;
enum class HttpErrorKind;
enum class NetworkReachability;
struct HttpHeader;
struct HttpRequest;
struct HttpResponse;
class HttpClient;
class Reachability;
} // namespace Platform::Http
