/*
 * Builds a share up in memory through chained setters and writes it to the outbox in one call to
 * Share. Share picks an unused stem, lists every path with a view of its data, then writes that
 * list in order and undoes it at the first failure. The setters return the same object and Share
 * leaves the contents in place, so a second Share writes them again under the next free stem. Each
 * way out of Share goes through one local function that tells the callback.
 */
#include "platform/native/NativeShare.h"

#include "platform/native/Outbox.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace Platform::Native {

namespace {

namespace fs = std::filesystem;

std::string StampNow()
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(Engine::Time::UtcNow());
    std::tm parts {};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

// The extension of a given name, lower-cased, kept to letters and digits so that a name can never steer the
// file out of the outbox.
std::string SafeExtension(std::string_view fileName)
{
    auto dot = fileName.find_last_of('.');
    std::string extension;
    if (dot != std::string_view::npos)
        for (char c : fileName.substr(dot + 1)) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                extension += c;
            else if (c >= 'A' && c <= 'Z')
                extension += char(c - 'A' + 'a');
        }
    // "Photo.JPG" gives "jpg", "a.tar.gz" gives "gz", and a name with no dot or with nothing
    // usable after it gives "bin".
    return extension.empty() ? "bin" : extension;
}

// The first stem of this second that no file of the outbox starts with yet.
std::string FreeStem(const fs::path& folder)
{
    std::string stamp = "share-" + StampNow() + "-";
    for (int counter = 1;; ++counter) {
        std::string stem = stamp + std::to_string(counter);
        bool taken = false;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            std::string name = entry.path().filename().string();
            // The stem has to be followed by "." or "-": otherwise "...-1" would also match
            // "...-10.txt" and a free counter would be passed over. An attachment left without its
            // text file still claims the stem.
            if (name.rfind(stem + ".", 0) == 0 || name.rfind(stem + "-", 0) == 0) taken = true;
        }
        if (!taken) return stem;
    }
}

} // namespace

NativeShare& NativeShare::SetText(std::string value)
{
    text = std::move(value);
    return *this;
}

NativeShare& NativeShare::SetSubject(std::string value)
{
    subject = std::move(value);
    return *this;
}

NativeShare& NativeShare::AddFile(std::vector<std::uint8_t> bytes, std::string fileName)
{
    files.push_back({ std::move(bytes), std::move(fileName) });
    return *this;
}

NativeShare& NativeShare::SetCallback(ShareResultCallback value)
{
    callback = std::move(value);
    return *this;
}

std::string NativeShare::OutboxFolder() { return Outbox::Folder(); }

NativeShare::Outcome NativeShare::Share()
{
    Outcome outcome;
    // The outcome is captured by reference and returned as it stands at the call, so paths and
    // error have to be filled in first.
    auto finish = [&](ShareResult result, const std::string& target) {
        if (callback) callback(result, target);
        return outcome;
    };
    if (text.empty() && subject.empty() && files.empty()) {
        outcome.error = "Share: nothing to share";
        Engine::Log::Error(*outcome.error);
        return finish(ShareResult::NotShared, {});
    }

    fs::path folder = OutboxFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    std::string stem = FreeStem(folder);

    // The attachments first and the text last, so that the text file marks a share as complete.
    std::vector<std::pair<std::string, std::string_view>> writes;
    // The views point into files and body without copying, so neither may change until the write
    // loop is done.
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& bytes = files[i].bytes;
        writes.emplace_back(
            (folder / (stem + "-" + std::to_string(i + 1) + "." + SafeExtension(files[i].fileName))).string(),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    std::string body = subject.empty() ? text : subject + "\n\n" + text;
    writes.emplace_back((folder / (stem + ".txt")).string(), body);

    std::vector<std::string> written;
    for (const auto& [path, data] : writes) {
        if (auto failed = Engine::WriteFileAtomic(path, data)) {
            for (const auto& done : written) fs::remove(done, error);
            outcome.error = "Share: could not write " + path + ": " + *failed;
            Engine::Log::Error(*outcome.error);
            return finish(ShareResult::NotShared, {});
        }
        written.push_back(path);
    }
    // With two attachments, written holds "-1", "-2", ".txt"; the text file at the back moves to
    // the front of paths and the rest keep their order.
    outcome.paths.push_back(written.back());
    outcome.paths.insert(outcome.paths.end(), written.begin(), written.end() - 1);
    Engine::Log::Info("Share: written to the outbox " + folder.string() + " as " + stem);
    return finish(ShareResult::Shared, "outbox");
}

} // namespace Platform::Native
