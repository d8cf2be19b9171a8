/*
 * Answers questions about the machine from a cached reading, unless an override is set. The first
 * question without an override reads the system files and uname; later ones reuse that result. The
 * override and the renderer's memory figure live in the same state and are dropped by the engine's
 * reset, while the machine's reading stays.
 */
#include "platform/native/DeviceInfo.h"

#include "platform/engine/Engine.h"
#include "platform/engine/FileUtil.h"

#include <charconv>
#include <filesystem>
#include <sys/utsname.h>

namespace Platform::Native {

namespace {

struct State {
    std::optional<DeviceDetails> machine;
    std::optional<DeviceDetails> override;
    int rendererMemory { 0 };
};

State& state()
{
    static State instance;
    // Registered once, on the first use of the state; the per-frame callback is left empty because
    // only the reset matters here.
    static const int resetHook = Platform::Engine::Engine::AddSystem(Platform::Engine::FramePhase::Input, {}, [] {
        instance.override.reset();
        instance.rendererMemory = 0;
    });
    (void)resetHook;
    return instance;
}

std::string trimmed(std::string text)
{
    auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\0'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return text.substr(start);
}

std::string fileLine(const std::string& path)
{
    auto text = Platform::Engine::ReadFile(path);
    // Without a newline, find gives npos and substr takes the whole text. An unreadable file and a
    // blank first line both give an empty string.
    return text ? trimmed(text->substr(0, text->find('\n'))) : std::string();
}

std::string readModel(const utsname& system)
{
    std::string vendor = fileLine("/sys/class/dmi/id/sys_vendor");
    std::string product = fileLine("/sys/class/dmi/id/product_name");
    // A product that already starts with its vendor is not prefixed again: "Vendor" and "Vendor
    // X1" give "Vendor X1", while "Vendor" and "X1" also give "Vendor X1".
    if (!product.empty()) return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
    // Device-tree models end in a NUL byte, which trimmed() drops.
    std::string board = fileLine("/proc/device-tree/model");
    if (!board.empty()) return board;
    return system.machine;
}

std::string osReleaseName()
{
    auto text = Platform::Engine::ReadFile("/etc/os-release");
    if (!text) return {};
    std::size_t at = text->find("PRETTY_NAME=");
    if (at == std::string::npos) return {};
    // 12 is the length of "PRETTY_NAME=". With the key at 0 and the newline at 25, this takes 13
    // characters from position 12; on a last line without a newline the huge count is cut at the
    // end of the text.
    std::string value = text->substr(at + 12, text->find('\n', at) - (at + 12));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
    return trimmed(value);
}

std::string readOperatingSystem(const utsname& system)
{
    std::string kernel = std::string(system.sysname) + " " + system.release + " " + system.machine;
    std::string name = osReleaseName();
    return name.empty() ? kernel : name + " (" + kernel + ")";
}

int readVideoMemory()
{
    std::error_code error;
    long long largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", error)) {
        std::string line = fileLine(entry.path().string() + "/device/mem_info_vram_total");
        long long bytes = 0;
        auto [end, failure] = std::from_chars(line.data(), line.data() + line.size(), bytes);
        // The whole line must be a number, so an empty line or trailing text is skipped. With
        // several cards the largest wins: 4294967296 and 8589934592 bytes end as 8192 MB.
        if (failure == std::errc() && end == line.data() + line.size() && bytes > largest) largest = bytes;
    }
    return int(largest / (1024 * 1024));
}

const DeviceDetails& details()
{
    auto& s = state();
    if (s.override) return *s.override;
    if (!s.machine) s.machine = DeviceInfo::ReadMachine();
    return *s.machine;
}

} // namespace

DeviceDetails DeviceInfo::ReadMachine()
{
    utsname system {};
    uname(&system);
    return { readModel(system), readOperatingSystem(system), readVideoMemory() };
}

std::string DeviceInfo::deviceModel() { return details().deviceModel; }

std::string DeviceInfo::operatingSystem() { return details().operatingSystem; }

int DeviceInfo::graphicsMemorySize()
{
    const DeviceDetails& read = details();
    // An overridden 0 is returned as 0; only a machine reading of 0 falls through to the
    // renderer's figure.
    if (read.graphicsMemorySize > 0 || state().override) return read.graphicsMemorySize;
    return state().rendererMemory;
}

void DeviceInfo::SetRendererMemorySize(int megabytes) { state().rendererMemory = megabytes < 0 ? 0 : megabytes; }

void DeviceInfo::Override(std::optional<DeviceDetails> details) { state().override = std::move(details); }

} // namespace Platform::Native
