/*
 * Rewrites URLs and request headers so that secret values become a placeholder. RedactUrl cuts a
 * URL into user information, path, query and fragment, and DescribeRequest adds the headers; both
 * leave the decision to IsSecretName, so a new secret name belongs there. The request's body is
 * not part of the text.
 */
#include "platform/http/Redaction.h"

#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform::Http {

namespace {

std::string lower(std::string_view text)
{
    std::string out(text);
    // Takes unsigned char because std::tolower is undefined for negative values, which bytes above
    // 127 can be as char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Percent-decoding is enough to see through "api%5Fkey"; the decoded name is only used for the test.
std::string decodeName(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Needs two hex digits after the sign: "%5F" becomes "_", while a cut-off "%5" or a "%zz"
        // is copied as it stands.
        if (name[i] == '%' && i + 2 < name.size() && std::isxdigit((unsigned char)name[i + 1]) &&
            std::isxdigit((unsigned char)name[i + 2])) {
            out.push_back(char(std::stoi(std::string(name.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(name[i] == '+' ? ' ' : name[i]);
        }
    }
    return out;
}

// Tests the decoded name but writes the original spelling: "a=1&api%5Fkey=x" becomes
// "a=1&api%5Fkey=***". A part without "=" is copied whole.
std::string redactQuery(std::string_view query)
{
    std::string out;
    std::size_t start = 0;
    // Uses <= so that a trailing "&" survives: for "a=1&" the last pass starts at 4, the size, and
    // handles an empty pair.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        std::string_view pair = query.substr(start, end - start);
        std::size_t equals = pair.find('=');
        std::string_view name = pair.substr(0, equals);
        if (start > 0) out.push_back('&');
        if (equals != std::string_view::npos && IsSecretName(decodeName(name))) {
            out.append(name);
            out.push_back('=');
            out.append(RedactedText);
        } else {
            out.append(pair);
        }
        if (end == query.size()) break;
        start = end + 1;
    }
    return out;
}

} // namespace

bool IsSecretName(std::string_view name)
{
    static constexpr std::array<std::string_view, 8> parts { "key", "token", "secret", "password", "passwd", "auth",
        "signature", "session" };
    std::string text = lower(name);
    // Matched only as whole names; as a fragment, "sig" would also hide "design".
    if (text == "sig" || text == "cookie" || text == "set-cookie") return true;
    // A fragment is enough, so harmless names such as "author" or "monkey" are hidden too.
    return std::any_of(
        parts.begin(), parts.end(), [&](std::string_view part) { return text.find(part) != std::string::npos; });
}

std::string RedactUrl(std::string_view url)
{
    std::string_view rest = url;
    std::string out;

    // scheme://[user[:password]@]host...
    if (std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        out.append(rest.substr(0, scheme + 3));
        rest.remove_prefix(scheme + 3);
        std::size_t authorityEnd = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, authorityEnd);
        if (std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
            out.append(RedactedText);
            out.push_back('@');
            rest.remove_prefix(at + 1);
        }
    }

    std::string_view fragment;
    // The fragment is cut off before the query is looked for, so a "?" after "#" does not start a
    // query.
    if (std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    if (std::size_t question = rest.find('?'); question != std::string_view::npos) {
        out.append(rest.substr(0, question + 1));
        out.append(redactQuery(rest.substr(question + 1)));
    } else {
        out.append(rest);
    }
    out.append(fragment);
    return out;
}

std::string DescribeRequest(const HttpRequest& request)
{
    std::string out(HttpMethodName(request.Method));
    out.push_back(' ');
    out.append(RedactUrl(request.Url));
    if (!request.Headers.empty()) {
        out.append(" (");
        for (std::size_t i = 0; i < request.Headers.size(); ++i) {
            const auto& header = request.Headers[i];
            if (i > 0) out.append(", ");
            out.append(header.Name);
            out.append(": ");
            if (IsSecretName(header.Name))
                out.append(RedactedText);
            else
                out.append(header.Value);
        }
        out.push_back(')');
    }
    return out;
}

} // namespace Platform::Http
