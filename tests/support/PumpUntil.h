#pragma once

// Waiting for work that finishes in real time on another thread (HTTP transfers, Firebase stand-in file
// reads): frames are run on the virtual clock, 1/60 s each, with a short real pause between them so the
// worker gets its turn. Tests never assert how long that took; the bound only stops a test that hangs.

#include "platform/engine/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace ZentorTests {

// Runs frames until `done` holds; false when it did not within `maxSeconds` of virtual time (about as
// many real milliseconds times 60).
inline bool PumpUntil(const std::function<bool()>& done, double maxSeconds = 600.0)
{
    return Platform::Engine::Engine::RunUntil(
        [&] {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return false;
        },
        maxSeconds);
}

} // namespace ZentorTests
