#include "admin/controller/utils/TextUtils.h"

#include "framework/utility/TextCompare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace AdminApp::Controller::Utils {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsNullOrWhiteSpace(std::string_view text) { return std::all_of(text.begin(), text.end(), IsWhiteSpace); }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string RemoveWhiteSpace(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (!IsWhiteSpace(c)) result.push_back(c);
    return result;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = BrimwoodFramework::Utility::AsciiLower(c);
    return result;
}

namespace {

// Opened once, for the locale the process started with; null when ICU cannot open it. A process without a
// language of its own (the C or POSIX locale, which ICU reads as en_US_POSIX and orders by code point)
// uses the invariant culture's order, the root collation, as the device culture does there.
const icu::Collator* CultureCollator()
{
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getVariant()) == "POSIX") locale = icu::Locale::getRoot();
        std::unique_ptr<icu::Collator> opened(icu::Collator::createInstance(locale, status));
        return U_SUCCESS(status) ? std::move(opened) : nullptr;
    }();
    return collator.get();
}

} // namespace

int CompareInCulture(std::string_view left, std::string_view right)
{
    if (const icu::Collator* collator = CultureCollator()) {
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult order = collator->compareUTF8(icu::StringPiece(left.data(), std::int32_t(left.size())),
            icu::StringPiece(right.data(), std::int32_t(right.size())), status);
        if (U_SUCCESS(status)) return int(order);
    }
    return left.compare(right);
}

} // namespace AdminApp::Controller::Utils
