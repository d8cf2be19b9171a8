/*
 * Works out one stable identifier for the device, trying three sources in order: a value fixed
 * through Set, a hash of the machine id, and a random value kept in PlayerPrefs. The first source
 * that is not empty wins, so nothing is stored while a machine id can be read. Both generated
 * forms join two 16-digit halves from Hex.
 */
#include "platform/ads/DeviceIdentifier.h"

#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>

namespace Platform::Ads {

namespace {

constexpr const char* StoredKey = "DeviceUniqueIdentifier";

struct IdentifierState {
    std::string fixed;
};

IdentifierState& State()
{
    static IdentifierState state;
    // Being a static, the hook is registered once, on the first call. It clears a fixed identifier
    // but leaves the stored one alone.
    static const int resetHook = Platform::Engine::Engine::OnReset([] { state.fixed.clear(); });
    (void)resetHook;
    return state;
}

std::uint64_t Fnv1a(std::string_view text, std::uint64_t seed)
{
    std::uint64_t hash = seed;
    // Reading bytes as unsigned keeps those above 127 from being sign-extended into the hash. The
    // multiplication wraps modulo 2^64 by design.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value)
{
    // Sixteen digits plus the terminating null. Zero padding keeps the length constant: 255 gives
    // 00000000000000ff.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

std::string MachineId()
{
    for (const char* path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
        std::ifstream file(path);
        std::string id;
        if (file && std::getline(file, id) && !id.empty()) return id;
    }
    return {};
}

std::string RandomIdentifier()
{
    std::random_device device;
    std::uint64_t high = (std::uint64_t(device()) << 32) | device();
    std::uint64_t low = (std::uint64_t(device()) << 32) | device();
    return Hex(high) + Hex(low);
}

} // namespace

std::string DeviceIdentifier::Get()
{
    auto& s = State();
    if (!s.fixed.empty()) return s.fixed;
    if (std::string machine = MachineId(); !machine.empty()) {
        // Changing this prefix or either seed gives existing machines a different identifier.
        std::string keyed = "zentor-device:" + machine;
        return Hex(Fnv1a(keyed, 14695981039346656037ull)) + Hex(Fnv1a(keyed, 0x9e3779b97f4a7c15ull));
    }
    using Platform::Engine::PlayerPrefs;
    std::string stored = PlayerPrefs::GetString(StoredKey);
    if (stored.empty()) {
        stored = RandomIdentifier();
        PlayerPrefs::SetString(StoredKey, stored);
        // Saved at once, so that the next start finds the same value.
        PlayerPrefs::Save();
    }
    return stored;
}

void DeviceIdentifier::Set(std::string identifier) { State().fixed = std::move(identifier); }

} // namespace Platform::Ads
