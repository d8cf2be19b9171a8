#pragma once

// Fresh identifiers for records the admin side creates itself (the automatic notifications, and any record
// an editor adds): version-4 GUID texts, lower-case, hyphenated 8-4-4-4-12.

#include <string>

namespace AdminApp::Controller::Utils {

// A new random GUID text. The generator is seeded once per process from the system's entropy source, so two
// calls never give the same text in practice.
std::string NewGuidText();

} // namespace AdminApp::Controller::Utils
