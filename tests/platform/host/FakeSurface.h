#pragma once

#include "platform/host/HostSurface.h"
#include "platform/render/Painter.h"

#include <map>
#include <string>
#include <vector>

// A surface that records what the host hands it and draws a fixed picture: a blue top half and an orange
// bottom half with a white square, so a scaled or shifted copy is easy to tell apart.
class FakeSurface : public Platform::Host::IHostSurface {
public:
    explicit FakeSurface(int width = 360, int height = 780)
        : picture(width, height)
    {
        Draw();
    }

    std::vector<std::string> events;
    std::map<std::string, Platform::Render::Point, std::less<>> elements { { "Canvas/Button", { 100, 200 } } };
    std::map<std::string, std::string, std::less<>> texts { { "Canvas/Title", "Today" } };
    int renders { 0 };

    Platform::Render::Size PixelSize() const override { return picture.GetSize(); }
    bool NeedsRedraw() const override { return false; }
    const Platform::Render::Image& Render() override
    {
        ++renders;
        return picture;
    }
    void PointerDown(Platform::Render::Point p) override { Note("down", p); }
    void PointerMove(Platform::Render::Point p) override { Note("move", p); }
    void PointerUp(Platform::Render::Point p) override { Note("up", p); }
    void Scroll(Platform::Render::Point p, float delta) override { Note("scroll " + std::to_string(int(delta)), p); }
    void KeyDown(Platform::Host::Key key) override { events.push_back("key " + std::to_string(int(key))); }
    void TypeText(std::string_view text) override { events.push_back("type " + std::string(text)); }
    void SetForeground(bool foreground) override { events.push_back(foreground ? "foreground" : "background"); }
    std::optional<Platform::Render::Point> CenterOf(std::string_view path) const override
    {
        auto it = elements.find(path);
        if (it == elements.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> TextOf(std::string_view path) const override
    {
        auto it = texts.find(path);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    std::string Dump() const override { return "Canvas\n"; }

private:
    void Note(const std::string& what, Platform::Render::Point p)
    {
        events.push_back(what + " " + std::to_string(int(p.X)) + "," + std::to_string(int(p.Y)));
    }
    void Draw()
    {
        using namespace Platform::Render;
        Painter painter(picture);
        float w = float(picture.Width()), h = float(picture.Height());
        painter.FillRect({ 0, 0, w, h / 2 }, Color { 0.1f, 0.3f, 0.9f, 1 });
        painter.FillRect({ 0, h / 2, w, h / 2 }, Color { 1, 0.5f, 0.1f, 1 });
        painter.FillRect({ w / 4, h / 4, w / 2, w / 2 }, Color { 1, 1, 1, 1 });
    }

    Platform::Render::Image picture;
};
