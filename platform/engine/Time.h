#pragma once

// Frame timing of the one main loop. Every value is virtual: the frame loop advances it by the real or the
// test clock's elapsed time, so tests run on exact numbers. Read on the main thread only.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Engine {

class Time {
public:
    using SystemTime = std::chrono::system_clock::time_point;

    // Scaled duration of the current frame in seconds (unscaled * timeScale).
    static float deltaTime() { return state().deltaTime; }
    // Real duration of the current frame in seconds, independent of timeScale.
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    static float timeScale() { return state().timeScale; }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    // Scaled seconds since the loop began.
    static double time() { return state().time; }
    // Real seconds since the loop began.
    static double realtimeSinceStartup() { return state().realtime; }
    static std::int64_t frameCount() { return state().frameCount; }

    // Wall-clock now. Follows the system clock, unless a test fixed it: then it starts at the fixed moment
    // and moves with the virtual real time.
    static SystemTime UtcNow();
    static void SetVirtualUtcNow(SystemTime now);
    static void ClearVirtualUtcNow();

    // Advances the clock by one frame of the given real duration. Called by the frame loop.
    static void Advance(double unscaledSeconds);
    // Back to the state of a fresh process (tests); a virtual wall clock stays set until cleared.
    static void Reset();

private:
    struct State {
        float deltaTime { 0 };
        float unscaledDeltaTime { 0 };
        float timeScale { 1 };
        double time { 0 };
        double realtime { 0 };
        std::int64_t frameCount { 0 };
        bool virtualNow { false };
        SystemTime virtualBase {};
        double virtualBaseRealtime { 0 };
    };
    static State& state();
};

// Application-wide values the engine would supply: the target frame rate and the display.
class Application {
public:
    // -1 means the platform default.
    static int targetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }

    static std::string_view version();
    static void SetVersion(std::string version);

    // The app's persistent data folder ($ZENTOR_HOME/<app>/, default ~/.local/share/zentor/<app>/).
    static std::string persistentDataPath();
    // The folder both apps share for the local cloud backends ($ZENTOR_HOME/cloud/).
    static std::string cloudDataPath();
    // The app's name decides its data folder; set once by main().
    static void SetAppName(std::string name);
    static std::string_view appName();
    // The root of the zentor folders.
    static std::string homePath();

private:
    struct State {
        int targetFrameRate { -1 };
    };
    static State& state();
};

// The current display's refresh rate, as the engine reports it: a ratio.
struct RefreshRate {
    std::uint32_t numerator { 60 };
    std::uint32_t denominator { 1 };
    double value() const { return denominator == 0 ? 0.0 : double(numerator) / double(denominator); }
};

class Screen {
public:
    static RefreshRate currentRefreshRate() { return state().refreshRate; }
    static void SetRefreshRate(RefreshRate rate) { state().refreshRate = rate; }
    static int width() { return state().width; }
    static int height() { return state().height; }
    static void SetSize(int width, int height)
    {
        state().width = width;
        state().height = height;
    }

private:
    struct State {
        RefreshRate refreshRate {};
        int width { 1080 };
        int height { 2340 };
    };
    static State& state();
};

} // namespace Platform::Engine
