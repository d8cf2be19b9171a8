// The admin app. It builds its scene in code and runs it through the host on a landscape 1920 x 1080 screen:
// in a window when there is a display (or with --window), headless otherwise (or with --headless / --script).
// It starts at the sign-in page; editors sign in with the e-mail accounts of the auth stand-in, which
// `zentor-admin --create-account EMAIL` adds (the password is read without echo and never shown).
//
// Besides the host's options:
//   --create-account EMAIL   add an editor account and end
//   --email EMAIL            sign in as this editor before anything else runs; the password comes from
//                            ZENTOR_ADMIN_PASSWORD or is read from standard input (without echo)
//   --assume-online          skip the internet check before network actions (a scripted tour on a machine
//                            without internet; the cloud stand-in is local either way)
// A headless run with neither a script, --seconds nor --email explains how to sign in and ends. Signed in
// without a script or --seconds, it waits for the first page's download, writes that screenshot into the
// app's data folder, prints its path and ends.

#include "admin/screens/shell/AdminConnectivity.h"
#include "admin/screens/shell/AdminLoadingScreen.h"
#include "admin/screens/shell/AdminLoginPage.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/Text.h"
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

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

using namespace Platform::Engine;

namespace {

constexpr const char* kProgram = "zentor-admin";

GameObject* FindInScene(std::string_view root, std::string_view path)
{
    for (auto* scene : SceneManager::LoadedScenes())
        for (auto& object : scene->roots())
            if (object->name() == root) return path.empty() ? object.get() : object->Find(path);
    return nullptr;
}

// Frames paced by the wall clock (the auth and cloud stand-ins answer in real time) until `done`, at most
// `seconds`.
bool RunPaced(const std::function<bool()>& done, double seconds)
{
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!done()) {
        auto now = std::chrono::steady_clock::now();
        if (now - start > std::chrono::duration<double>(seconds)) return false;
        Engine::Step(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return true;
}

// The texts shown under `object`, joined by blanks.
std::string ShownText(GameObject* object)
{
    std::string text;
    if (!object) return text;
    for (auto* label : object->GetComponentsInChildren<Platform::UI::Text>()) {
        if (label->text().empty()) continue;
        if (!text.empty()) text += ' ';
        text += label->text();
    }
    return text;
}

// Signs in through the sign-in page, as an editor would. Returns the exit code when the run must end.
std::optional<int> SignIn(const std::string& email)
{
    std::optional<std::string> password;
    if (const char* given = std::getenv("ZENTOR_ADMIN_PASSWORD"); given && *given) {
        password = given;
    } else {
        password = Platform::Firebase::Auth::ReadSecretLine(STDIN_FILENO, STDOUT_FILENO, "Password: ");
    }
    if (!password) {
        std::fprintf(stderr,
            "%s: no password given for %s (set ZENTOR_ADMIN_PASSWORD or type it on standard input).\n", kProgram,
            email.c_str());
        return 1;
    }
    // The scene's first frame creates the sign-in page, which fills the e-mail field with the last address.
    Engine::Step(1.0 / 60.0);
    GameObject* login = FindInScene("Canvas", "Login");
    auto* page = login ? login->GetComponent<AdminApp::Shell::AdminLoginPage>() : nullptr;
    if (!page) {
        Platform::Firebase::Auth::WipeSecret(password);
        std::fprintf(stderr, "%s: the sign-in page is missing.\n", kProgram);
        return 1;
    }
    page->emailInput->SetText(email);
    page->passwordInput->SetText(*password);
    Platform::Firebase::Auth::WipeSecret(password);
    auto attempt = page->SignInAsync();
    bool ended = RunPaced([&] { return attempt.IsCompleted(); }, 60.0);
    page->passwordInput->SetText("");
    if (ended && page->mainUI && page->mainUI->activeSelf()) {
        std::printf("Signed in as %s.\n", email.c_str());
        std::fflush(stdout);
        return std::nullopt;
    }
    std::string why = ShownText(FindInScene("Canvas", "Alerts/WarningAlert"));
    std::fprintf(stderr, "%s: the sign-in as %s failed%s%s\n", kProgram, email.c_str(), why.empty() ? "." : ": ",
        why.c_str());
    std::fprintf(stderr, "An editor account is made with: %s --create-account %s\n", kProgram, email.c_str());
    return 1;
}

// The first page after sign-in: waits until its download has ended (the busy overlay is gone for a moment),
// then writes the screenshot into the data folder and prints its path.
int ShowFirstPage(Platform::Host::UiSurface& surface)
{
    auto quietSince = std::chrono::steady_clock::now();
    bool settled = RunPaced(
        [&] {
            auto now = std::chrono::steady_clock::now();
            if (AdminApp::Shell::AdminLoadingScreen::HasInstance() &&
                AdminApp::Shell::AdminLoadingScreen::Instance()->IsLoading())
                quietSince = now;
            return now - quietSince > std::chrono::milliseconds(600);
        },
        60.0);
    if (!settled) std::fprintf(stderr, "%s: the first page was still busy after 60 s.\n", kProgram);
    const std::string path = Application::persistentDataPath() + "/first-page.png";
    auto written = Platform::Render::WritePngFile(surface.Render(), path);
    if (!written) {
        std::fprintf(
            stderr, "%s: the screenshot %s cannot be written: %s\n", kProgram, path.c_str(), written.Error().c_str());
        return 1;
    }
    std::printf("Screenshot of the first page: %s\n", path.c_str());
    std::string shown = ShownText(FindInScene("Canvas", "Alerts/SuccessAlert"));
    if (!shown.empty()) std::printf("%s\n", shown.c_str());
    return settled ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::string> createAccount;
    std::optional<std::string> email;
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
        } else if (arg == "--email") {
            if (i + 1 >= argc) {
                std::cerr << kProgram << ": --email needs the editor's e-mail address\n";
                return 2;
            }
            email = argv[++i];
        } else if (arg == "--assume-online") {
            assumeOnline = true;
        } else {
            hostArgs.push_back(argv[i]);
        }
    }
    auto parsed = Platform::Host::ReadProgramOptions(kProgram, std::move(hostArgs),
        "the Zentor admin app, starting at the sign-in page. Headless it runs the script or the --seconds given.",
        "  --create-account EMAIL  add an editor account (asks for the password without echo) and end\n"
        "  --email EMAIL           sign in as this editor first; the password comes from ZENTOR_ADMIN_PASSWORD or "
        "standard input.\n"
        "                          Headless without a script or --seconds it then screenshots the first page and "
        "ends\n"
        "  --assume-online         skip the internet check before network actions\n"
        "Without a configured sports-data provider the admin serves the providers' recorded answers around today.\n");
    if (auto* code = std::get_if<int>(&parsed)) return *code;
    auto options = std::get<Platform::Host::HostOptions>(parsed);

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
    bool window = Platform::Host::WantsWindow(options);
    if (window)
        Platform::Native::Clipboard::Install(std::make_unique<Platform::Host::SdlClipboard>());
    else
        Platform::Native::Clipboard::Install(
            std::make_unique<Platform::Native::FileClipboard>(Platform::Native::Clipboard::DefaultFilePath()));
    SceneManager::LoadScene("Admin", AdminApp::BuildAdminStartScene);

    Platform::Host::UiSurface surface;
    if (!window) options.headless = true;
    const bool scripted = !options.script.empty() || options.seconds.has_value();
    if (options.headless && !scripted && !email) {
        std::cout << kProgram << ": headless, the admin needs an editor to sign in: run it with --email EMAIL (the "
                  << "password from ZENTOR_ADMIN_PASSWORD or standard input), or with --script FILE.\n"
                  << "An editor account is made with: " << kProgram << " --create-account EMAIL\n";
        Engine::Reset();
        return 0;
    }
    int code = 0;
    if (email) {
        if (auto ended = SignIn(*email)) {
            Engine::Reset();
            return *ended;
        }
    }
    if (options.headless && !scripted)
        code = ShowFirstPage(surface);
    else
        code = Platform::Host::RunHost(surface, options);
    PlayerPrefs::Save();
    Engine::Reset();
    return code;
}
