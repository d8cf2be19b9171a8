#pragma once

// The folder where the native kit's stand-ins leave what a phone would hand to another app (mail drafts,
// shared texts and pictures): "<persistent data folder>/outbox". Each item is a new file, written whole or
// not at all, named "<stem>-<UTC time>[-<n>].<extension>" so that no item replaces another.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Native {

class Outbox {
public:
    static std::string Folder();

    struct Written {
        std::string path;
    };
    struct Failed {
        std::string error;
    };
    // Writes a new file into the outbox (see the class comment); the folder is made when missing.
    static std::variant<Written, Failed> WriteNew(
        std::string_view stem, std::string_view extension, std::string_view data);
};

} // namespace Platform::Native
