#pragma once

// The system clipboard, as the native kit offers it: text in, text out. Three stand-ins behind one interface:
//   MemoryClipboard   the text kept in the process (tests, and the default until a program installs another);
//   FileClipboard     a text file (a headless program's data folder), written whole or not at all;
//   the window host's clipboard (SDL2), installed by a program that opens a window.
// Clipboard::Current() is what the app's code copies to; a program installs its choice once at start.
// Main thread only.

#include <memory>
#include <optional>
#include <string>

namespace Platform::Native {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Replaces the clipboard's text; an error text when the text could not be placed there.
    [[nodiscard]] virtual std::optional<std::string> SetText(const std::string& text) = 0;
    // The clipboard's text; none when it holds no text or cannot be read.
    virtual std::optional<std::string> GetText() const = 0;
};

class MemoryClipboard : public IClipboard {
public:
    std::optional<std::string> SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;

private:
    std::optional<std::string> text;
};

class FileClipboard : public IClipboard {
public:
    explicit FileClipboard(std::string path);
    std::optional<std::string> SetText(const std::string& text) override;
    std::optional<std::string> GetText() const override;
    const std::string& Path() const { return path; }

private:
    std::string path;
};

class Clipboard {
public:
    // The installed clipboard (a MemoryClipboard until one is installed).
    static IClipboard& Current();
    // Installs `clipboard`; null goes back to a fresh MemoryClipboard.
    static void Install(std::unique_ptr<IClipboard> clipboard);
    // The file a headless program keeps its clipboard in: "<persistent data folder>/clipboard.txt".
    static std::string DefaultFilePath();
};

} // namespace Platform::Native
