#pragma once

// The three faces of a program over one running scene, chosen by the command line:
//   (no options)              a window when a display is there, else headless for a few seconds
//   --headless                no window; with --script FILE the script's commands run, otherwise the
//                             scene runs for --seconds N (default 5) and its outline is printed
//   --window                  a window even when DISPLAY looks unset (fails when there is none)
//   --help                    the usage text (HostUsage); the program prints it and exits
// --seconds takes a finite number, 0 or more. Returns the process exit code: 0, 1 when a script failed or
// the window could not open, 2 for bad options or a script that cannot be read or parsed.

#include "platform/host/HostSurface.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Host {

struct HostOptions {
    bool help { false };
    bool headless { false };
    bool window { false };
    std::string script;
    // How long a headless run without a script lasts; unset means the program's default (5 s in RunHost).
    std::optional<double> seconds;
    std::string title { "Zentor" };
};

// Reads the options above; an error text for anything else.
std::variant<HostOptions, std::string> ParseHostOptions(int argc, char** argv);

// What the options mean, one line each, for `program --help`.
std::string HostUsage(std::string_view program);

// A program's command line after it took its own options out: `hostArgs` holds the program's name first and
// then the rest, read as the options above. A bad option prints "<program>: <error>" and the usage to
// standard error and gives exit code 2; --help prints "<program>: <about>", the usage and `ownUsage` (the
// program's own options, one line each) to standard output and gives exit code 0. Otherwise the options.
std::variant<HostOptions, int> ReadProgramOptions(
    std::string_view program, std::vector<char*> hostArgs, std::string_view about, std::string_view ownUsage);

// Whether the options ask for a window: --window, or a display (DISPLAY) and no --headless or --script.
bool WantsWindow(const HostOptions& options);

int RunHost(IHostSurface& surface, const HostOptions& options);

} // namespace Platform::Host
