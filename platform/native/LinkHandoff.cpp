/*
 * Passes a link from a newly started process to the one already running, over a local stream
 * socket. The starting side connects, sends one line and blocks for a short reply. The running
 * side holds a non-blocking listener and a list of open connections, which a per-frame poll
 * accepts, reads and prunes. A closed descriptor is the sign that a connection is finished, and
 * both sides rely on descriptors closing themselves on early returns.
 */
#include "platform/native/LinkHandoff.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/native/AppLinks.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Platform::Native {

using Platform::Engine::Log;

namespace {

// A file descriptor closed with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    // The source is left at -1, so the descriptor is closed by one owner only.
    Descriptor(Descriptor&& other) noexcept
        : fd(std::exchange(other.fd, -1))
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Without this check, moving an object onto itself would close the descriptor it is meant
        // to keep.
        if (this != &other) {
            Close();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    ~Descriptor() { Close(); }
    int Get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    void Close()
    {
        // The field becomes -1 before the close, so a second Close() or the destructor does
        // nothing and cannot hit a number the system has since reused.
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }

private:
    int fd { -1 };
};

// One accepted connection: the bytes read so far, kept between frames until a newline arrives, and
// the time it was accepted, from which its age is measured.
struct Pending {
    Descriptor socket;
    std::string received;
    double openedAt { 0 };
};

struct State {
    Descriptor listener;
    std::string path;
    std::vector<Pending> connections;
};

void Poll();

State& state()
{
    static State s;
    // The first use of the state registers the frame poll and the reset hook, once for the
    // process.
    static const int system = Platform::Engine::Engine::AddSystem(
        Platform::Engine::FramePhase::Input, [] { Poll(); }, [] { LinkHandoff::StopListening(); });
    (void)system;
    return s;
}

bool MakeAddress(const std::string& path, sockaddr_un& address, std::string* error)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The terminating NUL must fit as well: with the 108-byte sun_path of Linux, a path of 107
    // characters passes and one of 108 is refused.
    if (path.size() >= sizeof address.sun_path) {
        if (error) *error = "the data folder's path is too long for a local socket: " + path;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Reads errno, so it must run before another system call can replace the value.
void SetError(std::string* error, const std::string& what)
{
    if (error) *error = what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a peer that has gone away into an error return; otherwise SIGPIPE
        // would end the process. A short write is continued from the first unsent byte.
        ssize_t written = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data.remove_prefix(std::size_t(written));
    }
    return true;
}

// Reads one line within the time left; nothing when the peer closed, sent too much or took too long.
std::optional<std::string> ReadLine(int fd, double seconds, std::size_t limit)
{
    std::string line;
    // One deadline covers the whole line, so interrupted waits and replies arriving in pieces do
    // not extend it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The cast drops fractions, so less than one millisecond left already counts as timed out.
        if (left.count() <= 0) return std::nullopt;
        pollfd waiting { fd, POLLIN, 0 };
        int ready = ::poll(&waiting, 1, int(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char buffer[512];
        ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        line.append(buffer, std::size_t(got));
        // Checked before the size limit, so a finished line is returned even if the last read went
        // past the limit. Bytes after the newline are dropped.
        if (auto newline = line.find('\n'); newline != std::string::npos) return line.substr(0, newline);
        if (line.size() > limit) return std::nullopt;
    }
}

// The kernel supplies these credentials, not the peer's own data. A failed query counts as a
// different user.
bool PeerIsThisUser(int fd)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

void Answer(Pending& connection, bool taken)
{
    (void)WriteAll(connection.socket.Get(), taken ? "ok\n" : "refused\n");
    // Closed whether or not the answer got through; Poll() then removes the entry.
    connection.socket.Close();
}

// Reads what a connection has sent so far; closes it when it is complete, too long or too old.
void Serve(Pending& connection)
{
    char buffer[512];
    while (true) {
        ssize_t got = ::recv(connection.socket.Get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        // Zero means the peer closed before sending a newline, so the partial text is discarded
        // without an answer.
        if (got <= 0) {
            connection.socket.Close();
            return;
        }
        connection.received.append(buffer, std::size_t(got));
        if (auto newline = connection.received.find('\n'); newline != std::string::npos) {
            std::string link = connection.received.substr(0, newline);
            Log::Info("App links: a later start handed over a link.");
            Answer(connection, AppLinks::Open(link));
            return;
        }
        if (connection.received.size() > AppLinks::MaxLinkLength) {
            Log::Warning("App links: a handed-over link was too long and was refused.");
            Answer(connection, false);
            return;
        }
    }
    // Reached only when no more bytes are waiting and no newline has come. The age counts from
    // acceptance, so a peer sending a byte now and then gains no extra time.
    if (Platform::Engine::Time::realtimeSinceStartup() - connection.openedAt > LinkHandoff::ReplySeconds)
        connection.socket.Close();
}

void Poll()
{
    auto& s = state();
    if (!s.listener) return;
    while (true) {
        int fd = ::accept4(s.listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) break;
        // Owned before the user check, so the refusal below closes it simply by leaving the scope.
        Descriptor accepted(fd);
        if (!PeerIsThisUser(fd)) {
            Log::Warning("App links: a connection from another user was refused.");
            continue;
        }
        s.connections.push_back({ std::move(accepted), {}, Platform::Engine::Time::realtimeSinceStartup() });
    }
    for (auto& connection : s.connections) Serve(connection);
    // Serve() only closes sockets; entries are erased after the loop so that the vector does not
    // change shape while it is being walked.
    std::erase_if(s.connections, [](const Pending& connection) { return !connection.socket; });
}

} // namespace

std::string LinkHandoff::SocketPath() { return Platform::Engine::Application::persistentDataPath() + "/links.sock"; }

LinkHandoff::Outcome LinkHandoff::HandOff(std::string_view link, std::string* error)
{
    std::string path = SocketPath();
    struct stat info { };
    // lstat looks at the entry itself, so a symbolic link at this path fails the socket test below
    // instead of being followed.
    if (::lstat(path.c_str(), &info) != 0) return Outcome::NoRunningApp;
    if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) {
        if (error) *error = path + " is not a socket of this user; it was left alone";
        return Outcome::Failed;
    }
    sockaddr_un address {};
    if (!MakeAddress(path, address, error)) return Outcome::Failed;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) {
        SetError(error, "cannot make a socket");
        return Outcome::Failed;
    }
    // A socket file may outlive its process; a refused connection is therefore reported as no
    // running app, and the caller can carry on as the first one.
    if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Outcome::NoRunningApp;
    if (!WriteAll(socket.Get(), std::string(link) + "\n")) {
        SetError(error, "the running app closed the connection");
        return Outcome::Failed;
    }
    auto reply = ReadLine(socket.Get(), ReplySeconds, 64);
    if (reply && *reply == "ok") return Outcome::Delivered;
    if (error) *error = reply ? "the running app refused the link" : "the running app did not answer";
    return Outcome::Failed;
}

bool LinkHandoff::StartListening(std::string* error)
{
    auto& s = state();
    if (s.listener) return true;
    std::string path = SocketPath();
    sockaddr_un address {};
    if (!MakeAddress(path, address, error)) return false;
    std::error_code folderError;
    // The error is not examined here: if the folder is still missing, bind fails and reports it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), folderError);

    struct stat info { };
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode) || info.st_uid != ::getuid()) {
            if (error) *error = path + " exists and is not a socket of this user";
            return false;
        }
        // Only a connection attempt tells a live listener from a leftover file. The live app sees
        // this probe as a connection that closes without data, and Serve() drops it.
        Descriptor probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (probe && ::connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (error) *error = "another app already listens on " + path;
            return false;
        }
        ::unlink(path.c_str()); // left behind by an app that ended
    }

    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener) {
        SetError(error, "cannot make a socket");
        return false;
    }
    // The socket file is made owner-only from the start, not narrowed afterwards.
    mode_t previous = ::umask(0077);
    // The mask applies to the whole process, so it is restored straight after bind, whether bind
    // succeeded or not.
    int bound = ::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0) {
        SetError(error, "cannot bind " + path);
        return false;
    }
    // Under the mask 0077 the file starts with owner permissions only; chmod then settles them at
    // exactly 0600.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(listener.Get(), 8) != 0) {
        // Built before the unlink, which could overwrite errno.
        SetError(error, "cannot listen on " + path);
        ::unlink(path.c_str());
        return false;
    }
    // Stored only once every step has worked, so a set listener means the socket is listening. The
    // path is kept so that StopListening() removes the very file that was bound.
    s.listener = std::move(listener);
    s.path = path;
    return true;
}

void LinkHandoff::StopListening()
{
    auto& s = state();
    // Waiting peers get no answer; their read ends when the socket closes.
    s.connections.clear();
    if (!s.listener) return;
    s.listener.Close();
    ::unlink(s.path.c_str());
    s.path.clear();
}

bool LinkHandoff::IsListening() { return bool(state().listener); }

} // namespace Platform::Native
