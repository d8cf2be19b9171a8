#pragma once

// Opening a URL outside the app, as the native kit's OpenURL does on a phone: the desktop's opener
// (xdg-open) gets the URL as its one argument, started directly and never through a shell, so no character
// of the URL can run a command. Only URLs whose scheme is http, https, mailto or one the app registered
// (its own custom scheme) get that far; anything else is refused with a warning.
//
// Tests and the headless host replace the opener with SetUrlOpener and see exactly what would be opened.
// Engine::Reset puts the desktop opener back.

#include <functional>
#include <string>
#include <string_view>

namespace Platform::Native {

class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // Hands the URL to the opener when its scheme is allowed (see the file comment); returns whether it did.
    // A failure to start the desktop opener is logged; nothing is thrown.
    static bool OpenURL(std::string_view url);

    // Adds a scheme (compared in lower case) that OpenURL lets through, as an app declares the custom scheme
    // it handles. Registering twice does nothing.
    static void RegisterUrlScheme(std::string_view scheme);

    // Replaces the opener; an empty function restores the desktop opener.
    static void SetUrlOpener(UrlOpener opener);
};

} // namespace Platform::Native
