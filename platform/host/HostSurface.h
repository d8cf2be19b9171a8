#pragma once

// What a host needs of the running app's scene: its picture and a way to hand it input. The UI layer
// implements it over its canvases; the hosts (window, headless script) only talk to this. Coordinates are
// pixels of the surface, origin top-left. Main thread only.

#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Host {

enum class Key { Escape, Enter, Backspace, Tab, Left, Right, Home, End, Delete };

class IHostSurface {
public:
    virtual ~IHostSurface() = default;

    // The picture's size in pixels (the phone-shaped screen).
    virtual Render::Size PixelSize() const = 0;
    // Whether something changed since the last Render.
    virtual bool NeedsRedraw() const = 0;
    // Draws the scene if it changed and returns the current picture.
    virtual const Render::Image& Render() = 0;

    // Input --------------------------------------------------------------------------------------------
    virtual void PointerDown(Render::Point position) = 0;
    virtual void PointerMove(Render::Point position) = 0;
    virtual void PointerUp(Render::Point position) = 0;
    // Wheel steps; positive scrolls the content up (towards its start).
    virtual void Scroll(Render::Point position, float delta) = 0;
    virtual void KeyDown(Key key) = 0;
    // UTF-8 text typed into the focused input field.
    virtual void TypeText(std::string_view text) = 0;
    // The app goes to the background (false) or comes back (true).
    virtual void SetForeground(bool foreground) = 0;

    // Lookup by path of names ("Canvas/NavigationBar/Tickets") -------------------------------------------
    // The centre of the element's visible rectangle, or nothing when there is no such active element.
    virtual std::optional<Render::Point> CenterOf(std::string_view path) const = 0;
    // The text shown by the element (or the first text below it), or nothing.
    virtual std::optional<std::string> TextOf(std::string_view path) const = 0;
    // A readable outline of the UI: names, rectangles, texts, active and interactable flags.
    virtual std::string Dump() const = 0;
};

} // namespace Platform::Host
