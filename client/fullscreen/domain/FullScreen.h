#pragma once

// The names of the client's full-screen pages. Each page carries one as scene data; the manager finds pages
// only by it.

namespace ClientApp::FullScreenElements::Domain {

enum class FullScreen { MatchPredictions, Notifications, Searching, TicketPreview, MatchesPreview };

} // namespace ClientApp::FullScreenElements::Domain
