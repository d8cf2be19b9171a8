#pragma once

// Runs the app without a window: frames on the virtual clock (60 per second) and the commands of a script.
// Screenshots are real renders of the surface. A command that cannot be carried out (no such element, a
// text that differs, a file that cannot be written) stops the script with its line number.

#include "platform/host/HostSurface.h"
#include "platform/host/Script.h"

#include <ostream>
#include <vector>

namespace Platform::Host {

class HeadlessHost {
public:
    // Virtual: frames run as fast as they can (tests). RealTime: each frame also waits for its share of
    // the wall clock, so work that completes in real time (HTTP answers) keeps pace with the script's waits.
    enum class Pacing { Virtual, RealTime };

    explicit HeadlessHost(IHostSurface& surface, double frameSeconds = 1.0 / 60.0, Pacing pacing = Pacing::Virtual);

    // Runs every command in order; returns false (after writing the reason to `out`) at the first failure.
    bool Run(const std::vector<ScriptCommand>& commands, std::ostream& out);
    // Runs frames for `seconds` of virtual time.
    void RunFrames(double seconds);

private:
    bool Execute(const ScriptCommand& command, std::ostream& out);
    bool Fail(const ScriptCommand& command, const std::string& message, std::ostream& out);
    void Frame();

    IHostSurface& surface;
    double frameSeconds;
    Pacing pacing;
};

} // namespace Platform::Host
