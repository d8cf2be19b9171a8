#pragma once

// The names of the admin pages and the kinds of toast.

#include <string_view>

namespace AdminApp::Shell {

enum class AdminPageName { Notifications, LiveMatches, ClientMatches, Tickets, Statistics, SocialMedia, ClientUsers };

enum class AdminAlertType { Success = 0, Warning = 1, Information = 2 };

// The caption of a page in the navigation rail ("Live matches").
std::string_view PageCaption(AdminPageName name);

} // namespace AdminApp::Shell
