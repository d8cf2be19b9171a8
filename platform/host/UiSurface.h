#pragma once

// The host surface of the running UI: the screen's picture from the UI renderer and input handed to the UI
// layer's input queue. Elements are found by their path of names (see UIDriver). Main thread only.

#include "platform/host/HostSurface.h"

namespace Platform::Host {

class UiSurface : public IHostSurface {
public:
    Render::Size PixelSize() const override;
    bool NeedsRedraw() const override;
    const Render::Image& Render() override;

    void PointerDown(Render::Point position) override;
    void PointerMove(Render::Point position) override;
    void PointerUp(Render::Point position) override;
    void Scroll(Render::Point position, float delta) override;
    void KeyDown(Key key) override;
    void TypeText(std::string_view text) override;
    void SetForeground(bool foreground) override;

    std::optional<Render::Point> CenterOf(std::string_view path) const override;
    std::optional<std::string> TextOf(std::string_view path) const override;
    std::string Dump() const override;
};

} // namespace Platform::Host
