/*
 * Turns a command line into options and runs the surface in a window or headless.
 * ReadProgramOptions wraps ParseHostOptions and yields either options or an exit code, on which
 * the program should end. RunHost then asks WantsWindow which host to start and turns its outcome
 * into the exit code.
 */
#include "platform/host/HostMain.h"

#include "platform/engine/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/WindowHost.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <variant>

namespace Platform::Host {

std::string HostUsage(std::string_view program)
{
    static constexpr const char* options =
        " [--headless] [--script FILE] [--seconds N] [--window]\n"
        "  (no options)     a window when there is a display, else as --headless\n"
        "  --headless       no window: the scene runs for --seconds and its outline is printed\n"
        "  --script FILE    headless, running the script's commands (wait, tap, drag, scroll,\n"
        "                   type, key, screenshot, dump, expect-text, background)\n"
        "  --seconds N      how long a headless run without a script lasts (default 5)\n"
        "  --window         a window even when DISPLAY is unset\n"
        "  --help           this text\n";
    return "usage: " + std::string(program) + options;
}

std::variant<HostOptions, std::string> ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    // Starts at 1 because the first entry is the program's name. Parsing goes on after --help, so
    // a bad option later in the line still gives an error.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--script") {
            // An empty name is refused here because RunHost takes an empty script as no script at
            // all and would quietly do a plain timed run.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return std::string("--script needs a file");
            options.script = argv[++i];
            options.headless = true;
        } else if (arg == "--seconds") {
            if (i + 1 >= argc) return std::string("--seconds needs a number");
            std::string_view text = argv[++i];
            double value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The number must use up the whole argument: "5s" stops at the s and is refused.
            // from_chars also accepts "inf" and "nan", which isfinite turns away.
            if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
                value < 0)
                return "--seconds needs a finite number of seconds, 0 or more (not '" + EscapeForMessage(text) + "')";
            options.seconds = value;
        } else {
            return "unknown option " + EscapeForMessage(arg) +
                " (use --headless, --script FILE, --seconds N, --window, --help)";
        }
    }
    // Checked after the loop so the order of the options does not matter; --script counts too, as
    // it sets headless.
    if (options.window && options.headless) return std::string("--window cannot go with --headless or --script");
    return options;
}

std::variant<HostOptions, int> ReadProgramOptions(
    std::string_view program, std::vector<char*> hostArgs, std::string_view about, std::string_view ownUsage)
{
    auto parsed = ParseHostOptions(int(hostArgs.size()), hostArgs.data());
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << program << ": " << *error << "\n" << HostUsage(program);
        return 2;
    }
    auto options = std::get<HostOptions>(parsed);
    if (options.help) {
        std::cout << program << ": " << about << "\n" << HostUsage(program) << ownUsage;
        return 0;
    }
    return options;
}

bool WantsWindow(const HostOptions& options)
{
    // getenv gives null when DISPLAY is unset; an empty value is treated the same way.
    const char* display = std::getenv("DISPLAY");
    return options.window || (!options.headless && display && *display);
}

int RunHost(IHostSurface& surface, const HostOptions& options)
{
    if (WantsWindow(options)) {
        WindowHost window(surface, { options.title, 0 });
        if (auto error = window.Open()) {
            std::cerr << *error << "\n";
            return 1;
        }
        window.Run();
        return 0;
    }

    // Frames are held to real time here, so the default 5 seconds take about that long on the wall
    // clock, in 300 frames.
    HeadlessHost host(surface, 1.0 / 60.0, HeadlessHost::Pacing::RealTime);
    if (options.script.empty()) {
        host.RunFrames(options.seconds.value_or(5));
        std::cout << surface.Dump();
        return 0;
    }
    // The whole script is parsed before its first command runs, so a typo on the last line gives
    // exit code 2 with nothing done; a command failing during the run gives 1.
    auto script = ReadScriptFile(options.script);
    if (auto* error = std::get_if<std::string>(&script)) {
        std::cerr << *error << "\n";
        return 2;
    }
    return host.Run(std::get<std::vector<ScriptCommand>>(script), std::cout) ? 0 : 1;
}

} // namespace Platform::Host
