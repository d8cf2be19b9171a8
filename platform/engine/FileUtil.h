#pragma once

// Files written whole or not at all: the text goes to a temporary file beside the target, is flushed to disk
// and renamed over the target, so a crash leaves either the old or the new file, never half of one.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Engine {

// Writes `data` to `path`, creating missing folders. Returns an error text, or nothing on success.
[[nodiscard]] std::optional<std::string> WriteFileAtomic(const std::string& path, std::string_view data);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

} // namespace Platform::Engine
