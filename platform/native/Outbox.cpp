/*
 * Names and writes one new outbox file: the UTC second goes into the name, a counter is added
 * while that name is taken, and the write ends as either the path or the error text.
 */
#include "platform/native/Outbox.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace Platform::Native {

namespace {

std::string utcStamp()
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(Platform::Engine::Time::UtcNow());
    std::tm fields {};
    gmtime_r(&seconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields);
    return text;
}

} // namespace

std::string Outbox::Folder() { return Platform::Engine::Application::persistentDataPath() + "/outbox"; }

std::variant<Outbox::Written, Outbox::Failed> Outbox::WriteNew(
    std::string_view stem, std::string_view extension, std::string_view data)
{
    std::string base = Folder() + "/" + std::string(stem) + "-" + utcStamp();
    std::string path = base + "." + std::string(extension);
    std::error_code ignored;
    // The first file of a second has no counter, so the next ones get "-2", "-3" and so on. An
    // exists check that fails counts as a free name.
    for (int n = 2; std::filesystem::exists(path, ignored); ++n)
        path = base + "-" + std::to_string(n) + "." + std::string(extension);
    if (auto error = Platform::Engine::WriteFileAtomic(path, data)) return Failed { *error };
    return Written { path };
}

} // namespace Platform::Native
