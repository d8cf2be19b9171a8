#pragma once

// The failure of an authentication task: an AuthError code and a message of the form "Auth: what failed".
// Messages never hold a password.

#include "platform/firebase/auth/AuthError.h"

#include <stdexcept>
#include <string>

namespace Platform::Firebase::Auth {

class AuthException : public std::runtime_error {
public:
    AuthException(AuthError code, const std::string& message)
        : std::runtime_error(message)
        , code(code)
    {
    }

    AuthError Code() const { return code; }
    // The code as its number, as the sign-in screen compares it.
    int ErrorCode() const { return static_cast<int>(code); }

private:
    AuthError code;
};

// The standard message of a code.
std::string AuthErrorMessage(AuthError error);

} // namespace Platform::Firebase::Auth
