#include "common/ui/deeplinking/Uri.h"

#include <algorithm>

namespace Common::DeepLinkingUtils {

namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string ToLower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    return Lower(c) - 'a' + 10;
}

// Space, the C0 controls and DEL never appear in a URI; nothing here escapes them.
bool HasForbiddenCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

std::size_t SchemeLength(std::string_view text)
{
    if (text.empty() || !IsAlpha(text[0])) return 0;
    std::size_t i = 1;
    while (
        i < text.size() && (IsAlpha(text[i]) || IsDigit(text[i]) || text[i] == '+' || text[i] == '-' || text[i] == '.'))
        ++i;
    return i < text.size() && text[i] == ':' ? i : 0;
}

// A registered name: unreserved characters, escapes, sub-delimiters and any non-ASCII byte (international
// names as typed).
bool IsRegisteredName(std::string_view host)
{
    static constexpr std::string_view allowed = "-._~%!$&'()*+,;=";
    return std::all_of(host.begin(), host.end(), [](char c) {
        return IsAlpha(c) || IsDigit(c) || allowed.find(c) != std::string_view::npos ||
            static_cast<unsigned char>(c) >= 0x80;
    });
}

bool IsIpLiteral(std::string_view host)
{
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    auto inner = host.substr(1, host.size() - 2);
    return std::all_of(inner.begin(), inner.end(), [](char c) { return IsHex(c) || c == ':' || c == '.'; });
}

bool NeedsHost(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

} // namespace

std::optional<Uri> Uri::TryCreate(std::string_view text)
{
    if (text.empty() || HasForbiddenCharacter(text)) return std::nullopt;
    std::size_t schemeLength = SchemeLength(text);
    if (schemeLength == 0) return std::nullopt;

    Uri uri;
    uri.original = std::string(text);
    uri.scheme = ToLower(text.substr(0, schemeLength));
    std::string_view rest = text.substr(schemeLength + 1);

    // The fragment and the query end the text, in that order of precedence.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        uri.fragment = std::string(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        uri.query = std::string(rest.substr(question));
        rest = rest.substr(0, question);
    }

    if (rest.starts_with("//")) {
        uri.hasAuthority = true;
        rest.remove_prefix(2);
        auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view {} : rest.substr(slash);
        if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

        std::string_view hostPart = authority;
        auto colon = authority.rfind(':');
        bool bracketed = authority.starts_with('[');
        if (colon != std::string_view::npos && (!bracketed || colon > authority.rfind(']'))) {
            std::string_view portText = authority.substr(colon + 1);
            hostPart = authority.substr(0, colon);
            if (!std::all_of(portText.begin(), portText.end(), IsDigit) || portText.size() > 5) return std::nullopt;
            if (!portText.empty()) {
                int value = std::stoi(std::string(portText));
                if (value > 65535) return std::nullopt;
                uri.port = value;
            }
        }
        if (bracketed ? !IsIpLiteral(hostPart) : !IsRegisteredName(hostPart)) return std::nullopt;
        uri.host = ToLower(hostPart);
        uri.path = rest.empty() ? "/" : std::string(rest);
    } else {
        uri.path = std::string(rest);
    }

    if (NeedsHost(uri.scheme) && uri.host.empty()) return std::nullopt;
    return uri;
}

std::vector<std::string> Uri::Segments() const
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) segments.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

std::string UnescapeDataString(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            out.push_back(char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

bool IsGuid(std::string_view text)
{
    auto allHex = [](std::string_view part) { return std::all_of(part.begin(), part.end(), IsHex); };
    auto hyphenated = [&](std::string_view part) {
        if (part.size() != 36) return false;
        for (std::size_t dash : { 8u, 13u, 18u, 23u })
            if (part[dash] != '-') return false;
        return allHex(part.substr(0, 8)) && allHex(part.substr(9, 4)) && allHex(part.substr(14, 4)) &&
            allHex(part.substr(19, 4)) && allHex(part.substr(24, 12));
    };
    if (text.size() == 32) return allHex(text);
    if (text.size() == 36) return hyphenated(text);
    if (text.size() == 38) {
        bool braces = text.front() == '{' && text.back() == '}';
        bool parentheses = text.front() == '(' && text.back() == ')';
        return (braces || parentheses) && hyphenated(text.substr(1, 36));
    }
    return false;
}

} // namespace Common::DeepLinkingUtils
