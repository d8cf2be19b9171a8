/*
 * Turns a failure code into text in two forms: the bare name, and the sentence that the accounts
 * store and the injected faults put into an AuthException. Both functions answer for any value:
 * one that matches no enumerator gets the text of Failure.
 */
#include "platform/firebase/auth/AuthError.h"

#include "platform/firebase/auth/AuthException.h"

namespace Platform::Firebase::Auth {

std::string_view AuthErrorName(AuthError error)
{
    switch (error) {
    case AuthError::None:
        return "None";
    case AuthError::Failure:
        return "Failure";
    case AuthError::InvalidEmail:
        return "InvalidEmail";
    case AuthError::WrongPassword:
        return "WrongPassword";
    case AuthError::UserNotFound:
        return "UserNotFound";
    case AuthError::NetworkRequestFailed:
        return "NetworkRequestFailed";
    case AuthError::MissingEmail:
        return "MissingEmail";
    case AuthError::MissingPassword:
        return "MissingPassword";
    case AuthError::EmailAlreadyInUse:
        return "EmailAlreadyInUse";
    case AuthError::WeakPassword:
        return "WeakPassword";
    }
    // Reached only by a value without an enumerator, such as 13 cast to AuthError. The switch has
    // no default, so a compiler can warn when a new code lacks its case.
    return "Failure";
}

std::string AuthErrorMessage(AuthError error)
{
    switch (error) {
    case AuthError::None:
        return "Auth: no error";
    case AuthError::Failure:
        return "Auth: the request failed";
    case AuthError::InvalidEmail:
        return "Auth: the e-mail address is badly formed";
    case AuthError::WrongPassword:
        return "Auth: the password does not match the account";
    case AuthError::UserNotFound:
        return "Auth: no account has this e-mail address";
    case AuthError::NetworkRequestFailed:
        return "Auth: the network request failed";
    case AuthError::MissingEmail:
        return "Auth: an e-mail address is required";
    case AuthError::MissingPassword:
        return "Auth: a password is required";
    case AuthError::EmailAlreadyInUse:
        return "Auth: an account with this e-mail address already exists";
    case AuthError::WeakPassword:
        // The 6 repeats Auth::kMinPasswordLength by hand; change both together.
        return "Auth: the password needs at least 6 characters";
    }
    return "Auth: the request failed";
}

} // namespace Platform::Firebase::Auth
