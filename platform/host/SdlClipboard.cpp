/*
 * Passes text to and from SDL's clipboard, and touches it only while SDL's video subsystem is
 * running.
 */
#include "platform/host/SdlClipboard.h"

#include <SDL2/SDL.h>

namespace Platform::Host {

std::optional<std::string> SdlClipboard::SetText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return std::string("the window's clipboard is not available");
    if (SDL_SetClipboardText(text.c_str()) != 0) return std::string("clipboard: ") + SDL_GetError();
    return std::nullopt;
}

std::optional<std::string> SdlClipboard::GetText() const
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL hands over a buffer the caller must release with SDL_free, so the text is copied out
    // first.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

} // namespace Platform::Host
