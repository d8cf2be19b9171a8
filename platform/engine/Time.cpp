/*
 * Holds the process-wide state for frame timing, application names and paths, and the screen.
 * Advance is the step that moves time forward; the virtual wall clock has no counter of its own
 * and is derived from the same realtime value.
 */
#include "platform/engine/Time.h"

#include <cstdlib>
#include <string>

namespace Platform::Engine {

Time::State& Time::state()
{
    static State instance;
    return instance;
}

Time::SystemTime Time::UtcNow()
{
    auto& s = state();
    if (!s.virtualNow) return std::chrono::system_clock::now();
    // If the clock was fixed when realtime was 10 and realtime is now 12.5, the result is the
    // fixed moment plus 2.5 seconds.
    auto elapsed = std::chrono::duration<double>(s.realtime - s.virtualBaseRealtime);
    return s.virtualBase + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void Time::SetVirtualUtcNow(SystemTime now)
{
    auto& s = state();
    s.virtualNow = true;
    s.virtualBase = now;
    s.virtualBaseRealtime = s.realtime;
}

void Time::ClearVirtualUtcNow() { state().virtualNow = false; }

void Time::Advance(double unscaledSeconds)
{
    auto& s = state();
    // A negative step counts as zero time, but the frame counter still goes up.
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    s.unscaledDeltaTime = float(unscaledSeconds);
    s.deltaTime = float(unscaledSeconds * s.timeScale);
    s.realtime += unscaledSeconds;
    // The totals add the double argument rather than the float delta, so float rounding does not
    // pile up. A 0.02 s step at timeScale 0.5 adds 0.02 to realtime and 0.01 to time.
    s.time += unscaledSeconds * s.timeScale;
    ++s.frameCount;
}

void Time::Reset()
{
    // A fixed wall clock set by a test stays fixed across resets (tables of fresh starts rely on it); the
    // test fixture clears it at the end of each case.
    bool keepVirtual = state().virtualNow;
    auto base = state().virtualBase;
    state() = State {};
    // Runs after the state is cleared so that the base pairs with a realtime of 0. The clock
    // returns to the moment first fixed: set to noon and advanced 30 seconds, it reads noon again.
    if (keepVirtual) SetVirtualUtcNow(base);
}

namespace {
std::string& versionText()
{
    static std::string text = "1.0.0";
    return text;
}
std::string& appNameText()
{
    static std::string text = "client";
    return text;
}
} // namespace

Application::State& Application::state()
{
    static State instance;
    return instance;
}

std::string_view Application::version() { return versionText(); }
void Application::SetVersion(std::string version) { versionText() = std::move(version); }
void Application::SetAppName(std::string name) { appNameText() = std::move(name); }
std::string_view Application::appName() { return appNameText(); }

std::string Application::homePath()
{
    if (const char* home = std::getenv("ZENTOR_HOME"); home && *home) return home;
    const char* user = std::getenv("HOME");
    // Without a usable HOME the folder is relative to the working directory.
    return std::string(user && *user ? user : ".") + "/.local/share/zentor";
}

// Built anew on each call, so SetAppName must come before anything that opens files here;
// cloudDataPath does not depend on the name.
std::string Application::persistentDataPath() { return homePath() + "/" + appNameText(); }
std::string Application::cloudDataPath() { return homePath() + "/cloud"; }

Screen::State& Screen::state()
{
    static State instance;
    return instance;
}

} // namespace Platform::Engine
