/*
 * Replaces files through a temporary sibling and reads them back whole as raw bytes. The two
 * results read in opposite ways: an empty optional means success from WriteFileAtomic but failure
 * from ReadFile.
 */
#include "platform/engine/FileUtil.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Platform::Engine {

std::optional<std::string> WriteFileAtomic(const std::string& path, std::string_view data)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot create folder " + target.parent_path().string() + ": " + ec.message();

    // A unique temporary per write, so two writers of one path never share it.
    std::string temporary = path + ".tmp.XXXXXX";
    // Fills in the X characters in place, so temporary then holds the real name that the rename
    // and the clean-up use.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
    const char* cursor = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t written = ::write(fd, cursor, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close and unlink may overwrite errno.
            std::string error = std::strerror(errno);
            ::close(fd);
            ::unlink(temporary.c_str());
            return "cannot write " + path + ": " + error;
        }
        // A write may take only part of the data: with 10000 bytes left and 4096 written, the next
        // round sends the remaining 5904.
        cursor += written;
        left -= std::size_t(written);
    }
    bool synced = ::fsync(fd) == 0;
    // Kept for the message, since the close that follows can change errno.
    int syncError = errno;
    bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        std::string error = std::strerror(synced ? errno : syncError);
        ::unlink(temporary.c_str());
        return "cannot flush " + path + ": " + error;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string error = std::strerror(errno);
        ::unlink(temporary.c_str());
        return "cannot replace " + path + ": " + error;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

} // namespace Platform::Engine
