#include "platform/firebase/auth/AccountCommand.h"

#include "platform/firebase/auth/Auth.h"

#include <cerrno>
#include <optional>
#include <sodium.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace Platform::Firebase::Auth {

namespace {

// Switches the terminal's echo off (keeping the echo of the final newline) while it lives. Does nothing
// when the input is not a terminal.
class EchoOff {
public:
    explicit EchoOff(int fd)
        : fd(fd)
    {
        if (tcgetattr(fd, &saved) != 0) return;
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        active = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active) tcsetattr(fd, TCSANOW, &saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int fd;
    termios saved {};
    bool active { false };
};

void say(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// One line without its end ("\n", or "\r\n" from a terminal in raw-ish modes); nothing at the end of the
// input before any character.
std::optional<std::string> readLine(int fd)
{
    std::string line;
    char c = 0;
    while (true) {
        ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (line.empty()) return std::nullopt;
            break;
        }
        if (c == '\n') break;
        line += c;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<std::string> readSecret(int inputFd, int outputFd, std::string_view prompt)
{
    // Echo goes off before the prompt shows, so nothing typed after the prompt can be echoed.
    EchoOff quiet(inputFd);
    say(outputFd, prompt);
    return readLine(inputFd);
}

void wipe(std::optional<std::string>& secret)
{
    if (secret && !secret->empty()) sodium_memzero(secret->data(), secret->size());
    secret.reset();
}

} // namespace

std::optional<std::string> ReadSecretLine(int inputFd, int outputFd, std::string_view prompt)
{
    return readSecret(inputFd, outputFd, prompt);
}

void WipeSecret(std::optional<std::string>& secret) { wipe(secret); }

int RunCreateAccountCommand(Auth& auth, int inputFd, int outputFd, std::optional<std::string> givenEmail)
{
    std::optional<std::string> email = std::move(givenEmail);
    if (!email) {
        say(outputFd, "E-mail: ");
        email = readLine(inputFd);
    }
    if (!email) {
        say(outputFd, "\nNo e-mail address given.\n");
        return 1;
    }
    auto password = readSecret(inputFd, outputFd, "Password: ");
    auto repeated = password ? readSecret(inputFd, outputFd, "Repeat password: ") : std::nullopt;
    if (!password || !repeated) {
        wipe(password);
        wipe(repeated);
        say(outputFd, "\nNo password given.\n");
        return 1;
    }
    bool same = password->size() == repeated->size() &&
        sodium_memcmp(password->data(), repeated->data(), password->size()) == 0;
    wipe(repeated);
    if (!same) {
        wipe(password);
        say(outputFd, "The passwords do not match.\n");
        return 1;
    }
    AccountResult result = auth.CreateAccount(*email, *password);
    wipe(password);
    if (!result.Succeeded()) {
        say(outputFd, "Could not create the account: " + result.message + "\n");
        return 1;
    }
    say(outputFd, "Editor account created for " + result.user->Email() + ".\n");
    return 0;
}

} // namespace Platform::Firebase::Auth
