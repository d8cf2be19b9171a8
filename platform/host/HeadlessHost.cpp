/*
 * Plays script commands against a host surface, frame by frame. Run passes the commands to Execute
 * in order and stops at the first false. An input command acts on the surface first and then runs
 * at least one frame, so the app can react before the next command. Screenshot, dump and
 * expect-text run no frame and see the state the earlier commands left.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/ImageCodec.h"

#include <chrono>
#include <thread>

namespace Platform::Host {

using Platform::Engine::Engine;

namespace {
// A drag is spread over this many frames, so scroll views see a velocity.
constexpr int dragFrames = 10;
} // namespace

HeadlessHost::HeadlessHost(IHostSurface& s, double f, Pacing p)
    : surface(s)
    , frameSeconds(f)
    , pacing(p)
{
}

void HeadlessHost::Frame()
{
    // Taken before the step, so the time the step uses counts towards the frame. A step longer
    // than frameSeconds makes the sleep return at once, and since each frame takes a fresh start,
    // lost time is not caught up.
    auto start = std::chrono::steady_clock::now();
    Engine::Step(frameSeconds);
    if (pacing == Pacing::RealTime)
        std::this_thread::sleep_until(start +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(frameSeconds)));
}

void HeadlessHost::RunFrames(double seconds)
{
    // The 1e-9 absorbs rounding in the summed clock: for 0.05 s at 1/60, three frames may add up
    // to just under 0.05, and without it a fourth would run. Zero seconds runs no frame.
    double start = Platform::Engine::Time::realtimeSinceStartup();
    while (Platform::Engine::Time::realtimeSinceStartup() - start < seconds - 1e-9) Frame();
}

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
        Frame();
        return true;
    case Kind::Tap:
    case Kind::Drag:
    case Kind::Scroll: {
        // Looked up once, before the press, so a drag keeps its course even if the element moves
        // under it.
        auto center = surface.CenterOf(command.path);
        if (!center) return Fail(command, "no active element at " + EscapeForMessage(command.path), out);
        if (command.kind == Kind::Scroll) {
            surface.Scroll(*center, command.dx);
            Frame();
            return true;
        }
        surface.PointerDown(*center);
        Frame();
        Render::Point end = *center;
        if (command.kind == Kind::Drag) {
            // Each point is computed from the centre, not from the last point, so rounding does
            // not build up. With dx 100 the moves land at 10, 20 and so on to 100; with press and
            // release the drag takes 12 frames.
            for (int i = 1; i <= dragFrames; ++i) {
                end = { center->X + command.dx * float(i) / dragFrames,
                    center->Y + command.dy * float(i) / dragFrames };
                surface.PointerMove(end);
                Frame();
            }
        }
        surface.PointerUp(end);
        Frame();
        return true;
    }
    case Kind::Type:
        surface.TypeText(command.text);
        Frame();
        return true;
    case Kind::Key:
        surface.KeyDown(command.key);
        Frame();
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
        if (!text) return Fail(command, "no text at " + EscapeForMessage(command.path), out);
        if (*text != command.text)
            return Fail(
                command, "expected \"" + command.text + "\" at " + command.path + ", found \"" + *text + "\"", out);
        return true;
    }
    }
    return true;
}

} // namespace Platform::Host
