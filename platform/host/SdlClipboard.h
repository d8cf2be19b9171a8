#pragma once

// The clipboard of the desktop while a window is open: SDL2's clipboard (the X11 or Wayland selection).
// Install it after the window host has started SDL's video; before that, and when SDL reports a failure, the
// error text says why.

#include "platform/native/Clipboard.h"

namespace Platform::Host {

class SdlClipboard : public Native::IClipboard {
public:
    std::optional<std::string> SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;
};

} // namespace Platform::Host
