/*
 * Checks a URL's scheme against a short list and passes the unchanged text to a replaceable opener
 * or to a spawned xdg-open. The opener and the app's own schemes live in one static state, made on
 * first use and emptied at an engine reset. Schemes are lower-cased both when registered and when
 * taken from a URL, so the lookup can compare them exactly.
 */
#include "platform/native/OpenUrl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace Platform::Native {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The scheme of an absolute URL in lower case (RFC 3986: a letter, then letters, digits, "+", "-", "."),
// or the empty text when the text does not start with one.
std::string SchemeOf(std::string_view url)
{
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (url.empty() || !isAlpha(url[0])) return {};
    std::size_t i = 1;
    while (i < url.size() &&
        (isAlpha(url[i]) || (url[i] >= '0' && url[i] <= '9') || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        ++i;
    if (i >= url.size() || url[i] != ':') return {};
    std::string scheme(url.substr(0, i));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), Lower);
    return scheme;
}

// Starts xdg-open with the URL as its only argument and its output on /dev/null; a watcher thread reaps the
// child so no zombie is left behind.
void OpenWithDesktop(const std::string& url)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets its own three standard streams here, so it neither reads the app's input nor
    // writes into its output.
    for (int fd : { 0, 1, 2 })
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    std::string program = "xdg-open";
    std::vector<char*> argv { program.data(), const_cast<char*>(url.c_str()), nullptr };
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and need not set errno.
    if (error != 0) {
        Platform::Engine::Log::Error(std::string("OpenURL: could not start xdg-open: ") + std::strerror(error));
        return;
    }
    // The thread outlives this call, so it takes the pid by value. waitpid is repeated when a
    // signal interrupts it, since giving up then would leave the child unreaped.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
}

struct State {
    Application::UrlOpener opener;
    std::set<std::string> schemes;
};

State& state()
{
    static State s;
    static const int resetHook = Platform::Engine::Engine::OnReset([] {
        // The app's schemes go too, so they have to be registered again after a reset.
        s.opener = {};
        s.schemes.clear();
    });
    (void)resetHook;
    return s;
}

bool IsAllowed(const std::string& scheme)
{
    return scheme == "http" || scheme == "https" || scheme == "mailto" || state().schemes.contains(scheme);
}

} // namespace

bool Application::OpenURL(std::string_view url)
{
    std::string scheme = SchemeOf(url);
    if (scheme.empty() || !IsAllowed(scheme)) {
        Platform::Engine::Log::Warning("OpenURL refused a URL that is not http, https, mailto or a registered scheme.");
        return false;
    }
    std::string text(url);
    if (state().opener)
        state().opener(text);
    else
        OpenWithDesktop(text);
    return true;
}

void Application::RegisterUrlScheme(std::string_view scheme)
{
    std::string lower(scheme);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    if (!lower.empty()) state().schemes.insert(std::move(lower));
}

void Application::SetUrlOpener(UrlOpener opener) { state().opener = std::move(opener); }

} // namespace Platform::Native
