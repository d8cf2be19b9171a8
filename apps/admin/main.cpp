// The admin app. It builds its scene in code and runs it through the host on a landscape 1920 x 1080 screen:
// in a window when there is a display (or with --window), headless otherwise (or with --headless / --script).
// It starts at the sign-in page; editors sign in with the e-mail accounts of the auth stand-in, which
// `zentor-admin --create-account EMAIL` adds (the password is read without echo and never shown).
//
// Besides the host's options:
//   --create-account EMAIL   add an editor account and end
//   --assume-online          skip the internet check before network actions (a scripted tour on a machine
//                            without internet; the cloud stand-in is local either way)

#include "admin/screens/shell/AdminConnectivity.h"
#include "apps/admin/AdminStartScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/firebase/auth/AccountCommand.h"
#include "platform/firebase/auth/Auth.h"
#include "platform/host/HostMain.h"
#include "platform/host/SdlClipboard.h"
#include "platform/host/UiSurface.h"
#include "platform/native/Clipboard.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <variant>
#include <vector>

using namespace Platform::Engine;

namespace {

constexpr const char* kProgram = "zentor-admin";

bool WantsWindow(const Platform::Host::HostOptions& options)
{
    const char* display = std::getenv("DISPLAY");
    return options.window || (!options.headless && display && *display);
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::string> createAccount;
    bool assumeOnline = false;
    std::vector<char*> hostArgs;
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = i > 0 ? std::string_view(argv[i]) : std::string_view();
        if (arg == "--create-account") {
            if (i + 1 >= argc) {
                std::cerr << kProgram << ": --create-account needs the editor's e-mail address\n";
                return 2;
            }
            createAccount = argv[++i];
        } else if (arg == "--assume-online") {
            assumeOnline = true;
        } else {
            hostArgs.push_back(argv[i]);
        }
    }
    auto parsed = Platform::Host::ParseHostOptions(int(hostArgs.size()), hostArgs.data());
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << kProgram << ": " << *error << "\n" << Platform::Host::HostUsage(kProgram);
        return 2;
    }
    auto options = std::get<Platform::Host::HostOptions>(parsed);
    if (options.help) {
        std::cout << kProgram
                  << ": the Zentor admin app, starting at the sign-in page. Headless it runs the script or the "
                     "--seconds given.\n"
                  << Platform::Host::HostUsage(kProgram)
                  << "  --create-account EMAIL  add an editor account (asks for the password without echo) and end\n"
                     "  --assume-online         skip the internet check before network actions\n";
        return 0;
    }

    Application::SetAppName("admin");
    if (createAccount) {
        int code = Platform::Firebase::Auth::RunCreateAccountCommand(
            Platform::Firebase::Auth::Auth::DefaultInstance(), STDIN_FILENO, STDOUT_FILENO, *createAccount);
        Engine::Reset();
        return code;
    }

    AdminApp::Shell::SetAssumeOnline(assumeOnline);
    PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.json");
    Screen::SetSize(1920, 1080);
    options.title = "Zentor Admin";
    bool window = WantsWindow(options);
    if (window)
        Platform::Native::Clipboard::Install(std::make_unique<Platform::Host::SdlClipboard>());
    else
        Platform::Native::Clipboard::Install(
            std::make_unique<Platform::Native::FileClipboard>(Platform::Native::Clipboard::DefaultFilePath()));
    SceneManager::LoadScene("Admin", AdminApp::BuildAdminStartScene);

    Platform::Host::UiSurface surface;
    if (!window) options.headless = true;
    int code = Platform::Host::RunHost(surface, options);
    PlayerPrefs::Save();
    Engine::Reset();
    return code;
}
