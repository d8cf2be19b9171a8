// The rich-text tags of the app's texts (and of log lines): any text parses, every styled range and sprite
// lies inside the plain text, and the console renderer takes the same text.

#include "fuzz/FuzzSupport.h"
#include "platform/engine/Log.h"
#include "platform/render/RichText.h"

#include <cmath>
#include <cstdlib>

using namespace Platform::Render;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = ZentorFuzz::AsText(data, size);
    RichText rich = ParseRichText(text, 20);
    for (auto& span : rich.Spans) {
        if (span.Start > span.End || span.End > rich.Plain.size()) std::abort();
        if (span.Size && !std::isfinite(*span.Size)) std::abort();
    }
    for (auto& sprite : rich.Sprites) {
        if (sprite.Offset + SpriteCharacter.size() > rich.Plain.size()) std::abort();
        if (rich.Plain.compare(sprite.Offset, SpriteCharacter.size(), SpriteCharacter) != 0) std::abort();
        if (!std::isfinite(sprite.Size)) std::abort();
    }
    (void)Platform::Engine::Log::RenderConsoleText(text, true);
    (void)Platform::Engine::Log::RenderConsoleText(text, false);
    return 0;
}
