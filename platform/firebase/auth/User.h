#pragma once

// A signed-in account as the app sees it. A plain value.

#include <string>

namespace Platform::Firebase::Auth {

class User {
public:
    // How the account signs in.
    enum class Kind { EmailAndPassword, Anonymous };

    User() = default;
    User(std::string uid, std::string email, Kind kind)
        : uid(std::move(uid))
        , email(std::move(email))
        , anonymous(kind == Kind::Anonymous)
    {
    }

    // The account's id: 28 letters and digits, stable for the account's life.
    const std::string& Uid() const { return uid; }
    // The e-mail address as the account was made with it; empty for an anonymous account.
    const std::string& Email() const { return email; }
    bool IsAnonymous() const { return anonymous; }

    friend bool operator==(const User&, const User&) = default;

private:
    std::string uid;
    std::string email;
    bool anonymous { false };
};

} // namespace Platform::Firebase::Auth
