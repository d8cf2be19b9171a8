/*
 * Shows an IHostSurface in an SDL window and passes the window's input back to it. Open creates
 * the window, the renderer and the scale; Run then calls Pump once per frame, which drains the SDL
 * events into the surface, steps the engine and presents if the picture changed. Drawing and input
 * must agree on `scale`: the window is sized by it and ToSurface divides by it. Before Open has
 * made the SDL state, Pump returns false and Capture returns an empty image.
 */
#include "platform/host/WindowHost.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Platform::Host {

using Platform::Engine::Application;
using Platform::Engine::Engine;

// Owns the SDL objects and keeps SDL's types out of the header. It exists only once the video
// subsystem has started, so its destructor can shut that down unconditionally.
struct WindowHost::Sdl {
    SDL_Window* window { nullptr };
    SDL_Renderer* renderer { nullptr };
    SDL_Texture* texture { nullptr };
    int textureWidth { 0 };
    int textureHeight { 0 };
    // True between a left press and its release: movement without it is not a drag, and a release
    // without a press is dropped.
    bool pressed { false };

    ~Sdl()
    {
        // Reverse order of creation, as the texture belongs to the renderer and the renderer to
        // the window. Pointers are null where Open stopped early.
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowHost::WindowHost(IHostSurface& s, Options o)
    : surface(s)
    , options(std::move(o))
{
}

// Defaulted here, where Sdl is a complete type; unique_ptr could not delete it from the header.
WindowHost::~WindowHost() = default;

std::optional<std::string> WindowHost::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("Window: SDL could not start: ") + SDL_GetError();
    sdl = std::make_unique<Sdl>();
    Render::Size size = surface.PixelSize();
    int height = options.windowHeight;
    if (height <= 0) {
        SDL_Rect bounds {};
        height = SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? int(bounds.h * 0.9f) : 900;
    }
    // Shrinks but never enlarges: a surface 2400 high in a height of 900 gets 0.375, one 800 high
    // keeps 1.
    scale = std::min(1.0f, float(height) / size.Height);
    int windowWidth = std::max(1, int(size.Width * scale + 0.5f));
    int windowHeight = std::max(1, int(size.Height * scale + 0.5f));
    sdl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
        windowHeight, SDL_WINDOW_SHOWN);
    if (!sdl->window) return std::string("Window: cannot open: ") + SDL_GetError();
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl->renderer) sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl->renderer) return std::string("Window: no renderer: ") + SDL_GetError();
    // SDL reads this hint when a texture is created, so it must be set before the first Present.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_StartTextInput();
    Present();
    return std::nullopt;
}

Render::Point WindowHost::ToSurface(int x, int y) const { return { float(x) / scale, float(y) / scale }; }

void WindowHost::Present()
{
    const Render::Image& image = surface.Render();
    if (image.IsEmpty()) return;
    // The texture is kept between frames and made anew only when the picture changes size.
    if (!sdl->texture || sdl->textureWidth != image.Width() || sdl->textureHeight != image.Height()) {
        if (sdl->texture) SDL_DestroyTexture(sdl->texture);
        sdl->texture = SDL_CreateTexture(
            sdl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, image.Width(), image.Height());
        sdl->textureWidth = image.Width();
        sdl->textureHeight = image.Height();
    }
    SDL_UpdateTexture(sdl->texture, nullptr, image.Data(), image.Stride());
    SDL_RenderClear(sdl->renderer);
    // Null rectangles stretch the whole texture over the whole window, which is where the picture
    // gets scaled.
    SDL_RenderCopy(sdl->renderer, sdl->texture, nullptr, nullptr);
    SDL_RenderPresent(sdl->renderer);
}

bool WindowHost::Pump(double realSeconds)
{
    if (!sdl) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                sdl->pressed = true;
                surface.PointerDown(ToSurface(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && sdl->pressed) {
                sdl->pressed = false;
                surface.PointerUp(ToSurface(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (sdl->pressed) surface.PointerMove(ToSurface(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            surface.Scroll(ToSurface(x, y), float(event.wheel.y));
            break;
        }
        case SDL_TEXTINPUT:
            surface.TypeText(event.text.text);
            break;
        case SDL_KEYDOWN: {
            static const std::pair<SDL_Keycode, Key> keys[] = { { SDLK_ESCAPE, Key::Escape },
                { SDLK_RETURN, Key::Enter }, { SDLK_BACKSPACE, Key::Backspace }, { SDLK_TAB, Key::Tab },
                { SDLK_LEFT, Key::Left }, { SDLK_RIGHT, Key::Right }, { SDLK_HOME, Key::Home }, { SDLK_END, Key::End },
                { SDLK_DELETE, Key::Delete } };
            for (auto& [code, key] : keys)
                if (event.key.keysym.sym == code) surface.KeyDown(key);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) surface.SetForeground(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) surface.SetForeground(true);
            // The window system may have lost the pixels while the surface is unchanged, so
            // NeedsRedraw alone would not bring them back.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Present();
            break;
        default:
            break;
        }
    }
    // Input goes first so that this step can already react to it. After a quit event the step
    // still runs once before false is returned.
    Engine::Step(realSeconds);
    if (surface.NeedsRedraw()) Present();
    return !quit;
}

void WindowHost::Run(std::optional<double> seconds)
{
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    auto last = start;
    while (true) {
        auto now = Clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        if (!Pump(elapsed)) return;
        if (seconds && std::chrono::duration<double>(Clock::now() - start).count() >= *seconds) return;
        int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        // Counted from the start of the pass, so work shortens the sleep: at 60 fps a pass of 5 ms
        // sleeps about 11.7 ms, and a late one does not sleep.
        auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
}

Render::Image WindowHost::Capture() const
{
    if (!sdl || !sdl->renderer) return {};
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl->renderer, &width, &height);
    Render::Image image(width, height);
    // Before the first picture there is no texture, and the caller gets an undrawn image of the
    // output size.
    if (image.IsEmpty() || !sdl->texture) return image;
    // Read the back buffer right after drawing it: after a present its content is undefined.
    SDL_RenderClear(sdl->renderer);
    SDL_RenderCopy(sdl->renderer, sdl->texture, nullptr, nullptr);
    SDL_RenderReadPixels(sdl->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image.MutableData(), image.Stride());
    return image;
}

} // namespace Platform::Host
