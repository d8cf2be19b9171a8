#pragma once

// What the device says about itself, as the engine's system information does: the model, the operating
// system and the graphics memory. Read once from the machine:
//   model            the firmware's vendor and product ("/sys/class/dmi/id"), or the device tree's model on
//                    boards without one, or the processor architecture
//   operating system the distribution's name ("/etc/os-release") with the kernel's name, release and
//                    architecture (uname)
//   graphics memory  the video memory the graphics driver reports ("/sys/class/drm/card*/device/
//                    mem_info_vram_total"), else what the window's renderer set, else 0 (a software renderer
//                    has no memory of its own)
// Tests override the values. Engine::Reset drops overrides and the renderer's value.

#include <optional>
#include <string>

namespace Platform::Native {

struct DeviceDetails {
    std::string deviceModel;
    std::string operatingSystem;
    // In megabytes.
    int graphicsMemorySize { 0 };
};

class DeviceInfo {
public:
    static std::string deviceModel();
    static std::string operatingSystem();
    static int graphicsMemorySize();

    // The window's renderer reports its memory in megabytes when the driver files say nothing.
    static void SetRendererMemorySize(int megabytes);
    // Fixed values instead of the machine's (tests); an empty value goes back to the machine's.
    static void Override(std::optional<DeviceDetails> details);

    // The machine's values, read from the files above (exposed for tests of the readers).
    static DeviceDetails ReadMachine();
};

} // namespace Platform::Native
