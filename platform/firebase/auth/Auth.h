#pragma once

// The Authentication stand-in: anonymous accounts, and e-mail and password accounts.
//
// Accounts live in one SQLite file in the cloud folder ("<cloud folder>/auth/accounts.sqlite"), shared by
// every process that opens it. Passwords are stored only as Argon2id hashes (libsodium's crypto_pwhash_str: the hash string
// carries its own salt and cost), never in clear, and no message or log line holds one. Each app
// remembers its signed-in account across runs (as the real SDK does on a device): the session is kept in
// the same file under the app's name.
//
// Hashing and SQLite run on one background thread; every task ends on the main thread. The instance is for
// the main thread, except CreateAccount, which blocks its caller and may run from any thread.

#include "platform/firebase/auth/AuthError.h"
#include "platform/firebase/auth/AuthException.h"
#include "platform/firebase/auth/User.h"
#include "platform/tasks/Task.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Firebase::Auth {

// The outcome of CreateAccount: the new user, or the code and message of the failure.
struct AccountResult {
    AuthError error { AuthError::None };
    std::string message;
    std::optional<User> user;
    bool Succeeded() const { return error == AuthError::None; }
};

class Auth {
public:
    // A new password needs at least this many characters (WeakPassword otherwise).
    static constexpr std::size_t kMinPasswordLength = 6;

    // The one instance of the app.
    static Auth& DefaultInstance();

    // Sign-in state ----------------------------------------------------------------------------------------
    // The signed-in user, or none. The first call of a run restores the app's remembered session.
    std::optional<User> CurrentUser();

    // Signs in as an anonymous user: the current user when it is already anonymous, else a new anonymous
    // account. The task ends with the user, or faults with AuthException.
    Platform::Tasks::Task<User> SignInAnonymouslyAsync();
    // Signs in with an e-mail account. Fails (AuthException) with MissingEmail or MissingPassword for an
    // empty text, InvalidEmail for a malformed address (blanks included: texts are used as given),
    // UserNotFound when no account has the address (compared ignoring ASCII case), WrongPassword when the
    // password does not match. On success the user becomes the current user and is remembered.
    Platform::Tasks::Task<User> SignInWithEmailAndPasswordAsync(std::string email, std::string password);
    // Forgets the current user, now and for later runs.
    void SignOut();

    // Accounts ---------------------------------------------------------------------------------------------
    // Makes an e-mail and password account (an operator's step, see AccountCommand.h). Blocks until done. Fails
    // with MissingEmail, InvalidEmail, MissingPassword, WeakPassword (fewer than kMinPasswordLength
    // characters) or EmailAlreadyInUse. Does not sign in.
    [[nodiscard]] AccountResult CreateAccount(std::string_view email, std::string_view password);

    // Storage ----------------------------------------------------------------------------------------------
    // The cloud folder that holds "auth/accounts.sqlite"; empty goes back to Application::cloudDataPath().
    // The current user is restored again from the new place.
    static void SetStorageRoot(std::string cloudFolder);
    static std::string AccountsFilePath();

    // Test hooks (cleared by Engine::Reset) ----------------------------------------------------------------
    // Delivers every completion exactly in the first task phase once `seconds` of the frame clock's real
    // time have passed since the call (the main thread waits for the background thread if needed).
    static void SetLatency(double seconds);
    static void ClearLatency();
    // The next `count` sign-ins fail with `code` and its standard message.
    static void InjectFault(AuthError code, int count);
    static void ClearInjections();

    ~Auth();

private:
    struct State;
    Auth();
    Platform::Tasks::Task<User> SignIn(std::string email, std::string password, bool anonymous);

    std::unique_ptr<State> state;
};

} // namespace Platform::Firebase::Auth
