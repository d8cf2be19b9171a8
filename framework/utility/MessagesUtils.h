#pragma once

// Coloured log text: a message wrapped in the rich-text colour tag that the engine's log understands.

#include "platform/engine/Color.h"

#include <string>
#include <string_view>

namespace BrimwoodFramework::Utility::Messages {

class MessagesUtils {
public:
    // "<color=#RRGGBBAA>" + message + "</color>", the channels as upper-case hexadecimal bytes (each clamped
    // to 0..1 and rounded to the nearest of 0..255). A colour with all four channels (almost) zero, which is
    // what the default colour is, gives cyan, 00FFFFFF.
    static std::string SetColor(std::string_view message, const Platform::Engine::Color& color = {});
};

} // namespace BrimwoodFramework::Utility::Messages
