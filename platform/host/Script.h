#pragma once

// The headless script: one command per line, '#' starts a comment.
//   wait SECONDS              run frames for that long
//   tap PATH                  press and release at the centre of an element
//   drag PATH DX DY           press on an element, move by DX, DY pixels over a few frames, release
//   scroll PATH DELTA         wheel steps over an element
//   type TEXT                 the rest of the line goes to the focused input field
//   key NAME                  Escape (the back key), Enter, Backspace, Tab, Left, Right, Home, End, Delete
//   screenshot FILE           the current picture as PNG
//   dump                      the UI outline to the output
//   expect-text PATH TEXT     fails the script unless the element shows exactly TEXT
//   background SECONDS        the app goes to the background for that long, then comes back

#include "platform/host/HostSurface.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Host {

struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Scroll, Type, Key, Screenshot, Dump, ExpectText, Background };
    Kind kind { Kind::Wait };
    int line { 0 };
    std::string path; // tap, drag, scroll, expect-text
    std::string text; // type, screenshot file, expect-text
    double seconds { 0 }; // wait, background
    float dx { 0 };
    float dy { 0 }; // drag; dx holds the wheel delta for scroll
    Platform::Host::Key key { Platform::Host::Key::Escape };
};

struct ScriptParseError {
    int line;
    std::string message;
};

// Parses a whole script; the first bad line is reported with its number and nothing runs.
std::variant<std::vector<ScriptCommand>, ScriptParseError> ParseScript(std::string_view text);

std::optional<Key> ParseKey(std::string_view name);

} // namespace Platform::Host
