#include "platform/host/HeadlessHost.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/ImageCodec.h"

namespace Platform::Host {

using Platform::Engine::Engine;

namespace {
// A drag is spread over this many frames, so scroll views see a velocity.
constexpr int dragFrames = 10;
} // namespace

HeadlessHost::HeadlessHost(IHostSurface& s, double f)
    : surface(s)
    , frameSeconds(f)
{
}

void HeadlessHost::RunFrames(double seconds) { Engine::RunFor(seconds, frameSeconds); }

bool HeadlessHost::Run(const std::vector<ScriptCommand>& commands, std::ostream& out)
{
    for (const auto& command : commands)
        if (!Execute(command, out)) return false;
    return true;
}

bool HeadlessHost::Fail(const ScriptCommand& command, const std::string& message, std::ostream& out)
{
    out << "script line " << command.line << ": " << message << "\n";
    return false;
}

bool HeadlessHost::Execute(const ScriptCommand& command, std::ostream& out)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Wait:
        RunFrames(command.seconds);
        return true;
    case Kind::Background:
        surface.SetForeground(false);
        RunFrames(command.seconds);
        surface.SetForeground(true);
        Engine::Step(frameSeconds);
        return true;
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Scroll: {
        auto center = surface.CenterOf(command.path);
        if (!center) return Fail(command, "no active element at " + command.path, out);
        if (command.kind == Kind::Scroll) {
            surface.Scroll(*center, command.dx);
            Engine::Step(frameSeconds);
            return true;
        }
        surface.PointerDown(*center);
        Engine::Step(frameSeconds);
        Render::Point end = *center;
        if (command.kind == Kind::Drag) {
            for (int i = 1; i <= dragFrames; ++i) {
                end = { center->X + command.dx * float(i) / dragFrames, center->Y + command.dy * float(i) / dragFrames };
                surface.PointerMove(end);
                Engine::Step(frameSeconds);
            }
        }
        surface.PointerUp(end);
        Engine::Step(frameSeconds);
        return true;
    }
    case Kind::Type:
        surface.TypeText(command.text);
        Engine::Step(frameSeconds);
        return true;
    case Kind::Key:
        surface.KeyDown(command.key);
        Engine::Step(frameSeconds);
        return true;
    case Kind::Screenshot: {
        auto written = Render::WritePngFile(surface.Render(), command.text);
        if (!written) return Fail(command, "screenshot failed: " + written.Error(), out);
        out << "screenshot " << command.text << "\n";
        return true;
    }
    case Kind::Dump:
        out << surface.Dump();
        return true;
    case Kind::ExpectText: {
        auto text = surface.TextOf(command.path);
        if (!text) return Fail(command, "no text at " + command.path, out);
        if (*text != command.text) return Fail(command, "expected \"" + command.text + "\" at " + command.path + ", found \"" + *text + "\"", out);
        return true;
    }
    }
    return true;
}

} // namespace Platform::Host
