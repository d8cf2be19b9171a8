#pragma once

// A fresh, empty ZENTOR_HOME for one test: the app's data folder and the cloud folder both live under it,
// so files written by one case never reach another. The folder is removed when the object goes.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace ZentorTests {

class TempHome {
public:
    TempHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zentor-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) root = made;
        if (const char* old = std::getenv("ZENTOR_HOME")) previous = old;
        ::setenv("ZENTOR_HOME", root.c_str(), 1);
    }
    ~TempHome()
    {
        if (previous)
            ::setenv("ZENTOR_HOME", previous->c_str(), 1);
        else
            ::unsetenv("ZENTOR_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Root() const { return root; }
    std::string Cloud(const std::string& name = {}) const { return root + "/cloud" + (name.empty() ? "" : "/" + name); }

    // Writes a file under the root (folders made as needed).
    void Write(const std::string& path, const std::string& text) const
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::string root;
    std::optional<std::string> previous;
};

} // namespace ZentorTests
