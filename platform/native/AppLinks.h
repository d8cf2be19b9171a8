#pragma once

// The native kit's link callbacks: the system opens the app with a custom-scheme link (zentor://...) or a
// universal link (an https link on the app's web site), at launch or while it runs.
//
// On a desktop the links come from the command line of the program and from later starts that hand their
// link to the running app (LinkHandoff). Open queues a link; queued links are delivered in the task phase
// of a later frame, in arrival order: custom-scheme links to CustomSchemeUrlOpened, every other link to
// UniversalLinkOpened. Links that arrive while nobody listens to their event wait (at most MaxWaiting, the
// oldest dropped first), as the system holds the launch link until the app has registered for it. Main
// thread only; the engine's reset drops the waiting links and the registered scheme.

#include "platform/engine/Event.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Native {

class AppLinks {
public:
    static constexpr std::size_t MaxWaiting = 16;
    // Longer links are refused at the door.
    static constexpr std::size_t MaxLinkLength = 4096;

    static Platform::Engine::Event<const std::string&>& CustomSchemeUrlOpened();
    static Platform::Engine::Event<const std::string&>& UniversalLinkOpened();

    // The app's own scheme (lower case), which marks custom-scheme links; set once by the app.
    static void SetCustomScheme(std::string_view scheme);
    static const std::string& CustomScheme();

    // Queues a link as the system would hand it over. Empty links, links longer than MaxLinkLength and
    // links with control characters or white space are refused with a warning; returns whether it was taken.
    static bool Open(std::string_view link);
    // Links queued and not yet delivered.
    static std::vector<std::string> Waiting();
};

} // namespace Platform::Native
