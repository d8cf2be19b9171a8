#pragma once

// The headless script: one command per line, '#' starts a comment; a UTF-8 byte-order mark at the start is
// skipped, and words left over after a command's arguments are an error.
//   wait SECONDS              run frames for that long (at most an hour)
//   tap PATH                  press and release at the centre of an element
//   drag PATH DX DY           press on an element, move by DX, DY pixels over a few frames, release
//   scroll PATH DELTA         wheel steps over an element
//   type TEXT                 the rest of the line goes to the focused input field
//   key NAME                  Escape (the back key), Enter, Backspace, Tab, Left, Right, Home, End, Delete
//   screenshot FILE           the current picture as PNG
//   dump                      the UI outline to the output
//   expect-text PATH TEXT     fails the script unless the element shows exactly TEXT
//   background SECONDS        the app goes to the background for that long (at most an hour), then comes back
// Drag distances and wheel deltas are limited to 100000 pixels.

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

// Reads and parses a script file; the error text names the file and, for a bad line, its number. A folder,
// a missing or unreadable file is an error.
std::variant<std::vector<ScriptCommand>, std::string> ReadScriptFile(const std::string& path);

std::optional<Key> ParseKey(std::string_view name);

// The text with control bytes (and the backslash) written as escapes, so an error message that quotes a
// script's or a user's text stays one readable line.
std::string EscapeForMessage(std::string_view text);

} // namespace Platform::Host
