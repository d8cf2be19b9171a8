#pragma once

// The accounts file: accounts(uid, email_key, email, password_hash, anonymous) and sessions(app, uid).
// `email_key` is the address with ASCII letters lowered, so addresses compare ignoring case; `email` keeps
// the address as it was given. Used by one thread at a time (the Auth background thread); opened lazily.
// WAL with a busy timeout, so several processes can share the file. Failures throw
// AuthException (Failure for storage problems).

#include "platform/firebase/auth/AuthError.h"
#include "platform/firebase/auth/User.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Platform::Firebase::Auth::Internal {

class AccountStore {
public:
    explicit AccountStore(std::string filePath);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    User CreateAnonymous();
    // Checks the address and password, hashes the password (Argon2id) and stores the account.
    User CreateWithPassword(std::string_view email, std::string_view password);
    // Checks the address and password against the stored account.
    User SignIn(std::string_view email, std::string_view password);
    std::optional<User> FindByUid(const std::string& uid);

    void SaveSession(const std::string& app, const std::string& uid);
    void ClearSession(const std::string& app);
    std::optional<std::string> LoadSession(const std::string& app);

    // The first failure of an e-mail sign-in's or account's inputs, or None.
    static AuthError CheckEmail(std::string_view email);

private:
    void Open();

    std::string path;
    sqlite3* db { nullptr };
};

} // namespace Platform::Firebase::Auth::Internal
