#pragma once

// Keys, the pointer and the app's focus, as the frame sees them, plus the entry points the hosts and tests
// use to feed them.
//
// Injected input is queued and handled at the start of the next frame (the input phase), in the order it was
// injected: pointer events go to the scene's EventSystem (hit testing, clicks, drags), keys and typed text go
// to the selected object first (a focused input field) and then become visible to GetKeyDown for that
// frame. Nothing is lost when several events arrive between two frames; a drag that should glide afterwards
// needs frames between its moves, as a finger does.
//
// Screen positions are pixels from the bottom-left corner of the screen (Y up). Hosts that count from the top
// convert with FromTopLeft.
//
// Escape is the back key: an Escape that no input field takes raises BackKeyPressed in the input phase and
// is seen by GetKeyDown(KeyCode::Escape) during that frame's updates. Main thread only.

#include "platform/engine/Event.h"
#include "platform/ui/UIGeometry.h"

#include "platform/ui/forward.h"
#include <optional>
#include <string>
#include <string_view>

namespace Platform::UI {

enum class InputButton;

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    KeypadEnter,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// "Escape", "Return" (also "Enter"), "Backspace", "Tab", "Space", "Delete", "LeftArrow" (also "Left"),
// "RightArrow", "UpArrow", "DownArrow", "Home", "End", "PageUp", "PageDown", "A".."Z", "Alpha0".."Alpha9",
// "F1".."F12"; case-insensitive.
std::optional<KeyCode> ParseKeyCode(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

class Input {
public:
    // This frame ---------------------------------------------------------------------------------------------
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseScrollDelta();
    // Text typed this frame (also what an input field took).
    static const std::string& inputString();

    // The back key: raised in the input phase for an Escape no input field took.
    static Engine::Event<>& BackKeyPressed();

    // The app's focus (foreground) -------------------------------------------------------------------------
    // The window host sets it from the window's focus, the headless host from its background command. Only
    // changes are raised, at once, on the main thread.
    static bool applicationFocused();
    static void SetApplicationFocus(bool focused);
    static Engine::Event<bool>& ApplicationFocusChanged();

    // Feeding input (hosts and tests) -----------------------------------------------------------------------
    static void InjectPointerDown(Vector2 screenPosition, InputButton button);
    static void InjectPointerDown(Vector2 screenPosition);
    static void InjectPointerMove(Vector2 screenPosition);
    static void InjectPointerUp(Vector2 screenPosition, InputButton button);
    static void InjectPointerUp(Vector2 screenPosition);
    // Wheel steps at a point; y > 0 turns towards the content's start (scrolls a list up).
    static void InjectScroll(Vector2 screenPosition, Vector2 delta);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void InjectKeyPress(KeyCode key);
    static void InjectText(std::string text);
    static std::size_t PendingEventCount();
    // A point given in pixels from the top-left corner, as windows and pictures count.
    static Vector2 FromTopLeft(float x, float y);

    // Internal: the input phase.
    static void ProcessFrame();
};

} // namespace Platform::UI
