// The Authentication stand-in: e-mail sign-in and its error codes, anonymous users, remembered sessions,
// password storage, and the operator's command that adds an editor.

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/firebase/auth/AccountCommand.h"
#include "platform/firebase/auth/Auth.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sqlite3.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace Platform::Firebase::Auth;
using Platform::Engine::Engine;
using Platform::Tasks::Task;

namespace {

// Distinctive text, so that finding it in a file, a message or terminal output can only mean the
// password leaked.
const std::string kPassword = "correct horse battery";

class AuthTest : public ::testing::Test {
protected:
    // The reset comes first because it also clears settings such as the latency, which Restart has
    // to set again. mkdtemp replaces the X characters in place, so it needs the writable buffer of
    // pattern.
    void SetUp() override
    {
        Platform::Engine::Log::SetConsoleEnabled(false);
        Engine::Reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "zentor-auth-XXXXXX").string();
        root = mkdtemp(pattern.data());
        Auth::SetStorageRoot(root);
        Auth::SetLatency(0);
    }
    // The engine is reset and Auth is taken off the folder before the folder is deleted.
    void TearDown() override
    {
        Engine::Reset();
        Auth::SetStorageRoot({});
        std::filesystem::remove_all(root);
    }

    Auth& auth() { return Auth::DefaultInstance(); }

    // Moves the task into a local so that it outlives the frames run here. The 5.0 limit ends the
    // wait for a task that never completes, and a failed sign-in leaves through GetResult as an
    // AuthException.
    User Await(Task<User>&& task)
    {
        Task<User> owned = std::move(task);
        EXPECT_TRUE(Engine::RunUntil([&] { return owned.IsCompleted(); }, 5.0));
        return owned.GetResult();
    }

    // Turns a sign-in into its error code. A sign-in that succeeds gives None, which shows up as a
    // mismatch in the table of failures; other exception types pass through.
    AuthError SignInError(std::string email, std::string password)
    {
        try {
            Await(auth().SignInWithEmailAndPasswordAsync(std::move(email), std::move(password)));
        } catch (const AuthException& e) {
            return e.Code();
        }
        return AuthError::None;
    }

    // What a restart of the app would see: the engine and the in-memory state start over.
    void Restart()
    {
        // The storage root is not set again, so whatever is remembered afterwards was read from
        // the same files.
        Engine::Reset();
        Auth::SetLatency(0);
    }

    std::string root;
};

} // namespace

TEST_F(AuthTest, EmailSignInSucceedsAndIsRemembered)
{
    // The address is kept as typed but matched without regard to case: the sign-in below uses
    // other capitals and still finds this account. Creating an account does not sign anyone in.
    auto created = auth().CreateAccount("Editor@Example.com", kPassword);
    ASSERT_TRUE(created.Succeeded()) << created.message;
    EXPECT_FALSE(auth().CurrentUser());

    User user = Await(auth().SignInWithEmailAndPasswordAsync("editor@EXAMPLE.com", kPassword));
    EXPECT_EQ(user.Email(), "Editor@Example.com");
    EXPECT_EQ(user.Uid(), created.user->Uid());
    EXPECT_FALSE(user.IsAnonymous());
    EXPECT_EQ(auth().CurrentUser(), user);

    Restart();
    EXPECT_EQ(auth().CurrentUser(), user);
    auth().SignOut();
    EXPECT_FALSE(auth().CurrentUser());
    // The second restart shows that signing out is remembered as well, and not just forgotten in
    // memory.
    Restart();
    EXPECT_FALSE(auth().CurrentUser());
}

TEST_F(AuthTest, SignInFailuresCarryTheCodesTheSignInScreenShows)
{
    ASSERT_TRUE(auth().CreateAccount("editor@example.com", kPassword).Succeeded());
    struct Case {
        const char* name;
        std::string email;
        std::string password;
        AuthError expected;
        int number;
    };
    // Three spaces count as an invalid address and only the empty string as a missing one. The
    // padded address fails because the input is not trimmed, although the account exists. The
    // numbers pin the enum's values, so reordering it fails here.
    std::vector<Case> cases = {
        { "wrong password", "editor@example.com", "wrong password", AuthError::WrongPassword, 12 },
        { "unknown user", "nobody@example.com", kPassword, AuthError::UserNotFound, 14 },
        { "blanks", "   ", kPassword, AuthError::InvalidEmail, 11 },
        { "no at sign", "editor.example.com", kPassword, AuthError::InvalidEmail, 11 },
        { "no domain dot", "editor@example", kPassword, AuthError::InvalidEmail, 11 },
        { "padded", " editor@example.com", kPassword, AuthError::InvalidEmail, 11 },
        { "empty e-mail", "", kPassword, AuthError::MissingEmail, 31 },
        { "empty password", "editor@example.com", "", AuthError::MissingPassword, 32 },
    };
    for (auto& c : cases) {
        EXPECT_EQ(SignInError(c.email, c.password), c.expected) << c.name;
        EXPECT_EQ(static_cast<int>(c.expected), c.number) << c.name;
        EXPECT_FALSE(auth().CurrentUser()) << c.name;
    }
    // The count of 1 limits the fault to the next sign-in. The details are correct, so the error
    // can only come from the fault, and the same call succeeds at the end of the test.
    Auth::InjectFault(AuthError::NetworkRequestFailed, 1);
    try {
        Await(auth().SignInWithEmailAndPasswordAsync("editor@example.com", kPassword));
        ADD_FAILURE() << "the injected fault did not fail the sign-in";
    } catch (const AuthException& e) {
        EXPECT_EQ(e.ErrorCode(), 19);
        EXPECT_EQ(std::string(e.what()).find(kPassword), std::string::npos);
    }
    EXPECT_NO_THROW(Await(auth().SignInWithEmailAndPasswordAsync("editor@example.com", kPassword)));
}

TEST_F(AuthTest, AnonymousSignInKeepsOneUserAcrossRuns)
{
    User first = Await(auth().SignInAnonymouslyAsync());
    EXPECT_TRUE(first.IsAnonymous());
    EXPECT_TRUE(first.Email().empty());
    EXPECT_EQ(first.Uid().size(), 28u);
    // Signing in again while an anonymous user is current gives back that user. Only after signing
    // out does a new one appear, with a different id.
    EXPECT_EQ(Await(auth().SignInAnonymouslyAsync()), first);
    Restart();
    EXPECT_EQ(auth().CurrentUser(), first);
    auth().SignOut();
    EXPECT_NE(Await(auth().SignInAnonymouslyAsync()).Uid(), first.Uid());
}

TEST_F(AuthTest, AccountRulesAndPasswordStorage)
{
    EXPECT_TRUE(auth().CreateAccount("editor@example.com", kPassword).Succeeded());
    // The duplicate check ignores case too. The empty password further down is reported as missing
    // and not as weak, so that check has to come before the length rule.
    EXPECT_EQ(auth().CreateAccount("EDITOR@example.com", "another password").error, AuthError::EmailAlreadyInUse);
    EXPECT_EQ(auth().CreateAccount("second@example.com", "12345").error, AuthError::WeakPassword);
    EXPECT_EQ(auth().CreateAccount("second@example.com", "").error, AuthError::MissingPassword);
    EXPECT_EQ(auth().CreateAccount("second@", kPassword).error, AuthError::InvalidEmail);

    sqlite3* db = nullptr;
    // Opens the database directly, bypassing Auth, to see what is really stored. Read-only mode
    // keeps the test from changing it.
    ASSERT_EQ(sqlite3_open_v2(Auth::AccountsFilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT password_hash FROM accounts WHERE email = 'editor@example.com'", -1, &row, nullptr);
    ASSERT_EQ(sqlite3_step(row), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied into a
    // string first.
    std::string hash = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(db);
    EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
    EXPECT_EQ(hash.find(kPassword), std::string::npos);
    // Searches all regular files under the root, which also covers copies outside the accounts
    // table, such as remembered sessions or SQLite's side files.
    for (auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(kPassword), std::string::npos) << file.path();
    }
}

namespace {

// Owns both ends of a pipe, with -1 marking an end that is not open. pipe() fills two adjacent
// integers, so write must stay declared right after read. Code that closes an end early must set
// it to -1, or the destructor closes that number a second time.
struct Pipe {
    int read { -1 };
    int write { -1 };
    Pipe() { EXPECT_EQ(pipe(&read), 0); }
    ~Pipe()
    {
        if (read >= 0) close(read);
        if (write >= 0) close(write);
    }
};

// Returns only once all write ends are closed, because until then read() waits for more instead of
// reporting the end.
std::string drain(int fd)
{
    std::string out;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(got));
    return out;
}

// Reads from `fd` until `text` has arrived; poll's timeout only keeps a broken command from hanging the run.
bool readUntil(int fd, std::string& seen, std::string_view text)
{
    // seen keeps growing over several calls and is searched from its start, so text that arrived
    // together with an earlier prompt is still found. The ten-second limit applies to each wait
    // for more bytes, not to the whole search.
    while (seen.find(text) == std::string::npos) {
        pollfd wait { fd, POLLIN, 0 };
        if (poll(&wait, 1, 10000) <= 0) return false;
        char buffer[256];
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

TEST_F(AuthTest, CreateAccountCommandReadsFromAPipe)
{
    // The input is written in full before the command starts, which works on one thread because
    // these few bytes fit in the pipe's buffer. Closing the write end gives the command an end of
    // input after the last line, and closing the output's write end lets drain finish.
    auto run = [&](const std::string& input, std::string& output) {
        Pipe in;
        Pipe out;
        EXPECT_EQ(::write(in.write, input.data(), input.size()), static_cast<ssize_t>(input.size()));
        close(in.write);
        in.write = -1;
        int code = RunCreateAccountCommand(auth(), in.read, out.write);
        close(out.write);
        out.write = -1;
        output = drain(out.read);
        return code;
    };
    std::string output;
    EXPECT_EQ(run("new@example.com\n" + kPassword + "\n" + kPassword + "\n", output), 0);
    // The prompts run together on one line because a pipe, unlike a terminal, does not echo the
    // typed newlines.
    EXPECT_EQ(output, "E-mail: Password: Repeat password: Editor account created for new@example.com.\n");
    EXPECT_NO_THROW(Await(auth().SignInWithEmailAndPasswordAsync("new@example.com", kPassword)));

    EXPECT_EQ(run("other@example.com\n" + kPassword + "\nsomething else\n", output), 1);
    EXPECT_NE(output.find("The passwords do not match."), std::string::npos);
    EXPECT_EQ(run("new@example.com\n" + kPassword + "\n" + kPassword + "\n", output), 1);
    EXPECT_NE(output.find("Could not create the account: Auth: an account with this e-mail address already exists"),
        std::string::npos);
    EXPECT_EQ(run("", output), 1);
    EXPECT_EQ(output.find(kPassword), std::string::npos);
}

TEST_F(AuthTest, CreateAccountCommandHidesThePasswordOnATerminal)
{
    // A pseudo-terminal gives the command a real terminal to switch echo on, while the test types
    // and reads at the master end. O_NOCTTY keeps it from becoming the controlling terminal of the
    // test process. The other end can be opened only after grantpt and unlockpt.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);

    int code = -1;
    // The command blocks while waiting for input, so it runs on its own thread and this one plays
    // the person typing. code may be read only after the join.
    std::thread command([&] { code = RunCreateAccountCommand(auth(), terminal, terminal); });
    std::string seen;
    bool prompted = readUntil(master, seen, "E-mail: ");
    if (prompted) ::write(master, "tty@example.com\n", 16);
    // Waiting for the prompt matters: a password typed before echo is turned off would be echoed
    // and fail the check below.
    prompted = prompted && readUntil(master, seen, "Password: ");
    std::string line = kPassword + "\n";
    if (prompted) ::write(master, line.data(), line.size());
    prompted = prompted && readUntil(master, seen, "Repeat password: ");
    if (prompted) ::write(master, line.data(), line.size());
    prompted = prompted && readUntil(master, seen, "Editor account created for tty@example.com.");
    // A missed prompt leaves the command waiting for a line: an end of input lets it finish, so the join
    // cannot hang the run.
    if (!prompted) ::write(master, "\x04\n\x04", 3);
    command.join();

    EXPECT_TRUE(prompted) << seen;
    EXPECT_EQ(code, 0);
    EXPECT_NE(seen.find("tty@example.com"), std::string::npos);
    EXPECT_EQ(seen.find(kPassword), std::string::npos) << seen;
    termios after {};
    ASSERT_EQ(tcgetattr(terminal, &after), 0);
    // The command must put echo back, or the operator's shell would stay silent afterwards.
    EXPECT_TRUE(after.c_lflag & ECHO);
    close(terminal);
    close(master);
}
