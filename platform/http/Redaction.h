#pragma once

// Log-safe forms of requests. API keys travel in query parameters and headers (x-rapidapi-key, key=...);
// a log line must never carry them, so everything the HTTP layer or its callers log about a request goes
// through these first. Redaction errs on the side of hiding: any name that merely looks secret is hidden.

#include "platform/http/forward.h"

#include <string>
#include <string_view>

namespace Platform::Http {

// The placeholder that replaces a hidden value.
inline constexpr std::string_view RedactedText = "***";

// True for names that may hold a secret: ones containing "key", "token", "secret", "password", "passwd",
// "auth", "signature" or "session" (ignoring case), "sig", and the cookie headers.
bool IsSecretName(std::string_view name);

// The URL with the value of every secret-looking query parameter and any user information ("user:pass@")
// replaced by ***. Other parameters, the path and the fragment stay as they are.
std::string RedactUrl(std::string_view url);

// "GET https://host/path?key=***" followed by the header names, secret ones with *** as their value:
// "GET https://host/x (x-rapidapi-key: ***, Accept: application/json)".
std::string DescribeRequest(const HttpRequest& request);

} // namespace Platform::Http
