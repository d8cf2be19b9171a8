// The host's script: any text parses into commands or one error with a line inside the text, and every
// parsed number is usable.

#include "fuzz/FuzzSupport.h"
#include "platform/host/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Platform::Host;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = ZentorFuzz::AsText(data, size);
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    auto parsed = ParseScript(text);
    if (auto* error = std::get_if<ScriptParseError>(&parsed)) {
        if (error->line < 1 || error->line > lines || error->message.empty()) std::abort();
        return 0;
    }
    for (auto& command : std::get<std::vector<ScriptCommand>>(parsed)) {
        if (command.line < 1 || command.line > lines) std::abort();
        if (!std::isfinite(command.seconds) || command.seconds < 0) std::abort();
        if (!std::isfinite(command.dx) || !std::isfinite(command.dy)) std::abort();
    }
    return 0;
}
