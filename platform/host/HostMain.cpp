#include "platform/host/HostMain.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/WindowHost.h"

#include <cstdlib>
#include <iostream>
#include <variant>

namespace Platform::Host {

std::variant<HostOptions, std::string> ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--script" && i + 1 < argc) {
            options.script = argv[++i];
            options.headless = true;
        } else if (arg == "--seconds" && i + 1 < argc) {
            char* end = nullptr;
            options.seconds = std::strtod(argv[++i], &end);
            if (!end || *end != '\0' || options.seconds < 0) return "--seconds needs a number";
        } else {
            return "unknown option " + arg + " (use --headless, --script FILE, --seconds N, --window)";
        }
    }
    return options;
}

int RunHost(IHostSurface& surface, const HostOptions& options)
{
    const char* display = std::getenv("DISPLAY");
    bool useWindow = options.window || (!options.headless && display && *display);
    if (useWindow) {
        WindowHost window(surface, { options.title, 0 });
        if (auto error = window.Open()) {
            std::cerr << *error << "\n";
            return 1;
        }
        window.Run();
        return 0;
    }

    HeadlessHost host(surface, 1.0 / 60.0, HeadlessHost::Pacing::RealTime);
    if (options.script.empty()) {
        host.RunFrames(options.seconds);
        std::cout << surface.Dump();
        return 0;
    }
    auto text = Engine::ReadFile(options.script);
    if (!text) {
        std::cerr << "cannot read script " << options.script << "\n";
        return 2;
    }
    auto parsed = ParseScript(*text);
    if (auto* error = std::get_if<ScriptParseError>(&parsed)) {
        std::cerr << "script line " << error->line << ": " << error->message << "\n";
        return 2;
    }
    return host.Run(std::get<std::vector<ScriptCommand>>(parsed), std::cout) ? 0 : 1;
}

} // namespace Platform::Host
