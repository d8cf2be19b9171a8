#pragma once

// Small text helpers of the admin side: trimming, blank removal, ASCII case folding, and the device
// culture's order of texts, which the admin lists sort names by.

#include <string>
#include <string_view>

namespace AdminApp::Controller::Utils {

// Blanks are the ASCII white-space characters (space, tab, line breaks, vertical tab, form feed).
bool IsWhiteSpace(char c);
bool IsNullOrWhiteSpace(std::string_view text);
std::string_view Trim(std::string_view text);
// The text without any blank, wherever it stands.
std::string RemoveWhiteSpace(std::string_view text);
// ASCII letters lower-cased; other bytes (UTF-8 included) kept as they are.
std::string ToLowerAscii(std::string_view text);

// Negative, zero or positive as `left` sorts before, with or after `right` in the device culture's order
// (UTF-8 texts); the framework's CultureText decides the culture and its collation.
int CompareInCulture(std::string_view left, std::string_view right);

} // namespace AdminApp::Controller::Utils
