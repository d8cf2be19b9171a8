#include "admin/controller/utils/TextUtils.h"

#include "framework/utility/TextCompare.h"
#include "framework/utility/text/CultureText.h"

#include <algorithm>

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

int CompareInCulture(std::string_view left, std::string_view right)
{
    return BrimwoodFramework::Utility::Text::CultureText::Compare(left, right);
}

} // namespace AdminApp::Controller::Utils
