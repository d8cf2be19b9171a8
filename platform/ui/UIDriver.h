#pragma once

// What a host (window or headless script) and an end-to-end test need of the running UI, in the hosts'
// terms: elements by their path of names, pixel positions counted from the TOP-LEFT corner of the screen
// (as windows and pictures count), and a readable outline of the tree.
//
// Paths: names from a scene root down, joined by '/' ("Canvas/NavigationBar/Tickets"); the first name is a
// root object of any loaded scene (the active scene's first), every later one a child. Names with spaces
// are fine ("Canvas/Dropdown List/Viewport/Content/Item 2").
//
// The input calls only queue input for the next frame (see Input.h). The gestures (Tap, Drag, Type, Key)
// also run the frames a finger would: they are for tests and scripted runs on the virtual clock.

#include "platform/engine/GameObject.h"
#include "platform/render/Geometry.h"
#include "platform/ui/Input.h"

#include <nlohmann/json.hpp>

#include "platform/ui/forward.h"
#include <optional>
#include <string>
#include <string_view>

namespace Platform::UI {

class UIDriver {
public:
    // Lookup -------------------------------------------------------------------------------------------------
    // The object at `path` (active or not), or null.
    static Engine::GameObject* Find(std::string_view path);
    // The element's visible rectangle on screen: its rectangle clipped by the masks above it and the screen,
    // in pixels from the top-left; nothing when the object is missing, inactive or entirely hidden.
    static std::optional<Render::Rect> ScreenRectOf(const Engine::GameObject& object);
    static std::optional<Render::Point> CenterOf(std::string_view path);
    static std::optional<Render::Point> CenterOf(const Engine::GameObject& object);
    // The text the element shows: an input field's shown text (masked for passwords), a dropdown's caption,
    // a text's string, else the first active text below it; nothing when there is none.
    static std::optional<std::string> TextOf(std::string_view path);
    static std::optional<std::string> TextOf(const Engine::GameObject& object);

    // Input, in top-left pixels (queued for the next frame) -----------------------------------------------
    // A position or wheel delta that is not a finite number is ignored; huge ones are clamped (positions to
    // a million pixels, the wheel to 1000 steps). Drag refuses a distance that is not finite.
    static void PointerDown(Render::Point position);
    static void PointerMove(Render::Point position);
    static void PointerUp(Render::Point position);
    // Wheel steps; positive scrolls the content towards its start.
    static void Scroll(Render::Point position, float steps);
    // Down in the next frame, up in the one after.
    static void KeyPress(KeyCode key);
    static void TypeText(std::string_view text);
    // The app goes to the background (false) or comes back (true): Input::SetApplicationFocus.
    static void SetForeground(bool foreground);

    // Gestures that run frames ---------------------------------------------------------------------------------
    struct Gesture {
        bool ok { false };
        // Why it could not be done ("no active element at 'X'", "'X' is not visible").
        std::string error;
        // The object the press hit (the topmost raycast target at the point; may be an element covering the
        // one asked for) and whether it is the element or inside it.
        Engine::Ref<Engine::GameObject> hit;
        bool onTarget { false };
    };
    // Press and release at the element's centre: two frames.
    static Gesture Tap(std::string_view path, double frameSeconds = 1.0 / 60.0);
    // Press at the centre, move by (dx, dy) pixels (dy > 0 is down) in `steps` frames, release: steps + 2
    // frames.
    static Gesture Drag(std::string_view path, float dx, float dy, int steps = 10, double frameSeconds = 1.0 / 60.0);
    static void Type(std::string_view text, double frameSeconds = 1.0 / 60.0);
    static void Key(KeyCode key, double frameSeconds = 1.0 / 60.0);

    // Outline ------------------------------------------------------------------------------------------------
    // One line per UI object of every root canvas, indented by depth:
    //   Name [x,y WxH] flags
    // with the rectangle in screen pixels from the top-left and the flags: inactive (its children are not
    // listed unless includeInactive), text="...", input="..." (a field's shown text), button, toggle=on|off,
    // dropdown=N, scroll=(x,y) (normalised), image=Sprite, interactable=0 (a control that ignores taps),
    // alpha=A (a canvas group below 1), raycast (a graphic that takes taps).
    static std::string Dump(bool includeInactive = false);
    // The same as JSON: { "screen": [w, h], "roots": [ { "name", "path", "rect": [x, y, w, h], "active",
    // "text"?, "interactable"?, "children": [...] } ] }.
    static nlohmann::json DumpJson(bool includeInactive = false);
};

} // namespace Platform::UI
