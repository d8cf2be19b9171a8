#pragma once

// Runs the app in an SDL2 window: a phone-shaped viewport showing the surface scaled to fit the screen.
// Mouse click = tap, drag and wheel = scroll, typing goes to the focused input field, Escape = the back key,
// window focus = the app's foreground and background. The loop follows the engine's target frame rate
// (60 when unset) and presents only when the picture changed.

#include "platform/host/HostSurface.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform::Host {

class WindowHost {
public:
    struct Options {
        std::string title { "Zentor" };
        // Window height in screen pixels; 0 fits the display (at most 90 % of its height).
        int windowHeight { 0 };
    };

    WindowHost(IHostSurface& surface, Options options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Opens the window; an error text when the display or the renderer is not available.
    std::optional<std::string> Open();
    // Runs until the window is closed, or for `seconds` of real time when given.
    void Run(std::optional<double> seconds = std::nullopt);
    // One pass: events, a frame step of `realSeconds`, present when changed. False once the user closed it.
    bool Pump(double realSeconds);
    // The window's current pixels (as presented), for tests.
    Render::Image Capture() const;
    float Scale() const { return scale; }

private:
    struct Sdl;
    Render::Point ToSurface(int x, int y) const;
    void Present();

    IHostSurface& surface;
    Options options;
    std::unique_ptr<Sdl> sdl;
    float scale { 1 };
    bool quit { false };
};

} // namespace Platform::Host
