#pragma once

// One running client per user: a start with a link while the app already runs hands the link to the
// running app and ends, so a desktop URL handler can open links in the app that is open.
//
// The running app listens on a local socket in its data folder, "<app data>/links.sock", made with
// owner-only permissions (0600). A later start connects, writes the link and one newline, and waits (at
// most ReplySeconds) for the answer "ok" or "refused". Both sides check that the other is the same user:
// the starting program only talks to a socket file owned by the user, and the app only reads from a peer
// with the user's id. A connection that sends nothing, more than AppLinks::MaxLinkLength bytes, or no
// newline within ReplySeconds is closed without taking anything.
//
// The app reads connections without blocking, once per frame (input phase); each link goes to
// AppLinks::Open, which delivers it like a link from the system. Main thread only; StopListening (and the
// engine's reset) closes the socket and removes its file.

#include <string>
#include <string_view>

namespace Platform::Native {

class LinkHandoff {
public:
    static constexpr double ReplySeconds = 5.0;

    enum class Outcome {
        // The running app took the link.
        Delivered,
        // No app is listening (no socket, or a socket file left behind by an app that ended).
        NoRunningApp,
        // An app answered but refused the link, or the exchange failed half-way.
        Failed
    };

    // The second start's side. `error` gets the reason of a Failed outcome.
    static Outcome HandOff(std::string_view link, std::string* error = nullptr);

    // The running app's side. Returns false (with the reason in `error`) when the socket cannot be made,
    // for instance because another app already listens there. A file left behind by an app that ended is
    // replaced. Listening twice does nothing.
    static bool StartListening(std::string* error = nullptr);
    static void StopListening();
    static bool IsListening();

    static std::string SocketPath();
};

} // namespace Platform::Native
