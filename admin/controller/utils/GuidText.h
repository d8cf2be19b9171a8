#pragma once

// Fresh identifiers for records the admin side creates itself: the admin side's name for the framework's
// GUID texts (one form of id across the system).

#include "framework/utility/Guid.h"

#include <string>

namespace AdminApp::Controller::Utils {

inline std::string NewGuidText() { return BrimwoodFramework::Utility::Guid::NewGuidText(); }

} // namespace AdminApp::Controller::Utils
