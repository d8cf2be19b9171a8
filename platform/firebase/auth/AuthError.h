#pragma once

// Why an authentication call failed. Four codes have fixed numbers that callers may rely on to tell the
// failures of a sign-in apart (11 InvalidEmail, 12 WrongPassword, 14 UserNotFound, 19 NetworkRequestFailed);
// the others are this stand-in's own.

#include <string_view>

namespace Platform::Firebase::Auth {

enum class AuthError {
    None = 0,
    // Anything without a code of its own (the accounts file cannot be read, ...).
    Failure = 1,
    InvalidEmail = 11,
    WrongPassword = 12,
    UserNotFound = 14,
    NetworkRequestFailed = 19,
    MissingEmail = 31,
    MissingPassword = 32,
    EmailAlreadyInUse = 33,
    WeakPassword = 34,
};

// The code's name as written above ("WrongPassword").
std::string_view AuthErrorName(AuthError error);

} // namespace Platform::Firebase::Auth
