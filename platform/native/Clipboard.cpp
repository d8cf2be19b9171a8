/*
 * Keeps clipboard text in the process or in one file, behind a single process-wide instance that
 * callers reach through a reference. Installing another destroys the previous one, so a reference
 * taken earlier must not be kept across that call.
 */
#include "platform/native/Clipboard.h"

#include "platform/engine/FileUtil.h"
#include "platform/engine/Time.h"

namespace Platform::Native {

std::optional<std::string> MemoryClipboard::SetText(const std::string& value)
{
    text = value;
    return std::nullopt;
}

std::optional<std::string> MemoryClipboard::GetText() const { return text; }

FileClipboard::FileClipboard(std::string filePath)
    : path(std::move(filePath))
{
}

std::optional<std::string> FileClipboard::SetText(const std::string& text)
{
    // The write's error text, if any, is passed straight back.
    return Engine::WriteFileAtomic(path, text);
}

std::optional<std::string> FileClipboard::GetText() const { return Engine::ReadFile(path); }

namespace {

std::unique_ptr<IClipboard>& Installed()
{
    static std::unique_ptr<IClipboard> clipboard = std::make_unique<MemoryClipboard>();
    return clipboard;
}

} // namespace

IClipboard& Clipboard::Current() { return *Installed(); }

void Clipboard::Install(std::unique_ptr<IClipboard> clipboard)
{
    // Null never gets stored, which is what lets Current() dereference without a check.
    Installed() = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

std::string Clipboard::DefaultFilePath() { return Engine::Application::persistentDataPath() + "/clipboard.txt"; }

} // namespace Platform::Native
