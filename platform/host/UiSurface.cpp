/*
 * Connects the host interface to the UI layer. Input, path lookups and the outline go to UIDriver,
 * pictures and the redraw question to UIRenderer, and the size comes from the engine's screen. The
 * class's methods here keep no state of their own; they forward to static calls, so two instances
 * would act on the same UI.
 */
#include "platform/host/UiSurface.h"

#include "platform/engine/Time.h"
#include "platform/ui/UIDriver.h"
#include "platform/ui/UIRenderer.h"

namespace Platform::Host {

using Platform::UI::KeyCode;
using Platform::UI::UIDriver;
using Platform::UI::UIRenderer;

Render::Size UiSurface::PixelSize() const
{
    return { float(Engine::Screen::width()), float(Engine::Screen::height()) };
}

bool UiSurface::NeedsRedraw() const { return UIRenderer::NeedsRedraw(); }
const Render::Image& UiSurface::Render() { return UIRenderer::RenderScreen(); }

void UiSurface::PointerDown(Render::Point position) { UIDriver::PointerDown(position); }
void UiSurface::PointerMove(Render::Point position) { UIDriver::PointerMove(position); }
void UiSurface::PointerUp(Render::Point position) { UIDriver::PointerUp(position); }
void UiSurface::Scroll(Render::Point position, float delta) { UIDriver::Scroll(position, delta); }

void UiSurface::KeyDown(Key key)
{
    // Translates host keys to the UI's key codes. Each host key has one row, so a call sends one
    // press. A key added to the enum needs a row here too, or it is silently ignored.
    static const std::pair<Key, KeyCode> keys[] = { { Key::Escape, KeyCode::Escape }, { Key::Enter, KeyCode::Return },
        { Key::Backspace, KeyCode::Backspace }, { Key::Tab, KeyCode::Tab }, { Key::Left, KeyCode::LeftArrow },
        { Key::Right, KeyCode::RightArrow }, { Key::Home, KeyCode::Home }, { Key::End, KeyCode::End },
        { Key::Delete, KeyCode::Delete } };
    for (auto& [hostKey, code] : keys)
        if (hostKey == key) UIDriver::KeyPress(code);
}

void UiSurface::TypeText(std::string_view text) { UIDriver::TypeText(text); }
void UiSurface::SetForeground(bool foreground) { UIDriver::SetForeground(foreground); }

std::optional<Render::Point> UiSurface::CenterOf(std::string_view path) const { return UIDriver::CenterOf(path); }
std::optional<std::string> UiSurface::TextOf(std::string_view path) const { return UIDriver::TextOf(path); }
std::string UiSurface::Dump() const { return UIDriver::Dump(); }

} // namespace Platform::Host
