#pragma once

// The phone's share sheet, as the native kit offers it: a share is built up (a text, a subject, files) and
// handed over with Share, and a callback hears how it ended and which app took it.
//
//   NativeShare().SetText("Look at this").AddFile(jpegBytes, "ticket.jpg").SetCallback(onShared).Share();
//
// The desktop stand-in has no share sheet: each share becomes one set of files in the native kit's outbox
// (Outbox::Folder(), $ZENTOR_HOME/<app>/outbox), which the mail drafts share. A share's files carry one
// stem: "<stem>.txt" with the subject (when set) and the text, and "<stem>-<n>.<extension>" for each attached
// file, where the stem is "share-<yyyyMMdd-HHmmss>-<counter>", chosen so that no earlier share is ever
// replaced. Every file is written whole (temporary file, then
// rename); when one of them cannot be written the ones written before it are removed again, so the outbox
// holds whole shares only. The folder is logged; nothing is executed or opened.
//
// The callback runs before Share returns: Shared with the target "outbox" after a written share, NotShared
// with an empty target otherwise (nothing to share, or a write that failed; the reason is logged as an
// error). Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Native {

enum class ShareResult { Unknown, Shared, NotShared };

class NativeShare {
public:
    using ShareResultCallback = std::function<void(ShareResult result, const std::string& shareTarget)>;

    // One attached file as it will be written: its bytes and the name it was given (only its extension is
    // kept in the outbox).
    struct File {
        std::vector<std::uint8_t> bytes;
        std::string fileName;
    };

    // Building (fluent) ----------------------------------------------------------------------------------------
    NativeShare& SetText(std::string text);
    NativeShare& SetSubject(std::string subject);
    // Attaches a file; a name without an extension is written as ".bin".
    NativeShare& AddFile(std::vector<std::uint8_t> bytes, std::string fileName);
    NativeShare& SetCallback(ShareResultCallback callback);

    // Sharing ----------------------------------------------------------------------------------------------------
    // Writes the share to the outbox (see the file comment). The value is the paths written, text first; on a
    // failure the error text. A share with neither text nor file writes nothing and fails.
    struct Outcome {
        std::vector<std::string> paths;
        std::optional<std::string> error;
        bool ok() const { return !error; }
    };
    Outcome Share();

    // The outbox folder of the running app (Outbox::Folder()).
    static std::string OutboxFolder();

private:
    std::string text;
    std::string subject;
    std::vector<File> files;
    ShareResultCallback callback;
};

} // namespace Platform::Native
